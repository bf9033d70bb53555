#include "framework/resources/downloads/ResPackageHandler.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/resources/AssetDecoder.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/bundles/AssetIndexFile.h"
#include "framework/resources/downloads/HotUpdateRes.h"
#include "framework/resources/downloads/Md5Digest.h"
#include "framework/resources/downloads/WWWDownloader.h"
#include "framework/resources/downloads/ZipMgr.h"
#include "framework/resources/files/FilePath.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

namespace {

constexpr const char* kLoaderName = "ResPackageHolder";

bool EqualsIgnoreCase(const std::string& a, const std::string& b) { return engine::equals_ignore_case(a, b); }

// Lists a hot-update resource in the loader and describes its download; null when it cannot.
HotUpdateRes* AddDownload(ResLoader* loader, const std::string& resName, const ResListener& listener,
                          const std::string& localPath, const std::string& url, int fileSize,
                          OnDownloadValidCheck checker) {
    loader->Add2Load(resName, listener);
    ResMgr* mgr = ResMgr::S();
    auto* res = mgr ? dynamic_cast<HotUpdateRes*>(mgr->GetRes(resName, false)) : nullptr;
    if (res) res->SetUpdateInfo(localPath, url, fileSize, std::move(checker));
    return res;
}

}  // namespace

ResPackageHandler::ResPackageHandler(ResPackage package) : m_Package(std::move(package)) {}

ResPackageHandler::~ResPackageHandler() {
    ReleaseLoader();
    if (m_RetryTimer != 0 && engine::Runtime::current())
        if (Timer* timer = Timer::S()) timer->Cancel(m_RetryTimer);
}

std::string ResPackageHandler::AssetName2ResName(const std::string& assetName) {
    return Format("HotUpdateRes:{0}", assetName);
}

void ResPackageHandler::Call(Listener& listener, ResPackageHandler* handler) {
    Listener taken = std::move(listener);
    listener = Listener();
    if (taken) taken(handler);
}

void ResPackageHandler::ReleaseLoader() {
    if (!m_Loader) return;
    ResLoader* loader = m_Loader;
    m_Loader = nullptr;
    loader->Recycle2Cache();
}

bool ResPackageHandler::RefuseWhileWorking(Listener& callback) {
    if (!isWorking()) return false;
    Log::w("Package Handler is Working.");
    if (callback) callback(this);
    return true;
}

std::string ResPackageHandler::downloadedIndexPath() const {
    return FilePath::persistentDownloadCachePath() + m_Package.configFile();
}

std::string ResPackageHandler::currentUpdateFile() const {
    WWWDownloader* downloader = WWWDownloader::S();
    return downloader ? downloader->targetFile() : std::string();
}

std::optional<std::vector<ABUnit>> ResPackageHandler::CalculateDeleteList(const AssetDataTable* local,
                                                                          const AssetDataTable* remote) {
    if (!local || !remote) return std::nullopt;
    if (remote->GetAllABUnit().empty()) return std::nullopt;
    std::vector<ABUnit> dropped;
    const std::vector<const ABUnit*> units = local->GetAllABUnit();
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (!remote->GetABUnit((*it)->abName)) dropped.push_back(**it);
    return dropped;
}

void ResPackageHandler::CheckUpdateList(Listener callback) {
    if (RefuseWhileWorking(callback)) return;
    // Bundles that arrived in an interrupted update count as current.
    m_Record = std::make_unique<ResUpdateRecord>(&m_Package);
    m_Record->Load();
    m_Record->ModifyAssetDataTable(AssetDataTable::S());
    m_Record->Close();

    m_Loader = ResLoader::Allocate(kLoaderName);
    m_CheckListener = std::move(callback);
    const std::string configFile = m_Package.configFile();
    auto checker = [](const std::vector<std::uint8_t>& raw) {
        if (raw.size() > static_cast<std::size_t>(MAX_INDEX_BYTES)) return false;
        std::optional<AssetIndexData> data = AssetIndexFile::Read(raw);
        return data && AssetDataTable::IsSafePackage(*data, "download");
    };
    if (!AddDownload(m_Loader, AssetName2ResName(configFile), ResListener(), downloadedIndexPath(),
                     m_Package.GetAssetUrl(configFile), 1000, checker)) {
        Log::e("Download remote abConfig File Failed.");
        ReleaseLoader();
        Call(m_CheckListener, this);
        return;
    }
    m_Loader->LoadAsync(Run<>(this, &ResPackageHandler::OnCheckFinish));
}

