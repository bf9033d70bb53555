#pragma once
// The game's tutorial module on the game manager: it names the game's
// triggers, runtime parameters and commands to the guide engine, then starts
// tracking the guides of the guide tables; with the guide switch off it does
// neither.
#include "framework/core/actor/AbstractCom.h"

namespace Tallowin::Game {

class GuideModule : public Morvik::AbstractModule {
public:
    // Once, after gameplay is set up.
    void StartGuide();

    // The game's classes in the guide engine's registries, in their one order;
    // a name already registered stays as it was (with the engine's warning).
    static void RegisterGuideClasses();
    // True without guide rows; otherwise the stored finished flag of the guide
    // in the table's last row.
    static bool GuideIsFinish();
    static void GetGuideStep() {}
};

}  // namespace Tallowin::Game
