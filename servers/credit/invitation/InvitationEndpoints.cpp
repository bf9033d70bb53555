#include "servers/credit/invitation/InvitationEndpoints.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Numbers.h"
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

constexpr int kDefaultPageSize = 20;
constexpr int kMaxPageSize = 100;

std::optional<UserRow> UserByCode(CreditStoreWork& work, std::string code) {
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char ch) { return std::toupper(ch); });
    auto rows = work.Rows("SELECT id FROM users WHERE invitation_code = ?", {code});
    if (rows.empty()) return std::nullopt;
    return work.UserById(IntAt(rows.front(), 0));
}

CreditAnswer Bind(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    UserRow invitee = std::get<UserRow>(named);
    CreditStoreWork& work = c.store();
    std::optional<UserRow> inviter = UserByCode(work, c.request.Get("code"));
    if (!inviter || !inviter->enabled) return Refused(c, "invitation_code_unknown");
    if (inviter->id == invitee.id) return Refused(c, "invitation_own_code");
    if (!invitee.inviter_id.empty() ||
        !work.Rows("SELECT 1 FROM invitations WHERE invitee_id = ?", {invitee.id}).empty())
        return Refused(c, "invitation_already_bound");
    const SeedInvitation& seed = c.seed.families.invitation;
    invitee.inviter_id = std::to_string(inviter->id);
    invitee.coin += seed.award;
    work.UpdateUser(invitee);
    work.Run(
        "INSERT INTO invitations (inviter_id, invitee_id, activity_id, invited_ms, invited_day, award_type, award) "
        "VALUES (?, ?, '', ?, ?, ?, ?)",
        {inviter->id, invitee.id, c.nowMs, DayText(c.nowMs), seed.award_type, seed.award});
    P::Bind_Invitation::SubData data;
    data.award_type = seed.award_type;
    data.award = ToInt32(seed.award);
    data.current_coin = ToInt32(invitee.coin);
    data.current_cash = Yuan(invitee.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer Records(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const std::int64_t inviterId = std::get<UserRow>(named).id;
    CreditStoreWork& work = c.store();
    P::Get_Invitation_Record::SubData data;
    auto counts = work.Rows(
        "SELECT COUNT(*), COALESCE(SUM(u.wechat_openid IS NOT NULL), 0), COALESCE(SUM(i.award), 0), "
        "COALESCE(SUM(CASE WHEN u.wechat_openid IS NOT NULL THEN i.award ELSE 0 END), 0) "
        "FROM invitations i JOIN users u ON u.id = i.invitee_id WHERE i.inviter_id = ?",
        {inviterId});
    const StoreRow& row = counts.front();
    data.total = ToInt32(IntAt(row, 0));
    data.valid = ToInt32(IntAt(row, 1));
    data.invalid = data.total - data.valid;
    data.bound = data.total;
    data.bound_coin = static_cast<double>(IntAt(row, 2));
    data.valid_coin = static_cast<double>(IntAt(row, 3));
    if (c.request.Get("with_detail") == "1") {
        std::int64_t size = kDefaultPageSize;
        if (const std::string* text = c.request.Find("page_size"))
            if (!engine::parse_number(*text, size) || size < 1 || size > kMaxPageSize)
                return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM));
        std::string sql =
            "SELECT i.id, i.invitee_id, u.name, u.avatar, i.invited_day, i.invited_ms, u.wechat_openid IS NOT NULL, "
            "i.activity_id, i.award_type, i.award FROM invitations i JOIN users u ON u.id = i.invitee_id "
            "WHERE i.inviter_id = ?";
        std::vector<StoreValue> values{inviterId};
        if (const std::string* day = c.request.Find("day")) {
            sql += " AND i.invited_day = ?";
            values.emplace_back(*day);
        }
        if (const std::string* activity = c.request.Find("activity_id")) {
            sql += " AND i.activity_id = ?";
            values.emplace_back(*activity);
        }
        sql += " ORDER BY i.invited_ms DESC, i.id DESC LIMIT ?";
        values.emplace_back(size);
        for (const StoreRow& r : work.Rows(sql, values)) {
            P::Get_Invitation_Record::BindRecord record;
            record.id = ToInt32(IntAt(r, 0));
            record.invitee_id = std::to_string(IntAt(r, 1));
            record.invitee_name = TextAt(r, 2);
            record.invitee_avatar = TextAt(r, 3);
            record.invited_day = TextAt(r, 4);
            record.invited_at = TimeText(IntAt(r, 5));
            record.status = IntAt(r, 6) != 0 ? 1 : 0;
            record.activity_id = TextAt(r, 7);
            record.bound_award_type = TextAt(r, 8);
            record.bound_award = static_cast<double>(IntAt(r, 9));
            data.records.push_back(std::move(record));
        }
        data.page_size = static_cast<int>(size);
    }
    return CreditAnswer::Ok(WriteValue(data));
}

}  // namespace

void RegisterInvitationEndpoints(EndpointTable& table) {
    const KeySpec user{"user_id", KeyRule::Id, 20};
    table.Add({CreditHttpApiPath::BIND_INVITE, {user, {"code", KeyRule::NonEmpty, 32}}, Bind});
    table.Add({CreditHttpApiPath::GET_INVITE_RECORDS, {user, {"with_detail", KeyRule::Flag, 1}}, Records, true, false});
}

}  // namespace servers
