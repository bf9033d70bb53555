#pragma once
// The daily task table ("TaskDaily") and the achievement table
// ("TaskAchievement"). Only the daily ids of ETaskDailyType have a meaning in
// code; the rest is content.
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/tables/TDTable.h"

namespace Tallowin::Game {

class TDTaskDaily : public Morvik::TableRow<TDTaskDaily> {
public:
    static constexpr std::string_view NAME = "TDTaskDaily";
    int id() const { return m_Id; }
    // Description pieces separated by "|".
    const std::string& des() const { return m_Des; }
    bool showProgress() const { return m_ShowProgress; }
    // Seconds of cool-down each claim starts.
    int addCDTime() const { return m_AddCDTime; }
    int times() const { return m_Times; }
    // Diamonds of one claim.
    int reward() const { return m_Reward; }
    std::vector<std::string> GetDesc() const;

    static const Morvik::TableColumns<TDTaskDaily>& Columns() {
        static const Morvik::TableColumns<TDTaskDaily> columns{
            {"Id", &TDTaskDaily::m_Id},
            {"Des", &TDTaskDaily::m_Des},
            {"ShowProgress", &TDTaskDaily::m_ShowProgress},
            {"AddCDTime", &TDTaskDaily::m_AddCDTime},
            {"Times", &TDTaskDaily::m_Times},
            {"Reward", &TDTaskDaily::m_Reward},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Des;
    bool m_ShowProgress = false;
    int m_AddCDTime = 0;
    int m_Times = 0;
    int m_Reward = 0;
};

class TDTaskDailyTable : public Morvik::TDTable<TDTaskDailyTable, TDTaskDaily, &TDTaskDaily::id> {
public:
    static constexpr std::string_view FILE_NAME = "TaskDaily";
};

class TDTaskAchievement : public Morvik::TableRow<TDTaskAchievement> {
public:
    static constexpr std::string_view NAME = "TDTaskAchievement";
    int id() const { return m_Id; }
    // The title; "{0}" takes the current stage goal.
    const std::string& des() const { return m_Des; }
    // Stage goals separated by "|", ascending.
    const std::string& num() const { return m_Num; }
    const std::string& rewardType() const { return m_RewardType; }
    int rewardNum() const { return m_RewardNum; }
    // Sprite in "TaskIconAltas".
    const std::string& img() const { return m_Img; }
    // The stage goals (a piece that is no number reads 0).
    std::vector<int> GetTargets() const;

    static const Morvik::TableColumns<TDTaskAchievement>& Columns() {
        static const Morvik::TableColumns<TDTaskAchievement> columns{
            {"Id", &TDTaskAchievement::m_Id},
            {"Des", &TDTaskAchievement::m_Des},
            {"Num", &TDTaskAchievement::m_Num},
            {"RewardType", &TDTaskAchievement::m_RewardType},
            {"RewardNum", &TDTaskAchievement::m_RewardNum},
            {"Img", &TDTaskAchievement::m_Img},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Des;
    std::string m_Num;
    std::string m_RewardType;
    int m_RewardNum = 0;
    std::string m_Img;
};

class TDTaskAchievementTable
    : public Morvik::TDTable<TDTaskAchievementTable, TDTaskAchievement, &TDTaskAchievement::id> {
public:
    static constexpr std::string_view FILE_NAME = "TaskAchievement";
};

// Registers both parse entries with the game's table module.
bool RegisterTaskTables();

}  // namespace Tallowin::Game
