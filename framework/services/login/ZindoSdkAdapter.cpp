#include "framework/services/login/ZindoSdkAdapter.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/exit/AppExit.h"

namespace Morvik {

namespace {

std::shared_ptr<IChannelLoginSdk> Sdk(const char* call) {
    auto sdk = ChannelLoginSdk::Get();
    if (!sdk) Log::w(std::string("ZindoSdkAdapter: no channel login SDK for ") + call);
    return sdk;
}

// Runs on the main thread, while the adapter is still there.
void OnMain(std::function<void(ZindoSdkAdapter&)> work) {
    MainThreadHandler::Queue().PostAction([work = std::move(work)] {
        if (ZindoSdkAdapter* adapter = ZindoSdkAdapter::S()) work(*adapter);
    });
}

}  // namespace

void ZindoSdkAdapter::OnSingletonInit() { Log::i("ZindoSdkAdapter Init Success"); }

void ZindoSdkAdapter::Init(bool bind) {
    auto sdk = Sdk("Init");
    if (!sdk) return;
    sdk->Init(bind);
    if (m_IsInit) return;
    IChannelLoginSdk::Events events;
    events.onLogin = [](int code, std::optional<ChannelLoginResult> result) {
        OnMain([code, result](ZindoSdkAdapter& a) { a.OnLogin(code, result); });
    };
    events.onExchange = [](bool success, std::optional<ChannelLoginResult> result) {
        OnMain([success, result](ZindoSdkAdapter& a) { a.OnExchange(success, result); });
    };
    events.onLogout = [] { OnMain([](ZindoSdkAdapter& a) { a.OnLogout(); }); };
    events.onExit = [](int type) { OnMain([type](ZindoSdkAdapter& a) { a.OnExit(type); }); };
    sdk->Subscribe(std::move(events));
    m_IsInit = true;
}

void ZindoSdkAdapter::Login(std::function<void(bool)> loginEvent) {
    OnLoginEvent = std::move(loginEvent);
    if (auto sdk = Sdk("Login")) sdk->Login();
}

void ZindoSdkAdapter::Logout(std::function<void(bool)> logoutEvent) {
    OnLogOutEvent = std::move(logoutEvent);
    if (auto sdk = Sdk("Logout")) sdk->Logout();
}

void ZindoSdkAdapter::ExitGame(std::function<void(bool)> exitAction) {
    OnExitEvent = std::move(exitAction);
    if (auto sdk = Sdk("Exit")) sdk->Exit();
}

nlohmann::json ZindoSdkAdapter::DefaultRoleInfo() {
    return nlohmann::json{{"sub_type", "createRole"},
                          {"role_id", 123456},
                          {"role_name", "冷雨夜风"},
                          {"profession_id", 1},
                          {"profession", "战士"},
                          {"gender", "male"},
                          {"power", 120000},
                          {"vip", 5},
                          {"grade", 30},
                          {"service_id", 2},
                          {"service_id_name", "测试服"},
                          {"game_sociaty", "王者依旧"},
                          {"game_sociaty_id", 100}};
}

void ZindoSdkAdapter::SubmitUserInfo(const nlohmann::json* userInfo) {
    auto sdk = Sdk("SubmitUserInfo");
    if (!sdk) return;
    sdk->SubmitUserInfo(userInfo ? userInfo->dump() : DefaultRoleInfo().dump());
}

void ZindoSdkAdapter::OnLogin(int code, const std::optional<ChannelLoginResult>& result) {
    // The token stays out of the log.
    Log::i("logevent code " + std::to_string(code) + " result " + (result ? "user " + result->userId : "none"));
    const bool success = code == IChannelLoginSdk::LOGIN_SUCCESS;
    if (success && result) m_LoginUserInfo.emplace(result->userId, result->userName, result->ext, result->token);
    if (OnLoginEvent) OnLoginEvent(success);
}

void ZindoSdkAdapter::OnExchange(bool success, const std::optional<ChannelLoginResult>& result) {
    if (success && result) m_LoginUserInfo.emplace(result->userId, result->userName, result->ext, result->token);
}

void ZindoSdkAdapter::OnLogout() {
    m_LoginUserInfo.reset();
    if (OnLogOutEvent) OnLogOutEvent(true);
}

void ZindoSdkAdapter::OnExit(int type) {
    if (type == IChannelLoginSdk::EXIT_CHANNEL) {
        if (OnExitEvent) OnExitEvent(true);
        // The records are saved by the quit handling before the process ends.
        AppExit::QuitAndEnd();
        return;
    }
    if (type == IChannelLoginSdk::EXIT_GAME) {
        engine::Preferences::set_int(CHANNEL_EXIT_KEY, 1);
        SubmitUserInfo(nullptr);
    }
}

}  // namespace Morvik
