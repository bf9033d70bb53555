/*
 * Each command in this code registers for a guide event in OnStart, ends its step with FinishStep
 * from that event's handler or from a tap, and unregisters in OnFinish. An m_Listening flag per
 * command pairs each registration with one removal. The commands also share the chat panel's guide
 * touch switch: the opening and waiting commands turn it off, and ChatSlotClickCommand::OnFinish
 * is the place here that turns it on again, so a change to one step affects what the next one
 * finds.
 */
#include "game/tutorial/ChatGuideCommands.h"

#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/guide/GuideInterfaces.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/UIID.h"
#include "game/ui/chat/OrderGroupPanel.h"

namespace Tallowin::Game {
namespace {

// typeid on the reference gives the runtime type, so a derived command logs its own name. This
// only warns; the command can still be started with no parameters.
void WarnIfEmpty(const Morvik::AbstractGuideCommand& command, const Morvik::EventParams& pv) {
    if (pv.empty()) Morvik::Log::w(engine::simple_type_name(typeid(command)) + " Init With Invalid Param.");
}

// Callers pass the result of a cast or lookup unchecked; null simply changes nothing.
void SetGuideTouch(OrderGroupPanel* panel, bool enable) {
    if (panel) panel->SetGuideTouchEnable(enable);
}

}  // namespace

// Null stands for three cases alike: no UI manager, no panel under the id, or a panel of another
// class.
OrderGroupPanel* FindOpenChatPanel() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    return ui ? dynamic_cast<OrderGroupPanel*>(ui->FindPanel(ChatUIID::MainPanel)) : nullptr;
}

// ChatOrderOpenCommand

void ChatOrderOpenCommand::SetParam(const Morvik::EventParams& pv) { WarnIfEmpty(*this, pv); }

void ChatOrderOpenCommand::OnStart() {
    // Listening first: the order cell may be laid out while the panel opens.
    if (!m_Listening) {
        // Set before registering and cleared in OnFinish, so a repeated start adds no second
        // handler.
        m_Listening = true;
        Morvik::EventSystem::S()->Register(EventID::OnGuideChatOrderShow,
                                           Morvik::OnEvent(this, &ChatOrderOpenCommand::ChatOrderShow));
    }
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenTopPanel(ChatUIID::MainPanel, Morvik::PanelOpenCallback([](Morvik::AbstractPanel* panel) {
                             // The switch is turned off in the open callback because that is where
                             // the panel is handed over; a panel of another class casts to null
                             // and is left alone.
                             SetGuideTouch(dynamic_cast<OrderGroupPanel*>(panel), false);
                         }));
}

void ChatOrderOpenCommand::ChatOrderShow(int, const Morvik::EventParams&) { FinishStep(); }

void ChatOrderOpenCommand::OnFinish(bool) {
    if (!m_Listening) return;
    m_Listening = false;
    // Must name the same object and method as the Register call in OnStart.
    Morvik::EventSystem::S()->UnRegister(EventID::OnGuideChatOrderShow,
                                         Morvik::OnEvent(this, &ChatOrderOpenCommand::ChatOrderShow));
}

// ChatSlotClickCommand

void ChatSlotClickCommand::SetParam(const Morvik::EventParams& pv) {
    WarnIfEmpty(*this, pv);
    // Kept because the offsets and the words are read only in OnStart, when the panel and its slot
    // can be looked up.
    m_Parms = pv;
}

void ChatSlotClickCommand::OnStart() {
    OrderGroupPanel* panel = FindOpenChatPanel();
    // Remembered so that OnFinish turns touch back on for this same panel, without a new lookup.
    m_ChatPanel = panel;
    if (!panel) {
        FinishStep();
        return;
    }
    engine::Transform* slot = panel->GetGuideOrderBtnTrans();
    // A slot without a rect transform counts as no target. The step then still listens and shows
    // its words, but at a zero anchor and without the mask.
    targetNode = slot && slot->game_object().rect_transform() ? &slot->game_object() : nullptr;
    Listen(true);
    HandleHighMask();

    // The tables give both offsets as "x|y|z"; a missing one is logged and counts as zero.
    auto offset = [&](std::size_t index) {
        const std::string* text = Morvik::guide_param::Text(m_Parms, index);
        if (!text) {
            Morvik::Log::w(engine::simple_type_name(typeid(*this)) + " Missing Param At " + std::to_string(index));
            return engine::Vec3{};
        }
        return Morvik::Helper::String2Vector3(*text, '|');
    };
    // Position 0 is the spin offset, 1 the words offset and 2 the text; a missing text becomes an
    // empty string without a log.
    m_SpinOffset = offset(0);
    m_WordsOffset = offset(1);
    const std::string* words = Morvik::guide_param::Text(m_Parms, 2);
    const engine::Vec3 anchor = targetNode.get() ? targetNode->transform().position() : engine::Vec3{};
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenTopPanel(UIID::GuideWordsPanel, Morvik::PanelOpenCallback(),
                         Morvik::EventParams{anchor, m_SpinOffset, m_WordsOffset, words ? *words : std::string()});
}

