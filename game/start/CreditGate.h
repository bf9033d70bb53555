#pragma once
// The credit layer as the start-up uses it: the stored account, the login
// panel and the login itself. The composition root fills the slot with the
// credit manager; until that layer is linked a local stand-in answers.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class ICreditGate {
public:
    virtual ~ICreditGate() = default;
    // CreditMgr::S()->RegisterPanels(); its tables join the table module's list once the layer lands.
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

// Stands in for the credit layer: no login panel; the player plays as a
// guest, chosen on the next frame, and that choice is stored in the
// preferences, so the next start takes the stored-account road. The guest
// logs in through the credit facade on every start (registered on the
// credit server the first time).
class LocalCreditGate final : public ICreditGate {
public:
    static constexpr const char* USER_ID_KEY = "local_credit_user_id";
    static constexpr const char* NICKNAME_KEY = "local_credit_nickname";

    void RegisterPanels() override {}
    void InitInfo() override {}
    bool HasStoredUserId() override;
    void Init(const std::optional<std::string>& wechatCode) override;
    void OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) override;
    void CloseLoginPanel() override {}
};

}  // namespace Tallowin::Game
