/*
 * Works out from the order and chat data which hints the chat button shows. OnOrderStateChange
 * recomputes them, once from Awake and then on each order event while the component is enabled. It
 * leaves the finger's wish in m_FingerWanted, which Update combines every frame with whether the
 * main screen is on top.
 */
#include "game/ui/main/MainChatCtrl.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/EventID.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/ui/widgets/MainScreenOnTop.h"

namespace Tallowin::Game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->set_active(shown);
}

}  // namespace

void MainChatCtrl::Awake() {
    if (engine::Button* button = m_BtnSelf.get())
        button->on_click().add_listener(
            [] {
                if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(ChatUIID::MainPanel);
            },
            this);
    OnOrderStateChange(0, {});
}

void MainChatCtrl::OnEnable() {
    // The flag keeps Register and UnRegister paired, so repeated enabling cannot add the handler
    // twice.
    if (m_Listening) return;
    Morvik::EventSystem::S()->Register(EventID::OnOrderStateChange,
                                       Morvik::OnEvent(this, &MainChatCtrl::OnOrderStateChange));
    m_Listening = true;
}

void MainChatCtrl::OnDisable() {
    if (!m_Listening) return;
    Morvik::EventSystem::S()->UnRegister(EventID::OnOrderStateChange,
                                         Morvik::OnEvent(this, &MainChatCtrl::OnOrderStateChange));
    m_Listening = false;
}

void MainChatCtrl::OnDestroy() {
    if (engine::Button* button = m_BtnSelf.get()) button->on_click().remove_listeners(this);
}

void MainChatCtrl::OnOrderStateChange(int /*key*/, const Morvik::EventParams& /*parm*/) {
    const OrdersData* orders = OrdersDataMgr::data();
    // Level 50 still shows the button and 51 hides the whole object; nothing in this class shows
    // it again. Missing order data does not hide it.
    if (orders && orders->targetOrderLevel > LAST_CHAT_LEVEL) {
        game_object()->set_active(false);
        return;
    }
    const ChatOrderDate* chat = ChatDataMgr::GetChatOrderDate();
    const bool accepted = chat && chat->IsHasOrder();
    const bool complete = orders && orders->IsCompleteCurOrder();
    // No accepted order gives finger and tip 0; accepted but incomplete gives neither finger nor
    // tip; accepted and complete gives finger and tip 1. Missing chat data counts as not accepted.
    m_FingerWanted = !accepted || complete;
    SetShown(m_ObjFinger, m_FingerWanted && MainScreenOnTop());
    SetShown(m_ObjTips0, !accepted);
    SetShown(m_ObjTips1, accepted && complete);
}

void MainChatCtrl::Update() {
    // The finger waits while something over the main screen points elsewhere.
    const bool shown = m_FingerWanted && MainScreenOnTop();
    // Comparing first means set_active is called only on a change, not every frame.
    if (engine::GameObject* finger = m_ObjFinger.get(); finger && finger->active_self() != shown)
        finger->set_active(shown);
}

engine::FieldTable MainChatCtrl::Fields() {
    return {
        engine::field("m_BtnSelf", &MainChatCtrl::m_BtnSelf), engine::field("m_ObjFinger", &MainChatCtrl::m_ObjFinger),
        engine::field("m_ObjTips0", &MainChatCtrl::m_ObjTips0), engine::field("m_ObjTips1", &MainChatCtrl::m_ObjTips1)};
}

}  // namespace Tallowin::Game
