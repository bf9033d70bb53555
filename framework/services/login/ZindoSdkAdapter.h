#pragma once
// The channel login SDK behind one engine object: log-in, log-out, exit and
// role information, and the logged-in user's record. The SDK's events are
// handed to the main-thread queue before they touch anything. The channel's
// exit runs the game's quit handling before the process ends.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/ports/ChannelLoginSdk.h"

namespace Morvik {

// The framework's login user record.
class UserInfo {
public:
    UserInfo(std::string userID, std::string name, std::string ext, std::string token)
        : userID(std::move(userID)), userName(std::move(name)), userToken(std::move(token)), userExt(std::move(ext)) {}
    std::string userID;
    std::string userName;
    std::string userToken;
    std::string userExt;
};

class UserInfoBase {
public:
    int gameSocre = -1;
    int rank = 0;
    std::string userID;
    std::string userName;
};

class ZindoSdkAdapter : public TMonoSingleton<ZindoSdkAdapter> {
public:
    static constexpr const char* CHANNEL_EXIT_KEY = "channel_exit_key";

    std::function<void(bool)> OnLoginEvent;
    std::function<void(bool)> OnLogOutEvent;
    std::function<void(bool)> OnExitEvent;

    void OnSingletonInit() override;

    void Init(bool bind);
    void Login(std::function<void(bool)> loginEvent);
    void Logout(std::function<void(bool)> logoutEvent);
    void ExitGame(std::function<void(bool)> exitAction);
    // Null: the fixed role record.
    void SubmitUserInfo(const nlohmann::json* userInfo);
    static nlohmann::json DefaultRoleInfo();

    // The SDK's events, on the main thread.
    void OnLogin(int code, const std::optional<ChannelLoginResult>& result);
    void OnExchange(bool success, const std::optional<ChannelLoginResult>& result);
    void OnLogout();
    void OnExit(int type);

    std::string getUserID() const { return m_LoginUserInfo ? m_LoginUserInfo->userID : std::string(); }
    std::string getUserName() const { return m_LoginUserInfo ? m_LoginUserInfo->userName : std::string(); }
    std::string getUserToken() const { return m_LoginUserInfo ? m_LoginUserInfo->userToken : std::string(); }
    std::string getUserExt() const { return m_LoginUserInfo ? m_LoginUserInfo->userExt : std::string(); }
    bool isInit() const { return m_IsInit; }

private:
    std::optional<UserInfo> m_LoginUserInfo;
    bool m_IsInit = false;
};

}  // namespace Morvik
