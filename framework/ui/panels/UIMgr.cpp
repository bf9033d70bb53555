#include "framework/ui/panels/UIMgr.h"

#include <algorithm>
#include <map>

#include "engine/resources/Asset.h"
#include "framework/core/events/ERunner.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/ui/panels/PanelEventRecorder.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/widgets/UIHelper.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {
namespace {

constexpr int kPanelInfoCacheLimit = 10;
constexpr int kOpenParamCacheLimit = 20;
// Hooks that keep changing the panels would otherwise hold the frame forever.
constexpr int kMaxReSortPasses = 64;
constexpr const char* kRootLoaderName = "UIMgr";

std::map<std::type_index, PrepareDynamicResourceHook>& PrepareHooks() {
    static auto* hooks = new std::map<std::type_index, PrepareDynamicResourceHook>();
    return *hooks;
}

}  // namespace

// Keeps records that leave during a walk out of the pool until the outermost operation ends.
class UIMgr::OperationScope {
public:
    explicit OperationScope(UIMgr& mgr) : m_Mgr(mgr) { ++m_Mgr.m_OperationDepth; }
    ~OperationScope() {
        if (--m_Mgr.m_OperationDepth == 0) m_Mgr.FlushRecycleList();
    }
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

private:
    UIMgr& m_Mgr;
};

UIMgr::UIMgr() : m_UIEventSystem(ObjectPool<EventSystem>::S()->Allocate()) {}

UIMgr::~UIMgr() {
    if (m_BackKeyRegistered) EventSystem::S()->UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
    if (m_UIEventSystem) ObjectPool<EventSystem>::S()->Recycle(m_UIEventSystem);
}

UIMgr* UIMgr::Live() { return s_Live.get(); }

void UIMgr::OnSingletonInit() {
    s_Live = engine::Ref<UIMgr>(this);
    RegisterUIComponents();
    m_PanelEventRecorder = std::make_unique<PanelEventRecorder>();
    m_PanelEventLogger = m_PanelEventRecorder.get();
    FindOrLoadUIRoot();
    ObjectPool<PanelInfo>::S()->set_maxCacheCount(kPanelInfoCacheLimit);
    ObjectPool<PanelInfo::OpenParam>::S()->set_maxCacheCount(kOpenParamCacheLimit);
    if (!m_BackKeyRegistered)
        m_BackKeyRegistered =
            EventSystem::S()->Register(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
}

void UIMgr::FindOrLoadUIRoot() {
    if (m_UIRoot) return;
    UIRoot* root = engine::GameObject::find_object_of_type<UIRoot>();
    if (!root) {
        ResLoader* loader = ResLoader::Allocate(kRootLoaderName);
        auto rootTemplate = loader ? loader->LoadSync<engine::TemplateAsset>(ProjectPathConfig::uiRootPath()) : nullptr;
        if (engine::GameObject* obj = rootTemplate ? rootTemplate->instantiate() : nullptr) {
            root = obj->get_component<UIRoot>();
            if (root)
                engine::GameObject::dont_destroy_on_load(obj);
            else
                engine::GameObject::destroy(obj);
        }
        if (loader) loader->Recycle2Cache();
    }
    if (!root) Log::e("Error:UIRoot Is Null.");
    m_UIRoot = root;
}

void UIMgr::OnDestroy() {
    if (s_Live.get() == this) s_Live.reset();
    if (m_BackKeyRegistered) {
        EventSystem::S()->UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
        m_BackKeyRegistered = false;
    }
    // The panel objects go with their scene; only the records and their loaders are ours.
    std::vector<PanelInfo*> records = std::move(m_ActivePanelInfoList);
    records.insert(records.end(), m_CachedPanelList.begin(), m_CachedPanelList.end());
    m_ActivePanelInfoList.clear();
    m_ActivePanelInfoMap.clear();
    m_CachedPanelList.clear();
    for (PanelInfo* info : records) RecyclePanelInfo(info);
    FlushRecycleList();
    if (m_UIEventSystem) {
        ObjectPool<EventSystem>::S()->Recycle(m_UIEventSystem);
        m_UIEventSystem = nullptr;
    }
}

void UIMgr::Update() {
    if (isPanelSortingOrderDirty()) ReSortPanel();
}

void UIMgr::LateUpdate() {
    if (isPanelSortingOrderDirty()) ReSortPanel();
}

// ---- records ----

UIMgr::PanelInfo* UIMgr::FindPanelInfo(int panelID) const {
    auto it = m_ActivePanelInfoMap.find(panelID);
    return it == m_ActivePanelInfoMap.end() ? nullptr : it->second;
}

UIMgr::PanelInfo* UIMgr::LoadPanelInfo(int uiID) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:" + std::to_string(uiID));
        return nullptr;
    }
    PanelInfo* info = nullptr;
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;)
        if (m_CachedPanelList[i]->uiID() == uiID) {
            info = m_CachedPanelList[i];
            m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (!info && data->isSingleton())
        for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
            if (m_ActivePanelInfoList[i]->uiID() == uiID) return m_ActivePanelInfoList[i];
    if (!info) {
        info = ObjectPool<PanelInfo>::S()->Allocate();
        if (!info) return nullptr;
        info->m_PanelID = ++m_NextPanelID;
        info->m_UIID = uiID;
    }
    info->m_Mgr = this;
    if (m_ActivePanelInfoMap.contains(info->m_PanelID)) {
        Log::e("Already Add Panel to Mgr.");
        return info;
    }
    m_ActivePanelInfoList.push_back(info);
    m_ActivePanelInfoMap.emplace(info->m_PanelID, info);
    m_IsPanelInfoListChange = true;
    return info;
}

