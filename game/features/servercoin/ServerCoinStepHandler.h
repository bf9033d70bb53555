#pragma once
// The remote value "server_coin_step": the steps of the server-coin red
// packets, fetched once at the credit start on channel "all". The record
// stays the default until an answer with a value arrives.
#include <optional>
#include <string>

#include "framework/credit/core/remote/CreditRCHandler.h"
#include "game/features/servercoin/ServerCoinStep.h"

namespace Tallowin::Game {

class ServerCoinStepHandler final : public Morvik::CreditRCHandler {
public:
    ServerCoinStepHandler() : CreditRCHandler("server_coin_step") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "ServerCoinStepHandler"; }

    const ServerCoinStepData& Data() const { return m_Data; }

    // The handler the remote client holds now, or null.
    static std::shared_ptr<ServerCoinStepHandler> Current();

protected:
    std::optional<std::string> OnAccepted(const Morvik::RemoteConfResponse& answer) override;

private:
    ServerCoinStepData m_Data;
};

}  // namespace Tallowin::Game
