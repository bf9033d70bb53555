#pragma once
// The order missions' payouts from the order table: "order{N}" pays level
// N's shown reward, the one its chat and its details promise.
#include "framework/credit/core/ports/MissionPayouts.h"

namespace Tallowin::Game {

class OrderMissionPayouts final : public Morvik::IMissionPayouts {
public:
    std::optional<int> Payout(const std::string& missionId) const override;
};

}  // namespace Tallowin::Game
