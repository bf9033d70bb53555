/*
 * Answers the apprentice network's requests, with limits, prices and awards read from the seed.
 * Every handler but Settings first resolves a user through NamedUser and, when that yields an
 * answer instead of a user, returns it unchanged. Handlers that change stars load a TongMember
 * copy, edit it and save the whole row. Stars start in GenStar, which credits the maker and fills
 * two pools kept on the maker's own row; Collect empties those pools for GetStar, which adds them
 * to the master. Transform then spends the balance for cash, while InviteAward adds to either
 * stars or cash.
 */
#include "servers/credit/tong/TongEndpoints.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/text/Numbers.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/tong/TongStore.h"

namespace servers {
namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditResponseDataCode;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

// Caps the friends listed per level in TongInfo; the total beside them still counts all, and
// Students pages through the rest.
constexpr int kInfoItems = 20;
// Together with the page limit in Students this bounds the row offset: 100000 x 200 is 20,000,000,
// which fits an int.
constexpr int kMaxPageSize = 200;

// The level of a friend of the master: 1, 2, or 0 when it is none of its friends.
int LevelOf(CreditStoreWork& work, std::int64_t masterId, const TongMember& member) {
    // A member without a master is nobody's friend. LoadTongMember gives an unknown id a blank
    // member with teacher_id 0, so such ids end here too.
    if (member.teacher_id == 0) return 0;
    if (member.teacher_id == masterId) return 1;
    // Level 2 takes one more lookup: if 5 is bound to 3 and 3 to 1, then for master 1 member 3 is
    // level 1 and member 5 is level 2.
    return LoadTongMember(work, member.teacher_id).teacher_id == masterId ? 2 : 0;
}

// An id without a user row counts as unverified.
bool IsVerified(CreditStoreWork& work, std::int64_t userId) {
    std::optional<UserRow> user = work.UserById(userId);
    return user && !user->wechat_openid.empty();
}

// A teacher_id of 0 means no master and goes out as empty text, not as "0".
std::string IdText(std::int64_t id) { return id > 0 ? std::to_string(id) : std::string(); }

// A friend as its master sees it: the stars it holds for that master.
P::Get_Tong_Info::StudentItemData FriendItem(CreditStoreWork& work, const TongMember& m, int level) {
    // The star shown is the pool waiting for this master, so it must follow the level:
    // pending_star for a direct friend, pending_grand_star for a friend's friend. GetStar would
    // take the same pool.
    P::Get_Tong_Info::StudentItemData item;
    item.student_uid = std::to_string(m.user_id);
    item.verified = IsVerified(work, m.user_id);
    item.star = ToInt32(level == 1 ? m.pending_star : m.pending_grand_star);
    item.total_star = ToInt32(m.total_star);
    item.daily_star = TongDailyStars(work, m.user_id);
    return item;
}

// Builds the panel from the member's own row, both friend levels and the seed's awards. It writes
// nothing: a user without a member row is shown with zeros and gets no row from it.
CreditAnswer TongInfo(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const UserRow& user = std::get<UserRow>(named);
    CreditStoreWork& work = c.store();
    const TongMember me = LoadTongMember(work, user.id);
    P::Get_Tong_Info::SubData data;
    data.tong.master_uid = std::to_string(user.id);
    data.tong.verified = !user.wechat_openid.empty();
    data.tong.verified_student_count = CountVerifiedTongFriends(work, user.id);
    data.tong.invite_student_count = CountTongFriends(work, user.id, 1);
    // Here level only tells whether the user has a master (1) or not (0); it is not the friend
    // level of LevelOf.
    data.tong.level = me.teacher_id > 0 ? 1 : 0;
    data.tong.star = ToInt32(me.star);
    data.tong.transform_count = ToInt32(me.transform_count);
    data.tong.times_packet_count = ToInt32(me.transform_count);
    const std::set<std::string> claimed = ClaimedTongAwards(work, user.id);
    // Goes through the seed's awards, not the claimed ones, so each offered award gets an entry
    // and a claimed id the seed doesn't list is left out.
    for (const auto& [id, award] : c.seed.families.tong.awards) data.tong.invite_award_info[id] = claimed.count(id) > 0;
    data.tong.teacher_uid = IdText(me.teacher_id);
    for (int level = 1; level <= 2; ++level) {
        P::Get_Tong_Info::StudentData& students = data.students[std::to_string(level)];
        students.total = CountTongFriends(work, user.id, level);
        for (const TongMember& m : TongFriends(work, user.id, level, kInfoItems, 0))
            students.items.push_back(FriendItem(work, m, level));
    }
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer Students(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const std::int64_t level = IntegerOf(c.request, "level");
    const std::int64_t size = IntegerOf(c.request, "page_size");
    const std::int64_t page = IntegerOf(c.request, "cur_page");
    // These bounds are checked on 64-bit values before the casts to int below, so a large number
    // is refused rather than cut short.
    if (level < 1 || level > 2 || size < 1 || size > kMaxPageSize || page > 100000)
        return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM));
    const std::int64_t masterId = std::get<UserRow>(named).id;
    P::Get_Tong_Students::SubData data;
    // The total covers the whole level, not the page. Pages count from 0: size 20 and page 3 skip
    // 60 rows, while page 0 starts at the first friend.
    data.total = CountTongFriends(c.store(), masterId, static_cast<int>(level));
    data.page_size = static_cast<int>(size);
    data.cur_page = static_cast<int>(page);
    for (const TongMember& m :
         TongFriends(c.store(), masterId, static_cast<int>(level), static_cast<int>(size), static_cast<int>(page * size)))
        data.students.push_back(FriendItem(c.store(), m, static_cast<int>(level)));
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer StudentDetail(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const std::int64_t masterId = std::get<UserRow>(named).id;
    // The id comes from the request and may name anyone; the level check below is what keeps a
    // user from reading the details of members outside its two levels.
    const TongMember friendOf = LoadTongMember(c.store(), IntegerOf(c.request, "student_uid"));
    const int level = LevelOf(c.store(), masterId, friendOf);
    if (level == 0) return Refused(c, "tong_not_student");
    P::Get_Tong_Student_Detail::SubData data;
    data.teacher_uid = IdText(friendOf.teacher_id);
    data.student_uid = std::to_string(friendOf.user_id);
    // Counts the friend's own direct friends, who are level 2 for this master when the friend is
    // level 1.
    data.invited_student_count = CountTongFriends(c.store(), friendOf.user_id, 1);
    data.level = level;
    data.verified = IsVerified(c.store(), friendOf.user_id);
    data.star = ToInt32(level == 1 ? friendOf.pending_star : friendOf.pending_grand_star);
    data.total_star = ToInt32(friendOf.total_star);
    data.daily_star = TongDailyStars(c.store(), friendOf.user_id);
    return CreditAnswer::Ok(WriteValue(data));
}

// Makes the stars of one action. The maker's balance and lifetime total grow by the full amount,
// while the shares for the masters above it are put in pools on the maker's own row, so no other
// member's row is written.
CreditAnswer GenStar(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const SeedTong& seed = c.seed.families.tong;
    CreditStoreWork& work = c.store();
    TongMember me = LoadTongMember(work, std::get<UserRow>(named).id);
    const std::string day = DayText(c.nowMs);
    // Every rewarded video asks for a star; past the day's actions it makes
    // none, which is no failure of the video the player watched.
    if (TongActionsOn(work, me.user_id, day) >= seed.daily_actions) {
        P::Gen_Tong_Star::SubData none;
        return CreditAnswer::Ok(WriteValue(none));
    }
    const std::int64_t made = seed.star_per_action;
    // star is the balance that Transform spends, while total_star only grows, so the two drift
    // apart after the first conversion.
    me.star += made;
    me.total_star += made;
    if (me.teacher_id > 0) {
        // The cap cuts only the master's share. With a pool limit of 100, 98 pending and 5 made,
        // the pool stops at 100 and the maker still gets all 5. Until the master collects, a full
        // pool takes no more.
        me.pending_star = std::min<std::int64_t>(me.pending_star + made, seed.max_pool_star);
        // The second pool fills only when the master has a master too, and at its own rate,
        // grand_star_per_action.
        if (LoadTongMember(work, me.teacher_id).teacher_id > 0)
            me.pending_grand_star =
                std::min<std::int64_t>(me.pending_grand_star + seed.grand_star_per_action, seed.max_pool_star);
    }
    SaveTongMember(work, me);
    // This also counts the action that TongActionsOn reads on the next request; without it the
    // daily limit would never be reached. With a limit of 10, the tenth action still pays and the
    // eleventh finds 10 recorded and makes none.
    AddTongDailyStars(work, me.user_id, day, made);
    P::Gen_Tong_Star::SubData data;
    data.star = ToInt32(made);
    return CreditAnswer::Ok(WriteValue(data));
}

// Takes the stars a friend holds for the master; answers how many.
std::int64_t Collect(CreditStoreWork& work, TongMember& friendOf, int level) {
    // A reference, so that setting it to 0 below clears the field in friendOf itself before the
    // row is saved. The other pool belongs to a different master and stays as it is.
    std::int64_t& pool = level == 1 ? friendOf.pending_star : friendOf.pending_grand_star;
    const std::int64_t taken = pool;
    pool = 0;
    // An empty pool changes nothing, so its row isn't rewritten; collecting twice in a row yields
    // 0 the second time.
    if (taken > 0) SaveTongMember(work, friendOf);
    return taken;
}

// Moves pending stars into the master's balance, from one friend when student_uid is given and
// otherwise from both levels. The acting user is named by master_uid here, not by user_id.
CreditAnswer GetStar(EndpointContext& c) {
    auto named = NamedUser(c, "master_uid");
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    CreditStoreWork& work = c.store();
    TongMember master = LoadTongMember(work, std::get<UserRow>(named).id);
    std::int64_t delta = 0;
    if (const std::string* one = c.request.Find("student_uid")) {
        std::int64_t id = 0;
        // The key is optional and parsed here; text that isn't a number and ids below 1 are
        // refused instead of falling back to collecting from everyone.
        if (!engine::parse_number(*one, id) || id <= 0)
            return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM));
        TongMember friendOf = LoadTongMember(work, id);
        const int level = LevelOf(work, master.user_id, friendOf);
        if (level == 0) return Refused(c, "tong_not_student");
        delta = Collect(work, friendOf, level);
    } else {
        for (int level = 1; level <= 2; ++level) {
            // The count serves as the limit, so the single fetch covers the whole level. The
            // friends arrive as a finished vector, and saving their rows inside the loop doesn't
            // disturb the iteration.
            const int total = CountTongFriends(work, master.user_id, level);
            for (TongMember& friendOf : TongFriends(work, master.user_id, level, total, 0))
                delta += Collect(work, friendOf, level);
        }
    }
    // The master's copy was loaded before the friends' rows were saved and is still current,
    // because BindInviter refuses bindings that would make a master its own friend on either
    // level.
    master.star += delta;
    SaveTongMember(work, master);
    P::Get_Tong_Star::SubData data;
    data.star = ToInt32(master.star);
    data.star_delta = ToInt32(delta);
    return CreditAnswer::Ok(WriteValue(data));
}

