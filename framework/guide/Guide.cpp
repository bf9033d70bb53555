/*
 * Runs one guide from its triggers to its end: activation builds the unfinished steps and tracks
 * them, step reports move the progress id forward, and the last one closes the steps and tells
 * GuideMgr. Step calls can come back into the guide before they return, so the loops walk copies
 * of the step list, and a local shared pointer keeps the guide alive once GuideMgr drops it.
 */
#include "framework/guide/Guide.h"

#include "framework/core/log/Log.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/GuideStep.h"
#include "framework/guide/tables/TDGuide.h"

namespace Morvik {

TriggerList Guide::GetTriggerArray() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideId);
    if (!row) return {};
    return LoadTrigger(row->trigger(), row->commonParam(), row->hasCommonParam());
}

bool Guide::CheckNeedJump() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideId);
    if (!row) return true;
    if (row->jumpTrigger().empty()) return false;
    // Asked once, never started.
    TriggerList jumps = LoadTrigger(row->jumpTrigger(), row->commonParam(), row->hasCommonParam());
    // Without this, a text that yields no trigger would pass the loop below and count as ready to
    // jump.
    if (jumps.empty()) return false;
    for (const auto& trigger : jumps)
        if (!trigger->isReady()) return false;
    return true;
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (m_IsActive) return true;
    if (m_HasEnded) return false;
    std::shared_ptr<Guide> self = std::static_pointer_cast<Guide>(shared_from_this());
    // Set before the steps are built because End relies on it: ClearSelf stops early for an
    // inactive guide.
    m_IsActive = true;
    if (!m_HasSteps) {
        GuideMgr* mgr = GuideMgr::S();
        m_LastFinishStepID = mgr ? mgr->GetGuideLastStep(m_GuideId) : 0;
        m_HasSteps = true;
        for (const auto& row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
            // With first step 101 and nothing stored the resume id is 100, so 101 is added; with
            // 102 stored, the list begins after 102.
            if (row->id() > m_LastFinishStepID) AddStep(std::make_shared<GuideStep>(row->id()));
        }
        if (m_GuideSteps.empty()) {
            // Resumed after its last step: nothing is left to play, so it ends here.
            End();
            return false;
        }
    }
    Log::i("#Guide Start:" + std::to_string(m_GuideId));
    TrackNextStep();
    return true;
}

void Guide::AddStep(const std::shared_ptr<GuideStep>& step) {
    if (!step) return;
    step->set_guide(std::static_pointer_cast<Guide>(shared_from_this()));
    m_GuideSteps.push_back(step);
}

void Guide::TrackNextStep() {
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    const std::vector<std::shared_ptr<GuideStep>> steps = m_GuideSteps;
    for (const auto& step : steps) {
        // A step that finishes inside one of these calls can end the guide, which resets
        // m_HasSteps.
        if (!m_HasSteps) return;
        if (step->stepID() > m_LastFinishStepID) {
            step->StartTrack();
            if (!m_HasSteps) return;
        } else {
            // Also reached when a later step finishes first: after 103 reports, the still open 101
            // and 102 are closed here.
            step->Finish();
        }
    }
}

void Guide::OnStepFinish(GuideStep& step, bool forceFinishAllSteps) {
    if (m_HasEnded) return;
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    // An older step reporting late cannot move the progress back.
    if (step.stepID() > m_LastFinishStepID) {
        m_LastFinishStepID = step.stepID();
        if (GuideMgr* mgr = GuideMgr::S()) mgr->FinishStep(step);
    }
    TDGuideStepTable::RowPtr last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    const bool complete = !last || last->id() == m_LastFinishStepID;
    if (complete || forceFinishAllSteps) {
        End();
    } else {
        TrackNextStep();
    }
}

void Guide::End() {
    if (m_HasEnded) return;
    // Set before ClearSelf, so OnStepFinish ignores steps that report while they are being closed.
    m_HasEnded = true;
    ClearSelf();
    if (GuideMgr* mgr = GuideMgr::S()) mgr->FinishGuide(*this);
    Log::i("#Guide Finish:" + std::to_string(m_GuideId));
}

void Guide::ClearSelf() {
    std::shared_ptr<GuideTriggerHandler> self = shared_from_this();
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    const std::vector<std::shared_ptr<GuideStep>> steps = m_GuideSteps;
    for (const auto& step : steps) step->Finish();
    m_GuideSteps.clear();
    m_HasSteps = false;
}

}  // namespace Morvik
