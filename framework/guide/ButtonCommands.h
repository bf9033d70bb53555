#pragma once
// Commands that wait for the player's touch: ButtonCommand (a click on the
// button of a node), ButtonHackCommand (the whole UI made uninteractive, and
// the press and release on the target delivered by the command itself), and
// EventPauseCommand (the UI uninteractive while the step runs).
#include <memory>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventData.h"
#include "framework/core/events/Run.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

class AppLoopMgr;

class ButtonCommand : public AbstractGuideCommand {
public:
    ~ButtonCommand() override;
    void SetParam(const EventParams& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClick();
    void ReleaseButton();

    std::shared_ptr<IUINodeFinder> m_Finder;
    engine::Ref<engine::Button> m_TargetButton;
};

class ButtonHackCommand : public AbstractGuideCommand {
public:
    ~ButtonHackCommand() override;
    void SetParam(const EventParams& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnUpdate();
    bool IsPointerInside(engine::GameObject* target) const;
    void RemoveHandler();

    std::shared_ptr<IUINodeFinder> m_Finder;
    engine::Ref<engine::GameObject> m_TargetButton;
    bool m_HasDown = false;
    Run<> m_Handler;  // in m_Loop's update list while set
    engine::Ref<AppLoopMgr> m_Loop;
    static inline std::vector<engine::RaycastResult> m_Result;
};

class EventPauseCommand : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

}  // namespace Morvik
