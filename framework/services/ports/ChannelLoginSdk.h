#pragma once
// The channel login SDK as the adapter sees it: initialise, log in, log
// out, exit, submit role information, and four events that the SDK raises
// on its own thread. A bridge fills the slot (bridges/login/ on the
// desktop); with it empty the calls are logged and nothing answers.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// What a log-in or an account exchange reports.
struct ChannelLoginResult {
    std::string userId;
    std::string userName;
    std::string token;
    std::string ext;
};

class IChannelLoginSdk {
public:
    static constexpr int LOGIN_SUCCESS = 0;
    static constexpr int LOGIN_FAILED = -1;
    static constexpr int LOGIN_CANCEL = -2;
    static constexpr int EXIT_CHANNEL = 0;
    static constexpr int EXIT_GAME = 1;

    // Every handler may be called on any thread.
    struct Events {
        std::function<void(int code, std::optional<ChannelLoginResult> result)> onLogin;
        std::function<void(bool success, std::optional<ChannelLoginResult> result)> onExchange;
        std::function<void()> onLogout;
        std::function<void(int type)> onExit;
    };

    virtual ~IChannelLoginSdk() = default;
    virtual void Init(bool bind) = 0;
    // Adds one set of handlers; each added set hears every event.
    virtual void Subscribe(Events events) = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Exit() = 0;
    // The role record as JSON text.
    virtual void SubmitUserInfo(const std::string& roleJson) = 0;
};

class ChannelLoginSdk {
public:
    static std::shared_ptr<IChannelLoginSdk> Get() { return ServiceSlot<IChannelLoginSdk>::Get(); }
    static void Install(std::shared_ptr<IChannelLoginSdk> sdk) {
        ServiceSlot<IChannelLoginSdk>::Install(std::move(sdk));
    }
    static void Uninstall(const IChannelLoginSdk* sdk) { ServiceSlot<IChannelLoginSdk>::Uninstall(sdk); }
};

}  // namespace Morvik
