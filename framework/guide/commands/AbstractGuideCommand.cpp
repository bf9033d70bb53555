/*
 * Guards a command's life cycle: Start and Finish pair up through m_IsRunning, and FinishStep
 * reports to the owning step if it still exists.
 */
#include "framework/guide/commands/AbstractGuideCommand.h"

#include "framework/guide/manager/GuideMgr.h"
#include "framework/guide/steps/GuideStep.h"

namespace Morvik {

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    // Set before FinishStep, so a Finish called in answer passes its own guard; OnFinish can then
    // run without OnStart.
    m_IsRunning = true;
    GuideMgr* mgr = GuideMgr::S();
    if (mgr && mgr->forceFinish()) {
        FinishStep();
        return;
    }
    OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (std::shared_ptr<GuideStep> step = m_GuideStep.lock()) step->OnCommandFinish();
}

}  // namespace Morvik