// Lifts the target before the mask is asked for. shared_from_this needs the command to be owned by
// a shared_ptr, so it cannot be started as a plain local object.
void ChatSlotClickCommand::HandleHighMask() {
    engine::GameObject* target = targetNode.get();
    if (!target) return;
    m_Lift.Lift(*target);
    if (m_AddsButton) {
        engine::Button* button = target->add_component<engine::Button>();
        button->set_transition(engine::Selectable::Transition::None);
        // The second argument marks the listener as this command's, which is what
        // remove_listeners(this) in OnFinish goes by.
        button->on_click().add_listener([this] { OnTargetClick(); }, this);
        btnClick = button;
    }
    m_Lift.OpenMask(shared_from_this());
}

void ChatSlotClickCommand::OnTargetClick() {
    // A tap that arrives once the step is over must not close the chat.
    if (!isRunning()) return;
    if (Morvik::UIMgr* ui = Morvik::UIMgr::Live()) ui->ClosePanelAsUIID(ChatUIID::MainPanel);
    FinishStep();
}

void ChatSlotClickCommand::OnEndEvent(int, const Morvik::EventParams&) { FinishStep(); }

void ChatSlotClickCommand::Listen(bool on) {
    // Asking for the current state does nothing, so OnFinish may call Listen(false) even when
    // OnStart found no panel and never listened.
    if (on == m_Listening) return;
    Morvik::EventSystem* events = Morvik::EventSystem::S();
    m_Listening = on;
    const Morvik::OnEvent callback(this, &ChatSlotClickCommand::OnEndEvent);
    if (on)
        events->Register(m_EndEvent, callback);
    else
        events->UnRegister(m_EndEvent, callback);
}

// Also runs after a start that found no chat, so each part copes with a missing panel, button or
// target.
void ChatSlotClickCommand::OnFinish(bool) {
    Listen(false);
    SetGuideTouch(m_ChatPanel.get(), true);
    m_ChatPanel.reset();
    // The button was added to a recycled cell: it goes with the step.
    if (engine::Button* button = btnClick.get()) {
        button->on_click().remove_listeners(this);
        engine::GameObject::destroy(button);
    }
    btnClick.reset();
    if (Morvik::UIMgr* ui = Morvik::UIMgr::Live(); ui && m_NeedClose) {
        ui->ClosePanelAsUIID(Morvik::EngineUI::HighlightMaskPanel);
        ui->ClosePanelAsUIID(UIID::GuideWordsPanel);
    }
    m_Lift.Release();
    targetNode.reset();
}

// WaitChatOpenCommand

void WaitChatOpenCommand::SetParam(const Morvik::EventParams& pv) { WarnIfEmpty(*this, pv); }

void WaitChatOpenCommand::OnStart() {
    Listen(true);
    // Called directly with the event's own key, so touch goes off at the start of the step and not
    // only when the order completes.
    WaitOrderComplete(static_cast<int>(EventID::OnGuideOrderComplete), Morvik::EventSystem::s_EmptyParam);
}

void WaitChatOpenCommand::WaitOrderComplete(int, const Morvik::EventParams&) {
    // Looks the panel up anew on each call, so a chat opened after the start is caught when the
    // event comes. It does not end the step; OnGuideChatPackShow does.
    SetGuideTouch(FindOpenChatPanel(), false);
}

void WaitChatOpenCommand::OnGuideChatPackShow(int, const Morvik::EventParams&) { FinishStep(); }

void WaitChatOpenCommand::Listen(bool on) {
    if (on == m_Listening) return;
    Morvik::EventSystem* events = Morvik::EventSystem::S();
    // One flag covers both events, so they must be added and removed together.
    m_Listening = on;
    const Morvik::OnEvent complete(this, &WaitChatOpenCommand::WaitOrderComplete);
    const Morvik::OnEvent pack(this, &WaitChatOpenCommand::OnGuideChatPackShow);
    if (on) {
        events->Register(EventID::OnGuideOrderComplete, complete);
        events->Register(EventID::OnGuideChatPackShow, pack);
    } else {
        events->UnRegister(EventID::OnGuideOrderComplete, complete);
        events->UnRegister(EventID::OnGuideChatPackShow, pack);
    }
}

void WaitChatOpenCommand::OnFinish(bool) { Listen(false); }

}  // namespace Tallowin::Game
