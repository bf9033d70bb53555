/*
 * Holds the plain values that the index packages store: a bundle with its checksum, size, build
 * time and optional dependencies, and an asset entry that points to its bundle by number.
 */
#pragma once
// One bundle and one asset entry of the bundle index.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Morvik {

class ABUnit {
public:
    ABUnit() = default;
    // An empty dependency list is kept as none.
    ABUnit(std::string name, std::optional<std::vector<std::string>> depends, std::string md5Text, int size,
           std::int64_t time)
        : abName(std::move(name)), md5(std::move(md5Text)), buildTime(time), fileSize(size) {
        if (depends && !depends->empty()) abDepends = std::move(depends);
    }

    // "ABName:{0}<{1}>-<{2}>-<{3}B>" then " #:{0}" for each dependency.
    std::string ToString() const;

    std::string abName;
    std::optional<std::vector<std::string>> abDepends;
    std::string md5;
    // In ticks of 100 ns; of two bundles with different checksums, the one with the larger value
    // counts as newer.
    std::int64_t buildTime = 0;
    int fileSize = 0;
};

class AssetData {
public:
    AssetData() = default;
    AssetData(std::string assetName, short assetType, int abIndex)
        : m_AssetName(std::move(assetName)), m_AbIndex(abIndex), m_AssetType(assetType) {}

    const std::string& assetName() const { return m_AssetName; }
    void set_assetName(std::string name) { m_AssetName = std::move(name); }
    // Position in the bundle array of the package that holds the entry, so it can't be carried
    // over to another package.
    int assetBundleIndex() const { return m_AbIndex; }
    void set_assetBundleIndex(int index) { m_AbIndex = index; }
    short assetType() const { return m_AssetType; }
    void set_assetType(short type) { m_AssetType = type; }

    bool operator==(const AssetData&) const = default;

private:
    std::string m_AssetName;
    int m_AbIndex = 0;
    short m_AssetType = 0;
};

}  // namespace Morvik
