/*
 * Connects a list of triggers to the virtual OnAllTriggerEvent. StartTrack builds the list on
 * first use and starts it, each report leads to CheckAllTriggerState, and StopTrack ends the
 * listening but keeps the triggers for another start. Handlers must be owned by a shared_ptr,
 * since tracking relies on shared_from_this.
 */
#include "framework/guide/GuideTriggerHandler.h"

#include "framework/core/log/Log.h"
#include "framework/guide/GuideConfigParamProcess.h"
#include "framework/guide/GuideFactory.h"

namespace Morvik {

GuideTriggerHandler::~GuideTriggerHandler() {
    // Stops the triggers directly, as shared_from_this no longer works in a destructor.
    if (m_IsTracking)
        for (const auto& trigger : m_Trigger) trigger->Stop();
}

TriggerList GuideTriggerHandler::LoadTrigger(std::string_view context, std::string_view common, bool hasCommonColumn) {
    if (context.empty()) return {};
    std::optional<EventParams> commonParams =
        GuideConfigParamProcess::BuildCommonParams(common, hasCommonColumn, "Create Runtime Param Failed:");
    return GuideConfigParamProcess::CreateAll(context, commonParams, *GuideTriggerFactory::S(),
                                              "Create Trigger Failed:");
}

bool GuideTriggerHandler::StartTrack() {
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (!m_HasTriggerList) {
            m_Trigger = GetTriggerArray();
            // An empty result is not remembered, so the next StartTrack loads again.
            m_HasTriggerList = !m_Trigger.empty();
        }
        if (!m_HasTriggerList) return false;
        // Must precede the starts, because reports are dropped while this is false.
        m_IsTracking = true;
        // The handler owns its triggers and they hold the listener; a shared pointer in it would
        // keep both alive forever.
        std::weak_ptr<GuideTriggerHandler> weak = self;
        const TriggerList triggers = m_Trigger;
        for (const auto& trigger : triggers) {
            // A report from an earlier trigger may have ended the tracking.
            if (!m_IsTracking) break;
            trigger->Start([weak](bool ready, ITrigger* source) {
                if (auto handler = weak.lock()) handler->OnTriggerEvent(ready, source);
            });
        }
    }
    // Needed for triggers that do not report from Start, and as a fresh check when tracking
    // already runs.
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!m_IsTracking) return;
    m_IsTracking = false;
    const TriggerList triggers = m_Trigger;
    for (const auto& trigger : triggers) trigger->Stop();
}

// The reported value is ignored; every trigger is asked again through isReady.
void GuideTriggerHandler::OnTriggerEvent(bool, ITrigger*) { CheckAllTriggerState(); }

void GuideTriggerHandler::CheckAllTriggerState() {
    // A handler stopped meanwhile (its guide ended inside a report) stays stopped.
    if (!m_IsTracking || m_Trigger.empty()) return;
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    // The first unready trigger decides. Repeated reports pass the same result on again, so
    // overrides must tolerate repeats.
    for (const auto& trigger : m_Trigger) {
        if (!trigger->isReady()) {
            OnAllTriggerEvent(false);
            return;
        }
    }
    OnAllTriggerEvent(true);
}

}  // namespace Morvik