// Pays the award for a number of verified friends once. The count is both the award's id and the
// threshold, so a request for 5 needs an award "5" in the seed and at least 5 verified direct
// friends.
CreditAnswer InviteAward(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    CreditStoreWork& work = c.store();
    const std::int64_t count = IntegerOf(c.request, "count");
    const std::string id = std::to_string(count);
    const auto& awards = c.seed.families.tong.awards;
    auto award = awards.find(id);
    if (award == awards.end()) return Refused(c, "tong_no_award");
    // Tested before the friends are counted, so a repeated claim is told it was claimed even if
    // the number of verified friends has since dropped.
    if (ClaimedTongAwards(work, user.id).count(id) > 0)
        return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_MISSION_GLOBAL_COUNT));
    if (CountVerifiedTongFriends(work, user.id) < count) return Refused(c, "tong_not_enough_friends");
    TongMember me = LoadTongMember(work, user.id);
    P::Get_Tong_Invite_Award::SubData data;
    data.award_type = award->second.award_type;
    // The type decides the unit of value: 250 adds 250 stars under type 0, but 2.50 yuan to the
    // user's cash otherwise. Only the row that changed is saved, though the answer reports both
    // balances.
    if (award->second.award_type == 0) {
        me.star += award->second.value;
        SaveTongMember(work, me);
        data.value_delta = static_cast<double>(award->second.value);
    } else {
        user.cash += award->second.value;
        work.UpdateUser(user);
        data.value_delta = Yuan(award->second.value);
    }
    // Records the claim that the test above looks for; without it the same award could be paid
    // again.
    AddTongAward(work, user.id, id, c.nowMs);
    data.star = ToInt32(me.star);
    data.cash = Yuan(user.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

// Gives, for each friend of both levels, the stars made by day in one month. A friend who made
// none still gets an entry, with an empty map.
CreditAnswer StarDayRecord(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const std::int64_t year = IntegerOf(c.request, "year");
    const std::int64_t month = IntegerOf(c.request, "month");
    // The range also keeps the prefix below at eight characters, such as "2024-03-", which fits
    // the buffer with its terminator.
    if (year < 1970 || year > 9999 || month < 1 || month > 12)
        return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM));
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04d-%02d-", static_cast<int>(year), static_cast<int>(month));
    const std::int64_t masterId = std::get<UserRow>(named).id;
    P::Get_Tong_Star_Day_Record::SubData data;
    for (int level = 1; level <= 2; ++level) {
        const int total = CountTongFriends(c.store(), masterId, level);
        for (const TongMember& m : TongFriends(c.store(), masterId, level, total, 0))
            data[std::to_string(m.user_id)] = TongDailyStars(c.store(), m.user_id, prefix);
    }
    return CreditAnswer::Ok(WriteValue(data));
}