void UIMgr::RemoveFromActive(PanelInfo* info) {
    auto it = m_ActivePanelInfoMap.find(info->m_PanelID);
    if (it == m_ActivePanelInfoMap.end() || it->second != info) {
        Log::w("Already Remove Panel:" + std::to_string(info->m_UIID));
        return;
    }
    m_ActivePanelInfoMap.erase(it);
    std::erase(m_ActivePanelInfoList, info);
    m_IsPanelInfoListChange = true;
}

void UIMgr::RecyclePanelInfo(PanelInfo* info) {
    if (!info) return;
    if (std::find(m_RecycleList.begin(), m_RecycleList.end(), info) == m_RecycleList.end()) m_RecycleList.push_back(info);
    if (m_OperationDepth == 0) FlushRecycleList();
}

void UIMgr::FlushRecycleList() {
    std::vector<PanelInfo*> list = std::move(m_RecycleList);
    m_RecycleList.clear();
    for (PanelInfo* info : list) ObjectPool<PanelInfo>::S()->Recycle(info);
}

int UIMgr::CountRecords(int uiID) const {
    int count = 0;
    for (const PanelInfo* info : m_ActivePanelInfoList)
        if (info->uiID() == uiID) ++count;
    for (const PanelInfo* info : m_CachedPanelList)
        if (info->uiID() == uiID) ++count;
    return count;
}

// ---- opening ----

// A loaded panel shows at the next re-sort; one still loading opens when its template arrives.
void UIMgr::QueueOpen(PanelInfo& info, PanelOpenCallback listener) {
    const bool loaded = info.panel() != nullptr;
    if (loaded) m_PanelSortingOrderDirty = true;
    info.AddOpenCallback(listener);
    if (!loaded) info.LoadPanelResAsync();
}

void UIMgr::DoOpenPanel(int uiID, PanelType panelType, PanelOpenCallback listener, EventParams args) {
    OperationScope scope(*this);
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    info->m_SortIndex = m_UIRoot->RequireNextPanelSortingOrder(panelType);
    info->AddMaster(info->m_PanelID, 0, std::move(args));
    QueueOpen(*info, std::move(listener));
}

void UIMgr::DoOpenDependPanel(int panelID, int uiID, PanelOpenCallback listener, int sortIndexOffset,
                              EventParams args) {
    PanelInfo* master = FindPanelInfo(panelID);
    if (!master) {
        Log::e("OpenDependPanel Not Find PanelID:" + std::to_string(panelID));
        return;
    }
    OpenDependPanelOf(master, uiID, std::move(listener), sortIndexOffset, std::move(args));
}

void UIMgr::OpenDependPanelOf(PanelInfo* master, int uiID, PanelOpenCallback listener, int sortIndexOffset,
                              EventParams args) {
    if (!master) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    OperationScope scope(*this);
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    info->AddMaster(master->m_PanelID, sortIndexOffset, std::move(args));
    QueueOpen(*info, std::move(listener));
}

void UIMgr::RegisterPrepareDynamicResource(std::type_index panelClass, PrepareDynamicResourceHook hook) {
    if (hook) PrepareHooks().insert_or_assign(panelClass, std::move(hook));
}

