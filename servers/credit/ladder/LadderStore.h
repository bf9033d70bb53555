#pragma once
// What the ladder family keeps: each user's progress through a packet, the
// completions that filled it, and the withdrawals of full packets.
#include <cstdint>
#include <string>

#include "servers/credit/store/CreditStore.h"

namespace servers {

enum LadderWithdrawStatus : int { kLadderFilling = 0, kLadderReady = 1, kLadderWithdrawn = 2 };

struct LadderPacketState {
    std::int64_t percent = 0;  // hundredths of a percent point
    std::int64_t completions = 0;
    int withdraw_status = kLadderFilling;
};

// An empty packet for one the user never worked on.
LadderPacketState LoadLadderPacket(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                                   const std::string& packetId);
void SaveLadderPacket(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                      const std::string& packetId, const LadderPacketState& state);
// A user's completions of a ladder mission since a time.
std::int64_t CountLadderRecords(CreditStoreWork& work, std::int64_t userId, const std::string& missionId,
                                std::int64_t sinceMs);
// Stores a completion and answers its id.
std::int64_t AddLadderRecord(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                             const std::string& packetId, const std::string& missionId, std::int64_t bonus,
                             std::int64_t nowMs);
void AddLadderWithdrawal(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                         const std::string& packetId, std::int64_t amount, std::int64_t degree, std::int64_t nowMs);

}  // namespace servers
