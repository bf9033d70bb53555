/*
 * One running flag guards both hooks, so a repeated Start or Finish does nothing.
 */
#include "framework/guide/AbstractGuideCommand.h"

#include "framework/guide/GuideMgr.h"
#include "framework/guide/GuideStep.h"

namespace Morvik {

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    m_IsRunning = true;
    GuideMgr* mgr = GuideMgr::S();
    // Under forceFinish OnStart is skipped but the flag stays set, so the later Finish still calls
    // OnFinish.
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
