#include "framework/resources/bundles/AssetIndexFile.h"

#include <cstring>

namespace Morvik {
namespace {

// Smallest encoded sizes, to check a count before reserving for it.
constexpr std::size_t kMinText = 4;
constexpr std::size_t kMinBundle = kMinText + 4 + kMinText + 8 + 4;
constexpr std::size_t kMinAsset = kMinText + 4 + 2;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    bool Fail(const char* why) {
        if (m_Reason.empty()) m_Reason = why;
        return false;
    }
    const std::string& reason() const { return m_Reason; }
    std::size_t remaining() const { return m_Bytes.size() - m_Pos; }

    template <typename T>
    bool Number(T& out) {
        if (remaining() < sizeof(T)) return Fail("data ends inside a number");
        std::make_unsigned_t<T> value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<std::make_unsigned_t<T>>(m_Bytes[m_Pos + i]) << (8 * i);
        m_Pos += sizeof(T);
        out = static_cast<T>(value);
        return true;
    }

    bool Text(std::string& out) {
        std::uint32_t length = 0;
        if (!Number(length)) return false;
        if (length > AssetIndexFile::kMaxText) return Fail("text too long");
        if (length > remaining()) return Fail("data ends inside a text");
        out.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), length);
        m_Pos += length;
        return true;
    }

    // A count of items that take at least min_size bytes each.
    bool Count(std::int64_t count, std::size_t min_size) {
        if (count < 0 || count > AssetIndexFile::kMaxCount) return Fail("count out of range");
        if (static_cast<std::uint64_t>(count) * min_size > remaining()) return Fail("count larger than the data");
        return true;
    }

    bool Magic() {
        if (remaining() < sizeof(AssetIndexFile::kMagic) ||
            std::memcmp(m_Bytes.data(), AssetIndexFile::kMagic, sizeof(AssetIndexFile::kMagic)) != 0)
            return Fail("not an index file");
        m_Pos += sizeof(AssetIndexFile::kMagic);
        std::uint16_t version = 0;
        if (!Number(version)) return false;
        if (version != AssetIndexFile::kVersion) return Fail("unknown version");
        return true;
    }

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
    std::string m_Reason;
};

bool ReadBundle(Reader& in, ABUnit& unit) {
    std::int32_t depends = 0;
    if (!in.Text(unit.abName) || !in.Number(depends)) return false;
    if (depends >= 0) {
        if (!in.Count(depends, kMinText)) return false;
        std::vector<std::string> names(static_cast<std::size_t>(depends));
        for (auto& name : names)
            if (!in.Text(name)) return false;
        if (!names.empty()) unit.abDepends = std::move(names);
    } else if (depends != -1) {
        return in.Fail("bad dependency count");
    }
    return in.Text(unit.md5) && in.Number(unit.buildTime) && in.Number(unit.fileSize);
}

class Writer {
public:
    template <typename T>
    void Number(T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) m_Bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Text(const std::string& text) {
        Number(static_cast<std::uint32_t>(text.size()));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }
    void Raw(const char* data, std::size_t size) { m_Bytes.insert(m_Bytes.end(), data, data + size); }
    std::vector<std::uint8_t> take() { return std::move(m_Bytes); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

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
        std::vector<AssetData> list(static_cast<std::size_t>(assets));
        for (auto& asset : list) {
            std::string name;
            std::int32_t index = 0;
            std::int16_t type = 0;
            if (!in.Text(name) || !in.Number(index) || !in.Number(type)) return failed();
            asset = AssetData(std::move(name), type, index);
        }
        data.m_AssetDataArray = std::move(list);
    } else if (assets != -1) {
        in.Fail("bad asset count");
        return failed();
    }
    if (!in.Number(data.m_BuildTime)) return failed();
    if (in.remaining() != 0) {
        in.Fail("bytes after the end");
        return failed();
    }
    return data;
}

std::vector<std::uint8_t> AssetIndexFile::Write(const AssetIndexData& data) {
    Writer out;
    out.Raw(kMagic, sizeof(kMagic));
    out.Number(kVersion);
    out.Text(data.m_Key);
    out.Number(static_cast<std::uint32_t>(data.m_ABUnitArray.size()));
    for (const auto& unit : data.m_ABUnitArray) {
        out.Text(unit.abName);
        if (unit.abDepends && !unit.abDepends->empty()) {
            out.Number(static_cast<std::int32_t>(unit.abDepends->size()));
            for (const auto& name : *unit.abDepends) out.Text(name);
        } else {
            out.Number(std::int32_t{-1});
        }
        out.Text(unit.md5);
        out.Number(unit.buildTime);
        out.Number(static_cast<std::int32_t>(unit.fileSize));
    }
    if (data.m_AssetDataArray) {
        out.Number(static_cast<std::int32_t>(data.m_AssetDataArray->size()));
        for (const auto& asset : *data.m_AssetDataArray) {
            out.Text(asset.assetName());
            out.Number(static_cast<std::int32_t>(asset.assetBundleIndex()));
            out.Number(static_cast<std::int16_t>(asset.assetType()));
        }
    } else {
        out.Number(std::int32_t{-1});
    }
    out.Number(data.m_BuildTime);
    return out.take();
}

}  // namespace Morvik
