#pragma once
// The one entry to the credit server, for now holding only the single
// mission submission the farm makes. It records each call and answers from a
// script, so the game's callers can be tested before the server client exists.
#include <cstddef>
#include <deque>
#include <functional>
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

    // ---- The farm's ripe red packet (CreditServerMgr_CashSteps.cpp) ----
    // The cash step the red packets are sized by, until the server-coin
    // steps arrive from the remote configuration; the defaults are the
    // built-in step.
    struct CashStep {
        std::string missionID = "Red_7";
        int minReward = 1;
        int maxReward = 1;  // exclusive; at or below minReward the amount is minReward
        std::string mulOtherHB = "0.5";
    };
    void SetCashStep(CashStep step) { m_CashStep = std::move(step); }
    const CashStep& cashStep() const { return m_CashStep; }
    // Submits the step's mission with its base amount times mulOtherHB
    // (truncated), cost 0, multiple 1; nothing goes out without a credit user.
    void OtherHBSubmit();

    // The credit account's user id; empty: no credit user.
    const std::string& userId() const { return m_UserId; }
    void set_userId(std::string userId) { m_UserId = std::move(userId); }
    // The server-coin balance (hundredths of a yuan) last stored from an answer,
    // kept by the credit account.
    int serverCoin() const;

    // Answers for the next submissions, in order; without one a submission is
    // answered with code 0 and no data.
    void ScriptAnswer(MissionAnswer answer) { m_Script.push_back(answer); }
    const std::vector<MissionCall>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // ---- Mission submission with a reply (the chat's red-packet claim) ----
    struct MissionSubmitData {
        int coin_delta = 0;  // hundredths of a yuan paid by this submit
        int current_coin = 0;
    };
    struct MissionSubmitReply {
        int code = 0;  // 0 paid; -7, -8 the mission's count is used up; others errors
        std::string msg;
        std::optional<MissionSubmitData> data;
    };
    // Null: no reply (HTTP error, request failure or time-out).
    using MissionSubmitCallback = std::function<void(const MissionSubmitReply*)>;

    // Without a user id nothing goes out and the callback never runs.
    // Otherwise the mission goes out with multiple 1 and cost 0; a reply with
    // code 0 and data stores current_coin; then the callback gets the reply.
    void MissionSubmit(const std::string& missionId, int bonus, MissionSubmitCallback callback, bool isHandleEnd);

    // Replies for the next submissions, in order; nullopt is no reply.
    // Without one the setting "credit_stub_mission_reply" answers: "CODE" or
    // "CODE:COIN_DELTA", or "none". The default "0" pays what the mission's
    // payout (the MissionPayoutsSlot) names, nothing when none is filled.
    void ScriptSubmitReply(std::optional<MissionSubmitReply> reply) { m_SubmitScript.push_back(std::move(reply)); }
    // Held submissions wait for ReleaseSubmit(); otherwise they are answered at once.
    void set_holdSubmits(bool hold) { m_HoldSubmits = hold; }
    std::size_t heldSubmits() const { return m_HeldSubmits.size(); }
    // Answers the oldest held submission; false when none waits.
    bool ReleaseSubmit();

    // The floating cash reward's payment: the mission of the current cash
    // step. The steps are not here yet, so the stand-in counts the calls.
    void FlowCashSubmit();
    int flowCashSubmits() const { return m_FlowCashSubmits; }

private:
    struct HeldSubmit {
        MissionSubmitCallback callback;
        std::optional<MissionSubmitReply> reply;
    };
    std::optional<MissionSubmitReply> NextSubmitReply(const std::string& missionId);
    void Answer(HeldSubmit submit);

    std::deque<std::optional<MissionSubmitReply>> m_SubmitScript;
    std::deque<HeldSubmit> m_HeldSubmits;
    bool m_HoldSubmits = false;
    // ---- end of mission submission with a reply ----

    MissionAnswer NextAnswer();
    int m_FlowCashSubmits = 0;

    std::string m_UserId;
    std::vector<MissionCall> m_Calls;
    std::vector<MissionAnswer> m_Script;
    CashStep m_CashStep;
};

}  // namespace Morvik
