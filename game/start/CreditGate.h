#pragma once
// The credit layer as the start-up uses it: the stored account, the login
// panel and the login itself. The composition root fills the slot with the
// credit manager's gate.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/Run.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/ports/CreditLoginPorts.h"
#include "framework/credit/ports/CreditRewardManagers.h"
#include "framework/credit/ports/CreditSharePort.h"
#include "framework/credit/rewards/ports/CreditJackpotPlayerPort.h"
#include "game/features/share/ShareMgr.h"

namespace Tallowin::Game {

class ICreditGate {
public:
    virtual ~ICreditGate() = default;
    // CreditMgr::S()->RegisterPanels().
    virtual void RegisterPanels() = 0;
    // CreditMgr::S()->InitInfo().
    virtual void InitInfo() = 0;
    // CreditLocalData.userId is neither null nor empty.
    virtual bool HasStoredUserId() = 0;
    // CreditMgr::S()->Init(code): none is the guest choice or the stored account.
    virtual void Init(const std::optional<std::string>& wechatCode) = 0;
    // Opens CreditUI.CreditLoginPanel on the top layer; onLogin hears CreditLoginPanel.OnLoginCallBack.
    virtual void OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) = 0;
    // Closes every open CreditUI.CreditLoginPanel.
    virtual void CloseLoginPanel() = 0;
};

using CreditGateSlot = Morvik::ServiceSlot<ICreditGate>;

// The credit manager behind the gate, and the listener of the login panel
// (the composition root fills both slots with it). The panel's answer
// reaches onLogin once; the panel closes when gameplay starts.
class CreditMgrGate final : public ICreditGate, public Morvik::ICreditLoginListener {
public:
    CreditMgrGate();
    void RegisterPanels() override;
    void InitInfo() override;
    bool HasStoredUserId() override;
    void Init(const std::optional<std::string>& wechatCode) override;
    void OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) override;
    void CloseLoginPanel() override;
    // One answer starts the game; a second tap before the panel closes is dropped.
    void OnLoginCallBack(const std::optional<std::string>& code) override;

private:
    std::function<void(const std::optional<std::string>&)> m_OnLogin;
};

// The player record and the game's settings as the credit layer reads them.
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

// The game's invitation shares (the invitation panel, the share manager) through the credit root.
class CreditInviteShare final : public IInviteShareCredit {
public:
    std::string InviteCode() override;
    std::string ShareLink() override;
    void SetShareSlogan(const std::string& title, const std::string& desc, const std::string& url) override;
    void DoShare() override;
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
