/*
 * Keeps one package's bundles and asset entries and answers lookups from an asset name to its
 * bundle. A map takes the lower-case name to a position in the entry list, and the entry's bundle
 * index then selects a slot in the bundle array. Both arrays only grow until they are cleared or
 * replaced as a whole, which keeps these positions valid. Loading parses an index file and re-adds
 * its entries one by one to rebuild the map; saving writes the same data back out.
 */
#include "framework/resources/bundles/AssetDataPackage.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <iterator>

#include "engine/platform/AtomicFile.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/log/Log.h"
#include "framework/resources/files/FileMgr.h"

namespace Morvik {

std::string ToLowerAscii(const std::string& text) {
    std::string lower = text;
    // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay intact and the
    // result doesn't depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

const AssetData* AssetDataPackage::Find(const std::string& key) const {
    if (!m_HasAssetMap) return nullptr;
    auto it = m_AssetDataMap.find(key);
    // The pointer leads into the entry list, so adding an entry can invalidate it.
    return it == m_AssetDataMap.end() ? nullptr : &m_AssetDataList[it->second];
}

const AssetData* AssetDataPackage::GetAssetData(const std::string& name) const { return Find(ToLowerAscii(name)); }

const ABUnit* AssetDataPackage::GetABUnit(const std::string& assetName) const {
    const AssetData* data = GetAssetData(assetName);
    // An entry can carry an index that fits no bundle, since entries are stored without a range
    // check; with 3 bundles, only 0 to 2 pass.
    if (!data || data->assetBundleIndex() < 0 || data->assetBundleIndex() >= bundleCount()) return nullptr;
    return &m_ABUnitArray[static_cast<std::size_t>(data->assetBundleIndex())];
}

std::vector<const ABUnit*> AssetDataPackage::GetAllABUnit() const {
    std::vector<const ABUnit*> out;
    out.reserve(m_ABUnitArray.size());
    for (const auto& unit : m_ABUnitArray) out.push_back(&unit);
    return out;
}

bool AssetDataPackage::GetAssetBundleDepends(const std::string& abName,
                                             const std::vector<std::string>** depends) const {
    // Bundles are listed as assets under their own names, so the asset lookup finds them too; an
    // ordinary asset name yields the dependencies of its bundle.
    const ABUnit* unit = GetABUnit(abName);
    if (!unit) return false;
    if (depends) *depends = unit->abDepends ? &*unit->abDepends : nullptr;
    return true;
}

bool AssetDataPackage::GetAssetBundleName(const std::string& assetName, int index, std::string& name) const {
    if (!Find(assetName) || index < 0 || index >= bundleCount()) return false;
    name = m_ABUnitArray[static_cast<std::size_t>(index)].abName;
    return true;
}

bool AssetDataPackage::GetAssetBundlePath(const std::string& assetName, std::string& path) const {
    const ABUnit* unit = GetABUnit(assetName);
    if (!unit) return false;
    path = m_FolderPath + unit->abName;
    return true;
}

int AssetDataPackage::GetAssetBundleIndex(const std::string& name) const {
    for (std::size_t i = 0; i < m_ABUnitArray.size(); ++i)
        if (m_ABUnitArray[i].abName == name) return static_cast<int>(i);
    Log::w("Failed Find AssetBundleIndex By Name:" + name);
    return -1;
}

int AssetDataPackage::AddAssetBundleName(const std::string& name,
                                         const std::optional<std::vector<std::string>>& depends, const std::string& md5,
                                         int fileSize, std::int64_t buildTime) {
    if (name.empty()) return -1;
    // A known name returns its stored index, and the checksum, size and dependencies passed in are
    // ignored.
    if (const AssetData* known = GetAssetData(name)) return known->assetBundleIndex();
    m_ABUnitArray.emplace_back(name, depends, md5, fileSize, buildTime);
    // Taken after the append: with 2 bundles held before, the new one gets index 2, and the entry
    // added next must carry that same number.
    const int index = bundleCount() - 1;
    AddAssetData(AssetData(name, 0, index));
    return index;
}

bool AssetDataPackage::AddAssetData(const AssetData& data) {
    // Set before the lookup below, since Find returns null while it is false.
    m_HasAssetMap = true;
    const std::string key = ToLowerAscii(data.assetName());
    if (!key.empty() && key.back() == ' ') Log::e("Asset Name Is InValid:" + key);
    if (const AssetData* old = Find(key)) {
        auto bundleName = [this](int index) -> std::string {
            return index >= 0 && index < bundleCount() ? m_ABUnitArray[static_cast<std::size_t>(index)].abName
                                                       : std::string();
        };
        const std::string oldBundle = bundleName(old->assetBundleIndex());
        const std::string newBundle = bundleName(data.assetBundleIndex());
        const std::string& name = data.assetName();
        // The size check keeps the subtraction from wrapping for names under 11 characters. Quiet
        // duplicates are logged as warnings instead of errors; both kinds are refused, so the
        // first entry stays.
        const bool quiet = (name.size() >= 11 && ToLowerAscii(name.substr(name.size() - 11)) == "spritesdata") ||
                           oldBundle.find("anim") != std::string::npos;
        const char* format = "Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}";
        if (quiet)
            Log::w(format, name, oldBundle, newBundle);
        else
            Log::e(format, name, oldBundle, newBundle);
        return false;
    }
    // The position is read before the append, so with 3 entries held the new name maps to 3, its
    // slot after the push.
    m_AssetDataMap.emplace(key, m_AssetDataList.size());
    m_AssetDataList.push_back(data);
    return true;
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    std::unique_ptr<std::istream> stream = path.empty() ? nullptr : FileMgr::S()->OpenReadStream(path);
    std::vector<std::uint8_t> bytes;
    if (stream) bytes.assign(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        Log::e("Failed Deserialize AssetDataTable:" + path);
        return false;
    }
    std::string reason;
    std::optional<SerializeData> data = AssetIndexFile::Read(bytes, &reason);
    if (!data) {
        Log::e("Failed Load AssetDataTable:" + path + " (" + reason + ")");
        return false;
    }
    // Reached only after a full parse, so a failed load leaves the package as it was.
    m_FolderPath = path;
    SetSerizlizeData(*data);
    return true;
}

void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Key = data.m_Key;
    m_BuildTime = data.m_BuildTime;
    // Bundles go in before the entries because AddAssetData reads their names when it reports a
    // duplicate.
    m_ABUnitArray = data.m_ABUnitArray;
    m_AssetDataList.clear();
    m_AssetDataMap.clear();
    m_HasAssetMap = false;
    if (data.m_AssetDataArray)
        for (const auto& entry : *data.m_AssetDataArray) AddAssetData(entry);
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data;
    data.m_Key = m_Key;
    data.m_BuildTime = m_BuildTime;
    data.m_ABUnitArray = m_ABUnitArray;
    // Without entries the list stays unset, which the file stores as -1 rather than as a count of
    // 0.
    if (m_HasAssetMap) data.m_AssetDataArray = m_AssetDataList;
    return data;
}

bool AssetDataPackage::Save(const std::string& outFolder) const {
    const std::string path = outFolder + m_ExportPath + "/" + ProjectPathConfig::abConfigfileName();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::vector<std::uint8_t> bytes = AssetIndexFile::Write(GetSerializeData());
    if (ec || !engine::AtomicFile::write(path, std::span<const std::uint8_t>(bytes))) {
        Log::e("Failed Save AssetDataTable:" + path);
        return false;
    }
    Log::i("Success Save AssetDataTable:" + path);
    return true;
}

// Key, build time and both paths are kept.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataList.clear();
    m_AssetDataMap.clear();
    m_HasAssetMap = false;
}

void AssetDataPackage::Dump() const {
    Log::i("#DUMP AssetDataPackage:" + m_Key);
    for (const auto& unit : m_ABUnitArray) Log::i(unit.ToString());
    for (const auto& data : m_AssetDataList)
        Log::i(Format("#Asset:{0} AB:{1} Type:{2}", data.assetName(), data.assetBundleIndex(), data.assetType()));
}

}  // namespace Morvik
