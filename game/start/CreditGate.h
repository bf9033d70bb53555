#pragma once
// The game's answers to the credit layer's ports: the player record and
// settings it reads, and the reward managers its root starts.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/Run.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/ports/CreditRewardManagers.h"
#include "framework/credit/ports/CreditSharePort.h"
#include "framework/credit/rewards/ports/CreditJackpotPlayerPort.h"

namespace Tallowin::Game {

// The reward managers the credit root starts, each through its slot.
class CreditTaskStart final : public Morvik::ICreditTaskMgr {
public:
    void Init() override;
    void OnClaimAnswered(const std::string& missionId, std::optional<int> code) override;
};
class CreditWheelStart final : public Morvik::ICreditWheelMgr {
public:
    void Init() override;
};
class CreditLadderStart final : public Morvik::ICreditLadderMgr {
public:
    void Init() override;
};
class CreditTongStart final : public Morvik::ICreditTongMgr {
public:
    void Init() override;
};

// The hub's share button: the game's invitation slogan with the player's
// code and link, shared through the credit root (never an empty share).
class HubInviteShare final : public Morvik::ICreditShare {
public:
    void DoShare() override;
};

// The player's level for the jackpot's level tasks.
class JackpotPlayerLevel final : public Morvik::ICreditJackpotPlayer {
public:
    std::optional<int> CurrentLevel() const override;
};

// The player record and the game's settings as the credit layer reads them.
class GameCreditPlayer final : public Morvik::ICreditPlayer {
public:
    int WithdrawCount() override;
    void AddWithdrawCount() override;
    int WithdrawLimit() override;
    std::string ProductName() override;
    void SetPanelPopShowing(bool showing) override;
    void SetOneLevelFriend(int count) override;
};

}  // namespace Tallowin::Game
