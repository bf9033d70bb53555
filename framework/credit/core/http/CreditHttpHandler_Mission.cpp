// The mission endpoints: the catalogue, submission, multiplying a reward,
// the completion records and their count.
#include "framework/credit/core/http/CreditHttpHandler.h"

#include <algorithm>
#include <cctype>

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditRecordJson.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

}  // namespace

bool CreditHttpHandler::IsTimeoutOrHost(const std::string& error) {
    std::string lower = error;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The transport words a time-out as "timeout" or "timed out".
    return lower.find("timeout") != std::string::npos || lower.find("timed out") != std::string::npos ||
           lower.find("host") != std::string::npos;
}

template <typename R>
void CreditHttpHandler::SendEvery(const std::string& path, CreditQuery queries, const char* tag, Run<const R*> callback,
                                  std::function<void(const std::string&)> onNoReply) {
    // A request that could not go out gets its answer of nothing at once.
    const bool sent =
        Send(path, std::move(queries), [path, tag, callback, onNoReply](const engine::WebResponse& response) {
            try {
                if (!response.has_reply()) {
                    if (callback) callback(nullptr);
                    // Every transport failure is logged: by the caller's road when it has one.
                    if (onNoReply)
                        onNoReply(response.error);
                    else
                        LogTransportFailure(path, response);
                    return;
                }
                if (response.status != 200 || !response.error.empty()) {
                    if (callback) callback(nullptr);
                    LogTransportFailure(path, response);
                    return;
                }
                std::string why;
                std::optional<R> answer = credit_json::ParseRecord<R>(response.text(), why);
                if (!answer) Log::e("credit " + path + ": " + why + tag);
                if (answer && answer->code != 0) LogRefusal(path, answer->code);
                if (callback) callback(answer ? &*answer : nullptr);
            } catch (const std::exception& e) {
                Log::e(std::string(e.what()) + tag);
            }
        });
    if (!sent && callback) callback(nullptr);
}

CreditQuery CreditHttpHandler::SubmitQuery(const std::string& userId, const std::string& missionId, int bonus, int cost,
                                           int multi) const {
    const P::Mission_Submit::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.multiple, std::to_string(multi));
    query.emplace_back(send.cost, std::to_string(cost));
    query.emplace_back(send.bonus, std::to_string(bonus));
    query.emplace_back(send.channel, CustomExtensions::GetSDKChannel());
    return query;
}

void CreditHttpHandler::GetMissioninfo(const std::string& userId,
                                       Run<const P::Get_Mission_Info::DataReceive*> callback) {
    const P::Get_Mission_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendEvery<P::Get_Mission_Info::DataReceive>(CreditHttpApiPath::GET_MISSION_INFO, std::move(query),
                                                " getmissioninfo", std::move(callback),
                                                [](const std::string& error) { Log::e(WithoutQuery(error)); });
}

void CreditHttpHandler::MissionSubmit(const std::string& userId, const std::string& missionId,
                                      Run<const P::Mission_Submit::DataReceive*> callback, int bonus, int cost,
                                      int multi, std::function<void(const std::string&)> onNoReply) {
    SendEvery<P::Mission_Submit::DataReceive>(CreditHttpApiPath::MISSION_SUBMIT,
                                              SubmitQuery(userId, missionId, bonus, cost, multi), " missionsubmit",
                                              std::move(callback), std::move(onNoReply));
}

void CreditHttpHandler::OnlineMissionSubmit(const std::string& userId, const std::string& missionId,
                                            Run<const P::Mission_Submit::DataReceive*> callback, int bonus, int cost,
                                            int multi) {
    SendEvery<P::Mission_Submit::DataReceive>(CreditHttpApiPath::MISSION_SUBMIT,
                                              SubmitQuery(userId, missionId, bonus, cost, multi), " missionsubmit",
                                              std::move(callback), nullptr);
}