void ResPackageHandler::OnCheckFinish() {
    if (!m_Loader || !m_Loader->IsAllResLoadSuccess()) {
        Log::e("Download remote abConfig File Failed.");
        ReleaseLoader();
    } else {
        ReadDownloadedIndex();
    }
    Call(m_CheckListener, this);
}

void ResPackageHandler::ReadDownloadedIndex() {
    AssetDataTable downloaded;
    downloaded.LoadPackageFromFile(downloadedIndexPath());
    m_NeedUpdateFileList = ABUnitHelper::CalculateLateList(AssetDataTable::S(), &downloaded, true);
    if (m_NeedUpdateFileList) {
        for (const std::string& name : m_Package.updateBlackList()) {
            auto& list = *m_NeedUpdateFileList;
            auto it = std::find_if(list.rbegin(), list.rend(), [&](const ABUnit& unit) { return unit.abName == name; });
            if (it != list.rend()) list.erase(std::next(it).base());
        }
    }
    m_NeedUpdateFileCount = m_NeedUpdateFileList ? static_cast<int>(m_NeedUpdateFileList->size()) : 0;
    m_NeedUpdateFileSize = 0;
    if (m_NeedUpdateFileList)
        for (const ABUnit& unit : *m_NeedUpdateFileList) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
    ReleaseLoader();
}

void ResPackageHandler::StartUpdate(Listener callback) {
    if (RefuseWhileWorking(callback)) return;
    if (!needUpdate()) {
        Log::i("No Update List For Update");
        m_UpdateResult = true;
        if (callback) callback(this);
        return;
    }
    m_UpdateListener = std::move(callback);
    m_AlreadyUpdateFileSize = 0;
    m_AlreadyUpdateFileCount = 0;
    m_PassCount = 0;
    m_UpdateFailedList.clear();
    if (!m_Record) m_Record = std::make_unique<ResUpdateRecord>(&m_Package);
    StartPass(*m_NeedUpdateFileList);
}

void ResPackageHandler::StartPass(const std::vector<ABUnit>& list) {
    if (list.empty()) return;
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        FinishUpdate(false);
        return;
    }
    ++m_PassCount;
    m_Loader = ResLoader::Allocate(kLoaderName);
    m_UpdateUnitMap.clear();
    const std::string root = FilePath::persistentDataPath4Res();
    for (const ABUnit& unit : list) {
        const std::string resName = AssetName2ResName(unit.abName);
        const std::string relative = m_Package.GetABLocalRelativePath(unit.abName);
        if (!engine::is_safe_relative_path(relative) || unit.fileSize < 0 ||
            unit.fileSize > DownloadLimits::kMaxDownloadBytes) {
            Log::e("Update Res Failed:" + resName);
            m_UpdateFailedList.push_back(unit);
            continue;
        }
        m_UpdateUnitMap[resName] = unit;
        auto checker = [size = unit.fileSize, md5 = unit.md5,
                        name = unit.abName](const std::vector<std::uint8_t>& raw) {
            if (static_cast<std::int64_t>(raw.size()) != size || !EqualsIgnoreCase(Md5Hex(raw), md5)) {
                Log::e("Bundle Does Not Match Its Index Entry:" + name);
                return false;
            }
            return true;
        };
        AddDownload(m_Loader, resName, ResListener(this, &ResPackageHandler::OnBundleFinish), root + relative,
                    m_Package.GetAssetUrl(unit.abName), unit.fileSize, checker);
    }
    m_Loader->LoadAsync(Run<>(this, &ResPackageHandler::OnPassFinish));
}

void ResPackageHandler::OnBundleFinish(bool result, IRes* res) {
    if (!res) return;
    auto it = m_UpdateUnitMap.find(res->name());
    if (it == m_UpdateUnitMap.end()) return;
    const ABUnit& unit = it->second;
    if (result) {
        ++m_AlreadyUpdateFileCount;
        m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
        if (m_Record) m_Record->AddRecord(unit.abName, unit.md5, unit.fileSize, unit.buildTime);
    } else {
        Log::e("Update Res Failed:" + res->name());
        m_UpdateFailedList.push_back(unit);
    }
}

void ResPackageHandler::OnPassFinish() {
    if (!m_UpdateFailedList.empty()) {
        ReleaseLoader();
        if (m_PassCount >= MAX_UPDATE_PASSES) {
            Log::e("Package Update Failed:" + m_Package.packageName());
            m_UpdateFailedList.clear();
            FinishUpdate(false);
            return;
        }
        Timer* timer = Timer::S();
        if (!timer) {
            FinishUpdate(false);
            return;
        }
        m_RetryTimer =
            timer->Post2Really(Run<int>(this, &ResPackageHandler::OnFailedStartTimeReach), RETRY_DELAY_SECONDS);
        return;
    }
    const bool result = m_Loader && m_Loader->IsAllResLoadSuccess();
    if (result) {
        m_NeedUpdateFileList.reset();
        m_UpdateUnitMap.clear();
    }
    ReleaseLoader();
    if (result) {
        DeleteDroppedBundles();
        InstallDownloadedIndex();
        if (m_Record) m_Record->Delete();
    }
    FinishUpdate(result);
}

