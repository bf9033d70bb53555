#pragma once
// The bundle index: every loaded package, and the packages of the current
// language that lookups search. Filled at start-up, then only read.
//
// Index files come from outside the program (shipped or downloaded), so a
// package whose key or bundle names would lead out of their folder ("..",
// absolute paths) is refused as a whole.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/bundles/AssetDataPackage.h"

namespace Morvik {

class AssetDataTable : public TSingleton<AssetDataTable> {
public:
    AssetDataTable() = default;

    // Active packages, last to first, lower-cased name.
    const AssetData* GetAssetData(const std::string& assetName) const;
    // "" (with a warning) when no active package has the asset and the index.
    std::string GetAssetBundleName(const std::string& assetName, int index) const;
    std::string GetAssetBundlePath(const std::string& assetName) const;
    // The bundle's dependencies (a bundle path is first turned into its name); null for none.
    const std::vector<std::string>* GetAllDependenciesByUrl(const std::string& url) const;

    // All packages, last to first.
    AssetDataPackage* GetAssetDataPackage(const std::string& key) const;
    const ABUnit* GetABUnit(const std::string& name) const;
    // The same bundle, for an update to rewrite its state.
    ABUnit* GetABUnit(const std::string& name) {
        return const_cast<ABUnit*>(static_cast<const AssetDataTable*>(this)->GetABUnit(name));
    }
    std::vector<const ABUnit*> GetAllABUnit() const;

    void LoadPackageFromFile(const std::string& path);
    void SwitchLanguage(const std::string& key);
    void Reset();

    int AddAssetBundleName(const std::string& name, const std::optional<std::vector<std::string>>& depends,
                           const std::string& md5, int fileSize, std::int64_t buildTime,
                           AssetDataPackage** package = nullptr);
    bool AddAssetData(const std::string& key, const AssetData& data);
    void Save(const std::string& outFolder) const;
    void Dump() const;

    const std::vector<std::unique_ptr<AssetDataPackage>>& allAssetDataPackages() const {
        return m_AllAssetDataPackages;
    }
    const std::vector<AssetDataPackage*>& activeAssetDataPackages() const { return m_ActiveAssetDataPackages; }

    struct PackageKey {
        std::string key;
        std::string exportPath;
    };
    // The package a bundle name belongs to ("ui/panel" -> "ui", "res/i18res/en/ui" -> "res/i18res/[en]").
    static PackageKey GetPackageKeyFromABName(const std::string& name);
    // Whether a package's key and names stay inside their folder; logs the first that does not.
    static bool IsSafePackage(const AssetDataPackage::SerializeData& data, const std::string& path);

private:
    std::vector<std::unique_ptr<AssetDataPackage>> m_AllAssetDataPackages;
    std::vector<AssetDataPackage*> m_ActiveAssetDataPackages;
};

class ABUnitHelper {
public:
    // The bundles of newData that are newer than their namesake in oldData
    // (another checksum and a later build time), and with addNew those that
    // oldData lacks. Bundles of newData are walked from the last to the first.
    static std::optional<std::vector<ABUnit>> CalculateLateList(const AssetDataTable* oldData,
                                                                const AssetDataTable* newData, bool addNew);
};

}  // namespace Morvik
