#pragma once
// "Withdraw_Count": the day's withdrawal limit, as {"totalCount": n}; a value
// without the key reads as 1. Taken values set Define::WITHDRAW_COUNT.
#include <optional>
#include <string>

#include "framework/credit/core/remote/CreditRCHandler.h"

namespace Tallowin::Game {

struct WithdrawCountData {
    int totalCount = 1;
};

class WithdrawCountHandler final : public Morvik::CreditRCHandler {
public:
    WithdrawCountHandler() : CreditRCHandler("Withdraw_Count") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "WithdrawCountHandler"; }

    // None until a value was taken.
    const std::optional<WithdrawCountData>& Data() const { return m_Data; }

protected:
    std::optional<std::string> OnAccepted(const Morvik::RemoteConfResponse& answer) override;

private:
    std::optional<WithdrawCountData> m_Data;
};

// Registers the handler with the key/value client on channel "all" (after its own start handlers).
void RegisterWithdrawCountHandler();

}  // namespace Tallowin::Game
