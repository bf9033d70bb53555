/*
 * Keeps a map by name and a list of the same resources in step: GetRes adds to both,
 * SweepUnusedRes and OnDestroy remove from both. Load tasks wait in a queue, and
 * OnIEnumeratorTaskFinish starts the next one when a running one ends. ReloadABTable fills the
 * shared asset table from shipped index files, then from downloaded ones, and has outdated
 * downloaded bundles deleted in between when the stored build differs. The static s_Live reference
 * lets other code reach the manager without creating it.
 */
#include "framework/resources/model/ResMgr.h"

#include <algorithm>

#include "engine/scene/Preferences.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/debug/MemoryMgr.h"
#include "framework/core/debug/TimeDebugger.h"
#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/files/FilePath.h"
#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/ResFactory.h"
#include "framework/resources/model/ResLoader.h"

namespace Morvik {

ResMgr::ResMgr() = default;
ResMgr::~ResMgr() = default;

void ResMgr::OnSingletonInit() { s_Live = engine::Ref<ResMgr>(this); }

MemoryMgr::ResCounts ResMgrCounter::CountRes() {
    ResMgr* mgr = ResMgr::Live();
    return MemoryMgr::ResCounts{ResLoader::activeResLoaderCount(), mgr ? mgr->totalResCount() : 0,
                                AssetBundleRes::activeCount()};
}

void ResMgr::Awake() { s_Live = engine::Ref<ResMgr>(this); }

ResMgr* ResMgr::Live() { return s_Live.get(); }

void ResMgr::MarkResMapDirty() {
    if (ResMgr* mgr = Live()) mgr->SetResMapDirty();
}

// Callers asking for the same name share one object. A new resource gets no reference here, so the
// caller must take one before the next sweep, or Update may release it. The answer is null for an
// unregistered name without createNew, and also when the factory makes nothing.
IRes* ResMgr::GetRes(const std::string& name, bool createNew) {
    auto it = m_ResDictionary.find(name);
    if (it != m_ResDictionary.end()) return it->second;
    if (!createNew) return nullptr;
    IRes* res = ResFactory::Create(name);
    if (!res) return nullptr;
    m_ResDictionary.emplace(name, res);
    m_ResList.push_back(res);
    return res;
}

void ResMgr::PostIEnumeratorTask(IEnumeratorTask* task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(task);
    TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
    // A routine that ends in its first step calls back in here before start_routine returns.
    while (m_CurrentRoutineCount < m_MaxRoutineCount && !m_IEnumeratorTaskStack.empty()) {
        IEnumeratorTask* task = m_IEnumeratorTaskStack.front();
        m_IEnumeratorTaskStack.pop_front();
        // The slot is counted before the start, because a task that ends at once decrements the
        // counter inside the call. With a limit of 8 and ten long tasks posted, eight start and
        // two wait until a slot is given back.
        ++m_CurrentRoutineCount;
        start_routine(task->StartIEnumeratorTask(Run<>(this, &ResMgr::OnIEnumeratorTaskFinish)));
    }
}

void ResMgr::OnIEnumeratorTaskFinish() {
    --m_CurrentRoutineCount;
    TryStartNextIEnumeratorTask();
}

engine::RoutineId ResMgr::PostIEnumerator(engine::Routine routine) { return start_routine(std::move(routine)); }

void ResMgr::PostEnumeratorTask(const std::function<engine::Routine()>& taskFactory) {
    if (taskFactory) start_routine(taskFactory());
}

void ResMgr::Update() {
    if (m_IsWorking && m_IsResMapDirty) SweepUnusedRes();
}

void ResMgr::SweepUnusedRes() {
    // Cleared before the walk, so a mark set while resources are being released survives and
    // causes another sweep at the next Update.
    m_IsResMapDirty = false;
    // Walking from the end keeps the indexes still to be visited valid when an entry is erased.
    for (std::size_t i = m_ResList.size(); i-- > 0;) {
        IRes* res = m_ResList[i];
        if (res->refCount() >= 1 || res->resState() == eResState::kLoading) continue;
        if (!res->ReleaseRes()) continue;
        m_ResList.erase(m_ResList.begin() + static_cast<std::ptrdiff_t>(i));
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::OnDestroy() {
    // Loaders outlive a runtime (they are pooled, some sit in process-wide
    // singletons); they must not keep pointers to the resources going now.
    ResLoader::ForgetAllRes();
    m_IEnumeratorTaskStack.clear();
    // The registry is emptied before anything is released, so a lookup made during the release
    // cannot find a resource that is going away.
    std::vector<IRes*> all = std::move(m_ResList);
    m_ResList.clear();
    m_ResDictionary.clear();
    for (IRes* res : all) {
        res->set_resState(eResState::kWaiting);  // a load cut short by the teardown
        res->ReleaseRes();
        res->Recycle2Cache();
    }
    if (s_Live.get() == this) s_Live.reset();
}

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

void ResMgr::ReloadABTable() {
    AssetDataTable* table = AssetDataTable::S();
    table->Reset();
    const std::string fileName = ProjectPathConfig::abConfigfileName();
    std::vector<std::string> shipped;
    FileMgr::S()->GetFileInInner(fileName, &shipped);
    for (const std::string& path : shipped) table->LoadPackageFromFile(path);
    // Must run between the two loads: the shared table then has the shipped packages but not yet
    // the downloaded ones, which are compared with it. The downloaded index files are listed again
    // afterwards, when the stale bundles have been dealt with.
    ProcessNewInstall();
    std::vector<std::string> downloaded;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), fileName, &downloaded);
    for (const std::string& path : downloaded) table->LoadPackageFromFile(path);
    table->SwitchLanguage("cn");
}

bool ResMgr::CheckIsNewInstall() {
    const std::string key = engine::Preferences::get_string(INNER_RES_PACKAGE, "");
    if (key.empty()) return true;
    const int stored = engine::Preferences::get_int(INNER_RES_BUILDTIME, 0);
    const AssetDataPackage* package = AssetDataTable::S()->GetAssetDataPackage(key);
    if (!package) return true;
    const auto build = static_cast<std::uint32_t>(package->buildTime());
    // Within one of the stored value (with 32-bit wrap-around) is the same build.
    return static_cast<std::uint32_t>(build - static_cast<std::uint32_t>(stored) + 1u) > 2u;
}

void ResMgr::ProcessNewInstall() {
    const bool isNew = CheckIsNewInstall();
    Log::i(std::string("Check Is New Install:") + (isNew ? "True" : "False"));
    if (!isNew) return;
    const std::string fileName = ProjectPathConfig::abConfigfileName();
    AssetDataTable downloadedTable;
    std::vector<std::string> downloaded;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), fileName, &downloaded);
    for (const std::string& path : downloaded) downloadedTable.LoadPackageFromFile(path);

    AssetDataTable* current = AssetDataTable::S();
    if (auto stale = ABUnitHelper::CalculateLateList(&downloadedTable, current, false)) {
        for (const ABUnit& unit : *stale) {
            const std::string path = ProjectPathConfig::AssetBundleName2ExterUrl(unit.abName);
            if (path.empty()) continue;  // an unsafe name, refused (and logged) above
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        }
    }
    const auto& packages = current->allAssetDataPackages();
    // Records the pair that CheckIsNewInstall reads at the next start: the first package's key and
    // the low 32 bits of its build time. With no package loaded, the stored pair stays as it was.
    if (!packages.empty()) {
        engine::Preferences::set_string(INNER_RES_PACKAGE, packages.front()->key());
        engine::Preferences::set_int(INNER_RES_BUILDTIME,
                                     static_cast<int>(static_cast<std::uint32_t>(packages.front()->buildTime())));
        engine::Preferences::save();
    }
}

void ResMgr::Dump() const {
    std::string text = "## BEGIN DUMP ALL AssetBundle State\n";
    text += "# ActiveCount:" + std::to_string(AssetBundleRes::activeCount()) + "\n";
    for (IRes* res : m_ResList)
        if (dynamic_cast<AssetBundleRes*>(res)) text += "    #ABName:" + res->name() + "\n";
    text += "## END DUMP ALL AssetBundle State";
    Log::i(text);
}

// Made on first use; the manager keeps ownership, so callers must not delete the pointer.
TimeDebugger* ResMgr::timeDebugger() {
    if (!m_TimeDebugger) m_TimeDebugger = std::make_unique<TimeDebugger>("#Res");
    return m_TimeDebugger.get();
}

}  // namespace Morvik
