#pragma once
// The base of every guide command: what a step does while it is active. The
// step sets itself as the command's step and starts it; a command that is
// done reports the step finished; the step's end (or its triggers going
// away, forced) finishes every command. A command is started again when its
// step activates again, so OnStart must work after OnFinish.
#include <memory>

#include "framework/core/events/EventSystem.h"

namespace Morvik {

class GuideStep;

class AbstractGuideCommand : public std::enable_shared_from_this<AbstractGuideCommand> {
public:
    AbstractGuideCommand() = default;
    AbstractGuideCommand(const AbstractGuideCommand&) = delete;
    AbstractGuideCommand& operator=(const AbstractGuideCommand&) = delete;
    virtual ~AbstractGuideCommand() = default;

    virtual void SetParam(const EventParams& /*pv*/) {}

    void Start();
    // forceClean: the step lost its triggers (true) or ended (false).
    void Finish(bool forceClean);
    void FinishStep();

    bool isRunning() const { return m_IsRunning; }
    std::shared_ptr<GuideStep> guideStep() const { return m_GuideStep.lock(); }
    void set_guideStep(const std::shared_ptr<GuideStep>& step) { m_GuideStep = step; }

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool /*forceClean*/) {}

    std::weak_ptr<GuideStep> m_GuideStep;
    bool m_IsRunning = false;
};

}  // namespace Morvik
