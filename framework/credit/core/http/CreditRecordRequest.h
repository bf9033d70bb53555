#pragma once
// The transports of the answers read into records: a signed GET whose answer
// is read into R, with the road for an answer that did not come whole, and
// the one generic send of a declared endpoint.
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/credit/protocol/CreditRecordJson.h"

namespace Morvik {

// The credit layer's server-error event (CreditEventID::OnCreditServerError);
// the list of keys sits above this folder, and the facade checks the number.
inline constexpr int kCreditServerErrorEvent = 4000048;

template <typename R>
void CreditHttpHandler::Resolve(const engine::WebResponse& response, const std::string& path, const char* tag,
                                const Run<const R&>& callback) {
    try {
        if (response.status != 200 || !response.error.empty()) {
            LogTransportFailure(path, response);
            return;
        }
        std::string why;
        std::optional<R> answer = credit_json::ParseRecord<R>(response.text(), why);
        if (!answer) {
            Log::e("credit " + path + ": " + why + tag);
            return;
        }
        if (answer->code != 0) LogRefusal(path, answer->code);
        if (callback) callback(*answer);
    } catch (const std::exception& e) {
        Log::e(std::string(e.what()) + tag);
    }
}

template <typename R>
void CreditHttpHandler::SendGet(const std::string& path, CreditQuery queries, const char* tag, Run<const R&> callback,
                                Run<> onNoAnswer) {
    const bool sent =
        Send(path, std::move(queries), [path, tag, callback, onNoAnswer](const engine::WebResponse& response) {
            bool answered = false;
            const Run<const R&> heard([&answered, &callback](const R& answer) {
                answered = true;
                if (callback) callback(answer);
            });
            Resolve<R>(response, path, tag, heard);
            if (!answered && onNoAnswer) onNoAnswer();
        });
    if (!sent && onNoAnswer) onNoAnswer();
}

template <typename R>
void CreditHttpHandler::SendRecord(const std::string& path, CreditQuery queries, const char* tag,
                                   Run<const R*> callback, RecordRoad road) {
    const bool nullOnFailure = road.nullOnFailure;
    std::function<void()> onFailure = road.onFailure;
    auto resolve = [path, tag, callback, road = std::move(road)](const engine::WebResponse& response) {
        try {
            const auto fail = [&](int status) {
                if (road.nullOnFailure && callback) callback(nullptr);
                if (road.raiseServerError) EventSystem::S()->Send(kCreditServerErrorEvent, status);
                if (road.onFailure) road.onFailure();
            };
            if (road.logAnswer) Log::e("credit " + path + " answered: " + response.text());
            if (!response.has_reply()) {
                Log::e("credit " + path + ": " + WithoutQuery(response.error));
                fail(-1);
                if (road.onNoReply) road.onNoReply(response.error);
                return;
            }
            if (response.status != 200 || !response.error.empty()) {
                LogTransportFailure(path, response);
                fail(response.status);
                return;
            }
            std::string why;
            std::optional<R> answer = credit_json::ParseRecord<R>(response.text(), why);
            if (!answer) {
                Log::e("credit " + path + ": " + why + " " + tag);
                if (road.nullOnFailure && callback) callback(nullptr);
                if (road.onFailure) road.onFailure();
                return;
            }
            if (answer->code != 0) LogRefusal(path, answer->code);
            if (callback) callback(&*answer);
        } catch (const std::exception& e) {
            Log::e(std::string(e.what()) + " " + tag);
        }
    };
    if (Send(path, std::move(queries), std::move(resolve))) return;
    // A request that could not go out is, for a caller that always hears back, an answer of nothing.
    if (nullOnFailure && callback) callback(nullptr);
    if (onFailure) onFailure();
}

template <typename R>
void CreditHttpHandler::SendRecord(const std::string& path, CreditQuery queries, const char* tag,
                                   Run<const R&> callback, RecordRoad road) {
    road.nullOnFailure = false;
    SendRecord<R>(path, std::move(queries), tag, Run<const R*>([callback](const R* answer) {
                      if (answer && callback) callback(*answer);
                  }),
                  std::move(road));
}

// The endpoint's query and its road: the endpoint's own flags joined to the caller's.
template <typename Req, typename Ans>
CreditQuery CreditHttpHandler::EndpointQuery(const CreditEndpoint<Req, Ans>& endpoint, Req request,
                                             RecordRoad& road) const {
    CreditQuery query = GetCommonQueryBody();
    AppendCreditRequest(query, std::move(request));
    road.raiseServerError = road.raiseServerError || endpoint.raiseServerError;
    road.logAnswer = road.logAnswer || endpoint.logAnswer;
    return query;
}

template <typename Req, typename Ans>
void CreditHttpHandler::Call(const CreditEndpoint<Req, Ans>& endpoint, Req request, Run<const Ans*> callback,
                             RecordRoad road) {
    CreditQuery query = EndpointQuery(endpoint, std::move(request), road);
    road.nullOnFailure = true;
    SendRecord<Ans>(endpoint.path, std::move(query), endpoint.tag, std::move(callback), std::move(road));
}

template <typename Req, typename Ans>
void CreditHttpHandler::Call(const CreditEndpoint<Req, Ans>& endpoint, Req request, Run<const Ans&> callback,
                             RecordRoad road) {
    CreditQuery query = EndpointQuery(endpoint, std::move(request), road);
    if (endpoint.plainLines) {
        Run<> onNoAnswer;
        if (road.onFailure) onNoAnswer = Run<>(std::move(road.onFailure));
        SendGet<Ans>(endpoint.path, std::move(query), endpoint.tag, std::move(callback), std::move(onNoAnswer));
        return;
    }
    SendRecord<Ans>(endpoint.path, std::move(query), endpoint.tag, std::move(callback), std::move(road));
}

}  // namespace Morvik
