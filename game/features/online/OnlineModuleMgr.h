#pragma once
// The online module's start: its types by name, its table, its record slot
// and its panel (the sign-in panel under OnlineUIID::MainPanel, from the
// built-in resources, one instance, not cached).
#include <memory>

#include "framework/core/singletons/TSingleton.h"
#include "game/core/ports/OnlineActivity.h"

namespace Tallowin::Game {

struct OnlineUIDataModule {
    static void RegisterAllPanel();
};

class OnlineModuleMgr : public Morvik::TSingleton<OnlineModuleMgr> {
public:
    void OnSingletonInit() override {}
    void Init() { OnlineUIDataModule::RegisterAllPanel(); }
};

// The components of the sign-in panel, its row and the keep-the-red-packet pop-up.
void RegisterOnlineComponents();
// The components, the "OnlineReward" table, the record slot and the panel: all the module needs at start.
void RegisterOnlineModule();
// The main screen's door to the countdown.
std::shared_ptr<IOnlineActivity> MakeOnlineActivity();

}  // namespace Tallowin::Game
