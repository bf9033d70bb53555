/*
 * Keeps a stack of open requests in which the newest is shown and the earlier ones are hidden
 * through their visibility flag. Each action asks the manager for its panel once and learns the
 * result through a slot shared with the callback, so Show and Hide also work before the panel has
 * arrived.
 */
#include "framework/ui/panels/PanelChain.h"

#include "framework/ui/panels/UIMgr.h"

namespace Morvik {

PanelChain::OpenAction::OpenAction(int uiID, AbstractPanel* masterPanel, EventParams args)
    : m_MasterPanel(masterPanel), m_UIID(uiID), m_Args(std::move(args)) {}

void PanelChain::OpenAction::Show() {
    if (!m_Slot->panel && !m_Slot->pending) {
        if (UIMgr* mgr = UIMgr::S()) {
            // Set before the request because the callback may run inside the call, and it is the
            // callback that clears it. While it is set, another Show sends no second request.
            m_Slot->pending = true;
            // The manager may answer later; the slot outlives the action if need be.
            std::weak_ptr<Slot> weak = m_Slot;
            PanelOpenCallback stored([weak](AbstractPanel* panel) {
                std::shared_ptr<Slot> slot = weak.lock();
                if (!slot) return;
                slot->pending = false;
                if (!panel) return;
                slot->panel = panel;
                // Applies the latest wish: if Hide was called while the panel was loading, it
                // arrives hidden.
                panel->set_customVisibleFlag(slot->visible);
            });
            if (AbstractPanel* master = m_MasterPanel.get())
                mgr->OpenDependPanel(master->panelID(), m_UIID, stored, 1, m_Args);
            else
                mgr->OpenPanel(m_UIID, stored, m_Args);
        }
    }
    // Comes after the request, so a callback answered at once may still have applied an old hidden
    // flag; the next line then corrects it.
    m_Slot->visible = true;
    if (AbstractPanel* panel = m_Slot->panel.get()) panel->set_customVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    m_Slot->visible = false;
    if (AbstractPanel* panel = m_Slot->panel.get()) panel->set_customVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    AbstractPanel* panel = m_Slot->panel.get();
    if (!panel) return;
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    if (AbstractPanel* master = m_MasterPanel.get())
        mgr->CloseDependPanel(master->panelID(), m_UIID);
    else
        mgr->ClosePanel(panel);
}

void PanelChain::DoOpen(int uiID, AbstractPanel* masterPanel, EventParams args) {
    if (!m_Stack) m_Stack = std::make_unique<std::vector<std::unique_ptr<OpenAction>>>();
    auto action = std::make_unique<OpenAction>(uiID, masterPanel, std::move(args));
    // With A and B in the chain, opening C hides both and shows C. The hidden panels stay open and
    // keep their place.
    for (auto& open : *m_Stack) open->Hide();
    m_Stack->push_back(std::move(action));
    m_Stack->back()->Show();
}

void PanelChain::CloseTopPanel() {
    if (!m_Stack || m_Stack->empty()) return;
    std::unique_ptr<OpenAction> top = std::move(m_Stack->back());
    // Removed before closing, so code run by the close already sees the shorter chain. Show then
    // requests the panel below again if it has been destroyed meanwhile.
    m_Stack->pop_back();
    top->Close();
    if (!m_Stack->empty()) m_Stack->back()->Show();
}

void PanelChain::CloseRootPanel() {
    AbstractPanel* root = m_RootPanel.get();
    if (!root) return;
    if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanel(root);
}

PanelChain::OpenAction* PanelChain::action(int index) const {
    if (!m_Stack || index < 0 || index >= static_cast<int>(m_Stack->size())) return nullptr;
    return (*m_Stack)[static_cast<size_t>(index)].get();
}

}  // namespace Morvik
