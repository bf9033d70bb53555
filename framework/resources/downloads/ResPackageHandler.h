#pragma once
// Brings one bundle package up to date: a check downloads the server's
// index and lists the bundles that are new or newer than the local index;
// an update downloads them into the writable resource folder, records each
// one that arrived (so an interrupted update resumes where it stopped), and
// finally deletes the local copies of the package's bundles that the
// server's index no longer lists and puts the downloaded index in place of
// the old one.
//
// Every bundle is accepted only when its size and MD5 match its entry in the
// downloaded index, and only then replaces the file on disk. Failed bundles
// are tried again in at most MAX_UPDATE_PASSES passes, RETRY_DELAY_SECONDS of
// real time apart; after that the update ends with failure and keeps its
// record. Every operation calls its callback exactly once, also when the
// handler is busy or the operation fails (updateResult and the need list
// tell the outcome).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"
#include "framework/resources/bundles/ABUnit.h"
#include "framework/resources/downloads/ResPackage.h"
#include "framework/resources/downloads/ResUpdateRecord.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class AssetDataTable;
class ResLoader;

class ResPackageHandler {
public:
    static constexpr int MAX_UPDATE_PASSES = 3;
    static constexpr float RETRY_DELAY_SECONDS = 3;
    static constexpr int MAX_INDEX_BYTES = 16 * 1024 * 1024;

    using Listener = Run<ResPackageHandler*>;

    explicit ResPackageHandler(ResPackage package);
    ~ResPackageHandler();
    ResPackageHandler(const ResPackageHandler&) = delete;
    ResPackageHandler& operator=(const ResPackageHandler&) = delete;

    void CheckUpdateList(Listener callback);
    void StartUpdate(Listener callback);
    void DownloadPackage(Listener callback);
    // Unpacks the downloaded archive into the writable resource folder; the
    // callback runs when it is done (unzipResult tells how it went).
    void UnZipPackage(Listener callback);
    void Dump() const;
    static std::string AssetName2ResName(const std::string& assetName);
    // The bundles of local, last to first, that remote lacks; none when either
    // index is absent or remote has no bundle (an empty or unread index drops nothing).
    static std::optional<std::vector<ABUnit>> CalculateDeleteList(const AssetDataTable* local,
                                                                  const AssetDataTable* remote);
    // The retry timer's entry.
    void OnFailedStartTimeReach(int count);

    const ResPackage& package() const { return m_Package; }
    bool updateResult() const { return m_UpdateResult; }
    bool downloadResult() const { return m_DownloadResult; }
    bool unzipResult() const { return m_UnzipResult; }
    bool isWorking() const { return m_Loader != nullptr || m_RetryTimer != 0; }
    bool needUpdate() const { return m_NeedUpdateFileList && !m_NeedUpdateFileList->empty(); }
    const std::optional<std::vector<ABUnit>>& needUpdateFileList() const { return m_NeedUpdateFileList; }
    float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
    int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
    std::string currentUpdateFile() const;

private:
    bool RefuseWhileWorking(Listener& callback);
    void OnCheckFinish();
    void ReadDownloadedIndex();
    void StartPass(const std::vector<ABUnit>& list);
    void OnBundleFinish(bool result, IRes* res);
    void OnPassFinish();
    void DeleteDroppedBundles();
    void InstallDownloadedIndex();
    void FinishUpdate(bool result);
    void OnArchiveFinish();
    void ReleaseLoader();
    static void Call(Listener& listener, ResPackageHandler* handler);
    std::string downloadedIndexPath() const;

    bool m_UpdateResult = false;
    bool m_DownloadResult = false;
    bool m_UnzipResult = false;
    ResPackage m_Package;
    std::optional<std::vector<ABUnit>> m_NeedUpdateFileList;
    std::map<std::string, ABUnit> m_UpdateUnitMap;
    ResLoader* m_Loader = nullptr;
    Listener m_CheckListener, m_DownloadListener, m_UpdateListener;
    std::unique_ptr<ResUpdateRecord> m_Record;
    std::vector<ABUnit> m_UpdateFailedList;
    float m_NeedUpdateFileSize = 0;
    int m_NeedUpdateFileCount = 0;
    float m_AlreadyUpdateFileSize = 0;
    int m_AlreadyUpdateFileCount = 0;
    int m_PassCount = 0;
    int m_RetryTimer = 0;
};

}  // namespace Morvik
