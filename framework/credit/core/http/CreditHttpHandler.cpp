#include "framework/credit/core/http/CreditHttpHandler.h"

#include <algorithm>
#include <charconv>
#include <mutex>

#include "engine/net/WebClient.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/http/CreditRecordRequest.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

// Says once why requests cannot go out, and again only when the reason changes.
void RefuseOnce(const std::string& reason) {
    static std::mutex mutex;
    static std::string said;
    std::lock_guard lock(mutex);
    if (said == reason) return;
    said = reason;
    Log::e(reason);
}

}  // namespace

std::string CreditHttpHandler::WithoutQuery(std::string text) {
    for (std::size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + 1)) {
        std::size_t end = text.find_first_of(" \t\"'", at);
        text.replace(at, (end == std::string::npos ? text.size() : end) - at, "?…");
    }
    return text;
}

void CreditHttpHandler::LogTransportFailure(const std::string& path, const engine::WebResponse& response) {
    Log::e("credit " + path + ": " + std::to_string(response.status) + " >>> " + WithoutQuery(response.error));
}

void CreditHttpHandler::LogRefusal(const std::string& path, int code) {
    Log::w("credit " + path + ": refused, code " + std::to_string(code) +
           (IsKnownCode(code) ? "" : " (a code this client does not know)"));
}

CreditHttpHandler::CreditHttpHandler(std::string uuId)
    : m_UUID(std::move(uuId)), m_Traffic(std::make_shared<Traffic>()) {}

CreditHttpHandler::~CreditHttpHandler() = default;

std::string CreditHttpHandler::GetPlatform() {
    const std::string& platform = engine::Runtime::get().application().platform();
    if (platform == "IPhonePlayer" || platform == "OSXPlayer") return "i";
    return "a";
}

std::string CreditHttpHandler::GetPackageName() { return engine::Runtime::get().application().identifier(); }

std::string CreditHttpHandler::GetVersionCode() {
    return std::to_string(engine::Runtime::get().application().version_code());
}

CreditQuery CreditHttpHandler::GetCommonQueryBody() const {
    CreditQuery query;
    query.reserve(10);
    query.emplace_back(P::Common_Params::device_id, EncryptUtil::Base64(m_UUID));
    query.emplace_back(P::Common_Params::platform, GetPlatform());
    query.emplace_back(P::Common_Params::package_name, GetPackageName());
    query.emplace_back(P::Common_Params::version_code, GetVersionCode());
    query.emplace_back(P::Common_Params::timestamp, std::to_string(NextTimestamp()));
    return query;
}

namespace {

std::mutex s_StampMutex;
std::int64_t s_LastStamp = 0;

}  // namespace

std::int64_t CreditHttpHandler::NextTimestamp() {
    const std::string text = CustomExtensions::GetTimeStampUni();
    std::int64_t now = 0;
    std::from_chars(text.data(), text.data() + text.size(), now);
    std::lock_guard lock(s_StampMutex);
    // The server knows a request by its signature: two requests with the same
    // keys signed in one millisecond would be one request to it.
    s_LastStamp = std::max(now, s_LastStamp + 1);
    return s_LastStamp;
}

void CreditHttpHandler::StampsAfter(std::int64_t ms) {
    std::lock_guard lock(s_StampMutex);
    s_LastStamp = std::max(s_LastStamp, ms);
}

std::int64_t CreditHttpHandler::LastTimestamp() {
    std::lock_guard lock(s_StampMutex);
    return s_LastStamp;
}

std::string CreditHttpHandler::SignedText(const CreditQuery& args, std::string_view signKey) {
    return CreditSignedText(args, signKey);
}

std::string CreditHttpHandler::GetSign(const CreditQuery& args, std::string_view signKey) {
    return CreditSign(args, signKey);
}

std::string CreditHttpHandler::GetSign(const CreditQuery& args) {
    const CreditHttpConfig* config = CreditHttpConfig::S();
    return CreditSign(args, config ? config->signKey() : std::string());
}

std::string CreditHttpHandler::WireQuery(const CreditQuery& args) { return CreditWireQuery(args); }

