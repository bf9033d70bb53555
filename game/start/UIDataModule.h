#pragma once
// Registers every panel id of the game with its template: the logo panel
// when it is about to open, everything else when the start process reaches
// its module node.
#include "framework/core/actor/AbstractCom.h"

namespace Tallowin::Game {

class UIDataModule : public Morvik::AbstractModule {
public:
    static constexpr const char* PREFIX_PATH = "Resources/UI/Panels/{0}";

    // The path prefixes, resource mode, then the logo panel only.
    static void RegisterStaticPanel();
    static void InitUIPath();
    static void RegisterAllPanel();

protected:
    void OnComAwake() override;
};

}  // namespace Tallowin::Game
