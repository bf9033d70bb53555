/*
 * Shows a user its withdrawals and the coin offers, and pays an offer out of the account's
 * balance. Both payment requests end in Pay; RequestWithdraw only checks the payee's details
 * before it. Pay makes all its checks before it writes, then stores the record and the reduced
 * balance. Amounts are kept in hundredths of a yuan and converted by Yuan when an answer is
 * filled.
 */
#include "servers/credit/withdraw/WithdrawEndpoints.h"

#include <cctype>
#include <variant>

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

// Limits only the history shown; Pay counts an offer's earlier withdrawals with a query of its
// own.
constexpr int kHistoryShown = 200;

CreditAnswer Error(CreditResponseDataCode code, std::string msg = {}) {
    return CreditAnswer::Error(ToInt(code), std::move(msg));
}

// Eighteen characters, the last a digit or "X", the others digits.
bool IsIdCard(const std::string& card) {
    if (card.size() != 18) return false;
    // The cast matters here and below: isdigit is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (std::size_t i = 0; i < 17; ++i)
        if (!std::isdigit(static_cast<unsigned char>(card[i]))) return false;
    return std::isdigit(static_cast<unsigned char>(card[17])) || card[17] == 'X' || card[17] == 'x';
}

// Takes 5 to 20 characters of digits, "+" and "-": "12-34" passes, while "1234" is too short and a
// space is refused.
bool IsPhone(const std::string& phone) {
    if (phone.size() < 5 || phone.size() > 20) return false;
    for (char ch : phone)
        if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '+' && ch != '-') return false;
    return true;
}

CreditAnswer Info(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    const UserRow& user = std::get<UserRow>(named);
    P::Get_Withdraw_Info::SubData data;
    for (const WithdrawRecordRow& r : c.store().WithdrawRecords(user.id, kHistoryShown)) {
        P::WithdrawRecord record;
        record.id = std::to_string(r.id);
        record.mission_id = r.mission_id;
        record.user_id = std::to_string(r.user_id);
        record.amount = Yuan(r.amount);
        record.coin = static_cast<int>(r.coin);
        record.pay_remark = r.pay_remark;
        record.requested_day = TimeText(r.requested_ms);
        record.withdraw_channel = r.withdraw_channel;
        record.status = r.status;
        data.records.push_back(std::move(record));
    }
    // Offers paid from cash are left out of this list, yet Pay accepts them when the request names
    // their id.
    for (const SeedWithdrawOffer& offer : c.seed.withdrawOffers)
        if (!offer.fromCash)
            data.missions.push_back({offer.id, Yuan(offer.amount), offer.limit, offer.text,
                                     offer.description, offer.isfree});
    data.today_exchange_rate = c.seed.withdrawExchangeRate;
    data.withdraw_channel = c.seed.withdrawChannel;
    data.withdraw_offer_phone = c.seed.withdrawOfferPhone;
    return CreditAnswer::Ok(WriteValue(data));
}

