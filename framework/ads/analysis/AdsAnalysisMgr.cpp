/*
 * Turns play history and remote weights into a wait between interstitials and a user grade. The
 * counters are loaded from Preferences at start; each change to one saves it and runs
 * CalculateInterval, which ends in UpdateUserGrade. Two repeating timers drive the rest: one adds
 * a played minute, the other compares its tick with the current interval and opens the gate.
 */
#include "framework/ads/analysis/AdsAnalysisMgr.h"

#include <string>

#include "engine/scene/Preferences.h"
#include "framework/ads/base/AdTime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/remote/TDRemoteConfig.h"

namespace Morvik {

using Define = AdsAnalysisDefine;

void AdsAnalysisMgr::OnSingletonInit() {
    m_PlayMinTime = engine::Preferences::get_int(Define::PLAY_MINTIME, 0);
    m_RewardShowCount = engine::Preferences::get_int(Define::REWARD_SHOW_COUNT, 0);
    m_InterShowCount = engine::Preferences::get_int(Define::INTER_SHOW_COUNT, 0);
    m_GameProcess = engine::Preferences::get_int(Define::GAME_PROCESS, 0);
    m_ShowInter_Interval = engine::Preferences::get_int(Define::INTER_INTERVAL, defaultInterVal);
    m_UserGradeIndex = engine::Preferences::get_int(Define::USER_GRADE, 0);
    m_LastShowVideoTime = engine::Preferences::get_int(Define::LAST_VIDEO_SHOW_TIME, 0);
    m_InterIsReady = false;

    ReadRemoteValues();
    m_UserGradeValue.fill(0);
    // Needs ReadRemoteValues first, which drops an empty list and so makes front() valid. A first
    // value of 60 gives a step of 6 and the thresholds 0, 6, 12 up to 54.
    if (m_ShowInterTime) {
        const int step = m_ShowInterTime->front() / userGradeCount;
        for (int i = 0; i < userGradeCount; ++i) m_UserGradeValue[static_cast<std::size_t>(i)] = i * step;
    }
    CalculateInterval();

    m_PlayTimer = PostAdTimer(Run<int>(this, &AdsAnalysisMgr::OnPlayMinuteTick), 60.0f, -1);
    StartInterCheckTimer();
}

void AdsAnalysisMgr::ReadRemoteValues() {
    m_TimeWeight = TDRemoteConfigTable::QueryFloat(Define::TIME_WEIGHT, 0);
    m_RewardWeight = TDRemoteConfigTable::QueryFloat(Define::REWARD_WEIGHT, 0);
    m_InterWeight = TDRemoteConfigTable::QueryFloat(Define::INTER_WEIGHT, 0);
    m_ProcessWeight = TDRemoteConfigTable::QueryFloat(Define::PROCESS_WEIGHT, 0);
    m_ShowInterTime = TDRemoteConfigTable::QueryIntList(Define::SHOW_INTER_TIME, std::nullopt);
    // A list that is there but empty counts as none.
    if (m_ShowInterTime && m_ShowInterTime->empty()) m_ShowInterTime.reset();
    m_SecInterTime = TDRemoteConfigTable::QueryInt(Define::SEC_INTER_TIME, DEFAULT_SEC_INTER_TIME);
}

void AdsAnalysisMgr::CalculateInterval() {
    // Needs both a base and a step. With a shorter list or none, the interval loaded from
    // Preferences stays in force and only the grade is updated.
    if (m_ShowInterTime && m_ShowInterTime->size() > 1) {
        const double score = static_cast<double>(m_RewardWeight) * m_RewardShowCount +
                             static_cast<double>(m_TimeWeight) * m_PlayMinTime +
                             static_cast<double>(m_InterWeight) * m_InterShowCount +
                             static_cast<double>(m_ProcessWeight) * m_GameProcess;
        const long long base = (*m_ShowInterTime)[0];
        const long long step = (*m_ShowInterTime)[1];
        // The score loses its fraction: with base 60, step 5 and a score of 4.7 the wait is 60 - 5
        // * 4 = 40 seconds. The 64-bit type keeps the product from overflowing before the clamp to
        // the int range.
        long long interval = base - step * static_cast<long long>(score);
        if (interval < 0) interval = 0;
        if (interval > INT32_MAX) interval = INT32_MAX;
        m_ShowInter_Interval = static_cast<int>(interval);
        engine::Preferences::set_int(Define::INTER_INTERVAL, m_ShowInter_Interval);
    }
    UpdateUserGrade();
}

void AdsAnalysisMgr::UpdateUserGrade() {
    for (int i = 0; i < userGradeCount; ++i) {
        // The first threshold not below the interval decides. With thresholds in steps of 6 and an
        // interval of 40 that is 42 at index 7, so the grade is 3. An interval above the last
        // threshold leaves the grade as it was.
        if (m_UserGradeValue[static_cast<std::size_t>(i)] < m_ShowInter_Interval) continue;
        const int grade = userGradeCount - i;
        // Compared with the stored grade, so the event goes out on a change and not on every
        // recalculation.
        if (grade != engine::Preferences::get_int(Define::USER_GRADE, 0)) {
            engine::Preferences::set_int(Define::USER_GRADE, grade);
            if (DataAnalysisMgr* hub = DataAnalysisMgr::S())
                hub->CustomEventWithDate(Define::USER_GRADE, std::string(Define::USER_GRADE) + std::to_string(grade));
        }
        m_UserGradeIndex = grade;
        return;
    }
}

void AdsAnalysisMgr::StartInterCheckTimer() {
    // Drops a timer still running, so that one gate timer exists and its ticks count from the
    // start again.
    CancelAdTimer(m_IntTimerCheck);
    m_IntTimerCheck = PostAdTimer(Run<int>(this, &AdsAnalysisMgr::OnInterCheckTick), 1.0f, -1);
}

void AdsAnalysisMgr::OnInterCheckTick(int tick) {
    m_InterIsReady = false;
    // An interval of 40 stays closed through tick 40 and opens at 41. The field is read on each
    // tick, so a recalculation during the wait takes effect at once.
    if (m_ShowInter_Interval < tick) {
        m_InterIsReady = true;
        CancelAdTimer(m_IntTimerCheck);
    }
}

void AdsAnalysisMgr::OnPlayMinuteTick(int /*tick*/) {
    ++m_PlayMinTime;
    engine::Preferences::set_int(Define::PLAY_MINTIME, m_PlayMinTime);
    CalculateInterval();
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    // The default of -99 lies below even the default interval of -1, so without a remote value
    // there is no second interstitial.
    if (m_SecInterTime < m_ShowInter_Interval) return false;
    return m_UserGradeIndex >= RandomHelper::Range(0, userGradeCount);
}

void AdsAnalysisMgr::AddRewardShowCount() {
    ++m_RewardShowCount;
    engine::Preferences::set_int(Define::REWARD_SHOW_COUNT, m_RewardShowCount);
    // Stores the current minute total, which brings lastShowVideoPassTime back to 0.
    set_lastVideoShowTime(m_PlayMinTime);
    CalculateInterval();
}

void AdsAnalysisMgr::AddInterShowCount() {
    ++m_InterShowCount;
    engine::Preferences::set_int(Define::INTER_SHOW_COUNT, m_InterShowCount);
    CalculateInterval();
    StartInterCheckTimer();
}

void AdsAnalysisMgr::SetGameProcess() {
    ++m_GameProcess;
    engine::Preferences::set_int(Define::GAME_PROCESS, m_GameProcess);
    CalculateInterval();
}

void AdsAnalysisMgr::set_lastVideoShowTime(int minutes) {
    m_LastShowVideoTime = minutes;
    engine::Preferences::set_int(Define::LAST_VIDEO_SHOW_TIME, minutes);
}

}  // namespace Morvik
