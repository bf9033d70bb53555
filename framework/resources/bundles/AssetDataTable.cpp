/*
 * Owns the loaded index packages and routes lookups, additions and saves to them. One list owns
 * the packages; a second holds plain pointers to those that fit the current language and is filled
 * only by SwitchLanguage, so a package that was just loaded or created stays out of asset lookups
 * until the next switch. Lookups by asset name or URL use the second list, while bundle and
 * package lookups use the full one. The helper at the end compares two such tables to find the
 * bundles that are newer in one of them.
 */
#include "framework/resources/bundles/AssetDataTable.h"

#include <chrono>

#include "engine/resources/AssetDecoder.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/log/Log.h"

namespace Morvik {

const AssetData* AssetDataTable::GetAssetData(const std::string& assetName) const {
    // SwitchLanguage fills this list in reverse load order, so walking it backward tries the
    // earliest loaded package first.
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if (const AssetData* data = (*it)->GetAssetData(assetName)) return data;
    return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(const std::string& assetName, int index) const {
    std::string name;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if ((*it)->GetAssetBundleName(assetName, index, name)) return name;
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return {};
}

std::string AssetDataTable::GetAssetBundlePath(const std::string& assetName) const {
    std::string path;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if ((*it)->GetAssetBundlePath(assetName, path)) return path;
    Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return {};
}

const std::vector<std::string>* AssetDataTable::GetAllDependenciesByUrl(const std::string& url) const {
    const std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        const std::vector<std::string>* depends = nullptr;
        // The search ends at the first package that has the bundle, even when it lists no
        // dependencies; null therefore means either no dependencies or no such bundle.
        if ((*it)->GetAssetBundleDepends(name, &depends)) return depends;
    }
    return nullptr;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(const std::string& key) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        if ((*it)->key() == key) return it->get();
    return nullptr;
}

const ABUnit* AssetDataTable::GetABUnit(const std::string& name) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        if (const ABUnit* unit = (*it)->GetABUnit(name)) return unit;
    return nullptr;
}

std::vector<const ABUnit*> AssetDataTable::GetAllABUnit() const {
    std::vector<const ABUnit*> out;
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        for (const ABUnit* unit : (*it)->GetAllABUnit()) out.push_back(unit);
    return out;
}

bool AssetDataTable::IsSafePackage(const AssetDataPackage::SerializeData& data, const std::string& path) {
    auto refuse = [&](const std::string& what, const std::string& name) {
        Log::e("Unsafe " + what + " In AssetDataTable:" + path + " -> " + name);
        return false;
    };
    if (!data.m_Key.empty() && !engine::is_safe_relative_path(data.m_Key)) return refuse("Package Key", data.m_Key);
    for (const auto& unit : data.m_ABUnitArray) {
        if (!engine::is_safe_relative_path(unit.abName)) return refuse("AssetBundle Name", unit.abName);
        if (unit.abDepends)
            for (const auto& depend : *unit.abDepends)
                if (!engine::is_safe_relative_path(depend)) return refuse("AssetBundle Name", depend);
    }
    return true;
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    auto package = std::make_unique<AssetDataPackage>();
    if (!package->LoadFromFile(path)) return;
    // The package is still local here, so a refusal drops it and leaves the table unchanged.
    if (!IsSafePackage(package->GetSerializeData(), path)) return;
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        if ((*it)->key() != package->key()) continue;
        // An equal build time passes, so loading the same copy again replaces the held one.
        if (package->buildTime() < (*it)->buildTime()) return;  // an older copy of a package we hold
        AssetDataPackage* held = it->get();
        // The plain pointer has to go first, because the erase below destroys the package it
        // points to.
        std::erase(m_ActiveAssetDataPackages, held);
        // A reverse iterator's base lies one element past it, so the next one's base is the
        // element itself. The erase invalidates the loop's iterator, which is why the break must
        // follow.
        m_AllAssetDataPackages.erase(std::next(it).base());
        break;
    }
    m_AllAssetDataPackages.push_back(std::move(package));
}

void AssetDataTable::SwitchLanguage(const std::string& key) {
    m_ActiveAssetDataPackages.clear();
    const std::string marker = "[" + key + "]";
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        const std::string& packageKey = (*it)->key();
        // Packages without "i18res" in their key fit every language. With key "en" the marker is
        // "[en]", so "res/i18res/[en]" is taken and "res/i18res/[fr]" is not.
        if (packageKey.find("i18res") == std::string::npos || packageKey.find(marker) != std::string::npos)
            m_ActiveAssetDataPackages.push_back(it->get());
    }
    Log::i("AssetDataTable Switch 2 Language:" + key);
}