std::shared_ptr<engine::Asset> UIMgr::LoadTemplate(PanelInfo& info, const UIData& data, const EventParams& args) {
    ResLoader* loader = info.EnsureLoader();
    if (!loader) return nullptr;
    if (data.panelClassType()) {
        auto hook = PrepareHooks().find(*data.panelClassType());
        if (hook != PrepareHooks().end()) {
            std::any extra;
            ERunner::Run([&] { extra = hook->second(args); });
            if (const auto* name = std::any_cast<std::string>(&extra))
                loader->Add2Load(*name);
            else if (const auto* names = std::any_cast<std::vector<std::string>>(&extra))
                loader->Add2Load(*names);
        }
    }
    const std::string path = data.fullPath();
    loader->Add2Load(path);
    loader->LoadSync();
    ResMgr* resMgr = ResMgr::Live();
    IRes* res = resMgr ? resMgr->GetRes(path, false) : nullptr;
    if (!res || res->resState() != eResState::kReady || !res->asset()) {
        Log::e("Failed to Load UI Res:" + path + " UIID:" + std::to_string(data.uiID()));
        // Not held on, so that a later attempt loads it again.
        loader->ReleaseRes(path);
        return nullptr;
    }
    return res->asset();
}

engine::GameObject* UIMgr::CreateInstance(const engine::Asset& asset, engine::GameObject* parent) {
    const auto* tmpl = dynamic_cast<const engine::TemplateAsset*>(&asset);
    engine::GameObject* hideRoot = m_UIRoot ? m_UIRoot->hideRoot() : nullptr;
    if (!tmpl || !hideRoot) return nullptr;
    // Nothing may wake before the panel has its id: build under an inactive parent.
    const bool hideRootActive = hideRoot->active_self();
    if (hideRootActive) hideRoot->set_active(false);
    engine::GameObject* obj = tmpl->instantiate(hideRoot);
    if (obj) obj->set_active(false);
    if (hideRootActive) hideRoot->set_active(true);
    if (obj) UIHelper::AttachUI(obj, parent);
    return obj;
}

void UIMgr::OnPanelResLoadSuccess(PanelInfo* info, const std::shared_ptr<engine::Asset>& asset) {
    if (info->m_NextMaster < 1) {
        Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        info->m_PanelState = ePanelState::UnInit;
        return;
    }
    UIData* data = UIDataTable::Get(info->m_UIID);
    const std::string where = " UIID:" + std::to_string(info->m_UIID) + " Path:" + (data ? data->fullPath() : "");
    if (!engine::asset_cast<engine::TemplateAsset>(asset)) {
        Log::e("Panel Res Is Not A Template," + where);
        DropFailedPanelInfo(info);
        return;
    }
    info->m_PanelState = ePanelState::Ready;
    engine::GameObject* obj = CreateInstance(*asset, m_UIRoot ? m_UIRoot->panelRoot() : nullptr);
    if (!obj) {
        Log::e("Failed To Create Panel," + where);
        DropFailedPanelInfo(info);
        return;
    }
    AbstractPanel* panel = obj->get_component<AbstractPanel>();
    if (!panel) {
        Log::e("Not Find AbstractPanel In Panel," + where);
        engine::GameObject::destroy(obj);
        DropFailedPanelInfo(info);
        return;
    }
    panel->SetCustomVisibleFlagQuietly(info->m_CustomVisibleFlag);
    if (data && data->panelClassType() && *data->panelClassType() != std::type_index(typeid(*panel)))
        Log::e("Panel Class Type Not Match:" + data->name());
    info->AttachPanel(panel);
    m_PanelSortingOrderDirty = true;
}

// A record whose panel could not be made leaves, so that a later open tries again.
void UIMgr::DropFailedPanelInfo(PanelInfo* info) {
    OperationScope scope(*this);
    if (FindPanelInfo(info->m_PanelID) != info) return;
    RemoveFromActive(info);
    if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(info->sortIndex());
    const int panelID = info->m_PanelID;
    RecyclePanelInfo(info);
    CheckNeedClosePanel(panelID);
    m_PanelSortingOrderDirty = true;
}

// ---- closing ----

