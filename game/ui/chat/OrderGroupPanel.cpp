/*
 * Shows the order chat as a list whose rows are drawn by ChatItemCell, with the messages
 * themselves held by ChatDataMgr's record. Opening the panel lets that record take in the order,
 * fills the list and then starts listening; each update event refills the list by the same path.
 * Closing undoes this: it stops listening, empties the list and cancels the skip scheme that every
 * refill with a record starts.
 */
#include "game/ui/chat/OrderGroupPanel.h"

#include "engine/scene/GameObject.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "game/core/base/EventID.h"
#include "game/orders/ChatData.h"
#include "game/ui/chat/ChatItemCell.h"

namespace Tallowin::Game {

void OrderGroupPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    // These two just close the panel; the third back button also reports an analytics event, so it
    // gets its own listener below.
    for (engine::Button* button : {m_BtnBack.get(), m_BtnBack3.get()})
        if (button) button->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    if (engine::Button* blank = m_BtnBack2.get())
        blank->on_click().add_listener(
            [this] {
                Morvik::AnalyticsHub::CustomEvent("story_kongbaichufanhui", "0");
                CloseSelfPanel();
            },
            this);
    if (Morvik::USimpleDiffSizeListView* list = m_LstView.get())
        list->SetCellRenderer([this](engine::Transform& root, int index) { OnCellRender(root, index); });
}

void OrderGroupPanel::OnPanelOpen(const Morvik::EventParams& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    m_IsClickGetOrder = false;
    if (engine::Text* title = m_TmpName.get()) title->set_text(std::string());
    // Comes before the list is filled, so the count read below includes whatever this call adds.
    // The panel isn't listening yet, hence the direct call to the update handler.
    if (ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate()) chat->HandleReceiveOrder();
    OnOrderChatItemUpdate(static_cast<int>(EventID::OnOrderChatItemUpdate), Morvik::EventSystem::s_EmptyParam);
    Listen(true);
    Morvik::AnalyticsHub::CustomEvent("panel_open", "storypanel");
}

void OrderGroupPanel::OnOrderChatItemUpdate(int, const Morvik::EventParams&) {
    ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    if (Morvik::USimpleDiffSizeListView* list = m_LstView.get()) {
        // Without a chat record the count is 0, which empties the list instead of leaving old
        // rows.
        list->SetDataCount(chat ? static_cast<int>(chat->lstChatOrderDatas.size()) : 0);
        list->Jump2Index(0);
    }
    if (chat) chat->StartSkipScheme();
}

void OrderGroupPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    Listen(false);
    if (Morvik::USimpleDiffSizeListView* list = m_LstView.get()) list->SetDataCount(0);
    if (ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate()) chat->CancleSkipScheme();
    // The flag is cleared at each opening, so the animation event follows only a visit during
    // which it was set.
    if (m_IsClickGetOrder) Morvik::EventSystem::S()->Send(EventID::OnPlayMainOrderAnim);
}

void OrderGroupPanel::BeforDestroy() {
    // OnClose may have done this already; Listen ignores a repeated state, so the second call is
    // harmless. It matters when the panel is destroyed without closing, as the event system would
    // otherwise keep a callback into a dead object.
    Listen(false);
    for (engine::Button* button : {m_BtnBack.get(), m_BtnBack2.get(), m_BtnBack3.get()})
        if (button) button->on_click().remove_listeners(this);
    AbstractAnimPanel::BeforDestroy();
}

Morvik::BackKeyCodeResult OrderGroupPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void OrderGroupPanel::Listen(bool on) {
    if (on == m_Listening) return;
    m_Listening = on;
    // Built the same way for both directions, because unregistering has to name the same object
    // and method that were registered.
    const Morvik::OnEvent callback(this, &OrderGroupPanel::OnOrderChatItemUpdate);
    if (on)
        Morvik::EventSystem::S()->Register(EventID::OnOrderChatItemUpdate, callback);
    else
        Morvik::EventSystem::S()->UnRegister(EventID::OnOrderChatItemUpdate, callback);
}

void OrderGroupPanel::OnCellRender(engine::Transform& root, int index) {
    if (auto* cell = root.game_object().get_component<ChatItemCell>()) cell->SetInfo(index, this);
}

// Freezes or frees the three back buttons and the scrolling together. Whoever passes false must
// pass true later, since neither opening nor closing the panel restores them.
void OrderGroupPanel::SetGuideTouchEnable(bool isEnable) {
    for (engine::Button* button : {m_BtnBack.get(), m_BtnBack2.get(), m_BtnBack3.get()})
        if (button) button->set_interactable(isEnable);
    if (Morvik::USimpleDiffSizeListView* list = m_LstView.get())
        if (engine::ScrollRect* scroll = list->scrollRect()) scroll->set_enabled(isEnable);
}

// Null while no guide button object is set; it is not among the fields listed below, so callers
// must expect null.
engine::Transform* OrderGroupPanel::GetGuideOrderBtnTrans() const {
    engine::GameObject* object = m_TrsGuideOrderBtn.get();
    return object ? &object->transform() : nullptr;
}

engine::FieldTable OrderGroupPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnBack", &OrderGroupPanel::m_BtnBack));
    fields.push_back(engine::field("m_BtnBack2", &OrderGroupPanel::m_BtnBack2));
    fields.push_back(engine::field("m_BtnBack3", &OrderGroupPanel::m_BtnBack3));
    fields.push_back(engine::field("m_TmpName", &OrderGroupPanel::m_TmpName));
    fields.push_back(engine::field("m_LstView", &OrderGroupPanel::m_LstView));
    return fields;
}

}  // namespace Tallowin::Game
