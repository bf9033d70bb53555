#pragma once
// What a mission pays when the credit server's local stand-in answers its
// claim, in hundredths of a yuan. The game fills the slot from its own
// tables, so the amount a panel promises before a claim is the amount paid.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IMissionPayouts {
public:
    virtual ~IMissionPayouts() = default;
    // Empty for a mission it does not know.
    virtual std::optional<int> Payout(const std::string& missionId) const = 0;
};

using MissionPayoutsSlot = ServiceSlot<IMissionPayouts>;

}  // namespace Morvik
