/*
 * Takes panels off the screen by dropping the masters that hold their records. Most requests end
 * in ClosePanelInfo, which drops the panel's own hold and, once no master is left, moves the
 * record from the active list to the cache or the pool. CheckNeedClosePanel then removes the
 * closed id from the masters of the other open records and closes those left without one, so a
 * close runs down the whole chain of dependents. Closing can run panel hooks that change the
 * lists, so the walks collect panel ids first and look each record up again before using it.
 */
#include "framework/ui/panels/UIMgr.h"

#include "framework/core/events/ERunner.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgrOperationScope.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

// Drops the panel's hold on itself. A panel that was also opened as a dependent stays open while
// that other master remains, which is what a positive m_NextMaster means here.
void UIMgr::ClosePanelInfo(PanelInfo* info) {
    OperationScope scope(*this);
    info->RemoveMaster(info->m_PanelID);
    if (info->m_NextMaster > 0) return;
    UIData* data = UIDataTable::Get(info->m_UIID);
    const int allowance = data ? data->cacheCount() : 0;
    // Decided while the record is still in the active list, since RemoveFromActive comes next.
    // With an allowance of 2, a count of 2 keeps the record and a count of 3 destroys it; a record
    // whose panel never loaded is not kept.
    const bool keep = info->panel() && allowance > 0 && allowance >= CountRecords(info->m_UIID);
    RemoveFromActive(info);
    if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(info->sortIndex());
    const int panelID = info->m_PanelID;
    if (keep) {
        // The record enters the cache before its close runs, so a hook that calls ClosePanel on
        // the same panel finds its UI id in the cached list and returns quietly.
        m_CachedPanelList.push_back(info);
        info->ClosePanel(false);
        CheckNeedClosePanel(panelID);
    } else {
        info->ClosePanel(true);
        CheckNeedClosePanel(panelID);
        RecyclePanelInfo(info);
    }
}

// If A opened B and B opened C, closing A orphans B here; closing B comes back to this method with
// B's id and orphans C.
void UIMgr::CheckNeedClosePanel(int panelID) {
    OperationScope scope(*this);
    std::vector<int> orphans;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;
        PanelInfo* info = m_ActivePanelInfoList[i];
        info->RemoveMaster(panelID);
        if (info->m_NextMaster < 1) orphans.push_back(info->m_PanelID);
    }
    // Orphans were gathered from the end of the list, so this reverse walk closes the lowest one
    // first. An earlier close may already have taken a later one along, hence the lookup by id.
    for (std::size_t i = orphans.size(); i-- > 0;)
        if (PanelInfo* info = FindPanelInfo(orphans[i])) ClosePanelInfo(info);
}

// The record must hold this very panel, not merely share its id. A panel without such a record is
// left alone if its UI id is in the cache; otherwise it is told to close and its object is
// destroyed here.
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

// Takes one master away from the open records of this UI id. A record that was also opened on its
// own, or by another panel, stays open.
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

// Climbs from the panel towards its opener and stops at a record that is its own current master.
// If A opened B and B opened C, a call for C aims at B, or at A when allParent is set. A panel
// without an open master is itself the target.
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
    // A target that is still loading gives null here, which ClosePanel ignores.
    ClosePanel(info->panel());
}

void UIMgr::DoShortCachePanel(int uiID) {
    if (UIData* data = UIDataTable::Get(uiID)) data->set_shortCacheCount(data->shortCacheCount() + 1);
}

// With clean set and no allowance left for this id, the sweep covers the whole cache: records of
// other UI ids go too if their allowance is below 1 or their data is gone.
void UIMgr::DoUnShortCachePanel(int uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->set_shortCacheCount(data->shortCacheCount() - 1);
    if (data->cacheCount() >= 1 || !clean) return;
    OperationScope scope(*this);
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;) {
        // Destroying a panel may shrink the list from within, so the index is checked again on
        // each round.
        if (i >= m_CachedPanelList.size()) continue;
        PanelInfo* info = m_CachedPanelList[i];
        UIData* cachedData = UIDataTable::Get(info->uiID());
        if (cachedData && cachedData->cacheCount() >= 1) continue;
        // Erased before the object is destroyed: should that lead to OnPanelForceDestroy, the
        // record is no longer found and is not recycled twice.
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        if (AbstractPanel* panel = info->panel()) engine::GameObject::destroy(panel->game_object());
        info->m_Panel.reset();
        RecyclePanelInfo(info);
    }
}

// Masters are not consulted: an accepted panel is closed with destruction whoever holds it, and
// nothing goes into the cache.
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
    // Moved to a local list, so hooks run by the destruction cannot change the vector being
    // walked.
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
        // The object is already going, so the record lets go of it without calling ClosePanel; its
        // dependents are still released below.
        info->m_Panel.reset();
        CheckNeedClosePanel(info->m_PanelID);
        RecyclePanelInfo(info);
        m_PanelSortingOrderDirty = true;
        return;
    }
    // A cached panel that went with its object could never be shown again.
    for (auto it = m_CachedPanelList.begin(); it != m_CachedPanelList.end(); ++it)
        if ((*it)->panel() == panel) {
            // Copied first, because erasing invalidates the iterator.
            PanelInfo* cached = *it;
            m_CachedPanelList.erase(it);
            cached->m_Panel.reset();
            RecyclePanelInfo(cached);
            return;
        }
}

}  // namespace Morvik
