/*
 * Treats each opening of the pop-up as one decision. OnOpen() arms both buttons, both click
 * handlers must get past Answer(), and only then does the get path run the stored callback before
 * either path closes with the animation. The entry component beside it shows its button and keeps
 * a single timer id, which always names the timer still pending, so that OnDestroy() can cancel
 * it.
 */
#include "game/ui/widgets/RedPacketPanel.h"

#include "engine/scene/GameObject.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/Timer.h"
#include "framework/resources/audio/AudioMgr.h"

namespace Tallowin::Game {

engine::FieldTable RedPacketPanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnGet", &RedPacketPanel::m_BtnGet));
    fields.push_back(engine::field("m_BtnClose", &RedPacketPanel::m_BtnClose));
    fields.push_back(engine::field("m_GetSound", &RedPacketPanel::m_GetSound));
    return fields;
}

void RedPacketPanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    if (engine::Button* get = m_BtnGet.get()) get->on_click().add_listener([this] { OnClickGet(); }, this);
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { OnClickClose(); }, this);
}

void RedPacketPanel::OnOpen() {
    AbstractAnimPopPanel::OnOpen();
    m_Answered = false;
    for (engine::Button* b : {m_BtnGet.get(), m_BtnClose.get()})
        if (b) b->set_interactable(true);
}

// The flag decides, not the disabled buttons: both click handlers are public and can be called
// without a press.
bool RedPacketPanel::Answer() {
    if (m_Answered) return false;
    m_Answered = true;
    for (engine::Button* b : {m_BtnGet.get(), m_BtnClose.get()})
        if (b) b->set_interactable(false);
    return true;
}

void RedPacketPanel::OnClickGet() {
    if (!Answer()) return;
    // The reward belongs to this opening: a later opener sets its own.
    Morvik::Run<> reward = std::move(closeCallBack);
    // A moved-from callable has no promised content, so the member is emptied by hand. This
    // happens before the reward runs, so a callback the reward itself sets stays in place.
    closeCallBack = nullptr;
    if (reward) reward();
    if (!m_GetSound.empty())
        if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(m_GetSound);
    OnCloseWithAnim();
}

void RedPacketPanel::OnClickClose() {
    if (!Answer()) return;
    OnCloseWithAnim();
}

engine::FieldTable RedPacketCtrl::Fields() { return {engine::field("m_BtnSelf", &RedPacketCtrl::m_BtnSelf)}; }

void RedPacketCtrl::Awake() {
    if (engine::Button* b = m_BtnSelf.get()) b->on_click().remove_all_listeners();
    ShowRewardEnter();
    Morvik::Timer* timer = Morvik::Timer::S();
    if (!timer) return;
    // The first timer runs once, at 60 s. Its callback starts the repeating one, whose first turn
    // comes at 60 + 99999 = 100059 s.
    m_TimerID = timer->Post2Scale(
        Morvik::Run<int>(Morvik::CallableToken(this),
                         [this](int) {
                             ShowRewardEnter();
                             // The new id replaces that of the timer that just fired; without this
                             // OnDestroy() would cancel a finished timer and leave the repeating
                             // one running.
                             if (Morvik::Timer* t = Morvik::Timer::S())
                                 m_TimerID = t->Post2Scale(
                                     Morvik::Run<int>(Morvik::CallableToken(this), [this](int) { ShowRewardEnter(); }),
                                     99999, -1);
                         }),
        60, 1);
}

void RedPacketCtrl::OnDestroy() {
    // Zero means no timer was posted. While the application quits, the timer singleton is left
    // alone.
    if (m_TimerID > 0 && !Morvik::MonoSingleton::isApplicationQuit())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerID);
    m_TimerID = 0;
}

void RedPacketCtrl::ShowRewardEnter() {
    if (engine::Button* b = m_BtnSelf.get())
        if (b->game_object()) b->game_object()->set_active(true);
}

}  // namespace Tallowin::Game
