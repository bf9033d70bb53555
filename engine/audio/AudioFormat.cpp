/*
 * Reads sample rate, channels and length out of WAV and Ogg bytes without decoding a sample.
 * probe_audio tries the WAV reader, then the Ogg one, and an empty result means neither could use
 * the bytes. The WAV reader walks the chunks forward to the data; the Ogg one takes the format
 * from the first page and the length from the last usable one, both through ogg_page_at. Nothing
 * is kept between calls.
 */
#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cstring>

#include "engine/resources/ByteStream.h"

namespace engine {
namespace {

std::uint32_t le32(const std::uint8_t* p) { return load_le<std::uint32_t>(p); }
std::uint16_t le16(const std::uint8_t* p) { return load_le<std::uint16_t>(p); }
std::int64_t le64(const std::uint8_t* p) { return load_le<std::int64_t>(p); }

// The size test comes first, so a tag that would run past the end is a plain mismatch.
bool starts_with(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, tag, n) == 0;
}

struct OggPage {
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
    std::size_t body = 0;  // offset of the page's data
    std::size_t body_size = 0;
};

// Needs the whole 27-byte header and segment table, but not the whole body. The body size is the
// sum of the table: entries 255, 255 and 10 give 520.
std::optional<OggPage> ogg_page_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (!starts_with(bytes, at, "OggS") || bytes.size() < at + 27) return std::nullopt;
    const std::uint8_t* p = bytes.data() + at;
    OggPage page;
    page.granule = le64(p + 6);
    page.serial = le32(p + 14);
    std::size_t segments = p[26];
    if (bytes.size() < at + 27 + segments) return std::nullopt;
    for (std::size_t i = 0; i < segments; ++i) page.body_size += p[27 + i];
    page.body = at + 27 + segments;
    // A file cut off inside the page keeps the page, with its body shortened to the bytes present.
    if (bytes.size() < page.body + page.body_size) page.body_size = bytes.size() - std::min(bytes.size(), page.body);
    return page;
}

}  // namespace

std::optional<AudioInfo> probe_wav(std::span<const std::uint8_t> bytes) {
    if (!starts_with(bytes, 0, "RIFF") || !starts_with(bytes, 8, "WAVE")) return std::nullopt;
    std::size_t at = 12;
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byte_rate = 0;
    std::uint32_t block_align = 0;
    bool have_format = false;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint64_t size = le32(chunk + 4);
        std::size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            channels = le16(bytes.data() + body + 2);
            rate = le32(bytes.data() + body + 4);
            byte_rate = le32(bytes.data() + body + 8);
            block_align = le16(bytes.data() + body + 12);
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the data, as the length is worked out from it.
            if (!have_format || rate == 0 || channels <= 0) return std::nullopt;
            std::uint64_t available = bytes.size() - body;
            std::uint64_t data = std::min<std::uint64_t>(size, available);  // a streamed file says 0xFFFFFFFF
            // Falls back on block size times rate when the header gives no byte rate. At 44100 Hz
            // with 4-byte blocks that is 176400 a second, so 352800 bytes last 2 seconds.
            std::uint64_t per_second = byte_rate ? byte_rate : static_cast<std::uint64_t>(block_align) * rate;
            if (per_second == 0) return std::nullopt;
            return AudioInfo{static_cast<int>(rate), channels,
                             static_cast<double>(data) / static_cast<double>(per_second)};
        }
        at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<AudioInfo> probe_ogg(std::span<const std::uint8_t> bytes) {
    std::optional<OggPage> first = ogg_page_at(bytes, 0);
    if (!first) return std::nullopt;
    const std::uint8_t* packet = bytes.data() + first->body;
    AudioInfo info;
    std::int64_t pre_skip = 0;
    if (first->body_size >= 16 && packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
        info.channels = packet[11];
        info.frequency = static_cast<int>(le32(packet + 12));
    } else if (first->body_size >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
        info.channels = packet[9];
        pre_skip = le16(packet + 10);
        info.frequency = 48000;  // Opus positions count at 48 kHz whatever the input rate
    } else {
        return std::nullopt;
    }
    // Also catches a rate too large for int, which turns negative; the length is divided by this
    // later.
    if (info.frequency <= 0) return std::nullopt;

    // The last page of the stream holds the position of its last sample.
    for (std::size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0;; --at) {
        if (bytes[at] == 'O') {
            std::optional<OggPage> page = ogg_page_at(bytes, at);
            // Pages of other streams are passed over, as are negative positions: Ogg writes -1
            // where no packet ends on the page.
            if (page && page->serial == first->serial && page->granule >= 0) {
                // Opus counts its lead-in samples too: position 96312 with 312 to skip leaves
                // 96000, 2 seconds at 48000.
                std::int64_t samples = std::max<std::int64_t>(0, page->granule - pre_skip);
                info.length_seconds = static_cast<double>(samples) / info.frequency;
                return info;
            }
        }
        if (at == 0) break;
    }
    return info;  // no positioned page: length unknown
}

std::optional<AudioInfo> probe_audio(std::span<const std::uint8_t> bytes) {
    if (auto wav = probe_wav(bytes)) return wav;
    return probe_ogg(bytes);
}

}  // namespace engine
