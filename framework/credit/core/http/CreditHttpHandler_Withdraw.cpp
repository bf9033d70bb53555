// The withdrawal endpoints: the offers and past requests, the request with
// the payee's name and identity card, the plain WeChat-payment request and
// the gift exchange.
#include "framework/credit/core/http/CreditHttpHandler.h"

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

}  // namespace

void CreditHttpHandler::GetWithdrawInfo(const std::string& userId,
                                        Run<const P::Get_Withdraw_Info::DataReceive&> callback) {
    const P::Get_Withdraw_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendGet<P::Get_Withdraw_Info::DataReceive>(CreditHttpApiPath::GET_WITHDRAW_INFO, std::move(query), " getwiths",
                                               std::move(callback), {});
}

void CreditHttpHandler::WithdrawRequest(const std::string& userId, const std::string& missionId,
                                        const std::string& realName, const std::string& cardId,
                                        Run<const P::Withdraw_Request::DataReceive&> callback,
                                        const std::string& phoneNum, const std::string& wChannel,
                                        const std::string& payRemark, const std::string& comment, Run<> onNoAnswer) {
    const P::Withdraw_Request::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.real_name, realName);
    query.emplace_back(send.id_card, cardId);
    query.emplace_back(send.pay_remark, payRemark);
    query.emplace_back(send.comment, comment);
    query.emplace_back(send.channel, CustomExtensions::GetSDKChannel());
    if (!phoneNum.empty()) query.emplace_back(send.phone_no, phoneNum);
    if (!wChannel.empty()) query.emplace_back(send.withdraw_channel, wChannel);
    SendGet<P::Withdraw_Request::DataReceive>(CreditHttpApiPath::REQUEST_WITHDRAW, std::move(query), " reqwith",
                                              std::move(callback), std::move(onNoAnswer));
}

void CreditHttpHandler::WithdrawRequest_WXPay(const std::string& userId, const std::string& missionId,
                                              Run<const P::Withdraw_WxPay_Request::DataReceive&> callback,
                                              const std::string& payRemark, const std::string& comment,
                                              Run<> onNoAnswer) {
    const P::Withdraw_WxPay_Request::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.pay_remark, payRemark);
    query.emplace_back(send.comment, comment);
    SendGet<P::Withdraw_WxPay_Request::DataReceive>(CreditHttpApiPath::REQUEST_WX_WITHDRAW, std::move(query),
                                                    " reqwith_wx", std::move(callback), std::move(onNoAnswer));
}

void CreditHttpHandler::RequestExchange(const std::string& userId, const std::string& giftId, const std::string& email,
                                        Run<const P::Exchange_Request::DataReceive&> callback,
                                        const std::string& contact, const std::string& comment) {
    const P::Exchange_Request::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.gift_id, giftId);
    query.emplace_back(send.email, email);
    if (!contact.empty()) query.emplace_back(send.contact, contact);
    if (!comment.empty()) query.emplace_back(send.comment, comment);
    SendGet<P::Exchange_Request::DataReceive>(CreditHttpApiPath::REQUEST_EXCHANGE, std::move(query), " exchange",
                                              std::move(callback), {});
}

}  // namespace Morvik
