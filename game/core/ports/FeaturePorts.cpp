/*
 * Forwards pop-up requests and switch queries to whatever fills the two slots, looking the slot up
 * afresh on each call, so a module may be installed later without callers changing.
 */
#include "game/core/ports/FeaturePorts.h"

#include "framework/core/log/Log.h"

namespace Tallowin::Game {

namespace {

// May return null, so callers test the result; the name passed in serves only the log line.
std::shared_ptr<ISignPopups> Sign(const char* what) {
    std::shared_ptr<ISignPopups> sign = SignPopupsSlot::Get();
    // The sign-in system is the feature layer's, not built yet: no fault.
    if (!sign) Morvik::Log::i(std::string("SignPopups: no sign-in system, dropped ") + what);
    return sign;
}

}  // namespace

void SignPopups::PopPhoneFeeSignPanel() {
    if (auto sign = Sign("PopPhoneFeeSignPanel")) sign->PopPhoneFeeSignPanel();
}

void SignPopups::PopDailyTaskSignPanel() {
    if (auto sign = Sign("PopDailyTaskSignPanel")) sign->PopDailyTaskSignPanel();
}

bool ActivitySwitches::GetSevenActivity() {
    auto switches = ActivitySwitchesSlot::Get();
    // An empty slot short-circuits to false.
    return switches && switches->GetSevenActivity();
}

bool ActivitySwitches::GetPhoneActivity() {
    auto switches = ActivitySwitchesSlot::Get();
    return switches && switches->GetPhoneActivity();
}

}  // namespace Tallowin::Game
