#pragma once
// The game's guide triggers: SceneObjectTrigger (ready while its scene object
// exists, reported every frame), PlayGameTrigger (ready while its UI node is
// found, asked at start and on OnGameStart) and the three panel-closed
// triggers (ready for good once their event came).
#include <memory>

#include "engine/scene/Object.h"
#include "framework/core/events/Run.h"
#include "framework/guide/GuideInterfaces.h"
#include "game/core/base/EventID.h"

namespace Morvik {
class AppLoopMgr;
class UINodeFinder;
}  // namespace Morvik

namespace Tallowin::Game {

class SceneObjectFinder;

// Joins the per-frame list between Start and Stop.
class FrameReportTrigger : public Morvik::ITrigger {
public:
    ~FrameReportTrigger() override;
    void Start(Morvik::TriggerListener listener) override;
    void Stop() override;
    bool isStarted() const { return !m_Handler.empty(); }

protected:
    void Report();

    Morvik::TriggerListener m_Listener;

private:
    void LeaveLoop();

    Morvik::Run<> m_Handler;
    engine::Ref<Morvik::AppLoopMgr> m_Loop;
};

class SceneObjectTrigger : public FrameReportTrigger {
public:
    bool isReady() const override;
    void SetParam(const Morvik::EventParams& param) override;
    const std::shared_ptr<SceneObjectFinder>& finder() const { return m_Finder; }

private:
    std::shared_ptr<SceneObjectFinder> m_Finder;
};

class PlayGameTrigger : public Morvik::ITrigger {
public:
    ~PlayGameTrigger() override;
    bool isReady() const override;
    void SetParam(const Morvik::EventParams& param) override;
    void Start(Morvik::TriggerListener listener) override;
    void Stop() override;

private:
    void OnGameStart(int key, const Morvik::EventParams& param);
    void Report();

    std::shared_ptr<Morvik::UINodeFinder> m_Finder;
    Morvik::TriggerListener m_Listener;
    bool m_Registered = false;
};

// Ready for good once its event came after its first start.
class ClosePanelTrigger : public FrameReportTrigger {
public:
    explicit ClosePanelTrigger(EventID event) : m_Event(event) {}
    ~ClosePanelTrigger() override;
    bool isReady() const override { return m_IsReady; }
    void SetParam(const Morvik::EventParams&) override {}
    // Stays registered after Stop: an event while stopped still counts.
    void Start(Morvik::TriggerListener listener) override;
    EventID event() const { return m_Event; }

private:
    void OnEvent(int key, const Morvik::EventParams& param);

    EventID m_Event;
    bool m_IsReady = false;
    bool m_Registered = false;
};

class CloseBattleSuccessPanelTrigger : public ClosePanelTrigger {
public:
    CloseBattleSuccessPanelTrigger() : ClosePanelTrigger(EventID::OnCloseBattleSuccessPanel) {}
};
class CloseLevelUpPanelTrigger : public ClosePanelTrigger {
public:
    CloseLevelUpPanelTrigger() : ClosePanelTrigger(EventID::OnCloseLevelUpPanel) {}
};
class CloseWithdrawPanelTrigger : public ClosePanelTrigger {
public:
    CloseWithdrawPanelTrigger() : ClosePanelTrigger(EventID::OnCloseWithdrawPanel) {}
};

}  // namespace Tallowin::Game