// Needs no user, as the answer depends on the seed alone.
CreditAnswer Settings(EndpointContext& c) {
    const SeedTong& seed = c.seed.families.tong;
    P::Get_Tong_Settings::SubData data;
    data.hierarchy = seed.hierarchy;
    // The single figure is the price of the first conversion; the list that follows carries the
    // price of every step.
    data.transform_star = seed.steps.empty() ? 0 : seed.steps.front().transform_star;
    for (const SeedTongStep& step : seed.steps) data.transform_star_steps.push_back({step.step, step.transform_star});
    data.max_pool_star = seed.max_pool_star;
    data.grades = seed.grades;
    for (const auto& [id, award] : seed.awards)
        data.invite_awards[id] = {award.award_type,
                                  award.award_type == 1 ? Yuan(award.value) : static_cast<double>(award.value)};
    return CreditAnswer::Ok(WriteValue(data));
}

// Binds the user to a master, once: nothing here clears or replaces an existing teacher_id. Both
// ids must resolve to users before any member row is read.
CreditAnswer BindInviter(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    auto inviter = NamedUser(c, "inviter_uid");
    if (auto* answer = std::get_if<CreditAnswer>(&inviter)) return *answer;
    CreditStoreWork& work = c.store();
    TongMember me = LoadTongMember(work, std::get<UserRow>(named).id);
    const TongMember master = LoadTongMember(work, std::get<UserRow>(inviter).id);
    // Compared first, since a user is neither bound to itself nor caught by the ring check below.
    // That check looks two links up: 5 can't bind to 7 if 7's master is 5, or if the master of 7's
    // master is 5.
    if (master.user_id == me.user_id) return Refused(c, "tong_self");
    if (me.teacher_id > 0) return Refused(c, "tong_already_bound");
    // A master may not be one of the user's own friends: the network has no rings.
    if (master.teacher_id == me.user_id || LoadTongMember(work, master.teacher_id).teacher_id == me.user_id)
        return Refused(c, "tong_cycle");
    me.teacher_id = master.user_id;
    // The binding time sets the friend's place in the master's lists.
    me.bound_ms = c.nowMs;
    SaveTongMember(work, me);
    // LoadTongMember doesn't store the blank member it makes, so a master new to the network gets
    // its row here. A master that has one is left untouched.
    if (!HasTongMember(work, master.user_id)) SaveTongMember(work, master);
    return CreditAnswer::Ok();
}

