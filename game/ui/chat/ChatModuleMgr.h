#pragma once
// The chat module's start: its panels in the panel registry and the
// components its templates name.
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class ChatUIDataModule {
public:
    // The three chat panels, by their own ids, outside the bundle mode.
    static void RegisterAllPanel();
};

class ChatModuleMgr : public Morvik::TSingleton<ChatModuleMgr> {
public:
    void OnSingletonInit() override {}
    // Registers the panels; called once by the game's data module at start.
    void Init();
};

// The chat cell and the group panel, for templates.
void RegisterChatComponents();

}  // namespace Tallowin::Game