void UIMgr::ClosePanelInfo(PanelInfo* info) {
    OperationScope scope(*this);
    info->RemoveMaster(info->m_PanelID);
    if (info->m_NextMaster > 0) return;
    UIData* data = UIDataTable::Get(info->m_UIID);
    const int allowance = data ? data->cacheCount() : 0;
    const bool keep = info->panel() && allowance > 0 && allowance >= CountRecords(info->m_UIID);
    RemoveFromActive(info);
    if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(info->sortIndex());
    const int panelID = info->m_PanelID;
    if (keep) {
        m_CachedPanelList.push_back(info);
        info->ClosePanel(false);
        CheckNeedClosePanel(panelID);
    } else {
        info->ClosePanel(true);
        CheckNeedClosePanel(panelID);
        RecyclePanelInfo(info);
    }
}

void UIMgr::CheckNeedClosePanel(int panelID) {
    OperationScope scope(*this);
    std::vector<int> orphans;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;
        PanelInfo* info = m_ActivePanelInfoList[i];
        info->RemoveMaster(panelID);
        if (info->m_NextMaster < 1) orphans.push_back(info->m_PanelID);
    }
    for (std::size_t i = orphans.size(); i-- > 0;)
        if (PanelInfo* info = FindPanelInfo(orphans[i])) ClosePanelInfo(info);
}

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    OperationScope scope(*this);
    PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
    if (info && info->panel() == panel) {
        ClosePanelInfo(info);
        m_PanelSortingOrderDirty = true;
        return;
    }
    for (const PanelInfo* cached : m_CachedPanelList)
        if (cached->uiID() == panel->uiID()) return;
    Log::e("Not Find PanelInfo For Panel:" + panel->game_object()->name());
    ERunner::Run([panel] { panel->OnPanelClose(true); });
    engine::GameObject::destroy(panel->game_object());
}

void UIMgr::DoClosePanelAsUIID(int uiID) {
    OperationScope scope(*this);
    std::vector<int> matches;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
        if (m_ActivePanelInfoList[i]->uiID() == uiID) matches.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    for (int panelID : matches)
        if (PanelInfo* info = FindPanelInfo(panelID)) ClosePanelInfo(info);
    if (!matches.empty()) m_PanelSortingOrderDirty = true;
}

void UIMgr::DoCloseDependPanel(int master, int uiID) {
    OperationScope scope(*this);
    std::vector<int> orphans;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        PanelInfo* info = m_ActivePanelInfoList[i];
        if (info->uiID() != uiID) continue;
        info->RemoveMaster(master);
        if (info->m_NextMaster < 1) orphans.push_back(info->m_PanelID);
    }
    for (std::size_t i = orphans.size(); i-- > 0;)
        if (PanelInfo* info = FindPanelInfo(orphans[i])) ClosePanelInfo(info);
    m_PanelSortingOrderDirty = true;
}

void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    if (!panel) return;
    PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
    if (!info) return;
    // Bounded by the number of open records: masters cannot form a longer chain.
    for (std::size_t steps = 0; steps <= m_ActivePanelInfoList.size() && info->m_PanelID != info->m_CurrentMaster;
         ++steps) {
        PanelInfo* master = FindPanelInfo(info->m_CurrentMaster);
        if (allParent && master) {
            info = master;
            continue;
        }
        if (master) info = master;
        break;
    }
    ClosePanel(info->panel());
}

void UIMgr::DoShortCachePanel(int uiID) {
    if (UIData* data = UIDataTable::Get(uiID)) data->set_shortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::DoUnShortCachePanel(int uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->set_shortCacheCount(data->shortCacheCount() - 1);
    if (data->cacheCount() >= 1 || !clean) return;
    OperationScope scope(*this);
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;) {
        if (i >= m_CachedPanelList.size()) continue;
        PanelInfo* info = m_CachedPanelList[i];
        UIData* cachedData = UIDataTable::Get(info->uiID());
        if (cachedData && cachedData->cacheCount() >= 1) continue;
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        if (AbstractPanel* panel = info->panel()) engine::GameObject::destroy(panel->game_object());
        info->m_Panel.reset();
        RecyclePanelInfo(info);
    }
}

void UIMgr::DestroyAllPanel(PanelCloseFilter filter) {
    OperationScope scope(*this);
    std::vector<int> ids;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) ids.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    for (int panelID : ids) {
        PanelInfo* info = FindPanelInfo(panelID);
        if (!info || (filter && !filter(panelID, info->uiID()))) continue;
        RemoveFromActive(info);
        if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(info->sortIndex());
        info->ClosePanel(true);
        RecyclePanelInfo(info);
    }
    std::vector<PanelInfo*> cached = std::move(m_CachedPanelList);
    m_CachedPanelList.clear();
    for (PanelInfo* info : cached) {
        if (AbstractPanel* panel = info->panel()) engine::GameObject::destroy(panel->game_object());
        info->m_Panel.reset();
        RecyclePanelInfo(info);
    }
    m_PanelSortingOrderDirty = true;
}

