/*
 * Turns registration, binding, deletion and lookup requests into reads and changes of the account
 * rows in the store. WeChat registration looks for an account by open id, then by device id, and
 * creates one when neither finds any; binding decides first in CheckBind and writes afterwards. A
 * device holds one account at a time, so a WeChat login that brings its account to another device
 * goes through MoveHere, which frees the device before taking it. Handlers change a copy of the
 * UserRow, and nothing lasts until it is passed to UpdateUser. Registration, binding and the
 * account query answer through AccountAnswer, which puts -611 on deleted accounts.
 */
#include "servers/credit/account/AccountEndpoints.h"

#include <variant>

#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"

namespace servers {
namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditResponseDataCode;
using Morvik::ToInt;
using Morvik::credit_json::WriteValue;
using P = Morvik::CreditHttpPortData;

constexpr const char* kWechat = "wechat";
// Counts accepted ids, not cells: IdsOf stops reading once it has this many and drops the rest of
// the list without an error.
constexpr std::size_t kMaxIdsAsked = 100;
constexpr std::size_t kMaxDataKeyBytes = 128;
constexpr std::size_t kMaxDataValueBytes = 64 * 1024;

// Shared by the three registration endpoints. The last number bounds the length of the value: nine
// digits of initial_coin reach at most 999999999, which fits the int that UserData puts the
// balance in.
const std::vector<KeySpec> kRegistrationKeys = {
    {"installed_ts", KeyRule::Integer, 18},
    {"initial_coin", KeyRule::Integer, 9},
    {"is_risky", KeyRule::Flag, 1},
};

// Takes the base list by value, so the shared registration keys stay as they are while the
// endpoint gets a longer copy.
std::vector<KeySpec> With(std::vector<KeySpec> keys, std::initializer_list<KeySpec> more) {
    keys.insert(keys.end(), more);
    return keys;
}

std::string DeviceOf(const EndpointContext& c) { return c.request.Get(P::Common_Params::device_id); }

// The open id the login service would give for this code.
std::string OpenIdFor(const std::string& appId, const std::string& code) {
    // The line break between the parts keeps pairs apart that would otherwise join to the same
    // text, such as "ab" with "c" and "a" with "bc". The same application id and code give the
    // same open id again, which is how a repeated login finds its account.
    std::string openId = "o";
    openId.append(Morvik::EncryptUtil::Md532(appId + "\n" + code), 0, 27);
    return openId;
}

// is_new is not kept in the row; the caller says whether this request created the account.
P::UserData UserData(const UserRow& u, bool isNew) {
    P::UserData d;
    d.id = std::to_string(u.id);
    d.name = u.name;
    d.avatar = u.avatar;
    d.device_id = u.device_id;
    d.wechat_openid = u.wechat_openid;
    d.wechat_appid = u.wechat_appid;
    d.wechat_bound_at = u.wechat_bound_at;
    d.coin = static_cast<int>(u.coin);
    d.cash = Yuan(u.cash);
    d.has_withdrawn = u.has_withdrawn;
    d.installed_at = u.installed_at;
    d.inviter_id = u.inviter_id;
    d.invitation_code = u.invitation_code;
    d.is_new = isNew;
    d.is_enabled = u.enabled;
    return d;
}

// The account's answer: its record, or -611 with it when it was deleted.
CreditAnswer AccountAnswer(const UserRow& user, bool isNew = false) {
    CreditAnswer answer = CreditAnswer::Ok(WriteValue(UserData(user, isNew)));
    if (!user.enabled) answer.code = ToInt(CreditResponseDataCode::CODE_DEVICE_ID_IS_CANCELED);
    return answer;
}

CreditAnswer Error(CreditResponseDataCode code) { return CreditAnswer::Error(ToInt(code)); }

// What a new account carries in: never above the server's bound.
std::int64_t StartingBalance(const EndpointContext& c) {
    // With a bound of 300, a request naming 500 gets 300; without a bound the named amount stands.
    // The log line gives the bound and leaves out the amount asked for, since no value from a
    // query may be logged.
    const std::int64_t named = IntegerOf(c.request, "initial_coin");
    const std::optional<std::int64_t>& most = c.seed.initialCoinMax;
    if (!most || named <= *most) return named;
    Morvik::Log::w("credit server: a new account's starting balance is above the bound; it starts with {0}", *most);
    return *most;
}

// Creates the row first, because the guest name and the avatar are derived from the id the store
// assigns. Name, avatar, coins and install time are then set on the row in memory only, so the
// caller has to pass it to UpdateUser.
UserRow NewUser(EndpointContext& c) {
    UserRow user;
    user.device_id = DeviceOf(c);
    user.created_ms = c.nowMs;
    user = c.store().CreateUser(std::move(user));
    const std::string digits = std::to_string(user.id);
    // The last four digits of the id, or all of them when there are fewer: 1234567 gives 4567, 42
    // gives 42.
    user.name = c.seed.guestNamePrefix + digits.substr(digits.size() > 4 ? digits.size() - 4 : 0);
    // The remainder keeps the index inside the list: with 5 avatars, id 7 takes index 2. An empty
    // list has to be skipped, since a remainder by zero is undefined.
    if (!c.seed.avatars.empty())
        user.avatar = c.seed.avatars[static_cast<std::size_t>(user.id) % c.seed.avatars.size()];
    user.coin = StartingBalance(c);
    user.installed_at = c.request.Get("installed_ts");
    return user;
}

// Sets the three WeChat fields together on the row in memory; the caller still has to store it.
void Bind(UserRow& user, const std::string& appId, const std::string& openId, std::int64_t nowMs) {
    user.wechat_openid = openId;
    user.wechat_appid = appId;
    user.wechat_bound_at = TimeText(nowMs);
}

// Replaces the device id of an account that gave its device up: no request
// carries it, for a device id is Base64 and ":" is not.
std::string RetiredDevice(std::int64_t id) { return "retired:" + std::to_string(id); }

// A WeChat login on this device found that WeChat's account: the account
// moves here, and a device that held it before is refused from now on. The
// device's own account, when it has another, gives the device up (a device
// holds one account): it stays in the ledger with its records and its
// balance, reachable by its own WeChat if it has one, and is closed if it has
// none, since nothing can reach it any more.
void MoveHere(EndpointContext& c, UserRow& found) {
    const std::string device = DeviceOf(c);
    if (found.device_id == device) return;
    // The device's own account is stored under its retired id before the found one takes the
    // device, so at no point do both rows carry the same device id. Account 5 becomes "retired:5"
    // and, if it has no open id, is disabled as well.
    if (std::optional<UserRow> own = c.store().UserByDevice(device); own && own->id != found.id) {
        own->device_id = RetiredDevice(own->id);
        if (own->wechat_openid.empty()) own->enabled = false;
        c.store().UpdateUser(*own);
    }
    // found is the caller's row, so the answer built from it afterwards shows the new device.
    found.device_id = device;
    c.store().UpdateUser(found);
}

CreditAnswer RegisterGuest(EndpointContext& c) {
    // Asking again from the same device gives the same account, with is_new false. A deleted
    // account still holds its device id, so it is found here and answered -611 instead of being
    // replaced by a fresh one with a new starting balance.
    if (std::optional<UserRow> user = c.store().UserByDevice(DeviceOf(c))) return AccountAnswer(*user);
    UserRow user = NewUser(c);
    c.store().UpdateUser(user);
    return AccountAnswer(user, true);
}

// WeChat registration: the account of the open id (moved to this device),
// else the device's (bound now), else a new one.
CreditAnswer RegisterSocial(EndpointContext& c) {
    const std::string& appId = c.request.Get("app_id");
    const std::string openId = OpenIdFor(appId, c.request.Get("bind_code"));
    if (std::optional<UserRow> user = c.store().UserByOpenId(openId)) {
        // A deleted account is not moved, and the requesting device keeps whatever account it has.
        if (user->enabled) MoveHere(c, *user);
        return AccountAnswer(*user);
    }
    if (std::optional<UserRow> user = c.store().UserByDevice(DeviceOf(c))) {
        // Checked before the binding, so a deleted account is reported as deleted even when it has
        // a WeChat.
        if (!user->enabled) return AccountAnswer(*user);
        // No account has the requested open id at this point, so one found on this row belongs to
        // a different WeChat.
        if (!user->wechat_openid.empty()) return Error(CreditResponseDataCode::CODE_USER_BOUND_OTHER_WECHAT);
        Bind(*user, appId, openId, c.nowMs);
        c.store().UpdateUser(*user);
        return AccountAnswer(*user);
    }
    UserRow user = NewUser(c);
    Bind(user, appId, openId, c.nowMs);
    c.store().UpdateUser(user);
    return AccountAnswer(user, true);
}

CreditAnswer RegisterSns(EndpointContext& c) {
    if (c.request.Get("bind_type") != kWechat) return Error(CreditResponseDataCode::CODE_UNSUPPORTED_SNS_TYPE);
    return RegisterSocial(c);
}

CreditAnswer UserInfo(EndpointContext& c) {
    std::optional<UserRow> user = c.store().UserById(IntegerOf(c.request, "user_id"));
    if (!user) return Refused(c, "user_not_found");
    return AccountAnswer(*user);
}

// What binding the request's code to the account it names would do: refuse,
// bind that account, or (the WeChat has an account of its own) move that one
// to this device.
struct BindCheck {
    // When this is set, the other fields may be unfilled and must not be relied on. It is never
    // set together with found.
    std::optional<CreditAnswer> refusal;
    UserRow user;                  // the account named
    std::optional<UserRow> found;  // the WeChat's own account, another one
    std::string openId;
};

// The binding and its check both decide here, so they agree on the outcome. Say account 5 has no
// WeChat: if a live account 9 holds the open id, found is 9; if 9 is deleted, the binding is
// refused; if nobody holds it, neither field is set and 5 itself is to be bound.
BindCheck CheckBind(EndpointContext& c) {
    BindCheck check;
    if (c.request.Get("bind_type") != kWechat) {
        check.refusal = Error(CreditResponseDataCode::CODE_UNSUPPORTED_SNS_TYPE);
        return check;
    }
    // NamedUser gives either the account's row or the answer to send in its place, so the row may
    // be taken only once the answer is ruled out.
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) {
        check.refusal = std::move(*answer);
        return check;
    }
    check.user = std::get<UserRow>(named);
    check.openId = OpenIdFor(c.request.Get("app_id"), c.request.Get("bind_code"));
    // Holding the same open id already is no refusal: the lookup below then finds the account
    // itself and leaves found empty.
    if (!check.user.wechat_openid.empty() && check.user.wechat_openid != check.openId) {
        check.refusal = Error(CreditResponseDataCode::CODE_USER_BOUND_OTHER_WECHAT);
    } else if (std::optional<UserRow> other = c.store().UserByOpenId(check.openId);
               other && other->id != check.user.id) {
        if (!other->enabled)
            check.refusal = Error(CreditResponseDataCode::CODE_WECHAT_ALREADY_BOUND);
        else
            check.found = std::move(other);
    }
    return check;
}

