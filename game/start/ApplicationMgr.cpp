/*
 * Applies the app-wide settings, starts the SDK manager and hands over to the game manager. The
 * loader component brings the application manager into being in Awake and destroys its own object
 * in Start. Steps whose runtime or manager is absent are skipped, so start-up carries on without
 * them.
 */
#include "game/start/ApplicationMgr.h"

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/services/ports/StartupServices.h"
#include "framework/services/startup/SDKMgr.h"
#include "game/start/GameMgr.h"

namespace Tallowin::Game {

void ApplicationMgr::InitThirdLibConfig() {
    if (engine::Runtime* runtime = engine::Runtime::current()) {
        runtime->application().set_target_frame_rate(60);
        // With vsync off, the target of 60 frames a second sets the pace and not the display's
        // refresh.
        runtime->application().set_vsync(false);
        runtime->service<engine::TweenManager>().set_default_ease(engine::Ease::Linear);
    }
    if (Morvik::SDKMgr* sdk = Morvik::SDKMgr::S()) sdk->Init();
}

void ApplicationMgr::InitAppEnvironment() {
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->application().set_keep_screen_awake(true);
}

void ApplicationMgr::StartGame() {
    ReportChannel();
    if (GameMgr* game = GameMgr::S()) game->InitGameMgr();
}

void ApplicationMgr::ReportChannel() {
    // A key that was never stored reads as 0, so nothing is reported then.
    if (engine::Preferences::get_int(SHOW_SPLASH_KEY, 0) == 0) return;
    const std::string id = Morvik::SplitAppHandler::GetChannelId().value_or("");
    // A missing channel id and an empty one end up alike here, and neither reaches the ad service.
    if (id.empty()) return;
    Morvik::CallStartupService<Morvik::IAdService>("ad segment",
                                                   [&](Morvik::IAdService& ads) { ads.SetUserSegmentChannel(id); });
}

void AppLoader::Awake() {
    // Called for its side effect, as S() creates the manager on first use; the result isn't
    // needed.
    ApplicationMgr::S();
    Morvik::Log::i("Init[ApplicationMgr]");
}

engine::FieldTable GameplayRoot::Fields() { return {engine::field("m_IsGame", &GameplayRoot::m_IsGame)}; }

void AppLoader::Start() { engine::GameObject::destroy(game_object()); }

}  // namespace Tallowin::Game
