#pragma once
// The day's cash, three ways at its end: what the main panel shows, the
// credit server's balance of the player's account, and the sum of what the
// server's records of that account's missions paid. Asked through the
// game's own protocol client, so the check holds against whichever credit
// server the settings name.
#include <cstdint>
#include <optional>
#include <string>

namespace Tallowin::Tour {

class Tour;

struct CreditTally {
    std::string userId;
    std::string shown;                    // the main panel's text
    std::optional<std::int64_t> balance;  // the server's, in hundredths of a yuan
    std::optional<std::int64_t> paid;     // the missions' records, summed
};

// The failures of a tally, each naming the difference ("" when it holds).
std::string CreditTallyProblem(const CreditTally& tally);

// Reads the tally (waiting for the server's answers) and fails the step
// with the differences.
bool CheckCreditBalance(Tour& t);

}  // namespace Tallowin::Tour
