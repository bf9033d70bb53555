#pragma once
// A stack of panels shown one at a time: opening a panel hides the ones
// already in the chain, closing the top one shows the one below again.
// Panels with a master open as its dependent panels.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

class PanelChain {
public:
    class OpenAction {
    public:
        OpenAction(int uiID, AbstractPanel* masterPanel, EventParams args);

        void Show();
        void Hide();
        void Close();
        void SetParam(EventParams args) { m_Args = std::move(args); }

        AbstractPanel* panel() const { return m_Slot->panel.get(); }
        int uiID() const { return m_UIID; }
        bool visibleFlag() const { return m_Slot->visible; }

    private:
        // Shared with the open callback, which may arrive after the action is gone.
        struct Slot {
            engine::Ref<AbstractPanel> panel;
            bool visible = true;
            bool pending = false;  // asked of the manager, not answered yet
        };
        std::shared_ptr<Slot> m_Slot = std::make_shared<Slot>();
        engine::Ref<AbstractPanel> m_MasterPanel;
        int m_UIID = 0;
        EventParams m_Args;
    };

    template <UIIDKey T>
    void Open(T uiID, AbstractPanel* masterPanel, EventParams args = {}) {
        DoOpen(ToUIID(uiID), masterPanel, std::move(args));
    }
    void CloseTopPanel();
    void CloseRootPanel();

    int panelCount() const { return m_Stack ? static_cast<int>(m_Stack->size()) : 0; }
    AbstractPanel* rootPanel() const { return m_RootPanel.get(); }
    void set_rootPanel(AbstractPanel* panel) { m_RootPanel = panel; }
    // The action at index (0 = first opened), or null.
    OpenAction* action(int index) const;

private:
    void DoOpen(int uiID, AbstractPanel* masterPanel, EventParams args);

    std::unique_ptr<std::vector<std::unique_ptr<OpenAction>>> m_Stack;
    engine::Ref<AbstractPanel> m_RootPanel;
};

}  // namespace Morvik
