// The withdrawal endpoints: the offers and past requests, the request with
// the payee's name and identity card, the plain WeChat-payment request and
// the gift exchange.
#include "framework/credit/core/http/CreditHttpHandler.h"

#include "engine/net/WebClient.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/http/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

// Sends a signed GET; the answer is resolved as every endpoint's is, and
// onNoAnswer runs when no parsed answer reached the callback.
template <typename R>
void SendWithdraw(const CreditHttpHandler& handler, const std::string& path, CreditQuery query, const char* tag,
                  Run<const R&> callback, Run<> onNoAnswer) {
    std::optional<engine::WebRequest> request = handler.GetRequestHelper_Get(path, std::move(query));
    if (!request) {
        if (onNoAnswer) onNoAnswer();
        return;
    }
    engine::WebClient::get().send(std::move(*request),
                                  [path, tag, callback, onNoAnswer](const engine::WebResponse& response) {
                                      bool answered = false;
                                      const Run<const R&> heard([&answered, &callback](const R& answer) {
                                          answered = true;
                                          if (callback) callback(answer);
                                      });
                                      CreditHttpHandler::Resolve<R>(response, path, tag, heard);
                                      if (!answered && onNoAnswer) onNoAnswer();
                                  });
}

}  // namespace

void CreditHttpHandler::GetWithdrawInfo(const std::string& userId,
                                        Run<const P::Get_Withdraw_Info::DataReceive&> callback) {
    const P::Get_Withdraw_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendWithdraw<P::Get_Withdraw_Info::DataReceive>(*this, CreditHttpApiPath::GET_WITHDRAW_INFO, std::move(query),
                                                    " getwiths", std::move(callback), {});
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
    SendWithdraw<P::Withdraw_Request::DataReceive>(*this, CreditHttpApiPath::REQUEST_WITHDRAW, std::move(query),
                                                   " reqwith", std::move(callback), std::move(onNoAnswer));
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
    SendWithdraw<P::Withdraw_WxPay_Request::DataReceive>(*this, CreditHttpApiPath::REQUEST_WX_WITHDRAW,
                                                         std::move(query), " reqwith_wx", std::move(callback),
                                                         std::move(onNoAnswer));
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
    SendWithdraw<P::Exchange_Request::DataReceive>(*this, CreditHttpApiPath::REQUEST_EXCHANGE, std::move(query),
                                                   " exchange", std::move(callback), {});
}

}  // namespace Morvik