// Trades stars for cash one step at a time. transform_count is both the number of conversions done
// and the index of the next step: with three steps, counts 0 to 2 pay and count 3 is refused.
CreditAnswer Transform(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    const std::vector<SeedTongStep>& steps = c.seed.families.tong.steps;
    if (steps.empty()) return Refused(c, "tong_not_enough_star");
    TongMember me = LoadTongMember(c.store(), user.id);
    // The panel shows no reward past the last step, so none is paid.
    if (me.transform_count < 0 || static_cast<std::size_t>(me.transform_count) >= steps.size())
        return Refused(c, "tong_all_transformed");
    const SeedTongStep& step = steps[static_cast<std::size_t>(me.transform_count)];
    // A balance equal to the price is enough. With 120 stars and a step of 100 stars for 50, the
    // user keeps 20 stars and gains 0.50 yuan.
    if (me.star < step.transform_star) return Refused(c, "tong_not_enough_star");
    me.star -= step.transform_star;
    me.transform_count += 1;
    user.cash += step.cash;
    // Stars and cash live in different tables, so both rows must be written; leaving out the first
    // would let the same stars be converted again.
    SaveTongMember(c.store(), me);
    c.store().UpdateUser(user);
    P::Tong_Star_Transform::SubData data;
    data.packets = {Yuan(step.cash)};
    data.star = ToInt32(me.star);
    data.transform_count = ToInt32(me.transform_count);
    data.cash_delta = Yuan(step.cash);
    data.cash = Yuan(user.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

}  // namespace

// Entries whose handlers only read the store end in true, false; those that write leave these
// fields at their defaults.
void RegisterTongEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    table.Add({CreditHttpApiPath::GET_TONG_INFO, {user}, TongInfo, true, false});
    table.Add(
        {CreditHttpApiPath::GET_TONG_STUDENTS,
         {user, {"level", KeyRule::Integer, 2}, {"page_size", KeyRule::Integer, 6}, {"cur_page", KeyRule::Integer, 9}},
         Students,
         true,
         false});
    table.Add({CreditHttpApiPath::GET_TONG_STUDENT_DETAIL,
               {user, {"student_uid", KeyRule::Id, 20}},
               StudentDetail,
               true,
               false});
    table.Add({CreditHttpApiPath::GEN_TONG_STAR, {user, {"action", KeyRule::Integer, 9}}, GenStar});
    // The two flags are spelled out to reach the last field, which names master_uid, the same key
    // GetStar passes to NamedUser. student_uid isn't listed, as GetStar looks it up itself and
    // takes its absence to mean all friends.
    table.Add({CreditHttpApiPath::GET_TONG_STAR, {{"master_uid", KeyRule::Id, 20}}, GetStar, true, true, "master_uid"});
    table.Add({CreditHttpApiPath::GET_TONG_INVITE_REWARD, {user, {"count", KeyRule::Integer, 9}}, InviteAward});
    table.Add({CreditHttpApiPath::GET_TONG_STAR_DAY_RECORD,
               {user, {"year", KeyRule::Integer, 4}, {"month", KeyRule::Integer, 2}},
               StarDayRecord,
               true,
               false});
    table.Add({CreditHttpApiPath::GET_TONG_SETTINGS, {}, Settings, true, false});
    table.Add({CreditHttpApiPath::BIND_TONG_INVITER, {user, {"inviter_uid", KeyRule::Id, 20}}, BindInviter});
    table.Add({CreditHttpApiPath::TONG_STAR_TRANSFORM, {user}, Transform});
}

}  // namespace servers