void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    if (!panel) return;
    OperationScope scope(*this);
    PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
    if (info && info->panel() == panel) {
        RemoveFromActive(info);
        info->m_Panel.reset();
        CheckNeedClosePanel(info->m_PanelID);
        RecyclePanelInfo(info);
        m_PanelSortingOrderDirty = true;
        return;
    }
    // A cached panel that went with its object could never be shown again.
    for (auto it = m_CachedPanelList.begin(); it != m_CachedPanelList.end(); ++it)
        if ((*it)->panel() == panel) {
            PanelInfo* cached = *it;
            m_CachedPanelList.erase(it);
            cached->m_Panel.reset();
            RecyclePanelInfo(cached);
            return;
        }
}

// ---- finding ----

AbstractPanel* UIMgr::DoFindPanel(int uiID) const {
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
        if (m_ActivePanelInfoList[i]->uiID() == uiID) return m_ActivePanelInfoList[i]->panel();
    return nullptr;
}

int UIMgr::DoFindTopPanel(const std::vector<int>* filter, bool white) const {
    if (!filter) return m_ActivePanelInfoList.empty() ? -1 : m_ActivePanelInfoList.back()->uiID();
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        const int uiID = m_ActivePanelInfoList[i]->uiID();
        const bool listed = std::find(filter->begin(), filter->end(), uiID) != filter->end();
        if (listed == white) return uiID;
    }
    return -1;
}

AbstractPage* UIMgr::DoFindPanelPage(int panelID, int uiID) const {
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) return nullptr;
    PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID);
    return wrap ? wrap->page() : nullptr;
}

// ---- pages ----

void UIMgr::DoAttachPage(int panelID, int uiID, engine::GameObject* parent, PageOpenCallback listener, bool singleton) {
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
        return;
    }
    OperationScope scope(*this);
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) {
        Log::e("Not Find Panel To Attach Page:" + std::to_string(panelID));
        return;
    }
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:" + std::to_string(uiID));
        return;
    }
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) {
            wrap->AddListener(listener);
            return;
        }
        info->m_PageWrapList.emplace_back(uiID);
        info->m_PageWrapList.back().AddListener(listener);
    }
    // A singleton page that could not be made must not block the next attempt.
    auto dropWrap = [info, uiID, singleton] {
        if (!singleton) return;
        std::erase_if(info->m_PageWrapList, [uiID](const PanelInfo::PageWrap& w) { return w.uiID() == uiID && !w.page(); });
    };

    std::shared_ptr<engine::Asset> asset = LoadTemplate(*info, *data, EventParams());
    if (!asset) {
        dropWrap();
        return;
    }
    if (info->m_NextMaster < 1) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        dropWrap();
        return;
    }
    engine::GameObject* obj = CreateInstance(*asset, parent);
    if (!obj) {
        Log::e("Failed to Attach Page!");
        dropWrap();
        return;
    }
    AbstractPanel* panel = info->panel();
    if (!panel) {
        Log::e("AttachPage Failed To Find Panel:" + std::to_string(panelID));
        dropWrap();
        return;
    }
    panel->SetSortingOrderDirty();
    AbstractPage* page = obj->get_component<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:" + std::to_string(uiID));
        obj->set_active(true);
        dropWrap();
        m_PanelSortingOrderDirty = true;
        return;
    }
    if (data->panelClassType() && *data->panelClassType() != std::type_index(typeid(*page)))
        Log::e("Page Class Type Not Match:" + data->name());
    page->set_parentPage(panel);
    page->set_uiID(uiID);
    engine::Ref<AbstractPage> guard(page);
    obj->set_active(true);
    if (guard) page->OpenPage();
    m_PanelSortingOrderDirty = true;
    if (!guard) return;
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) wrap->set_page(page);
    } else {
        for (const auto& target : listener.targets()) ERunner::Run(target, page);
    }
}

// ---- sorting and visibility ----

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (PanelInfo* info = FindPanelInfo(panelId)) info->m_IsStateDirty = true;
}

