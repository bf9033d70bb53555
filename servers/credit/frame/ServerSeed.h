#pragma once
// What the credit server starts from: its messages for every result code,
// the other texts of its answers, and how it names a new account. Read from
// "credit_server/seed.json" in the assets.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "servers/credit/frame/FamilySeeds.h"

namespace servers {

// One mission the server pays for. Amounts are in hundredths of a yuan.
struct SeedMission {
    std::string id;
    std::string name;
    std::string limit_type;  // "daily", "global" or "interval"
    int limit = 0;           // completions allowed; 0: any number
    std::string bonus_type = "coin";
    std::int64_t bonus = 0;
    std::int64_t bonus_max = 0;
    std::optional<std::int64_t> daily_bonus_limit;
    std::string cost_type = "coin";
    std::int64_t cost = 0;
    bool support_multiply = false;
    bool support_client_control = false;  // the request names bonus and cost
    int max_multiply = 1;
    int interval_minutes = 0;  // the least time between two completions
};

// One withdrawal offer. Amounts are in hundredths of a yuan.
struct SeedWithdrawOffer {
    std::string id;
    std::int64_t amount = 0;
    int limit = 0;  // withdrawals allowed in all; 0: any number
    std::string text;
    std::string description;
    bool isfree = false;
    // Paid from the account's cash (the apprentice network's transforms), not
    // its coins, and kept out of the coin offers the client lists.
    bool fromCash = false;
};

struct ServerSeed {
    std::map<int, std::string> messages;
    std::vector<SeedMission> missions;
    std::map<std::string, std::string> texts;
    std::string guestNamePrefix;
    std::vector<std::string> avatars;
    // The most starting balance a new account may carry in; none: what the
    // registration names. Not read from the file: the server's own setting.
    std::optional<std::int64_t> initialCoinMax;
    // The apprentice network, invitations, ladders, coupons, prizes and rankings.
    FamilySeeds families;
    // The withdrawal family: its offers, coins per yuan, the payment channel
    // and whether a phone number must be given.
    std::vector<SeedWithdrawOffer> withdrawOffers;
    int withdrawExchangeRate = 100;
    std::string withdrawChannel;
    bool withdrawOfferPhone = false;

    // The message of a code; "" for one the seed does not name.
    std::string Message(int code) const;
    std::string Text(const std::string& name) const;
    const SeedMission* Mission(const std::string& id) const;
    const SeedWithdrawOffer* WithdrawOffer(const std::string& id) const;

    // None, with one line in error, when the file cannot be read as a seed.
    static std::optional<ServerSeed> Load(const std::filesystem::path& file, std::string& error);
    // The seed of the source tree's assets.
    static std::filesystem::path DefaultFile();
};

}  // namespace servers
