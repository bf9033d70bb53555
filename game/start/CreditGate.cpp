#include "game/start/CreditGate.h"

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace Tallowin::Game {

bool LocalCreditGate::HasStoredUserId() { return !engine::Preferences::get_string(USER_ID_KEY).empty(); }

void LocalCreditGate::Init(const std::optional<std::string>& /*wechatCode*/) {
    if (HasStoredUserId()) return;
    engine::Preferences::set_string(USER_ID_KEY, "guest");
    Morvik::Log::i("LocalCreditGate: playing as a guest");
}

void LocalCreditGate::OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) {
    if (!onLogin) return;
    Morvik::MainThreadHandler::Queue().PostAction([onLogin] { onLogin(std::nullopt); });
}

}  // namespace Tallowin::Game