void UIMgr::set_topPanelHideMask(PanelHideMask mask) {
    if (mask == m_TopPanelHideMask) return;
    m_TopPanelHideMask = mask;
    m_PanelSortingOrderDirty = true;
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (!panel) return;
    PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
    if (!info || info->panel() != panel) return;
    info->m_CustomVisibleFlag = visible;
    panel->set_customVisibleFlag(visible);
}

void UIMgr::DoSetPanelVisible(int uiID, bool visible) {
    const std::vector<PanelInfo*> records = m_ActivePanelInfoList;
    for (PanelInfo* info : records) {
        if (info->uiID() != uiID || FindPanelInfo(info->m_PanelID) != info) continue;
        info->m_CustomVisibleFlag = visible;
        if (AbstractPanel* panel = info->panel()) panel->set_customVisibleFlag(visible);
    }
    m_PanelSortingOrderDirty = true;
}

void UIMgr::ReSortPanel() {
    OperationScope scope(*this);
    for (int pass = 0; pass < kMaxReSortPasses; ++pass) {
        if (!ReSortPass()) continue;
        EventSystem::S()->Send(EngineEventID::OnPanelUpdate);
        return;
    }
    Log::e("ReSortPanel Did Not Settle After Passes:" + std::to_string(kMaxReSortPasses));
}

// One pass; false when a hook changed the panels and the pass must start again.
bool UIMgr::ReSortPass() {
    m_PanelSortingOrderDirty = false;
    m_IsPanelInfoListChange = false;
    // Stable, so that equal indices (bottom panels) keep the order they were opened in.
    std::stable_sort(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
                     [](const PanelInfo* a, const PanelInfo* b) { return a->sortIndex() < b->sortIndex(); });
    const std::vector<PanelInfo*> records = m_ActivePanelInfoList;
    auto stillOpen = [this](const PanelInfo* info) { return FindPanelInfo(info->m_PanelID) == info; };

    int siblingIndex = 0;
    int sortingOrder = 0;
    for (PanelInfo* info : records) {
        AbstractPanel* panel = info->panel();
        if (!panel || !stillOpen(info)) continue;
        panel->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
        sortingOrder = panel->maxSortingOrder();
    }
    if (m_IsPanelInfoListChange) return false;

    PanelHideMask mask = m_TopPanelHideMask;
    for (std::size_t i = records.size(); i-- > 0;) {
        PanelInfo* info = records[i];
        if (!stillOpen(info)) continue;
        if (info->sortIndex() < 0) {
            info->SetActive(false, false);
        } else {
            info->SetActive(!HasMask(mask, PanelHideMask::Hide),
                            !HasMask(mask, PanelHideMask::Hide | PanelHideMask::UnInteractive));
            mask = mask | info->ownMask();
        }
        if (m_IsPanelInfoListChange) return false;
    }

    for (PanelInfo* info : records) {
        if (!stillOpen(info)) continue;
        info->OpenPanel();
        if (m_IsPanelInfoListChange || m_PanelSortingOrderDirty) return false;
    }
    return true;
}

void UIMgr::OnBackKeyDownEvent(int /*key*/, const EventParams& args) {
    if (args.empty()) return;
    KeyCodeEventInfo* const* event = std::any_cast<KeyCodeEventInfo*>(&args[0]);
    if (!event || !*event) return;
    KeyCodeEventInfo* keyInfo = *event;
    std::vector<engine::Ref<AbstractPanel>> panels;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
        if (AbstractPanel* panel = m_ActivePanelInfoList[i]->panel()) panels.emplace_back(panel);
    for (const engine::Ref<AbstractPanel>& ref : panels) {
        AbstractPanel* panel = ref.get();
        // A panel closed by a panel above it is not asked.
        if (!panel) continue;
        PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
        if (!info || info->panel() != panel) continue;
        BackKeyCodeResult result = BackKeyCodeResult::NONE;
        ERunner::Run([&] { result = panel->OnBackKeyDown(); });
        const int bits = static_cast<int>(result);
        if (bits & static_cast<int>(BackKeyCodeResult::PROCESS)) keyInfo->Process();
        if (bits & static_cast<int>(BackKeyCodeResult::BLOCK)) break;
    }
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {
    if (m_PanelEventLogger && eventType != PanelEventLogType::None) m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {
    if (m_PanelEventLogger && eventType != PanelEventLogType::None)
        m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

}  // namespace Morvik
