#pragma once
// Runs the tutorial: tracks the guides of the guide table whose prerequisite
// guide is finished, keeps the others waiting, stores what the player
// finished in the key/value record ("guide_{id}" finished flags,
// "guidekey_{id}" resume points), raises OnGuideFinish, and fills the three
// registries with the framework's own commands, triggers and parameters.
// Lists of guides change while they are walked (a guide can finish inside
// its own tracking), so every walk goes over a copy and checks membership.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/guide/GuideFactory.h"
#include "framework/guide/tables/TDGuide.h"

namespace Morvik {

class Guide;
class GuideStep;

class GuideMgr : public TMonoSingleton<GuideMgr> {
public:
    void OnSingletonInit() override;

    template <typename T>
    void RegisterGuideCommand() {
        GuideCommandFactory::S()->Register<T>();
    }
    template <typename T>
    void RegisterGuideTrigger() {
        GuideTriggerFactory::S()->Register<T>();
    }
    template <typename T>
    void RegisterRuntimeParam() {
        RuntimeParamFactory::S()->Register<T>();
    }

    // Once per process; a second call is refused with a warning.
    void StartGuideTrack();
    bool IsGuideFinish(int guideID) const;
    // The stored resume point, else the first step's id minus 1; -1 without steps.
    int GetGuideLastStep(int guideID) const;
    void FinishStep(const GuideStep& step);
    void FinishGuide(Guide& guide);
    void SaveFinishGuideID(int guideID);
    void ReCheckUnTrackGuide();
    void AddTrackingGuide(const std::shared_ptr<Guide>& guide);

    bool isStartTracked() const { return m_bStarted; }
    bool forceFinish() const { return m_ForceFinish; }
    void set_forceFinish(bool value) { m_ForceFinish = value; }

    const std::vector<std::shared_ptr<Guide>>& trackingGuides() const { return m_TrackingGuideList; }
    const std::vector<TDGuideTable::RowPtr>& unTrackingGuides() const { return m_UnTrackingGuide; }
    std::shared_ptr<Guide> FindTrackingGuide(int guideID) const;

    static std::string GetGuideKey(int guideID) { return "guide_" + std::to_string(guideID); }
    static std::string GetLastKeyStepKey(int guideID) { return "guidekey_" + std::to_string(guideID); }

    // The framework's commands, triggers and parameters (once per process).
    static void RegisterBuiltIns();

private:
    bool IsTracking(const Guide* guide) const;
    void RemoveTracking(const Guide* guide);
    bool IsWaiting(const TDGuide* row) const;
    void RemoveWaiting(const TDGuide* row);
    // Appends a guide for the row and starts it; false (stored finished, removed) when it cannot be tracked.
    bool TrackNewGuide(int guideID);

    std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
    std::vector<TDGuideTable::RowPtr> m_UnTrackingGuide;
    bool m_bStarted = false;
    bool m_ForceFinish = false;
};

}  // namespace Morvik
