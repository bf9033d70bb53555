#pragma once
// Interstitial pacing. Across launches it keeps the minutes played, the
// rewarded videos and interstitials shown and a progress counter; with the
// remote weights these give the seconds an interstitial must wait after the
// last one (or after start), and a user grade from 1 to 10 (a short wait, a
// high grade) that decides the chance of a second interstitial.
//
// The gate is a 1 s real-time timer: on tick n it closes, and opens for good
// (stopping the timer) once the interval is below n. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

struct AdsAnalysisDefine {
    static constexpr const char* PLAY_MINTIME = "Play_MinTime";
    static constexpr const char* REWARD_SHOW_COUNT = "Reward_Show_Count";
    static constexpr const char* INTER_SHOW_COUNT = "Inter_Show_Count";
    static constexpr const char* GAME_PROCESS = "Game_Process";
    static constexpr const char* INTER_INTERVAL = "Inter_Interval";
    static constexpr const char* USER_GRADE = "User_Grade";
    static constexpr const char* LAST_VIDEO_SHOW_TIME = "video_showtime";
    // Remote keys.
    static constexpr const char* TIME_WEIGHT = "playtime_weight";
    static constexpr const char* REWARD_WEIGHT = "reward_weight";
    static constexpr const char* INTER_WEIGHT = "inter_weight";
    static constexpr const char* PROCESS_WEIGHT = "gameprocess_weight";
    static constexpr const char* SHOW_INTER_TIME = "show_inter_time";
    static constexpr const char* SEC_INTER_TIME = "secinter_time";
};

class AdsAnalysisMgr : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1;
    static constexpr int userGradeCount = 10;
    static constexpr int DEFAULT_SEC_INTER_TIME = -99;

    AdsAnalysisMgr() = default;
    void OnSingletonInit() override;

    bool InterIsReady() const { return m_InterIsReady; }
    bool IsInterAvailable() const { return m_InterIsReady; }
    // A chance draw against the grade, once the interval is at most secinter_time.
    bool IsSecInterAvaliable() const;
    // A rewarded video paid.
    void AddRewardShowCount();
    // An interstitial was shown: the gate starts over.
    void AddInterShowCount();
    void SetGameProcess();

    int lastVideoShowTime() const { return m_LastShowVideoTime; }
    void set_lastVideoShowTime(int minutes);
    // Minutes played since the last rewarded video.
    int lastShowVideoPassTime() const { return m_PlayMinTime - m_LastShowVideoTime; }

    int playMinTime() const { return m_PlayMinTime; }
    int rewardShowCount() const { return m_RewardShowCount; }
    int interShowCount() const { return m_InterShowCount; }
    int gameProcess() const { return m_GameProcess; }
    int showInterInterval() const { return m_ShowInter_Interval; }
    int userGradeIndex() const { return m_UserGradeIndex; }
    const std::array<int, userGradeCount>& userGradeValues() const { return m_UserGradeValue; }

private:
    void ReadRemoteValues();
    void CalculateInterval();
    void UpdateUserGrade();
    void StartInterCheckTimer();
    void OnPlayMinuteTick(int tick);
    void OnInterCheckTick(int tick);

    int m_PlayMinTime = 0;
    int m_RewardShowCount = 0;
    int m_InterShowCount = 0;
    int m_GameProcess = 0;
    int m_ShowInter_Interval = defaultInterVal;
    int m_UserGradeIndex = 0;
    int m_LastShowVideoTime = 0;
    float m_TimeWeight = 0;
    float m_RewardWeight = 0;
    float m_InterWeight = 0;
    float m_ProcessWeight = 0;
    std::optional<std::vector<int>> m_ShowInterTime;
    int m_SecInterTime = DEFAULT_SEC_INTER_TIME;
    bool m_InterIsReady = false;
    int m_IntTimerCheck = -1;
    int m_PlayTimer = -1;
    std::array<int, userGradeCount> m_UserGradeValue{};
};

}  // namespace Morvik
