#pragma once
// The day's cash at its end: what the main panel shows, the credit server's
// balance of the player's account, and the ledger of the server's records
// (what its missions paid less what was withdrawn). Asked through the
// game's own protocol client, so the check holds against whichever credit
// server the settings name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/tour/Ledger.h"

namespace Tallowin::Tour {

class Tour;

struct CreditTally {
    std::string userId;
    std::string shown;                    // the main panel's text
    std::optional<std::int64_t> balance;  // the server's, in hundredths of a yuan
};

// The failures of a tally, each naming the difference ("" when it holds).
std::string CreditTallyProblem(const CreditTally& tally);

// What the main panel shows and the server's balance, once the credit
// requests under way are answered; none (the step failed) when they are not.
std::optional<CreditTally> ReadCreditTally(Tour& t);

// The account's payments, withdrawals and mission limits as the server
// gives them; none (the step failed) when it does not answer.
std::optional<Ledger> ReadLedger(Tour& t, const std::string& userId);

// Reads the tally and the ledger (waiting for the server's answers), hands
// them to record when given, and fails the step with every difference.
bool CheckCreditBalance(Tour& t, const std::function<void(const Ledger&, const DayEnd&)>& record = {});

// The server's day now, "2026-01-02".
std::string TodayOnServer(Tour& t);
// Whether a toast announces a success ("领取成功", a withdrawal taken for review).
bool IsSuccessToast(std::string_view text);

}  // namespace Tallowin::Tour
