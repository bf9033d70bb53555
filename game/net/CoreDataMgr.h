#pragma once
// The dormant game-server client: request building and signing, a runner
// that decodes the server's {code, msg, data} answers and logs its error
// statuses, the endpoint records, and a user singleton whose steps are empty.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

struct ResponseContent {
    int code = 0;
    std::string msg;
    std::optional<nlohmann::json> data;  // the "data" object, or none
};

class RequestMsgHandle {
public:
    // With needDeserialize the data object (GET and POST only, none when not
    // an object); without it the body text.
    using ActionData = std::function<void(const std::optional<nlohmann::json>& data, const std::string& text)>;
    using RequestEnd = std::function<void()>;

    static void Request(std::optional<engine::WebRequest> request, ActionData actionData, RequestEnd requestEnd,
                        bool needDeserialize);
    static void HandleResponse(const engine::WebRequest& request, const engine::WebResponse& response,
                               const ActionData& actionData, bool needDeserialize);
    static void ResponseDefault(const engine::WebRequest& request, const ResponseContent& content);
};

class CoreDataMgr : public Morvik::TSingleton<CoreDataMgr> {
public:
    // The deployment setting that holds the 16-character signing key.
    static constexpr const char* SIGN_KEY_SETTING = "game_server_sign_key";
    static constexpr double REQUEST_TIMEOUT = 5;

    void OnSingletonInit() override {}

    static engine::WebRequest GetRequest(const std::string& style, const std::string& url, int retry,
                                         double retrySecondsDelay);
    // Calls back once: the trimmed answer text, or none when there is no answer.
    void CommonTimeGet(std::function<void(const std::optional<std::string>&)> callBack, int retry,
                       double RetrySecondsDelay);
    void Request(std::optional<engine::WebRequest> request, RequestMsgHandle::ActionData actionData,
                 RequestMsgHandle::RequestEnd requestEnd, bool needToObj) {
        RequestMsgHandle::Request(std::move(request), std::move(actionData), std::move(requestEnd), needToObj);
    }

    // Lower-case MD5 of the signing key followed by "key=value&" for each
    // entry in key order, without the last "&"; empty (logged) without a key.
    static std::string GetSign(const std::map<std::string, std::string>& map);
    // "?" then "&key=value" per entry, keys and values percent-encoded.
    static std::string GetAttrInfo(const std::vector<std::pair<std::string, std::string>>& map);
    static std::string GetUrlByType(const std::string&) { return "url"; }
    static bool IsHasInternet();

    // Endpoints not served by this client: their callbacks never run.
    void CommonRegisterGuest(std::function<void()>) {}
    void GetUserInfo(const std::string&, std::function<void()>) {}
    void GetTaskReward(int, int, int, std::function<void()>) {}
    void GetTaskRewardDouble(const std::string&, int, const std::string&, std::function<void()>) {}

    template <typename T>
    static std::optional<T> ToObject(const std::string& json) {
        nlohmann::json tree = nlohmann::json::parse(json, nullptr, false);
        if (tree.is_discarded()) return std::nullopt;
        try {
            return tree.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

// Endpoint records

struct User_Register_Guest {
    static constexpr const char* Port_Name = "/app_login/api/v1/register";
    static constexpr const char* Port_REQUEST_TYPE = "GET";
    struct DataSend {
        std::string installed_ts = "installed_ts", initial_coin = "initial_coin", initial_cash = "initial_cash",
                    is_risky = "is_risky";
    };
    struct DataReceive {
        std::string id, name, avatar, gender, device_id, phone, wechat_openid, wechat_appid;
        int coin = 0;
        double cash = 0;
    };
};

struct User_GetUserInfo {
    static constexpr const char* Port_Name = "/app_login/api/v1/user_info";
    static constexpr const char* Port_REQUEST_TYPE = "GET";
    struct DataSend {
        std::string user_id = "user_id";
    };
    struct DataReceive {
        std::string id, name, avatar, device_id, wechat_openid, wechat_appid, wechat_bound_at;
        int coin = 0;
        double cash = 0;
        bool has_withdrawn = false;
        std::string installed_at, inviter_id, invitation_code;
    };
};

struct Common_Get_Key {
    static constexpr const char* Port_Name = "/tressa/extra/getkey";
    static constexpr const char* Port_REQUEST_TYPE = "POST";
    struct DataSend {
        std::string getKey;
    };
};

struct Common_Time_Get {
    static constexpr const char* Port_Name = "/common/api/v1/health_check";
    static constexpr const char* Port_REQUEST_TYPE = "GET";
    struct DataReceive {
        std::string utcTime;
    };
};

struct keyValue {
    std::string name, value;
    static keyValue FromJson(const nlohmann::json& object);
};

struct Game_Info_Data {
    std::string game_icon_url, game_name, slogan, game_id;
};

struct Game_All_Data {
    std::vector<Game_Info_Data> game_Info_Datas;
    // From {"game_lists": [{"game_icon_url_square", "game_name", "slogan", "game_id"}, ...]}.
    static Game_All_Data FromJsonText(const std::string& text);
};

class UserInfoMgr : public Morvik::TSingleton<UserInfoMgr> {
public:
    void OnSingletonInit() override {}
    bool IsLoginSuccess() const { return m_IsLoginSuccess; }
    const User_GetUserInfo::DataReceive& CurLoginInfo() const { return m_CurLoginInfo; }
    void UsrGusetRegister() {}
    void UserLogin(const std::string&, std::function<void()>) {}
    bool CheckLogin() const { return false; }
    void GameStartCheckLogin() {}

private:
    bool m_IsLoginSuccess = false;
    User_GetUserInfo::DataReceive m_CurLoginInfo;
};

}  // namespace Tallowin::Game
