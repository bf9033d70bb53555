/*
 * Turns the sort indices of the open records into sibling and canvas orders, applies the hide
 * masks from the top down and then lets the panels open. Since any of these steps can run hooks
 * that open or close panels, ReSortPanel repeats the whole pass until one runs through
 * undisturbed. Visibility changes and the back key work on the same active list, whose end is the
 * topmost panel after a sort.
 */
#include "framework/ui/panels/UIMgr.h"

#include <algorithm>

#include "framework/core/events/ERunner.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/ui/panels/PanelEventRecorder.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIMgrOperationScope.h"
#include "framework/ui/ports/PanelEventLogger.h"

namespace Morvik {
namespace {

// Hooks that keep changing the panels would otherwise hold the frame forever.
constexpr int kMaxReSortPasses = 64;

}  // namespace

// sorting and visibility

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (PanelInfo* info = FindPanelInfo(panelId)) info->m_IsStateDirty = true;
}

void UIMgr::set_topPanelHideMask(PanelHideMask mask) {
    if (mask == m_TopPanelHideMask) return;
    m_TopPanelHideMask = mask;
    m_PanelSortingOrderDirty = true;
}

// Stored on the record as well as on the panel. A panel that its record does not hold, such as a
// cached one, is ignored.
void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (!panel) return;
    PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
    if (!info || info->panel() != panel) return;
    info->m_CustomVisibleFlag = visible;
    panel->set_customVisibleFlag(visible);
}

void UIMgr::DoSetPanelVisible(int uiID, bool visible) {
    // Walks a copy, because showing or hiding a panel may change the active list; the lookup skips
    // records that have left meanwhile.
    const std::vector<PanelInfo*> records = m_ActivePanelInfoList;
    for (PanelInfo* info : records) {
        if (info->uiID() != uiID || FindPanelInfo(info->m_PanelID) != info) continue;
        // Set even while the panel is still loading; OnPanelResLoadSuccess passes it on later.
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
    // OnPanelUpdate is not sent in this case. The flag that broke the last pass is still set, so
    // isPanelSortingOrderDirty stays true.
    Log::e("ReSortPanel Did Not Settle After Passes:" + std::to_string(kMaxReSortPasses));
}

// One pass; false when a hook changed the panels and the pass must start again.
bool UIMgr::ReSortPass() {
    // Cleared before any hook can run, so a flag found set later in the pass was raised during it.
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
        // Each panel starts from the highest order the one below it uses: if the first ends at 30,
        // the second is given 30. Records without a panel take no number, so with the middle one
        // of three still loading, the others get sibling indices 0 and 1.
        panel->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
        sortingOrder = panel->maxSortingOrder();
    }
    if (m_IsPanelInfoListChange) return false;

    PanelHideMask mask = m_TopPanelHideMask;
    // From the top down, because a mask acts on what lies beneath. With no top mask and three
    // panels where the middle one hides, the top and middle are shown and the lowest is hidden.
    for (std::size_t i = records.size(); i-- > 0;) {
        PanelInfo* info = records[i];
        if (!stillOpen(info)) continue;
        // A negative index parks the panel: it is switched off, and its own mask does not affect
        // the panels below.
        if (info->sortIndex() < 0) {
            info->SetActive(false, false);
        } else {
            info->SetActive(!HasMask(mask, PanelHideMask::Hide),
                            !HasMask(mask, PanelHideMask::Hide | PanelHideMask::UnInteractive));
            // Added after the panel's own SetActive, so a panel never hides itself.
            mask = mask | info->ownMask();
        }
        if (m_IsPanelInfoListChange) return false;
    }

    for (PanelInfo* info : records) {
        if (!stillOpen(info)) continue;
        // Comes last, so that open callbacks meet panels with their order and visibility settled.
        // Here a mere dirty flag also restarts the pass, while the steps above stop for a list
        // change alone.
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
    // Weak references, topmost first: a handler may close or destroy panels further down before
    // their turn.
    std::vector<engine::Ref<AbstractPanel>> panels;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;)
        if (AbstractPanel* panel = m_ActivePanelInfoList[i]->panel()) panels.emplace_back(panel);
    for (const engine::Ref<AbstractPanel>& ref : panels) {
        AbstractPanel* panel = ref.get();
        // A panel closed by a panel above it is not asked.
        if (!panel) continue;
        PanelInfo* info = FindPanelInfo(panel->GetParentPanelID());
        // A panel that was closed into the cache is still alive, but no open record holds it, so
        // it is not asked.
        if (!info || info->panel() != panel) continue;
        BackKeyCodeResult result = BackKeyCodeResult::NONE;
        ERunner::Run([&] { result = panel->OnBackKeyDown(); });
        const int bits = static_cast<int>(result);
        // The two bits are independent: PROCESS marks the key as handled but lets the panels below
        // be asked too, and BLOCK ends the walk whether or not the key was handled.
        if (bits & static_cast<int>(BackKeyCodeResult::PROCESS)) keyInfo->Process();
        if (bits & static_cast<int>(BackKeyCodeResult::BLOCK)) break;
    }
}

std::shared_ptr<IPanelEventLogger> UIMgr::panelEventLogger() const {
    // The slot is read on each call, so a logger installed later takes over from the next event
    // on.
    if (std::shared_ptr<IPanelEventLogger> logger = PanelEventLoggerSlot::Get()) return logger;
    return m_PanelEventRecorder;
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {
    if (eventType == PanelEventLogType::None) return;
    if (std::shared_ptr<IPanelEventLogger> logger = panelEventLogger()) logger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {
    if (eventType == PanelEventLogType::None) return;
    if (std::shared_ptr<IPanelEventLogger> logger = panelEventLogger()) logger->LogPanelClose(panelName, eventType);
}

}  // namespace Morvik
