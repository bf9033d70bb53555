/*
 * Decides which guides are tracked and records their progress. At the start, unfinished guides are
 * split into those tracked at once and those waiting for another guide; a finished guide is saved
 * and releases the rows that wait for it. A guide whose StartTrack returns false is saved as
 * finished too, which can release further rows. Starting a guide may come back into FinishGuide
 * and change both lists, so the starting loops walk copies and ask the live list before they act.
 */
#include "framework/guide/GuideMgr.h"

#include <algorithm>
#include <mutex>

#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/guide/ButtonCommands.h"
#include "framework/guide/Guide.h"
#include "framework/guide/GuideStep.h"
#include "framework/guide/GuideTriggers.h"
#include "framework/guide/PanelCommands.h"
#include "framework/guide/UINodeFinder.h"
#include "framework/guide/WaitCommands.h"

namespace Morvik {

void GuideMgr::OnSingletonInit() { RegisterBuiltIns(); }

void GuideMgr::RegisterBuiltIns() {
    // The flag is process-wide, so a further call registers nothing and the factories log no
    // duplicates.
    static std::once_flag once;
    std::call_once(once, [] {
        GuideCommandFactory* commands = GuideCommandFactory::S();
        commands->Register<ButtonHackCommand>();
        commands->Register<DelayCommand>();
        commands->Register<HighlightUICommand>();
        commands->Register<GuideHandCommand>();
        commands->Register<PlayAudioCommand>();
        commands->Register<EventPauseCommand>();
        commands->Register<ComponentFuncCall>();
        commands->Register<OpenPanelCommand>();
        commands->Register<ButtonCommand>();
        GuideTriggerFactory* triggers = GuideTriggerFactory::S();
        triggers->Register<TopPanelTrigger>();
        triggers->Register<UINodeVisibleTrigger>();
        triggers->Register<EventTrigger>();
        triggers->Register<EmptyTrigger>();
        RuntimeParamFactory* params = RuntimeParamFactory::S();
        params->Register<UINodeFinder>();
        params->Register<ComponentFuncCall>();
    });
}

bool GuideMgr::IsTracking(const Guide* guide) const {
    return std::any_of(m_TrackingGuideList.begin(), m_TrackingGuideList.end(),
                       [guide](const auto& g) { return g.get() == guide; });
}

void GuideMgr::RemoveTracking(const Guide* guide) {
    std::erase_if(m_TrackingGuideList, [guide](const auto& g) { return g.get() == guide; });
}

bool GuideMgr::IsWaiting(const TDGuide* row) const {
    return std::any_of(m_UnTrackingGuide.begin(), m_UnTrackingGuide.end(),
                       [row](const auto& r) { return r.get() == row; });
}

void GuideMgr::RemoveWaiting(const TDGuide* row) {
    std::erase_if(m_UnTrackingGuide, [row](const auto& r) { return r.get() == row; });
}

std::shared_ptr<Guide> GuideMgr::FindTrackingGuide(int guideID) const {
    for (const auto& guide : m_TrackingGuideList)
        if (guide->guideID() == guideID) return guide;
    return nullptr;
}

void GuideMgr::AddTrackingGuide(const std::shared_ptr<Guide>& guide) {
    if (guide) m_TrackingGuideList.push_back(guide);
}

bool GuideMgr::TrackNewGuide(int guideID) {
    // Listed before it starts, so a guide that ends inside its own tracking is found and finished.
    auto guide = std::make_shared<Guide>(guideID);
    m_TrackingGuideList.push_back(guide);
    if (guide->StartTrack()) return true;
    // A guide that does not start is saved as finished and unlisted, without the OnGuideFinish
    // event that FinishGuide sends.
    SaveFinishGuideID(guideID);
    RemoveTracking(guide.get());
    return false;
}

void GuideMgr::StartGuideTrack() {
    if (m_bStarted) {
        Log::w("Guide Track Already Started");
        return;
    }
    m_bStarted = true;
    for (const auto& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row->id())) continue;
        // Zero or less means no requirement. If guide 2 requires guide 1, it is tracked at once
        // when 1 is already saved as finished and waits otherwise.
        const int require = row->requireGuideId();
        if (require <= 0 || IsGuideFinish(require))
            m_TrackingGuideList.push_back(std::make_shared<Guide>(row->id()));
        else
            m_UnTrackingGuide.push_back(row);
    }
    bool removed = false;
    const std::vector<std::shared_ptr<Guide>> guides = m_TrackingGuideList;
    for (auto it = guides.rbegin(); it != guides.rend(); ++it) {
        const std::shared_ptr<Guide>& guide = *it;
        // An earlier start in this loop may have ended and unlisted this guide. Guides added
        // meanwhile are not in the copy, as TrackNewGuide has started them already.
        if (!IsTracking(guide.get())) continue;
        if (!guide->StartTrack()) {
            SaveFinishGuideID(guide->guideID());
            RemoveTracking(guide.get());
            removed = true;
        }
    }
    if (removed) ReCheckUnTrackGuide();
}

