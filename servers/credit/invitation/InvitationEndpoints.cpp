#include "servers/credit/invitation/InvitationEndpoints.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Numbers.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"
#include "servers/credit/frame/EndpointHelpers.h"
#include "servers/credit/invitation/InvitationStore.h"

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
    const std::optional<std::int64_t> id = UserIdByInvitationCode(work, code);
    if (!id) return std::nullopt;
    return work.UserById(*id);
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
        IsInvited(work, invitee.id))
        return Refused(c, "invitation_already_bound");
    const SeedInvitation& seed = c.seed.families.invitation;
    invitee.inviter_id = std::to_string(inviter->id);
    invitee.coin += seed.award;
    work.UpdateUser(invitee);
    AddInvitation(work, inviter->id, invitee.id, c.nowMs, DayText(c.nowMs), seed.award_type, seed.award);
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
    const InvitationTotals totals = InvitationTotalsOf(work, inviterId);
    data.total = ToInt32(totals.total);
    data.valid = ToInt32(totals.bound);
    data.invalid = data.total - data.valid;
    data.bound = data.total;
    data.bound_coin = static_cast<double>(totals.award);
    data.valid_coin = static_cast<double>(totals.bound_award);
    if (c.request.Get("with_detail") == "1") {
        std::int64_t size = kDefaultPageSize;
        if (const std::string* text = c.request.Find("page_size"))
            if (!engine::parse_number(*text, size) || size < 1 || size > kMaxPageSize)
                return CreditAnswer::Error(ToInt(CreditResponseDataCode::CODE_ERR_PARAM));
        for (const InvitationEntry& e :
             Invitations(work, inviterId, c.request.Find("day"), c.request.Find("activity_id"), size)) {
            P::Get_Invitation_Record::BindRecord record;
            record.id = ToInt32(e.id);
            record.invitee_id = std::to_string(e.invitee_id);
            record.invitee_name = e.invitee_name;
            record.invitee_avatar = e.invitee_avatar;
            record.invited_day = e.invited_day;
            record.invited_at = TimeText(e.invited_ms);
            record.status = e.invitee_bound ? 1 : 0;
            record.activity_id = e.activity_id;
            record.bound_award_type = e.award_type;
            record.bound_award = static_cast<double>(e.award);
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