// Pays the offer the request names from the account's balance.
CreditAnswer Pay(EndpointContext& c) {
    auto named = NamedUser(c);
    if (auto* answer = std::get_if<CreditAnswer>(&named)) return *answer;
    // A copy, since the balances are changed below and written back with UpdateUser.
    UserRow user = std::get<UserRow>(named);
    const SeedWithdrawOffer* offer = c.seed.WithdrawOffer(c.request.Get("mission_id"));
    if (!offer) return Error(CreditResponseDataCode::CODE_ERR_PARAM, c.seed.Text("withdraw_offer_not_found"));
    // A limit of 0 or less means no limit. With a limit of 1, the first request finds 0 records
    // and passes, and the second finds 1 and is refused.
    if (offer->limit > 0 && c.store().CountWithdrawRecords(user.id, offer->id, 0) >= offer->limit)
        return Error(CreditResponseDataCode::CODE_ACTIVITY_WITHDRAW_OVER_TOTAL_COUNT_LIMIT);
    // amount (hundredths of a yuan) x coins per yuan / 100, in integers.
    const std::int64_t coins = offer->fromCash ? 0 : offer->amount * c.seed.withdrawExchangeRate / 100;
    // An offer draws on one balance only. At 10000 coins per yuan, an offer of 150 (1.50 yuan)
    // costs 15000 coins, and a balance of exactly that much is enough.
    if (offer->fromCash ? user.cash < offer->amount : user.coin < coins)
        return Error(CreditResponseDataCode::CODE_ERR,
                     c.seed.Text(offer->fromCash ? "not_enough_cash" : "not_enough_coin"));

    WithdrawRecordRow record;
    record.user_id = user.id;
    record.mission_id = offer->id;
    record.amount = offer->amount;
    record.coin = coins;
    record.pay_remark = c.request.Get("pay_remark");
    // A channel given by the request wins; the seed's is used only when the key is absent.
    record.withdraw_channel =
        c.request.Find("withdraw_channel") ? c.request.Get("withdraw_channel") : c.seed.withdrawChannel;
    record.requested_ms = c.nowMs;
    c.store().AddWithdrawRecord(record);
    // coins is 0 for a cash offer, so this needs no condition, while the cash line does because
    // amount is set for both kinds.
    user.coin -= coins;
    if (offer->fromCash) user.cash -= offer->amount;
    user.has_withdrawn = true;
    c.store().UpdateUser(user);

    P::WithdrawDeltas data;
    // Deltas are negative as they leave the account, and the balance that wasn't used reports 0.
    // The current values are those after the payment.
    data.coin_delta = -static_cast<double>(coins);
    data.cash_delta = offer->fromCash ? -Yuan(offer->amount) : 0;
    data.current_coin = static_cast<double>(user.coin);
    data.current_cash = Yuan(user.cash);
    return CreditAnswer::Ok(WriteValue(data));
}

CreditAnswer RequestWithdraw(EndpointContext& c) {
    // The payee's name, card and phone are checked here and kept nowhere.
    const std::string* phone = c.request.Find("phone_no");
    // phone_no isn't among the keys registered below, so it may be absent, and the pointer is
    // tested before it is read.
    if (!phone || !IsPhone(*phone))
        return Error(CreditResponseDataCode::CODE_ERR_PARAM, c.seed.Text("withdraw_need_payee"));
    if (!IsIdCard(c.request.Get("id_card"))) return Error(CreditResponseDataCode::CODE_WITHDRAW_ID_CARD_ABNORMAL);
    return Pay(c);
}

// This request carries no payee details, so there is nothing to check before Pay.
CreditAnswer RequestWxPay(EndpointContext& c) { return Pay(c); }

}  // namespace

// The two payment requests share their key specs but differ in the payee's keys, real_name and
// id_card, which only REQUEST_WITHDRAW lists.
void RegisterWithdrawEndpoints(EndpointTable& table) {
    const KeySpec userId{"user_id", KeyRule::Id, 18};
    const KeySpec missionId{"mission_id", KeyRule::NonEmpty, 64};
    const KeySpec payRemark{"pay_remark", KeyRule::Text, 128};
    const KeySpec comment{"comment", KeyRule::Text, 256};
    table.Add({CreditHttpApiPath::GET_WITHDRAW_INFO, {userId}, Info, true, false});
    table.Add({CreditHttpApiPath::REQUEST_WITHDRAW,
               {userId,
                missionId,
                {"real_name", KeyRule::NonEmpty, 64},
                {"id_card", KeyRule::NonEmpty, 32},
                payRemark,
                comment,
                {"channel", KeyRule::Text, 64}},
               RequestWithdraw});
    table.Add({CreditHttpApiPath::REQUEST_WX_WITHDRAW, {userId, missionId, payRemark, comment}, RequestWxPay});
}

}  // namespace servers