std::optional<CreditQuery> CreditHttpHandler::Sign(CreditQuery queries) {
    const CreditHttpConfig* config = CreditHttpConfig::S();
    if (!config) return std::nullopt;
    const std::string key = config->signKey();
    if (key.empty()) {
        RefuseOnce("credit: no signing key (setting credit_sign_key); nothing is signed or sent");
        return std::nullopt;
    }
    const std::string sign = CreditSign(queries, key);
    queries.emplace_back(P::Common_Params::sign, sign);
    return queries;
}

std::optional<engine::WebRequest> CreditHttpHandler::RequestFor(const std::string& path,
                                                                const CreditQuery* signedQuery) {
    const CreditHttpConfig* config = CreditHttpConfig::S();
    if (!config) return std::nullopt;
    const std::string baseUrl = config->baseUrl();
    if (baseUrl.empty()) {
        RefuseOnce("credit: no server address (setting credit_base_url); nothing is sent");
        return std::nullopt;
    }
    if (!engine::is_secure_or_loopback_url(baseUrl)) {
        RefuseOnce(
            "credit: the server address (setting credit_base_url) is refused: plain http goes only to a "
            "loopback host, use https");
        return std::nullopt;
    }
    engine::WebRequest request;
    request.method = "GET";
    request.url = baseUrl + path;
    if (signedQuery) request.url += "?" + CreditWireQuery(*signedQuery);
    request.content_type = "application/json";
    request.timeout_seconds = config->m_TimeoutSeconds;
    request.retries = 1;
    request.retry_delay_seconds = config->m_RetryDelaySeconds;
    request.secure_only = true;
    request.ca_file = config->m_CaFile;
    // An answer is a small record; anything far larger is not one.
    request.max_body_bytes = 4 * 1024 * 1024;
    return request;
}

std::optional<engine::WebRequest> CreditHttpHandler::GetRequestHelper_Get(const std::string& path,
                                                                          std::optional<CreditQuery> queries) const {
    // The address first: without a server nothing is signed either.
    std::optional<engine::WebRequest> request = RequestFor(path, nullptr);
    if (!request || !queries) return request;
    std::optional<CreditQuery> signedQuery = Sign(std::move(*queries));
    if (!signedQuery) return std::nullopt;
    request->url += "?" + CreditWireQuery(*signedQuery);
    return request;
}

bool CreditHttpHandler::Send(const std::string& path, std::optional<CreditQuery> queries,
                             std::function<void(const engine::WebResponse&)> resolve) const {
    std::optional<engine::WebRequest> request = GetRequestHelper_Get(path, std::move(queries));
    if (!request) {
        if (m_Traffic->reach) m_Traffic->reach(nullptr);
        return false;
    }
    Dispatch(path, std::move(*request), std::move(resolve), false);
    return true;
}

void CreditHttpHandler::Dispatch(const std::string& path, engine::WebRequest request,
                                 std::function<void(const engine::WebResponse&)> resolve, bool resent) const {
    std::shared_ptr<Traffic> traffic = m_Traffic;
    CreditAnswerOrder::Ticket ticket =
        CreditAnswerOrder::CarriesBalance(path) ? traffic->order.Begin(resent) : CreditAnswerOrder::Ticket();
    engine::WebClient::get().send(std::move(request),
                                  [traffic, ticket, resolve = std::move(resolve)](const engine::WebResponse& response) {
                                      if (traffic->reach) traffic->reach(&response);
                                      if (ticket) traffic->order.Arrived(ticket);
                                      resolve(response);
                                      if (ticket)
                                          traffic->order.Done(ticket, response.status == 200 && response.error.empty());
                                  });
}

// Every answer record an endpoint resolves into.
template <typename R>
struct Instantiate {
    static constexpr auto send = &CreditHttpHandler::SendGet<R>;
    static constexpr auto resolve = &CreditHttpHandler::Resolve<R>;
};
template struct Instantiate<P::UserDataReceive>;
template struct Instantiate<P::Bind_Social_Check::DataReceive>;
template struct Instantiate<P::User_Cancel::DataReceive>;
template struct Instantiate<P::Get_User_Basic_Info::DataReceive>;
template struct Instantiate<P::Store_Data::DataReceive>;
template struct Instantiate<P::Retrieve_Data::DataReceive>;
template struct Instantiate<P::Mission_Submit_Multi::DataReceive>;
template struct Instantiate<P::Mission_Query::DataReceive>;
template struct Instantiate<P::Get_Withdraw_Info::DataReceive>;
template struct Instantiate<P::Withdraw_Request::DataReceive>;

}  // namespace Morvik
