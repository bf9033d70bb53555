#pragma once
// One bundle package of the resource update: its files and addresses.
#include <string>
#include <vector>

namespace Morvik {

// The two web roots; empty (no update) unless a caller sets them.
class ResUpdateConfig {
public:
    static inline std::string RES_WEB_URL;  // single files: indexes and bundles
    static inline std::string ZIP_WEB_URL;  // package archives
};

class ResPackage {
public:
    ResPackage(std::string packageName, std::string relativePath)
        : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {}

    const std::string& packageName() const { return m_PackageName; }
    const std::string& relativePath() const { return m_RelativePath; }
    // relative path + package name + "/" + the index file name.
    std::string configFile() const;
    // The package name with "/" as "_", + ".zip".
    const std::string& zipFileName() const;
    std::string zipUrl() const;
    // relative path + the package name up to and including its last "/".
    std::string relativeLocalParentFolder() const;
    std::string relativeLocalPackageFolder() const { return m_RelativePath + m_PackageName; }
    std::string GetABLocalRelativePath(const std::string& abName) const { return m_RelativePath + abName; }
    std::string GetAssetUrl(const std::string& assetName) const { return ResUpdateConfig::RES_WEB_URL + assetName; }

    const std::vector<std::string>& updateBlackList() const { return m_UpdateBlackList; }
    void set_updateBlackList(std::vector<std::string> list) { m_UpdateBlackList = std::move(list); }

private:
    std::string m_PackageName;
    std::string m_RelativePath;
    mutable std::string m_ZipFileName;
    std::vector<std::string> m_UpdateBlackList;
};

}  // namespace Morvik
