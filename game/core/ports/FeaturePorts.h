#pragma once
// What the main screen and the farm reach in the feature layer above them:
// the sign-in pop-ups (the phone-fee one, and the daily-task one of the
// fourth harvest), and the remote switches of the seven-day and phone-fee
// activities (the "ads_inter" remote setting). The feature layer's modules
// fill both slots in the composition root; while one is empty a pop-up
// request is dropped with an info line and both switches read off, as before any
// remote value.
#include <memory>

#include "framework/core/ports/ServiceSlot.h"

namespace Tallowin::Game {

class ISignPopups {
public:
    virtual ~ISignPopups() = default;
    virtual void PopPhoneFeeSignPanel() = 0;
    virtual void PopDailyTaskSignPanel() = 0;
};

class IActivitySwitches {
public:
    virtual ~IActivitySwitches() = default;
    virtual bool GetSevenActivity() = 0;
    virtual bool GetPhoneActivity() = 0;
};

using SignPopupsSlot = Morvik::ServiceSlot<ISignPopups>;
using ActivitySwitchesSlot = Morvik::ServiceSlot<IActivitySwitches>;

struct SignPopups {
    static void PopPhoneFeeSignPanel();
    static void PopDailyTaskSignPanel();
};

struct ActivitySwitches {
    static bool GetSevenActivity();
    static bool GetPhoneActivity();
};

}  // namespace Tallowin::Game
