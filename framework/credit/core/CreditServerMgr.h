#pragma once
// The one entry to the credit server, for now holding only the single
// mission submission the farm makes. It records each call and answers from a
// script, so the game's callers can be tested before the server client exists.
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class CreditServerMgr : public TSingleton<CreditServerMgr> {
public:
    struct MissionCall {
        std::string missionId;
        int bonus = 0;
        int cost = 0;
        int multiple = 0;
        bool sent = false;  // false: no credit user, nothing went out
    };
    // The answer a submission gets: a code and, with code 0, the new balance.
    struct MissionAnswer {
        int code = 0;
        std::optional<int> currentCoin;
    };

    void OnSingletonInit() override {}

    // Submits missionId with bonus 5, cost 0 and multiple 1 when a credit user
    // exists; a reply with code 0 and data stores the balance. isSingle is not used.
    void MissionSingleSubmit(const std::string& missionId, bool isSingle);
    // The same with bonus, cost and multiple 0; the reply is ignored.
    void MissionSingleSubmit(const std::string& missionId);

    // The credit account's user id; empty: no credit user.
    const std::string& userId() const { return m_UserId; }
    void set_userId(std::string userId) { m_UserId = std::move(userId); }
    // The server-coin balance (hundredths of a yuan) last stored from an answer.
    int serverCoin() const { return m_ServerCoin; }

    // Answers for the next submissions, in order; without one a submission is
    // answered with code 0 and no data.
    void ScriptAnswer(MissionAnswer answer) { m_Script.push_back(answer); }
    const std::vector<MissionCall>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // The floating cash reward's payment: the mission of the current cash
    // step. The steps are not here yet, so the stand-in counts the calls.
    void FlowCashSubmit();
    int flowCashSubmits() const { return m_FlowCashSubmits; }

private:
    MissionAnswer NextAnswer();
    int m_FlowCashSubmits = 0;

    std::string m_UserId;
    int m_ServerCoin = 0;
    std::vector<MissionCall> m_Calls;
    std::vector<MissionAnswer> m_Script;
};

}  // namespace Morvik