std::optional<CreditSignedRequest> CreditHttpHandler::SignedMissionSubmit(const std::string& userId,
                                                                          const std::string& missionId, int bonus,
                                                                          int cost, int multi) const {
    const std::string path = CreditHttpApiPath::MISSION_SUBMIT;
    std::optional<CreditQuery> signedQuery;
    if (RequestFor(path, nullptr)) signedQuery = Sign(SubmitQuery(userId, missionId, bonus, cost, multi));
    if (!signedQuery) {
        if (m_Traffic->reach) m_Traffic->reach(nullptr);
        return std::nullopt;
    }
    return CreditSignedRequest{path, std::move(*signedQuery)};
}

void CreditHttpHandler::SendMissionSubmit(const CreditSignedRequest& request, bool resent, SubmitDone done) const {
    std::optional<engine::WebRequest> web = RequestFor(request.path, &request.query);
    if (!web) {
        if (m_Traffic->reach) m_Traffic->reach(nullptr);
        engine::WebResponse unsent;
        unsent.error = "not sent";
        if (done) done(CreditDelivery::Unanswered, nullptr, unsent);
        return;
    }
    const std::string path = request.path;
    Dispatch(
        path, std::move(*web),
        [path, done = std::move(done)](const engine::WebResponse& response) {
            try {
                CreditDelivery delivery = CreditDelivery::Failed;
                std::optional<P::Mission_Submit::DataReceive> answer;
                if (!response.has_reply() || response.status >= 500) {
                    if (response.has_reply()) LogTransportFailure(path, response);
                    delivery = CreditDelivery::Unanswered;
                } else if (response.status != 200 || !response.error.empty()) {
                    LogTransportFailure(path, response);
                } else {
                    std::string why;
                    answer = credit_json::ParseRecord<P::Mission_Submit::DataReceive>(response.text(), why);
                    if (answer)
                        delivery = CreditDelivery::Answered;
                    else
                        Log::e("credit " + path + ": " + why + " missionsubmit");
                    if (answer && answer->code != 0) LogRefusal(path, answer->code);
                }
                if (done) done(delivery, answer ? &*answer : nullptr, response);
            } catch (const std::exception& e) {
                Log::e(std::string(e.what()) + " missionsubmit");
            }
        },
        resent);
}

void CreditHttpHandler::MissionSubmitMultiple(const std::string& userId, const std::string& missionId,
                                              const std::string& recordId,
                                              Run<const P::Mission_Submit_Multi::DataReceive&> callback, int multi) {
    const P::Mission_Submit_Multi::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.multiple, std::to_string(multi));
    query.emplace_back(send.record_id, recordId);
    SendGet(CreditHttpApiPath::MISSION_SUBMIT_MULTIPLY, std::move(query), " missionmultiple", std::move(callback));
}

void CreditHttpHandler::QueryMissionRecord(const std::string& userId,
                                           Run<const P::Mission_Query::DataReceive&> callback,
                                           const std::string& missionId, int days, int size, int index,
                                           Run<> onNoAnswer) {
    const P::Mission_Query::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    if (!missionId.empty()) query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.days, std::to_string(days));
    query.emplace_back(send.page_size, std::to_string(size));
    query.emplace_back(send.page_index, std::to_string(index));
    SendGet(CreditHttpApiPath::MISSION_QUERY, std::move(query), " querymission", std::move(callback),
            std::move(onNoAnswer));
}

void CreditHttpHandler::QueryMissionFinishCount(const std::string& userId, const std::string& missionId, int days) {
    const P::Mission_Count::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.mission_id, missionId);
    query.emplace_back(send.days, std::to_string(days));
    const std::string path = CreditHttpApiPath::MISSION_COUNT;
    Send(path, std::move(query), [path](const engine::WebResponse& response) {
        if (response.status == 200 && response.error.empty())
            Log::e("credit " + path + ": " + response.text());
        else
            LogTransportFailure(path, response);
    });
}

}  // namespace Morvik