CreditAnswer BindSocial(EndpointContext& c) {
    BindCheck check = CheckBind(c);
    if (check.refusal) return *check.refusal;
    // The answer carries the WeChat's own account, whose id differs from the user_id in the
    // request; that is the account this device holds from here on.
    if (check.found) {
        MoveHere(c, *check.found);
        return AccountAnswer(*check.found);
    }
    // A repeated binding writes nothing, so the first wechat_bound_at stays.
    if (check.user.wechat_openid.empty()) {
        Bind(check.user, c.request.Get("app_id"), check.openId, c.nowMs);
        c.store().UpdateUser(check.user);
    }
    return AccountAnswer(check.user);
}

// Takes the same decision as BindSocial but stores nothing; the record is shown as it stands,
// before a move or binding.
CreditAnswer BindSocialCheck(EndpointContext& c) {
    BindCheck check = CheckBind(c);
    if (check.refusal) return *check.refusal;
    // The account the binding would leave on this device, without is_enabled.
    nlohmann::ordered_json data = WriteValue(UserData(check.found ? *check.found : check.user, false));
    data.erase("is_enabled");
    return CreditAnswer::Ok(std::move(data));
}

CreditAnswer Cancel(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow user = std::get<UserRow>(named);
    // Only the flag changes. The row keeps its device id and open id, which is why a later
    // registration finds it and answers -611 instead of opening a new account.
    user.enabled = false;
    c.store().UpdateUser(user);
    return CreditAnswer::Ok();
}