void AssetDataTable::Reset() {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) (*it)->Reset();
    m_AllAssetDataPackages.clear();
    m_ActiveAssetDataPackages.clear();
}

AssetDataTable::PackageKey AssetDataTable::GetPackageKeyFromABName(const std::string& name) {
    PackageKey result;
    const auto slash = name.find('/');
    result.key = slash == std::string::npos ? name : name.substr(0, slash);
    result.exportPath = result.key;
    for (const char* folder : {"i18res", "subres"}) {
        const auto at = name.find(folder);
        if (at == std::string::npos) continue;
        // Skips the folder name and one more character, its slash: in "res/i18res/en/ui" the
        // folder is at 4, so p is 4 + 6 + 1 = 11, prefix is "res/i18res/" and rest is cut to "en".
        const std::size_t p = at + std::char_traits<char>::length(folder) + 1;
        // A name that ends with the folder, such as "res/i18res", gives p 11 for a length of 10;
        // substr would throw, so the key stays "res".
        if (p > name.size()) break;
        const std::string prefix = name.substr(0, p);
        std::string rest = name.substr(p);
        if (auto cut = rest.find('/'); cut != std::string::npos) rest.erase(cut);
        if (!rest.empty()) {
            // Only the key gets brackets, which SwitchLanguage looks for; the export path stays a
            // plain folder, here "res/i18res/en".
            result.key = prefix + "[" + rest + "]";
            result.exportPath = prefix + rest;
        }
        break;  // "subres" is tried only for names without "i18res"
    }
    return result;
}

int AssetDataTable::AddAssetBundleName(const std::string& name, const std::optional<std::vector<std::string>>& depends,
                                       const std::string& md5, int fileSize, std::int64_t buildTime,
                                       AssetDataPackage** out) {
    if (out) *out = nullptr;
    if (name.empty()) return -1;
    const PackageKey key = GetPackageKeyFromABName(name);
    // A name such as "/ui" has nothing before its first slash and so belongs to no package.
    if (key.key.empty()) return -1;
    AssetDataPackage* package = GetAssetDataPackage(key.key);
    if (!package) {
        // Ticks of 100 ns, as build times are kept.
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() /
            100;
        m_AllAssetDataPackages.push_back(std::make_unique<AssetDataPackage>(key.key, key.exportPath, now));
        package = m_AllAssetDataPackages.back().get();
        Log::i("#Create Config Group:" + key.key);
    }
    if (out) *out = package;
    return package->AddAssetBundleName(name, depends, md5, fileSize, buildTime);
}

bool AssetDataTable::AddAssetData(const std::string& key, const AssetData& data) {
    // Takes a package key such as "res/i18res/[en]", not a bundle name, and creates no package, so
    // the package must already be loaded or created.
    AssetDataPackage* package = GetAssetDataPackage(key);
    if (!package) {
        Log::e("Not Find Group:" + key);
        return false;
    }
    return package->AddAssetData(data);
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const auto& package : m_AllAssetDataPackages) package->Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const auto& package : m_AllAssetDataPackages) package->Dump();
    Log::i("#DUMP AssetDataTable END");
}

std::optional<std::vector<ABUnit>> ABUnitHelper::CalculateLateList(const AssetDataTable* oldData,
                                                                   const AssetDataTable* newData, bool addNew) {
    if (!oldData || !newData) return std::nullopt;
    std::vector<ABUnit> late;
    const std::vector<const ABUnit*> units = newData->GetAllABUnit();
    // Undoes the reversed package order, so packages come in load order with each one's bundles
    // last to first.
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const ABUnit& fresh = **it;
        const ABUnit* old = oldData->GetABUnit(fresh.abName);
        if (old) {
            // Both must hold: a rebuild with the same checksum is skipped, and so is a changed
            // bundle whose build time is not later, such as 100 against 200.
            if (old->md5 != fresh.md5 && fresh.buildTime > old->buildTime) late.push_back(fresh);
        } else if (addNew) {
            late.push_back(fresh);
        }
    }
    return late;
}

}  // namespace Morvik
