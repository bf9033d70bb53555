#pragma once
// What the apprentice network keeps: each member's master and stars, the
// stars made by day, and the awards claimed.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "servers/credit/store/CreditStore.h"

namespace servers {

struct TongMember {
    std::int64_t user_id = 0;
    std::int64_t teacher_id = 0;  // 0: none
    std::int64_t star = 0;
    std::int64_t transform_count = 0;
    std::int64_t pending_star = 0;        // for the master
    std::int64_t pending_grand_star = 0;  // for the master's master
    std::int64_t total_star = 0;
    std::int64_t bound_ms = 0;
};

// The member's row, or a new member's.
TongMember LoadTongMember(CreditStoreWork& work, std::int64_t userId);
// Whether the member has a row yet.
bool HasTongMember(CreditStoreWork& work, std::int64_t userId);
void SaveTongMember(CreditStoreWork& work, const TongMember& member);
// The friends of a level (1: bound to the master, 2: bound to those), in binding order.
std::vector<TongMember> TongFriends(CreditStoreWork& work, std::int64_t masterId, int level, int limit, int offset);
int CountTongFriends(CreditStoreWork& work, std::int64_t masterId, int level);
// Friends of the first level bound to WeChat.
int CountVerifiedTongFriends(CreditStoreWork& work, std::int64_t masterId);
// Stars the member made, by day; only the days that start with prefix.
std::map<std::string, int> TongDailyStars(CreditStoreWork& work, std::int64_t userId, const std::string& prefix = "");
// Star-making actions of the member on a day.
int TongActionsOn(CreditStoreWork& work, std::int64_t userId, const std::string& day);
// Adds stars made by one action to the member's day.
void AddTongDailyStars(CreditStoreWork& work, std::int64_t userId, const std::string& day, std::int64_t star);
std::set<std::string> ClaimedTongAwards(CreditStoreWork& work, std::int64_t userId);
void AddTongAward(CreditStoreWork& work, std::int64_t userId, const std::string& awardId, std::int64_t nowMs);

}  // namespace servers