void ResPackageHandler::OnFailedStartTimeReach(int) {
    m_RetryTimer = 0;
    if (m_UpdateFailedList.empty()) return;
    Log::w("## Try Start Update Failed Res.");
    std::vector<ABUnit> failed = std::move(m_UpdateFailedList);
    m_UpdateFailedList.clear();
    StartPass(failed);
}

void ResPackageHandler::DeleteDroppedBundles() {
    AssetDataTable downloaded;
    downloaded.LoadPackageFromFile(downloadedIndexPath());
    std::optional<std::vector<ABUnit>> dropped = CalculateDeleteList(AssetDataTable::S(), &downloaded);
    if (!dropped || dropped->empty()) return;
    // Only the bundles of the packages this index replaces: the others are not the server's to drop.
    std::set<std::string> replaced;
    for (const auto& package : downloaded.allAssetDataPackages())
        if (const AssetDataPackage* held = AssetDataTable::S()->GetAssetDataPackage(package->key()))
            for (const ABUnit* unit : held->GetAllABUnit()) replaced.insert(unit->abName);
    const std::string root = FilePath::persistentDataPath4Res();
    for (const ABUnit& unit : *dropped) {
        const std::string relative = m_Package.GetABLocalRelativePath(unit.abName);
        if (!replaced.contains(unit.abName) || !engine::is_safe_relative_path(relative)) continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root + relative, ec))
            continue;  // shipped only: nothing of ours to delete
        if (std::filesystem::remove(root + relative, ec))
            Log::i("Delete Dropped Res:" + unit.abName);
        else
            Log::e("Failed Delete Dropped Res:" + root + relative + " " + ec.message());
    }
}

void ResPackageHandler::InstallDownloadedIndex() {
    namespace fs = std::filesystem;
    const std::string target = FilePath::persistentDataPath4Res() + m_Package.configFile();
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    fs::rename(downloadedIndexPath(), target, ec);
    if (ec) {
        Log::e("Failed Install AssetDataTable:" + target + " " + ec.message());
        return;
    }
    // The running game uses the new bundles from now on, and a later check compares with them.
    AssetDataTable::S()->LoadPackageFromFile(target);
    AssetDataTable::S()->SwitchLanguage("cn");
}

void ResPackageHandler::FinishUpdate(bool result) {
    m_UpdateResult = result;
    Call(m_UpdateListener, this);
}

void ResPackageHandler::DownloadPackage(Listener callback) {
    if (RefuseWhileWorking(callback)) return;
    m_Loader = ResLoader::Allocate(kLoaderName);
    m_DownloadListener = std::move(callback);
    m_DownloadResult = false;
    const std::string local =
        FilePath::persistentDownloadCachePath() + m_Package.relativeLocalParentFolder() + m_Package.zipFileName();
    if (!AddDownload(m_Loader, AssetName2ResName(m_Package.packageName()), ResListener(), local, m_Package.zipUrl(),
                     10000, nullptr)) {
        OnArchiveFinish();
        return;
    }
    m_Loader->LoadAsync(Run<>(this, &ResPackageHandler::OnArchiveFinish));
}

void ResPackageHandler::OnArchiveFinish() {
    m_DownloadResult = m_Loader && m_Loader->IsAllResLoadSuccess();
    ReleaseLoader();
    Call(m_DownloadListener, this);
}

void ResPackageHandler::UnZipPackage(Listener callback) {
    const std::string zip =
        FilePath::persistentDownloadCachePath() + m_Package.relativeLocalParentFolder() + m_Package.zipFileName();
    const std::string out = FilePath::persistentDataPath4Res() + m_Package.relativeLocalParentFolder();
    m_UnzipResult = ZipMgr::UnZip(zip, out);
    if (callback) callback(this);
}

void ResPackageHandler::Dump() const {
    if (!m_NeedUpdateFileList) {
        Log::i("Not Need 2 Update");
        return;
    }
    std::string text = "#Package:" + m_Package.packageName();
    for (const ABUnit& unit : *m_NeedUpdateFileList) text += "    :" + unit.ToString() + "\n";
    Log::i(text);
}

}  // namespace Morvik
