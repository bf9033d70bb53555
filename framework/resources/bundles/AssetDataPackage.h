#pragma once
// One package of the bundle index: its bundles and the assets they hold
// (the bundles themselves listed too, as assets of type 0). Asset names are
// kept in lower case.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resources/bundles/ABUnit.h"
#include "framework/resources/bundles/AssetIndexFile.h"

namespace Morvik {

class AssetDataPackage {
public:
    using SerializeData = AssetIndexData;

    AssetDataPackage() = default;
    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
        : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

    const std::string& key() const { return m_Key; }
    std::int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }
    const std::string& folderPath() const { return m_FolderPath; }
    int bundleCount() const { return static_cast<int>(m_ABUnitArray.size()); }

    // By lower-cased name; null without entries.
    const AssetData* GetAssetData(const std::string& name) const;
    // The bundle that holds the asset.
    const ABUnit* GetABUnit(const std::string& assetName) const;
    ABUnit* GetABUnit(const std::string& assetName) {
        return const_cast<ABUnit*>(static_cast<const AssetDataPackage*>(this)->GetABUnit(assetName));
    }
    std::vector<const ABUnit*> GetAllABUnit() const;
    // False when the package has no bundle of that name; depends is null for a bundle without any.
    bool GetAssetBundleDepends(const std::string& abName, const std::vector<std::string>** depends) const;
    // The name is looked up as given (not lower-cased).
    bool GetAssetBundleName(const std::string& assetName, int index, std::string& name) const;
    bool GetAssetBundlePath(const std::string& assetName, std::string& path) const;
    int GetAssetBundleIndex(const std::string& name) const;

    int AddAssetBundleName(const std::string& name, const std::optional<std::vector<std::string>>& depends,
                           const std::string& md5, int fileSize, std::int64_t buildTime);
    bool AddAssetData(const AssetData& data);

    // Reads an index file through the file manager; false (logged) when it cannot.
    bool LoadFromFile(const std::string& path);
    void set_folderPath(std::string path) { m_FolderPath = std::move(path); }
    void SetSerizlizeData(const SerializeData& data);
    SerializeData GetSerializeData() const;
    // Writes "<outFolder><exportPath>/<index file name>".
    bool Save(const std::string& outFolder) const;
    void Reset();
    void Dump() const;

private:
    const AssetData* Find(const std::string& key) const;

    std::string m_Key;
    std::int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    // The asset entries in the order added, with a map by lower-case name.
    bool m_HasAssetMap = false;
    std::vector<AssetData> m_AssetDataList;
    std::unordered_map<std::string, std::size_t> m_AssetDataMap;
};

// ASCII lower case, as asset names are compared.
std::string ToLowerAscii(const std::string& text);

}  // namespace Morvik
