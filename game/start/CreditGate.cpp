#include "game/start/CreditGate.h"

#include <random>
#include <string>

#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"

namespace Tallowin::Game {

bool LocalCreditGate::HasStoredUserId() { return !engine::Preferences::get_string(USER_ID_KEY).empty(); }

void LocalCreditGate::Init(const std::optional<std::string>& /*wechatCode*/) {
    if (!HasStoredUserId()) {
        engine::Preferences::set_string(USER_ID_KEY, "guest");
        // A guest is a farmer with a number of its own, kept across starts: the chat
        // and the red packets name the player by it.
        std::random_device seed;
        const int number = std::uniform_int_distribution<int>(100000, 999999)(seed);
        engine::Preferences::set_string(NICKNAME_KEY, "农场主" + std::to_string(number));
        Morvik::Log::i("LocalCreditGate: playing as a guest");
    }
    Morvik::CreditLocalInfoMgr::S()->localData().nickname = engine::Preferences::get_string(NICKNAME_KEY);
    // The guest plays under an account of the credit server: registered at
    // its first start, read back from the server after.
    Morvik::CreditServerMgr::S()->InitUserInfo(std::nullopt);
}

void LocalCreditGate::OpenLoginPanel(std::function<void(const std::optional<std::string>&)> onLogin) {
    if (!onLogin) return;
    Morvik::MainThreadHandler::Queue().PostAction([onLogin] { onLogin(std::nullopt); });
}

}  // namespace Tallowin::Game
