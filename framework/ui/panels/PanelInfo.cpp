/*
 * Keeps the manager's record of one panel: who asked for it, how it sorts, what state it is in and
 * who waits for it. Requests come in through AddMaster, which lets SelectNextMaster pick the one
 * that decides arguments and sort index; LoadPanelResAsync fetches the template, AttachPanel binds
 * the instance, SetActive shows it and OpenPanel delivers the chosen request. A master is the id
 * of a panel that wants this one open, possibly its own id. OpenParam objects belong to a pool and
 * go back there when a request is removed.
 */
#include "framework/ui/panels/PanelInfo.h"

#include "framework/core/events/ERunner.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIRoot.h"
#include "framework/ui/widgets/UITools.h"

namespace Morvik {

using PanelInfo = UIMgr::PanelInfo;

void PanelInfo::PageWrap::set_page(AbstractPage* page) {
    m_Page = page;
    // Taken out before running, so a listener added from a callback does not alter the list being
    // walked; with the page already set, it runs at once.
    const PageOpenCallback listeners = std::move(m_Listeners);
    m_Listeners = PageOpenCallback();
    for (const auto& listener : listeners.targets()) ERunner::Run(listener, page);
}

void PanelInfo::PageWrap::AddListener(const PageOpenCallback& listener) {
    if (!listener) return;
    if (AbstractPage* page = m_Page.get()) {
        for (const auto& target : listener.targets()) ERunner::Run(target, page);
        return;
    }
    m_Listeners += listener;
}

PanelInfo::~PanelInfo() { OnCacheReset(); }

// A panel's fixed index counts only above 0; the default of -1 falls through to the index computed
// from its master.
int PanelInfo::sortIndex() const {
    if (AbstractPanel* p = m_Panel.get()) {
        const int fixed = p->sortIndex();
        if (fixed > 0) return fixed;
    }
    return m_SortIndex;
}

PanelInfo::OpenParam* PanelInfo::FindOpenParam(int master) const {
    for (OpenParam* param : m_OpenInfoList)
        if (param->MasterID == master) return param;
    return nullptr;
}

void PanelInfo::RemoveOpenParam(int master) {
    for (auto it = m_OpenInfoList.begin(); it != m_OpenInfoList.end(); ++it)
        if ((*it)->MasterID == master) {
            OpenParam* param = *it;
            m_OpenInfoList.erase(it);
            ObjectPool<OpenParam>::S()->Recycle(param);
            // Must leave here, as the erase invalidated the iterator. One removal is enough
            // because AddMaster keeps at most one request per master.
            return;
        }
}

void PanelInfo::AddMaster(int master, int offset, EventParams args) {
    if (master <= 0) return;
    // A repeated request replaces the old one and moves to the end of the list, which makes it the
    // latest when sort indexes tie.
    RemoveOpenParam(master);
    OpenParam* param = ObjectPool<OpenParam>::S()->Allocate();
    if (!param) return;
    param->MasterID = master;
    param->SortIndexOffset = offset;
    param->Args = std::move(args);
    m_OpenInfoList.push_back(param);
    SelectNextMaster();
}

void PanelInfo::SelectNextMaster() {
    m_NextMaster = -1;
    // Forgetting the current master makes OpenPanel deliver again even if the same master wins, so
    // new arguments reach the panel.
    m_CurrentMaster = -1;
    OpenParam* winner = nullptr;
    int winnerSort = -1;
    // From the last request: on equal sort index the later request wins.
    for (std::size_t i = m_OpenInfoList.size(); i-- > 0;) {
        OpenParam* param = m_OpenInfoList[i];
        PanelInfo* master = m_Mgr ? m_Mgr->FindPanelInfo(param->MasterID) : nullptr;
        if (!master) {
            // Requests of masters that no longer have a record are dropped on the way. Walking
            // downwards keeps this safe for the index, since an erase at i moves only entries
            // already visited.
            m_OpenInfoList.erase(m_OpenInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            ObjectPool<OpenParam>::S()->Recycle(param);
            continue;
        }
        const int sort = master->sortIndex();
        if (sort > winnerSort) {
            winner = param;
            winnerSort = sort;
        }
    }
    // Without a winner the sort index is kept, so that closing can give it back to its layer.
    if (!winner) return;
    m_NextMaster = winner->MasterID;
    // A master at 700 with an offset of 1 puts this panel at 701, just above it. A panel opened on
    // its own behalf keeps its index without an offset.
    m_SortIndex = winnerSort + (winner->MasterID != m_PanelID ? winner->SortIndexOffset : 0);
}

void PanelInfo::RemoveMaster(int panelID) {
    if (panelID < 1) return;
    // Closing the panel itself also withdraws the request now being served. If panel 5 is open for
    // master 3, RemoveMaster(5) removes both requests, so 3 does not win again at once; other
    // masters still can.
    if (panelID == m_PanelID && m_CurrentMaster > 0 && m_CurrentMaster != m_PanelID) RemoveOpenParam(m_CurrentMaster);
    RemoveOpenParam(panelID);
    if (panelID == m_NextMaster || panelID == m_PanelID) SelectNextMaster();
}

void PanelInfo::AddOpenCallback(const PanelOpenCallback& listener) {
    if (!listener) return;
    if (AbstractPanel* p = m_Panel.get()) {
        for (const auto& target : listener.targets()) ERunner::Run(target, p);
        return;
    }
    m_OpenListeners += listener;
}

// Each waiting listener runs once. The panel may be null here, so listeners have to accept that.
void PanelInfo::CallOpenCallbck() {
    if (!m_OpenListeners) return;
    const PanelOpenCallback listeners = std::move(m_OpenListeners);
    m_OpenListeners = PanelOpenCallback();
    AbstractPanel* p = m_Panel.get();
    for (const auto& target : listeners.targets()) ERunner::Run(target, p);
}

void PanelInfo::LoadPanelResAsync() {
    if (m_PanelState != ePanelState::UnInit || !m_Mgr) return;
    // Marks the load as begun, so a further call returns at the check above.
    m_PanelState = ePanelState::Loading;
    UIData* data = UIDataTable::Get(m_UIID);
    if (!data) return;
    const OpenParam* request = FindOpenParam(m_NextMaster);
    // A copy, because the request can be recycled while the template loads.
    const EventParams args = request ? request->Args : EventParams();
    UIMgr* mgr = m_Mgr;
    std::shared_ptr<engine::Asset> asset = mgr->LoadTemplate(*this, *data, args);
    if (!asset) {
        mgr->DropFailedPanelInfo(this);
        return;
    }
    mgr->OnPanelResLoadSuccess(this, asset);
}

// Has to run before the object is first activated: Awake subscribes by panel id, and an unset id
// subscribes nothing. The position is recorded here because hiding later moves the panel away.
void PanelInfo::AttachPanel(AbstractPanel* panel) {
    m_Panel = panel;
    panel->set_panelID(m_PanelID);
    panel->set_uiID(m_UIID);
    m_DefaultPos = panel->transform().local_position();
}

PanelHideMask PanelInfo::ownMask() const {
    AbstractPanel* p = m_Panel.get();
    return p && m_CustomVisibleFlag ? p->hideMask() : PanelHideMask::None;
}

void PanelInfo::SetActive(bool visible, bool interactive) {
    AbstractPanel* p = m_Panel.get();
    if (!p) return;
    // Both the manager's decision and the panel's own flag must agree. With visible and
    // interactive true but the flag false, the state is UnVisible.
    const bool shown = visible && p->customVisibleFlag();
    const ePanelState state =
        shown ? (interactive ? ePanelState::Interactive : ePanelState::OnlyVisible) : ePanelState::UnVisible;
    if (state == m_PanelState && !m_IsStateDirty) return;
    m_IsStateDirty = false;
    m_PanelState = state;

    engine::Ref<AbstractPanel> guard(p);
    engine::GameObject* obj = p->game_object();
    UIRoot* root = m_Mgr ? m_Mgr->uiRoot() : nullptr;
    if (shown) {
        // The first activation runs the panel's one-time initialisation.
        if (!obj->active_self()) obj->set_active(true);
        // Activation runs the panel's initialisation hooks, which may destroy it; p must not be
        // used after that.
        if (!guard) return;
        UITools::SetSceneObjectLayer(obj, engine::kUiLayer);
        UITools::SetRaycasterState(obj, interactive);
        // The parking place is identified by the current position, so it is freed before the
        // default position is restored.
        if (root) root->ReleaseFreePos(obj->transform().local_position());
        obj->transform().set_local_position(m_DefaultPos);
        ERunner::Run([p] { p->OnBecomeVisible(); });
    } else if (obj->active_self()) {
        // A hidden panel stays active but is moved to the parked layer and a free position. One
        // that was never activated is left alone, so its initialisation waits until it is first
        // shown.
        UITools::SetSceneObjectLayer(obj, engine::kParkedUiLayer);
        if (root) obj->transform().set_local_position(root->RequireNextFreePos());
        ERunner::Run([p] { p->OnBecomeHide(); });
    }
}

void PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    if (m_NextMaster < 0) {
        m_CurrentMaster = -1;
        return;
    }
    AbstractPanel* p = m_Panel.get();
    // The masters are left unequal here, so a later call can still deliver the request once the
    // panel is active.
    if (!p || !p->game_object()->active_in_hierarchy()) return;
    m_CurrentMaster = m_NextMaster;
    const OpenParam* request = FindOpenParam(m_NextMaster);
    if (!request) {
        m_NextMaster = -1;
        m_CurrentMaster = -1;
        return;
    }
    // Copied because the open hook may remove the request and send its OpenParam back to the pool.
    const EventParams args = request->Args;
    ERunner::Run([p, &args] { p->OnPanelOpen(true, args); });
    // The hook may have closed the panel: its record then forgot it.
    if (m_Panel.get() == p) CallOpenCallbck();
}

void PanelInfo::ClosePanel(bool destroy) {
    AbstractPanel* p = m_Panel.get();
    if (p) ERunner::Run([p, destroy] { p->OnPanelClose(destroy); });
    if (!destroy) {
        SetActive(false, false);
        return;
    }
    // Read again since the close hook may have detached or destroyed the panel.
    if (AbstractPanel* still = m_Panel.get()) engine::GameObject::destroy(still->game_object());
    m_Panel.reset();
}

UIMgr::PanelInfo::PageWrap* PanelInfo::FindPageWrap(int uiID) {
    for (PageWrap& wrap : m_PageWrapList)
        if (wrap.uiID() == uiID) return &wrap;
    return nullptr;
}

ResLoader* PanelInfo::EnsureLoader() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate(UIMgr::LOADER_NAME);
    return m_ResLoader;
}

void PanelInfo::ReleaseLoader() {
    if (!m_ResLoader) return;
    ResLoader* loader = m_ResLoader;
    m_ResLoader = nullptr;
    loader->Recycle2Cache();
}

// Also run by the destructor, so it must cope with a record that is already reset: a null loader
// and empty lists are simply passed over.
void PanelInfo::OnCacheReset() {
    m_Mgr = nullptr;
    m_Panel.reset();
    m_PanelID = -1;
    m_UIID = -1;
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    m_SortIndex = -1;
    m_DefaultPos = engine::Vec3();
    m_PanelState = ePanelState::UnInit;
    m_CustomVisibleFlag = true;
    m_IsStateDirty = false;
    m_OpenListeners = PanelOpenCallback();
    ReleaseLoader();
    m_PageWrapList.clear();
    for (OpenParam* param : m_OpenInfoList) ObjectPool<OpenParam>::S()->Recycle(param);
    m_OpenInfoList.clear();
}

}  // namespace Morvik
