#pragma once
// One tutorial sequence of the guide table. It activates when all its
// triggers are ready, builds the steps after its stored resume point, and
// tracks them all at once; each finished step moves its last finished step
// on, and the finish of the table's last step of the guide ends it.
#include <memory>
#include <vector>

#include "framework/guide/GuideTriggerHandler.h"

namespace Morvik {

class GuideStep;

class Guide : public GuideTriggerHandler {
public:
    explicit Guide(int guideId) : m_GuideId(guideId) {}

    int guideID() const { return m_GuideId; }
    bool isActive() const { return m_IsActive; }
    bool hasEnded() const { return m_HasEnded; }
    int lastFinishStepID() const { return m_LastFinishStepID; }
    const std::vector<std::shared_ptr<GuideStep>>& steps() const { return m_GuideSteps; }

    bool ActiveSelf();
    void AddStep(const std::shared_ptr<GuideStep>& step);
    void TrackNextStep();
    void OnStepFinish(GuideStep& step, bool forceFinishAllSteps);
    void ClearSelf();
    bool IsStepFinish(int stepID) const { return m_LastFinishStepID >= stepID; }

protected:
    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

private:
    void End();

    int m_GuideId;
    std::vector<std::shared_ptr<GuideStep>> m_GuideSteps;
    bool m_HasSteps = false;  // the step list exists (between activation and the end)
    bool m_IsActive = false;
    bool m_HasEnded = false;
    int m_LastFinishStepID = 0;
};

}  // namespace Morvik
