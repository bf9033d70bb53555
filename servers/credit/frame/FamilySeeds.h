#pragma once
// What the apprentice network, invitations, ladders, coupons, prizes and
// rankings start from, read from their sections of the server's seed.
// Amounts are in hundredths of a yuan (coins: the server-coin balance).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace servers {

struct SeedTongStep {
    int step = 0;
    int transform_star = 0;
    std::int64_t cash = 0;
};
struct SeedTongAward {
    int award_type = 0;      // 0 stars, 1 cash
    std::int64_t value = 0;  // stars, or hundredths of a yuan
};
struct SeedTong {
    int hierarchy = 2;
    int star_per_action = 0;        // to the user and, pending, to its master
    int grand_star_per_action = 0;  // pending, to the master's master
    int max_pool_star = 0;          // most stars a friend holds for collection
    int daily_actions = 0;          // actions that make stars per day
    std::vector<int> grades;
    std::vector<SeedTongStep> steps;              // by step; none past the last
    std::map<std::string, SeedTongAward> awards;  // by verified friend count, as text
};

struct SeedInvitation {
    std::string award_type = "coin";
    std::int64_t award = 0;  // coins paid to the invitee
};

struct SeedLadderMission {
    std::string id;
    std::string name;
    std::string limit_type = "daily";
    int limit = 0;  // completions a day; 0: any number
};
struct SeedLadderPacket {
    int seq = 0;
    std::string id;
    std::string name;
    std::string withdraw_type;
    int precondition = 0;
    int target_degree = 0;  // the user's level a withdrawal needs
    int target_sum = 1;     // completions that fill it
    std::int64_t amount = 0;
};
struct SeedLadder {
    std::string id;
    std::vector<SeedLadderPacket> packets;  // by seq
    const SeedLadderPacket* Packet(const std::string& id) const;
};

struct SeedCouponTicket {
    std::string id;
    std::string name;
    std::int64_t value = 0;
    int valid_days = 0;  // 0: permanent
    int invite_user_limit = 0;
    int max_get_limit = 1;
    int stock = 0;
    std::string detail;
};
struct SeedCouponPeriod {
    std::string period_id;
    std::string start_at;  // "YYYY-MM-DD HH:MM:SS", the server's day
    std::string end_at;
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    int coin_threshold = 0;
    int daily_limit = 0;  // tickets a user takes a day
    std::string detail;
    std::vector<SeedCouponTicket> tickets;  // order_no is the position, from 1
    const SeedCouponTicket* Ticket(const std::string& id) const;
};
struct SeedCoupon {
    std::string id;
    std::string pays = "cash";  // what a withdrawn ticket pays: "cash" or "coin"
    std::vector<SeedCouponPeriod> periods;
    const SeedCouponPeriod* Period(const std::string& id) const;
};

struct SeedPrize {
    std::string id;
    std::string name;
    int max_collect_number = 0;
    int max_claim_number = 0;
};

struct SeedRanking {
    std::string id;
    std::string name;
    int size = 50;  // places listed
};

struct FamilySeeds {
    SeedTong tong;
    SeedInvitation invitation;
    std::vector<SeedLadderMission> ladderMissions;
    std::vector<SeedLadder> ladders;
    std::vector<SeedCoupon> coupons;
    std::vector<SeedPrize> prizes;
    std::vector<SeedRanking> rankings;

    const SeedLadderMission* LadderMission(const std::string& id) const;
    const SeedLadder* Ladder(const std::string& id) const;
    const SeedCoupon* Coupon(const std::string& id) const;
    const SeedPrize* Prize(const std::string& id) const;
    const SeedRanking* Ranking(const std::string& id) const;
};

// False, with why, when a section is there but not usable.
bool ReadFamilySeeds(const nlohmann::json& seed, FamilySeeds& out, std::string& why);

}  // namespace servers
