#pragma once
// The game's application manager and the first scene's loader object, which
// creates it and then removes itself. The base runs, before the manager's
// first frame: the language, InitThirdLibConfig, InitAppEnvironment, StartGame.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "framework/core/app/AbstractApplicationMgr.h"

namespace Tallowin::Game {

class ApplicationMgr : public Morvik::AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr const char* SHOW_SPLASH_KEY = "game_show_splash";

    // From the second launch on, the install channel goes to the ad SDK's user segment.
    void ReportChannel();

protected:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

class AppLoader : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
};

// Marks the scene's gameplay root; the farm builds under it.
class GameplayRoot : public engine::Component {
public:
    static engine::FieldTable Fields();
    bool m_IsGame = false;
};

}  // namespace Tallowin::Game
