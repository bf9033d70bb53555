#include "servers/credit/ladder/LadderStore.h"

namespace servers {

LadderPacketState LoadLadderPacket(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                                   const std::string& packetId) {
    auto rows = work.Rows(
        "SELECT percent, completions, withdraw_status FROM ladder_packets "
        "WHERE user_id = ? AND ladder_id = ? AND packet_id = ?",
        {userId, ladderId, packetId});
    if (rows.empty()) return {};
    return {IntAt(rows.front(), 0), IntAt(rows.front(), 1), static_cast<int>(IntAt(rows.front(), 2))};
}

void SaveLadderPacket(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                      const std::string& packetId, const LadderPacketState& state) {
    work.Run(
        "INSERT OR REPLACE INTO ladder_packets (user_id, ladder_id, packet_id, percent, completions, "
        "withdraw_status) VALUES (?, ?, ?, ?, ?, ?)",
        {userId, ladderId, packetId, state.percent, state.completions,
         static_cast<std::int64_t>(state.withdraw_status)});
}

std::int64_t CountLadderRecords(CreditStoreWork& work, std::int64_t userId, const std::string& missionId,
                                std::int64_t sinceMs) {
    auto rows = work.Rows("SELECT COUNT(*) FROM ladder_records WHERE user_id = ? AND mission_id = ? AND executed_ms >= ?",
                          {userId, missionId, sinceMs});
    return IntAt(rows.front(), 0);
}

std::int64_t AddLadderRecord(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                             const std::string& packetId, const std::string& missionId, std::int64_t bonus,
                             std::int64_t nowMs) {
    return work.Run(
        "INSERT INTO ladder_records (user_id, ladder_id, packet_id, mission_id, bonus, executed_ms) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {userId, ladderId, packetId, missionId, bonus, nowMs});
}

void AddLadderWithdrawal(CreditStoreWork& work, std::int64_t userId, const std::string& ladderId,
                         const std::string& packetId, std::int64_t amount, std::int64_t degree, std::int64_t nowMs) {
    work.Run(
        "INSERT INTO ladder_withdrawals (user_id, ladder_id, packet_id, amount, user_degree, requested_ms) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {userId, ladderId, packetId, amount, degree, nowMs});
}

}  // namespace servers
