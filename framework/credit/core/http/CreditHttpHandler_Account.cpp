// The account endpoints: registration, the account, binding, deletion,
// other users' names, the per-user key/value store and the health check.
#include "framework/credit/core/http/CreditHttpHandler.h"

#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

// The keys every registration starts with, after the common ones.
template <typename Send>
void AddRegistration(CreditQuery& query, const Send& send) {
    query.emplace_back(send.installed_ts, CustomExtensions::GetTimeStamp());
    query.emplace_back(send.initial_coin, "0");
    query.emplace_back(send.is_risky, "0");
}

}  // namespace

void CreditHttpHandler::RegisterGuest(Run<const P::UserDataReceive&> callback) {
    const P::Guest_Register::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    AddRegistration(query, send);
    SendGet(CreditHttpApiPath::REGISTER_GUEST, std::move(query), " reguser", std::move(callback));
}

void CreditHttpHandler::RegisterGuest(const std::string& appId, const std::string& code,
                                      Run<const P::UserDataReceive&> callback) {
    SendGet(CreditHttpApiPath::REGISTER_GUEST_WECHAT, SocialRegistration(appId, code, nullptr), " regwuser",
            std::move(callback));
}

void CreditHttpHandler::RegisterGuest(const std::string& appId, const std::string& code, const std::string& social,
                                      Run<const P::UserDataReceive&> callback) {
    SendGet(CreditHttpApiPath::REGISTER_GUEST_SNS, SocialRegistration(appId, code, &social), " regwuser",
            std::move(callback));
}

CreditQuery CreditHttpHandler::SocialRegistration(const std::string& appId, const std::string& code,
                                                  const std::string* social) const {
    const P::Guest_Register_Sns::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    AddRegistration(query, send);
    query.emplace_back(send.channel, CustomExtensions::GetSDKChannel());
    query.emplace_back(send.app_id, appId);
    if (social) query.emplace_back(send.bind_type, *social);
    query.emplace_back(send.bind_code, code);
    return query;
}

void CreditHttpHandler::GetUserInfo(const std::string& userId, Run<const P::UserDataReceive&> callback) {
    const P::Get_User_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendGet(CreditHttpApiPath::GET_USER_INFO, std::move(query), " userinfo", std::move(callback));
}

void CreditHttpHandler::BindSocial(const std::string& appId, const std::string& userId, const std::string& code,
                                   const std::string& social, Run<const P::UserDataReceive&> callback) {
    SendGet(CreditHttpApiPath::BIND_SNS, BindQuery(appId, userId, code, social), " bindw", std::move(callback));
}

void CreditHttpHandler::BindSocialCheck_Wechat(const std::string& appId, const std::string& userId,
                                               const std::string& code, const std::string& social,
                                               Run<const P::Bind_Social_Check::DataReceive&> /*callback*/) {
    // The answer is only reported; its record may name the bound account, so the line holds the code alone.
    Run<const P::Bind_Social_Check::DataReceive&> report([](const P::Bind_Social_Check::DataReceive& answer) {
        Log::e("credit bind check: code " + std::to_string(answer.code));
    });
    SendGet(CreditHttpApiPath::BIND_SNS_CHECK, BindQuery(appId, userId, code, social), " bindw", std::move(report));
}

CreditQuery CreditHttpHandler::BindQuery(const std::string& appId, const std::string& userId, const std::string& code,
                                         const std::string& social) const {
    const P::Bind_Social::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.app_id, appId);
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.bind_type, social);
    query.emplace_back(send.bind_code, code);
    return query;
}

void CreditHttpHandler::RequestUserCancel(const std::string& userId, Run<const P::User_Cancel::DataReceive&> callback) {
    const P::User_Cancel::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    SendGet(CreditHttpApiPath::USER_CANCEL, std::move(query), " cancel", std::move(callback));
}

void CreditHttpHandler::GetUserBasicInfo(const std::string& targetIds,
                                         Run<const P::Get_User_Basic_Info::DataReceive&> callback) {
    const P::Get_User_Basic_Info::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.target_user_ids, targetIds);
    SendGet(CreditHttpApiPath::GET_USER_BASIC_INFO, std::move(query), " basicinfo", std::move(callback));
}

void CreditHttpHandler::StoreUserData(const std::string& userId, const std::string& key, const std::string& val,
                                      Run<const P::Store_Data::DataReceive&> callback) {
    const P::Store_Data::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.key, key);
    query.emplace_back(send.value, val);
    SendGet(CreditHttpApiPath::STORE_DATA, std::move(query), " store", std::move(callback));
}

void CreditHttpHandler::RetrieveUserData(const std::string& userId, const std::string& key,
                                         Run<const P::Retrieve_Data::DataReceive&> callback) {
    const P::Retrieve_Data::DataSend send;
    CreditQuery query = GetCommonQueryBody();
    query.emplace_back(send.user_id, userId);
    query.emplace_back(send.key, key);
    SendGet(CreditHttpApiPath::RETRIEVE_DATA, std::move(query), " retrieve", std::move(callback));
}

void CreditHttpHandler::HealthCheck(Run<std::string> callback, Run<> callbackFail) {
    const std::string path = CreditHttpApiPath::HEALTH_CHECK;
    auto fail = [callbackFail] {
        if (callbackFail) callbackFail();
    };
    const bool sent = Send(path, std::nullopt, [path, callback, fail](const engine::WebResponse& response) {
        bool succeeded = false;
        try {
            if (response.status != 200 || !response.error.empty()) {
                LogTransportFailure(path, response);
            } else {
                succeeded = true;
                if (callback) callback(response.text());
            }
        } catch (const std::exception& e) {
            Log::e(std::string(e.what()) + " servertime");
            // A throwing success callback has had its answer; only a failure before it is reported.
            if (!succeeded) fail();
            return;
        }
        if (!succeeded) fail();
    });
    if (!sent) fail();
}

}  // namespace Morvik
