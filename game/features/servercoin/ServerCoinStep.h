#pragma once
// The size of every cash red packet the game's features pay: the player's
// server-coin balance picks a step, the step a random base amount, the paying
// source scales it by its own multiplier, and the amount goes to the credit
// server as a mission under the step's mission id. What the player sees comes
// from the credit answer; nothing is granted here.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"
#include "game/core/ports/ServerCoinSubmits.h"

namespace Tallowin::Game {

// One step; also the JSON object of the remote value "server_coin_step".
// Amounts are hundredths of a yuan; multipliers are decimal texts.
struct ServerCoinItem {
    int step = 7;
    int stepMinValue = 0;
    int stepMaxValue = 1000000;  // the step applies while the balance is below this
    int minReward = 1;
    int maxReward = 1;  // exclusive; at or below minReward the base is minReward
    std::string mulLevelUpHB = "1";
    std::string PRStartHB = "0";
    std::string mulStarHB = "0.4";
    std::string mulOnlineHB = "0.5";
    std::string mulTaskHB = "0.5";
    std::string mulWheelHB = "0.4";
    std::string mulSignHB = "1";
    std::string mulOtherHB = "0.5";
    std::string missionID = "Red_7";

    int GetRewardValue() const;
};

struct ServerCoinStepData {
    std::vector<ServerCoinItem> items{ServerCoinItem{}};

    // The record of a remote value; false (and `out` untouched) when the text
    // is not a JSON object. A key left out keeps its default; no "items"
    // keeps the one default item.
    static bool FromJson(const std::string& text, ServerCoinStepData& out);
    std::string ToJson() const;
};

class ServerCoinStepMgr : public Morvik::TSingleton<ServerCoinStepMgr> {
public:
    void OnSingletonInit() override {}

    void TaskSubmit();
    void OnlineCashSubmit(int multiple);
    void LevelUpSubmit();
    void SignSubmit(int multiple);
    void WheelSubmit();
    void FlowCashSubmit();
    void OtherHBSubmit();
    void BattleSuccessSubmit();
    void PartTiimeActivitySubmit();
    void TreasureSubmit();

    // The record in use: at the first use that finds the remote client's step
    // handler, the record it holds then, never read again; null while there
    // is no handler (tried again at the next use).
    const ServerCoinStepData* GetData();
    // The step of the current balance; the default item when no record is bound
    // or no step is below its bound.
    ServerCoinItem GetCoinStepItem();
    void MissionSubmit(const std::string& missionID, int rewardValue);

    // Binds the record unless one is bound already: a later record does not
    // reach the amounts of this run.
    void BindData(const ServerCoinStepData& data);

private:
    void Submit(const char* source, std::string ServerCoinItem::*multiplier, int multiple);

    bool m_Bound = false;
    ServerCoinStepData serverCoinStepData;
};

// The farm's entry to the steps.
std::shared_ptr<IServerCoinSubmits> MakeServerCoinSubmits();

}  // namespace Tallowin::Game