// The ids as the client joined them: any of ",;| " between them; others are skipped.
std::vector<std::int64_t> IdsOf(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    while (start < text.size() && ids.size() < kMaxIdsAsked) {
        std::size_t end = text.find_first_of(",;| ", start);
        if (end == std::string::npos) end = text.size();
        // Starts at 0 for each cell, so a cell without a positive number adds nothing: "12,,x;7"
        // gives 12 and 7. Duplicates are kept.
        std::int64_t id = 0;
        const std::string cell = text.substr(start, end - start);
        if (engine::parse_number(cell, id) && id > 0) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

CreditAnswer BasicInfo(EndpointContext& c) {
    P::Get_User_Basic_Info::SubData data;
    // Deleted accounts are left out, so the list can be shorter than the ids asked for; entries
    // have to be matched by id, not by position.
    for (const UserRow& user : c.store().UsersByIds(IdsOf(c.request.Get("target_user_ids"))))
        if (user.enabled) data.items.push_back({user.name, user.avatar, std::to_string(user.id)});
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer StoreData(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    CreditAnswer answer = CreditAnswer::Ok();
    answer.members["overwritten"] =
        c.store().PutData(std::get<UserRow>(named).id, c.request.Get("key"), c.request.Get("value"));
    return answer;
}

CreditAnswer RetrieveData(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    P::Retrieve_Data::SubData data;
    data.key = c.request.Get("key");
    // A key with nothing stored is answered as success with an empty value.
    data.value = c.store().GetData(std::get<UserRow>(named).id, data.key).value_or("");
    return CreditAnswer::Ok(WriteValue(data));
}

// Whole seconds, the rest cut off: 1700000000999 gives 1700000000.
CreditAnswer HealthCheck(EndpointContext& c) { return CreditAnswer::Text(std::to_string(c.nowMs / 1000)); }

}  // namespace

// Handlers read their keys without testing that they are present, so a key that a handler starts
// to need has to join its list here. The entries whose last flag is false are those whose handlers
// change nothing in the store; one that starts to write needs its entry changed too.
void RegisterAccountEndpoints(EndpointTable& table) {
    const KeySpec userId{"user_id", KeyRule::Id, 18};
    const std::vector<KeySpec> social = {{"app_id", KeyRule::NonEmpty, 64},
                                         userId,
                                         {"bind_type", KeyRule::NonEmpty, 32},
                                         {"bind_code", KeyRule::NonEmpty, 512}};
    table.Add({CreditHttpApiPath::REGISTER_GUEST, kRegistrationKeys, RegisterGuest});
    table.Add({CreditHttpApiPath::REGISTER_GUEST_WECHAT,
               With(kRegistrationKeys, {{"channel", KeyRule::Text, 64},
                                        {"app_id", KeyRule::NonEmpty, 64},
                                        {"bind_code", KeyRule::NonEmpty, 512}}),
               RegisterSocial});
    table.Add({CreditHttpApiPath::REGISTER_GUEST_SNS,
               With(kRegistrationKeys, {{"channel", KeyRule::Text, 64},
                                        {"app_id", KeyRule::NonEmpty, 64},
                                        {"bind_type", KeyRule::NonEmpty, 32},
                                        {"bind_code", KeyRule::NonEmpty, 512}}),
               RegisterSns});
    table.Add({CreditHttpApiPath::GET_USER_INFO, {userId}, UserInfo, true, false});
    table.Add({CreditHttpApiPath::BIND_SNS, social, BindSocial});
    table.Add({CreditHttpApiPath::BIND_SNS_CHECK, social, BindSocialCheck, true, false});
    table.Add({CreditHttpApiPath::USER_CANCEL, {userId}, Cancel});
    table.Add(
        {CreditHttpApiPath::GET_USER_BASIC_INFO, {{"target_user_ids", KeyRule::Text, 4096}}, BasicInfo, true, false});
    table.Add({CreditHttpApiPath::STORE_DATA,
               {userId, {"key", KeyRule::NonEmpty, kMaxDataKeyBytes}, {"value", KeyRule::Text, kMaxDataValueBytes}},
               StoreData});
    table.Add({CreditHttpApiPath::RETRIEVE_DATA,
               {userId, {"key", KeyRule::NonEmpty, kMaxDataKeyBytes}},
               RetrieveData,
               true,
               false});
    table.Add({CreditHttpApiPath::HEALTH_CHECK, {}, HealthCheck, false, false});
}

}  // namespace servers
