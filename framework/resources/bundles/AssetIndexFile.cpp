/*
 * Converts an index between its in-memory form and a binary file. The layout is magic, version,
 * key, bundles, assets and build time, and Read and Write must go through it in the same order
 * with the same field widths. Each read reports failure through its return value, so parsing stops
 * at the first bad field, and the reader's reason is passed to the caller. Counts are checked
 * against the bytes left before memory is set aside for them.
 */
#include "framework/resources/bundles/AssetIndexFile.h"

#include "engine/resources/ByteStream.h"

namespace Morvik {
namespace {

// Smallest encoded sizes, to check a count before reserving for it.
constexpr std::size_t kMinText = 4;
// Name, dependency count, checksum, build time and file size, with empty texts and no
// dependencies: 4 + 4 + 4 + 8 + 4 = 24 bytes.
constexpr std::size_t kMinBundle = kMinText + 4 + kMinText + 8 + 4;
constexpr std::size_t kMinAsset = kMinText + 4 + 2;

// The index's own checks on top of the byte reader.
class Reader : public engine::ByteReader {
public:
    using ByteReader::ByteReader;

    bool Number(auto& out) { return number(out); }
    bool Text(std::string& out) { return text(out, AssetIndexFile::kMaxText); }
    bool Fail(const char* why) { return fail(why); }

    // A count of items that take at least min_size bytes each.
    bool Count(std::int64_t count, std::size_t min_size) {
        if (count < 0 || count > AssetIndexFile::kMaxCount) return fail("count out of range");
        // With 24 bytes per bundle, a count of 3 needs at least 72 bytes left; this refuses a huge
        // count before a resize tries to allocate for it.
        if (static_cast<std::uint64_t>(count) * min_size > remaining()) return fail("count larger than the data");
        return true;
    }

    bool Magic() {
        if (!match(AssetIndexFile::kMagic, sizeof(AssetIndexFile::kMagic))) return fail("not an index file");
        std::uint16_t version = 0;
        if (!number(version)) return false;
        if (version != AssetIndexFile::kVersion) return fail("unknown version");
        return true;
    }
};

bool ReadBundle(Reader& in, ABUnit& unit) {
    std::int32_t depends = 0;
    if (!in.Text(unit.abName) || !in.Number(depends)) return false;
    if (depends >= 0) {
        if (!in.Count(depends, kMinText)) return false;
        std::vector<std::string> names(static_cast<std::size_t>(depends));
        for (auto& name : names)
            if (!in.Text(name)) return false;
        // A stored count of 0 ends up the same as -1: no dependency list.
        if (!names.empty()) unit.abDepends = std::move(names);
    } else if (depends != -1) {
        return in.Fail("bad dependency count");
    }
    // Evaluated left to right, so the order here is the order in the file.
    return in.Text(unit.md5) && in.Number(unit.buildTime) && in.Number(unit.fileSize);
}

}  // namespace

std::optional<AssetIndexData> AssetIndexFile::Read(std::span<const std::uint8_t> bytes, std::string* reason) {
    Reader in(bytes);
    AssetIndexData data;
    auto failed = [&]() -> std::optional<AssetIndexData> {
        if (reason) *reason = in.reason();
        return std::nullopt;
    };
    std::uint32_t bundles = 0;
    if (!in.Magic() || !in.Text(data.m_Key) || !in.Number(bundles) || !in.Count(bundles, kMinBundle)) return failed();
    data.m_ABUnitArray.resize(bundles);
    for (auto& unit : data.m_ABUnitArray)
        if (!ReadBundle(in, unit)) return failed();
    std::int32_t assets = 0;
    if (!in.Number(assets)) return failed();
    if (assets >= 0) {
        if (!in.Count(assets, kMinAsset)) return failed();
        // Unlike dependencies, a count of 0 gives an empty list here, distinct from -1, which
        // leaves the array unset.
        std::vector<AssetData> list(static_cast<std::size_t>(assets));
        for (auto& asset : list) {
            std::string name;
            std::int32_t index = 0;
            std::int16_t type = 0;
            if (!in.Text(name) || !in.Number(index) || !in.Number(type)) return failed();
            // The file stores the index before the type, while the constructor takes the type
            // first.
            asset = AssetData(std::move(name), type, index);
        }
        data.m_AssetDataArray = std::move(list);
    } else if (assets != -1) {
        in.Fail("bad asset count");
        return failed();
    }
    if (!in.Number(data.m_BuildTime)) return failed();
    // Left-over bytes mean the layout was misread or the file has extra data, so the whole index
    // is refused.
    if (in.remaining() != 0) {
        in.Fail("bytes after the end");
        return failed();
    }
    return data;
}

std::vector<std::uint8_t> AssetIndexFile::Write(const AssetIndexData& data) {
    engine::ByteWriter out;
    out.raw(kMagic, sizeof(kMagic));
    out.number(kVersion);
    out.text(data.m_Key);
    out.number(static_cast<std::uint32_t>(data.m_ABUnitArray.size()));
    for (const auto& unit : data.m_ABUnitArray) {
        out.text(unit.abName);
        if (unit.abDepends && !unit.abDepends->empty()) {
            out.number(static_cast<std::int32_t>(unit.abDepends->size()));
            for (const auto& name : *unit.abDepends) out.text(name);
        } else {
            // The reader accepts no other negative number.
            out.number(std::int32_t{-1});
        }
        out.text(unit.md5);
        out.number(unit.buildTime);
        out.number(static_cast<std::int32_t>(unit.fileSize));
    }
    if (data.m_AssetDataArray) {
        out.number(static_cast<std::int32_t>(data.m_AssetDataArray->size()));
        for (const auto& asset : *data.m_AssetDataArray) {
            out.text(asset.assetName());
            out.number(static_cast<std::int32_t>(asset.assetBundleIndex()));
            out.number(static_cast<std::int16_t>(asset.assetType()));
        }
    } else {
        out.number(std::int32_t{-1});
    }
    out.number(data.m_BuildTime);
    return out.take();
}

}  // namespace Morvik
