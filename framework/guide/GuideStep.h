#pragma once
// One step of a guide: it activates when all its triggers are ready and the
// step it requires is finished, then starts its commands in order; the
// first command that reports finishes it. Triggers that stop being ready
// while it runs clean its commands up (forced) and it waits again.
#include <memory>
#include <vector>

#include "framework/guide/GuideTriggerHandler.h"

namespace Morvik {

class AbstractGuideCommand;
class Guide;

using CommandList = std::vector<std::shared_ptr<AbstractGuideCommand>>;

class GuideStep : public GuideTriggerHandler {
public:
    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    int stepID() const { return m_GuideStepID; }
    std::shared_ptr<Guide> guide() const { return m_Guide.lock(); }
    void set_guide(const std::shared_ptr<Guide>& guide) { m_Guide = guide; }
    bool isActive() const { return m_IsActive; }
    const CommandList& commands() const { return m_Commands; }

    bool ActiveSelf();
    // Empty when the row is missing or no command could be made.
    CommandList LoadCommands();
    // A command is done; ignored unless the step is running.
    void OnCommandFinish();
    void Finish();

protected:
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

private:
    int m_GuideStepID;
    std::weak_ptr<Guide> m_Guide;
    CommandList m_Commands;
    bool m_HasCommandList = false;
    bool m_IsActive = false;
};

}  // namespace Morvik