// Another pass is needed only when a row finished at once. Say 3 requires 2, 2 requires 1, and 1
// is finished: the first pass skips 3 and then saves 2 as finished if it does not start, so the
// second pass can take 3. A repeated pass has removed at least one row, so the loop ends.
void GuideMgr::ReCheckUnTrackGuide() {
    while (!m_UnTrackingGuide.empty()) {
        bool finished = false;
        const std::vector<TDGuideTable::RowPtr> rows = m_UnTrackingGuide;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const TDGuideTable::RowPtr& row = *it;
            if (!IsWaiting(row.get())) continue;
            const int require = row->requireGuideId();
            if (require <= 0 || !IsGuideFinish(require)) continue;
            RemoveWaiting(row.get());
            if (!TrackNewGuide(row->id())) finished = true;
        }
        if (!finished) break;
    }
}

bool GuideMgr::IsGuideFinish(int guideID) const { return DataRecord::S()->GetBool(GetGuideKey(guideID), false); }

// Gives the id to resume after. Without a stored value this is one below the first step, so first
// step 101 gives 100; a guide with no steps gives -1.
int GuideMgr::GetGuideLastStep(int guideID) const {
    const int stored = DataRecord::S()->GetInt(GetLastKeyStepKey(guideID), 0);
    if (stored > 0) return stored;
    TDGuideStepTable::RowPtr first = TDGuideStepTable::GetGuideFirstStep(guideID);
    return first ? first->id() - 1 : -1;
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    IDataRecord* record = DataRecord::S();
    record->SetBool(GetGuideKey(guideID), true);
    record->Save();
}

void GuideMgr::FinishStep(const GuideStep& step) {
    std::shared_ptr<Guide> guide = step.guide();
    if (!guide) return;
    const int guideID = guide->guideID();
    IDataRecord* record = DataRecord::S();
    const std::string key = GetLastKeyStepKey(guideID);
    const int stored = record->GetInt(key, 0);
    // Stored progress only grows: a step at or below the stored id writes nothing.
    if (stored >= step.stepID()) return;
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(step.stepID());
    if (!row) return;
    bool written = false;
    if (row->keyFrame()) {
        record->SetInt(key, row->id());
        written = true;
    } else {
        // A step that is not a key frame saves the nearest key frame before it. With key frames 10
        // and 12, finishing 11 stores 10, so a resumed guide plays 11 again; finishing 13 stores
        // 12.
        const std::vector<TDGuideStepTable::RowPtr> steps = TDGuideStepTable::GetDataAsGuideID(guideID);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            if (!(*it)->keyFrame()) continue;
            // Stopping here relies on the rows coming in ascending id order.
            if ((*it)->id() <= stored) break;
            if ((*it)->id() <= step.stepID()) {
                record->SetInt(key, (*it)->id());
                written = true;
                break;
            }
        }
    }
    if (written) record->Save();
}

void GuideMgr::FinishGuide(Guide& guide) {
    // A guide is finished once; a second report of the same end is dropped.
    if (!IsTracking(&guide)) return;
    // Keeps the guide alive past RemoveTracking, which drops the list's reference.
    std::shared_ptr<GuideTriggerHandler> hold = guide.shared_from_this();
    const int guideID = guide.guideID();
    RemoveTracking(&guide);
    // Saved before the event, so a listener that asks IsGuideFinish gets true.
    SaveFinishGuideID(guideID);
    EventSystem::S()->Send(EngineEventID::OnGuideFinish, guideID);

    bool finished = false;
    const std::vector<TDGuideTable::RowPtr> rows = m_UnTrackingGuide;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const TDGuideTable::RowPtr& row = *it;
        if (!IsWaiting(row.get()) || row->requireGuideId() != guideID) continue;
        RemoveWaiting(row.get());
        // TrackNewGuide saves a guide that does not start without calling FinishGuide, so rows
        // waiting for that one need the recheck below.
        if (!TrackNewGuide(row->id())) finished = true;
    }
    if (finished) ReCheckUnTrackGuide();
}

}  // namespace Morvik
