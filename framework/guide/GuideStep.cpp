/*
 * Runs a step between its triggers and its commands. While the step is tracked, the base class
 * calls OnAllTriggerEvent with the combined state: ready leads to ActiveSelf, unready cleans the
 * running commands up. A command that is done comes back through OnCommandFinish to the guide, and
 * Finish closes the step. m_IsActive is changed before the commands are called, because they can
 * call back into the step.
 */
#include "framework/guide/GuideStep.h"

#include "framework/core/log/Log.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/Guide.h"
#include "framework/guide/GuideConfigParamProcess.h"
#include "framework/guide/GuideFactory.h"
#include "framework/guide/ports/GuideAnalytics.h"
#include "framework/guide/tables/TDGuide.h"

namespace Morvik {

TriggerList GuideStep::GetTriggerArray() {
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row) return {};
    return LoadTrigger(row->trigger(), row->commonParam(), row->hasCommonParam());
}

CommandList GuideStep::LoadCommands() {
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row || row->command().empty()) return {};
    std::optional<EventParams> common = GuideConfigParamProcess::BuildCommonParams(
        row->commonParam(), row->hasCommonParam(), "Create RuntimeParam Failed:");
    return GuideConfigParamProcess::CreateAll(row->command(), common, *GuideCommandFactory::S(),
                                              "Create Command Failed:");
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    if (ready) {
        if (m_IsActive) return;
        TDGuideStepTable::RowPtr row = TDGuideStepTable::FindData(m_GuideStepID);
        std::shared_ptr<Guide> owner = guide();
        // A step that requires another one also stays inactive when its guide is gone. Nothing is
        // remembered here: the requirement is tested again at the next ready report.
        if (row && row->requireStepId() > 0 && (!owner || !owner->IsStepFinish(row->requireStepId()))) return;
        ActiveSelf();
        return;
    }
    if (!m_IsActive) return;
    // Cleared first, so that a command reporting during its cleanup is ignored by OnCommandFinish.
    // Tracking goes on, and the step can activate again with the same command objects.
    m_IsActive = false;
    const CommandList commands = m_Commands;
    for (const auto& command : commands) command->Finish(true);
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    if (!m_HasCommandList) {
        m_Commands = LoadCommands();
        m_HasCommandList = true;  // built once: a step without commands never activates
    }
    if (m_Commands.empty()) return false;
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    Log::i("#GuideStep Start:" + std::to_string(m_GuideStepID));
    ReportGuideEvent(m_GuideStepID, "start");
    // Set before the first Start; otherwise a command that finishes at once would be ignored.
    m_IsActive = true;
    const CommandList commands = m_Commands;
    for (const auto& command : commands) {
        // A command that finished the step inside its start leaves the rest unstarted.
        if (!m_IsActive) break;
        command->set_guideStep(std::static_pointer_cast<GuideStep>(shared_from_this()));
        command->Start();
    }
    return true;
}

void GuideStep::OnCommandFinish() {
    if (!m_IsActive) return;
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    if (std::shared_ptr<Guide> owner = guide()) owner->OnStepFinish(*this, false);
}

void GuideStep::Finish() {
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    // Stopped before the cleanup: closing a panel there can make triggers report, and they must
    // not activate the step again.
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    const CommandList commands = m_Commands;
    // This reaches commands that were never started, too: if the second of three ended the step,
    // the third still gets Finish.
    for (const auto& command : commands) command->Finish(false);
    ReportGuideEvent(m_GuideStepID, "finish");
    Log::i("#GuideStep Finish:" + std::to_string(m_GuideStepID));
}

}  // namespace Morvik
