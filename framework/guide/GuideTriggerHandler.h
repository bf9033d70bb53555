#pragma once
// The base of guides and steps: builds its triggers from a table string,
// starts them, and re-evaluates all of them (AND) whenever any reports.
// Triggers may report from inside their Start, so the state can change
// while the later triggers of the list are still being started.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

using TriggerList = std::vector<std::shared_ptr<ITrigger>>;

class GuideTriggerHandler : public std::enable_shared_from_this<GuideTriggerHandler> {
public:
    GuideTriggerHandler() = default;
    GuideTriggerHandler(const GuideTriggerHandler&) = delete;
    GuideTriggerHandler& operator=(const GuideTriggerHandler&) = delete;
    virtual ~GuideTriggerHandler();

    // False when the handler is to be skipped or has no trigger.
    bool StartTrack();
    void StopTrack();
    void OnTriggerEvent(bool result, ITrigger* trigger);
    void CheckAllTriggerState();
    bool isTracking() const { return m_IsTracking; }
    const TriggerList& triggers() const { return m_Trigger; }

    // Empty when context is empty or no trigger could be made.
    static TriggerList LoadTrigger(std::string_view context, std::string_view common, bool hasCommonColumn);

protected:
    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool /*ready*/) {}
    virtual TriggerList GetTriggerArray() { return {}; }

    TriggerList m_Trigger;
    bool m_HasTriggerList = false;
    bool m_IsTracking = false;
};

}  // namespace Morvik
