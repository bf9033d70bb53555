#pragma once
// When the phone-fee sign-in (25) and the seven-day tasks (24) open by
// themselves: once per run at start-up (the phone-fee panel when a video is
// ready and today's sign is open, then the tasks when one waits to be
// claimed), from the main screen's two buttons, and at the 4th harvest.
// The "ads_inter" switches gate it.
#include <memory>

#include "engine/scene/Routine.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/core/ports/FeaturePorts.h"

namespace Tallowin::Game {

class SignMgr : public Morvik::TMonoSingleton<SignMgr> {
public:
    static constexpr float POLL_SECONDS = 1;
    static constexpr float SEVEN_DAY_DELAY = 1;

    bool hvPop = false;

    // The start-up decision; forceshow has no effect.
    void PopSign(bool forceshow);
    engine::Routine TryShowSignPanel();
    void ShowSevenDailyTaskSignPanel();
    void PopPhoneFeeSignPanel();
    void PopDailyTaskSignPanel();
};

// The main screen's and the farm's door to the pop-ups.
std::shared_ptr<ISignPopups> MakeSignPopups();

// The module's components and tables, and the red-packet count. The panels
// are the game's registry's (22 to 24 from the "ui/sign" bundle, 25 built in).
void RegisterSignModule();

}  // namespace Tallowin::Game
