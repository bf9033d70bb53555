/*
 * Keeps the panel manager's records: open ones in a list and in a map by panel id, closed ones in
 * a cached list. LoadPanelInfo makes a record active, RemoveFromActive takes it out of both active
 * containers, and RecyclePanelInfo returns it to the pool, waiting while an operation runs.
 * Changes to the active list raise m_IsPanelInfoListChange. Searches by UI id start at the back of
 * the list, where the top panel is expected.
 */
#include "framework/ui/panels/UIMgr.h"

#include <algorithm>

#include "engine/resources/Asset.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/PanelEventRecorder.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {
namespace {

constexpr int kPanelInfoCacheLimit = 10;
constexpr int kOpenParamCacheLimit = 20;
constexpr const char* kRootLoaderName = "UIMgr";

}  // namespace

UIMgr::UIMgr() : m_UIEventSystem(ObjectPool<EventSystem>::S()->Allocate()) {}

UIMgr::~UIMgr() {
    // OnDestroy clears this flag and the event system pointer, so whatever it has already released
    // is not released again here.
    if (m_BackKeyRegistered)
        EventSystem::S()->UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
    if (m_UIEventSystem) ObjectPool<EventSystem>::S()->Recycle(m_UIEventSystem);
}

UIMgr* UIMgr::Live() { return s_Live.get(); }

void UIMgr::OnSingletonInit() {
    s_Live = engine::Ref<UIMgr>(this);
    m_PanelEventRecorder = std::make_shared<PanelEventRecorder>();
    FindOrLoadUIRoot();
    ObjectPool<PanelInfo>::S()->set_maxCacheCount(kPanelInfoCacheLimit);
    ObjectPool<PanelInfo::OpenParam>::S()->set_maxCacheCount(kOpenParamCacheLimit);
    if (!m_BackKeyRegistered)
        m_BackKeyRegistered =
            EventSystem::S()->Register(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
}

void UIMgr::FindOrLoadUIRoot() {
    if (m_UIRoot) return;
    // A root already present in the scene is preferred; the template is loaded only when there is
    // none.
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
        // Given back only after instantiation, since the template is needed until then.
        if (loader) loader->Recycle2Cache();
    }
    if (!root) Log::e("Error:UIRoot Is Null.");
    // On failure this stays null, so a later call searches and loads again.
    m_UIRoot = root;
}

void UIMgr::OnDestroy() {
    // Only the manager that is registered as live may clear the reference.
    if (s_Live.get() == this) s_Live.reset();
    if (m_BackKeyRegistered) {
        EventSystem::S()->UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
        m_BackKeyRegistered = false;
    }
    // The panel objects go with their scene; only the records and their loaders are ours.
    std::vector<PanelInfo*> records = std::move(m_ActivePanelInfoList);
    records.insert(records.end(), m_CachedPanelList.begin(), m_CachedPanelList.end());
    // The containers are emptied before recycling, so no look-up can reach a record that is going
    // back to the pool.
    m_ActivePanelInfoList.clear();
    m_ActivePanelInfoMap.clear();
    m_CachedPanelList.clear();
    for (PanelInfo* info : records) RecyclePanelInfo(info);
    // RecyclePanelInfo only queues while m_OperationDepth is not 0; this call empties the queue in
    // that case too.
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
    // Checked a second time so that changes made after Update are still sorted in the same frame.
    if (isPanelSortingOrderDirty()) ReSortPanel();
}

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
    // A cached record is reused first, the latest one added winning. The index is tested before it
    // is decremented: with 3 entries it visits 2, 1, 0 and stops without wrapping round.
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
        // Only new records draw an id; a record from the cache keeps the one it had.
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
    // The map must hold this very record, not just its id, before anything is erased.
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
    // A record queued twice would be handed to the pool twice.
    if (std::find(m_RecycleList.begin(), m_RecycleList.end(), info) == m_RecycleList.end())
        m_RecycleList.push_back(info);
    if (m_OperationDepth == 0) FlushRecycleList();
}

void UIMgr::FlushRecycleList() {
    // Moved out first, so that a record queued during the loop goes into the emptied member and
    // not into the vector being walked.
    std::vector<PanelInfo*> list = std::move(m_RecycleList);
    m_RecycleList.clear();
    for (PanelInfo* info : list) ObjectPool<PanelInfo>::S()->Recycle(info);
}

// Open and cached records count together: two open and one cached give 3.
int UIMgr::CountRecords(int uiID) const {
    int count = 0;
    for (const PanelInfo* info : m_ActivePanelInfoList)
        if (info->uiID() == uiID) ++count;
    for (const PanelInfo* info : m_CachedPanelList)
        if (info->uiID() == uiID) ++count;
    return count;
}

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
        // With ids 3, 5, 7 from bottom to top and a filter of 7, white gives 7 and its opposite
        // gives 5. When nothing qualifies the result is -1.
        if (listed == white) return uiID;
    }
    return -1;
}

AbstractPage* UIMgr::DoFindPanelPage(int panelID, int uiID) const {
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) return nullptr;
    PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID);
    // Null covers three cases alike: no such open panel, no such page on it, or a page that has
    // not been stored yet.
    return wrap ? wrap->page() : nullptr;
}

}  // namespace Morvik
