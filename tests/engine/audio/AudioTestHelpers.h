#pragma once
// Small sound files made in memory for the audio tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audio_test {

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
inline void put_tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A silent PCM WAV of the given length. extra_chunk puts an odd-sized
// chunk before the data, as some writers do.
inline std::vector<std::uint8_t> Wav(double seconds, int rate = 8000, int channels = 1, int bits = 16,
                                     bool extra_chunk = false) {
    std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
    std::uint32_t data = frames * block;
    std::vector<std::uint8_t> out;
    put_tag(out, "RIFF");
    put32(out, 0);  // patched below
    put_tag(out, "WAVE");
    if (extra_chunk) {
        put_tag(out, "LIST");
        put32(out, 3);
        out.insert(out.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
    }
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * block);
    put16(out, block);
    put16(out, static_cast<std::uint32_t>(bits));
    put_tag(out, "data");
    put32(out, data);
    out.insert(out.end(), data, bits == 8 ? 0x80 : 0);
    std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riff, 4);
    return out;
}

// One Ogg page with one packet (no checksum: the readers here do not check it).
inline void OggPage(std::vector<std::uint8_t>& out, std::int64_t granule, std::uint32_t serial, std::uint32_t sequence,
                    const std::vector<std::uint8_t>& packet) {
    put_tag(out, "OggS");
    out.push_back(0);
    out.push_back(sequence == 0 ? 2 : 0);
    put32(out, static_cast<std::uint32_t>(granule & 0xFFFFFFFF));
    put32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(granule) >> 32));
    put32(out, serial);
    put32(out, sequence);
    put32(out, 0);
    std::size_t size = packet.size();
    std::vector<std::uint8_t> lacing;
    while (size >= 255) {
        lacing.push_back(255);
        size -= 255;
    }
    lacing.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), packet.begin(), packet.end());
}

// An Ogg Vorbis stream whose last page stands at the given sample.
inline std::vector<std::uint8_t> OggVorbis(std::int64_t last_sample, int rate, int channels = 2) {
    std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
    put32(id, static_cast<std::uint32_t>(rate));
    id.resize(30, 0);
    std::vector<std::uint8_t> out;
    OggPage(out, 0, 77, 0, id);
    OggPage(out, last_sample / 2, 77, 1, std::vector<std::uint8_t>(300, 0x55));
    OggPage(out, last_sample, 77, 2, std::vector<std::uint8_t>(40, 0x33));
    return out;
}

}  // namespace audio_test
