/*
 * Tells a listener whether a guide condition holds. Start stores the listener, and Report passes
 * it the current isReady() result together with the trigger. FrameReportTrigger does so on each
 * loop update, PlayGameTrigger at start and on its event. Stop clears the listener, and the
 * destructors remove what is still registered, because the callbacks point at the trigger itself.
 */
#include "game/tutorial/GuideGameTriggers.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/threads/AppLoopMgr.h"
#include "framework/guide/UINodeFinder.h"
#include "game/tutorial/GuideFinders.h"

namespace Tallowin::Game {

FrameReportTrigger::~FrameReportTrigger() { LeaveLoop(); }

void FrameReportTrigger::Start(Morvik::TriggerListener listener) {
    m_Listener = std::move(listener);
    // A second Start swaps the listener but keeps the one loop subscription.
    if (!m_Handler.empty()) return;
    m_Handler = Morvik::Run<>(Morvik::CallableToken(this), [this] { Report(); });
    m_Loop = Morvik::AppLoopMgr::S();
    if (Morvik::AppLoopMgr* loop = m_Loop.get()) loop->add_onUpdate(m_Handler);
}

void FrameReportTrigger::Stop() {
    m_Listener = nullptr;
    LeaveLoop();
}

void FrameReportTrigger::LeaveLoop() {
    if (m_Handler.empty()) return;
    if (Morvik::AppLoopMgr* loop = m_Loop.get()) loop->remove_onUpdate(m_Handler);
    m_Handler = Morvik::Run<>();
    m_Loop.reset();
}

void FrameReportTrigger::Report() {
    // The listener may stop this trigger, or drop it with its step.
    Morvik::TriggerListener listener = m_Listener;
    if (listener) listener(isReady(), this);
}

bool SceneObjectTrigger::isReady() const { return m_Finder && m_Finder->Find() != nullptr; }

void SceneObjectTrigger::SetParam(const Morvik::EventParams& param) {
    m_Finder = Morvik::guide_param::Object<SceneObjectFinder>(param, 0);
}

PlayGameTrigger::~PlayGameTrigger() { Stop(); }

bool PlayGameTrigger::isReady() const { return m_Finder && m_Finder->FindNode(true) != nullptr; }

void PlayGameTrigger::SetParam(const Morvik::EventParams& param) {
    m_Finder = Morvik::guide_param::Object<Morvik::UINodeFinder>(param, 0);
}

void PlayGameTrigger::Start(Morvik::TriggerListener listener) {
    m_Listener = std::move(listener);
    if (!m_Registered)
        m_Registered = Morvik::EventSystem::S()->Register(EventID::OnGameStart,
                                                          Morvik::OnEvent(this, &PlayGameTrigger::OnGameStart));
    // Asks at once, since the node may already be there and the event may not come again.
    Report();
}

void PlayGameTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_Registered) return;
    m_Registered = false;
    if (Morvik::EventSystem* events = Morvik::EventSystem::S())
        events->UnRegister(EventID::OnGameStart, Morvik::OnEvent(this, &PlayGameTrigger::OnGameStart));
}

void PlayGameTrigger::OnGameStart(int, const Morvik::EventParams&) { Report(); }

void PlayGameTrigger::Report() {
    Morvik::TriggerListener listener = m_Listener;
    if (listener) listener(isReady(), this);
}

ClosePanelTrigger::~ClosePanelTrigger() {
    // The inherited Stop only leaves the frame loop, so the event registration has to be removed
    // separately below.
    Stop();
    if (!m_Registered) return;
    if (Morvik::EventSystem* events = Morvik::EventSystem::S())
        events->UnRegister(m_Event, Morvik::OnEvent(this, &ClosePanelTrigger::OnEvent));
}

void ClosePanelTrigger::Start(Morvik::TriggerListener listener) {
    FrameReportTrigger::Start(std::move(listener));
    // Registered once and kept through later stops and starts.
    if (!m_Registered)
        m_Registered = Morvik::EventSystem::S()->Register(m_Event, Morvik::OnEvent(this, &ClosePanelTrigger::OnEvent));
}

// Only sets the flag, which is not cleared again; the listener hears of it with the next frame's
// Report while the trigger is started.
void ClosePanelTrigger::OnEvent(int, const Morvik::EventParams&) { m_IsReady = true; }

}  // namespace Tallowin::Game
