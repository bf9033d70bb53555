#pragma once
// The tutorial's steps through the first order chat: open the chat and let the
// order be taken, tap the highlighted order to go and grow it, wait in the
// chat for the red packet once the order is done, and open the red packet.
// They hold the chat on screen through its guide touch switch and its guide
// slot (the last order or red-packet cell laid out).
#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/events/EventSystem.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/HighlightLift.h"
#include "game/core/base/EventID.h"

namespace Tallowin::Game {

class OrderGroupPanel;

// The open chat panel, or null.
OrderGroupPanel* FindOpenChatPanel();

class ChatOrderOpenCommand : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const Morvik::EventParams& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void ChatOrderShow(int key, const Morvik::EventParams& param);
    bool m_Listening = false;
};

// The chat's guide slot over the highlight mask with the guide words beside
// it; the step ends on `endEvent`, or at once without an open chat.
class ChatSlotClickCommand : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const Morvik::EventParams& pv) override;

    engine::GameObject* target() const { return targetNode.get(); }
    const Morvik::HighlightLift& lift() const { return m_Lift; }

protected:
    ChatSlotClickCommand(EventID endEvent, bool addsButton) : m_EndEvent(endEvent), m_AddsButton(addsButton) {}
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnEndEvent(int key, const Morvik::EventParams& param);
    void HandleHighMask();
    void OnTargetClick();
    void Listen(bool on);

    EventID m_EndEvent;
    bool m_AddsButton;
    bool m_Listening = false;
    engine::Ref<OrderGroupPanel> m_ChatPanel;
    engine::Ref<engine::GameObject> targetNode;
    Morvik::HighlightLift m_Lift;
    engine::Ref<engine::Button> btnClick;
    Morvik::EventParams m_Parms;
    engine::Vec3 m_SpinOffset;
    engine::Vec3 m_WordsOffset;
    bool m_NeedClose = true;
};

// Ends when the accepted order's button closes the chat, or on a tap of the
// highlighted order, which closes the chat itself.
class ChatOrderClickCommand : public ChatSlotClickCommand {
public:
    ChatOrderClickCommand() : ChatSlotClickCommand(EventID::OnGuideChatOrderPanelClose, true) {}
};

// Ends when the red packet is opened with the cell's own button.
class ChatPackClickCommand : public ChatSlotClickCommand {
public:
    ChatPackClickCommand() : ChatSlotClickCommand(EventID::OnGuideClickRedPacket, false) {}
};

// Keeps the player in the chat from the order's completion until the red
// packet message is laid out.
class WaitChatOpenCommand : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const Morvik::EventParams& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void WaitOrderComplete(int key, const Morvik::EventParams& param);
    void OnGuideChatPackShow(int key, const Morvik::EventParams& param);
    void Listen(bool on);
    bool m_Listening = false;
};

}  // namespace Tallowin::Game
