#pragma once
// The bytes of one bundle index file ("asset_bindle_config.bin"): a fixed
// schema, read field by field, where every length and count is checked
// against the bytes that remain before anything is allocated. Anything
// malformed (bad magic, short data, a count too large, trailing bytes) makes
// the whole file unreadable.
//
// Layout, little-endian:
//   "MVAI" u16 version (1)
//   key: str
//   bundles: u32 count, then per bundle:
//     name: str, depends: i32 count (-1 for none) then str each,
//     md5: str, buildTime: i64, fileSize: i32
//   assets: i32 count (-1 for none), then per asset: name: str, abIndex: i32, type: i16
//   buildTime: i64
// where str is a u32 byte count and that many bytes of UTF-8.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/resources/bundles/ABUnit.h"

namespace Morvik {

struct AssetIndexData {
    std::string m_Key;
    std::vector<ABUnit> m_ABUnitArray;
    std::optional<std::vector<AssetData>> m_AssetDataArray;
    std::int64_t m_BuildTime = 0;
};

class AssetIndexFile {
public:
    static constexpr char kMagic[4] = {'M', 'V', 'A', 'I'};
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxText = 64 * 1024;
    static constexpr std::uint32_t kMaxCount = 1 << 20;

    // Null when the bytes are not an index of this schema; reason says why.
    static std::optional<AssetIndexData> Read(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
    static std::vector<std::uint8_t> Write(const AssetIndexData& data);
};

}  // namespace Morvik
