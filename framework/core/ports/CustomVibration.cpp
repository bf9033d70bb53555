/*
 * Passes vibration requests to the installed vibrator and quietly drops them when the slot is
 * empty.
 */
#include "framework/core/ports/CustomVibration.h"

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

void CustomVibration::Vibrate(std::int64_t milliseconds) {
    if (auto vibrator = ServiceSlot<IVibrator>::Get()) vibrator->Vibrate(milliseconds);
}

void CustomVibration::VibrateDefault() {
    if (auto vibrator = ServiceSlot<IVibrator>::Get()) vibrator->VibrateDefault();
}

void CustomVibration::Install(std::shared_ptr<IVibrator> vibrator) {
    ServiceSlot<IVibrator>::Install(std::move(vibrator));
}

// A vibrator that has already been replaced leaves its successor in place when it uninstalls
// itself late.
void CustomVibration::Uninstall(const IVibrator* vibrator) { ServiceSlot<IVibrator>::Uninstall(vibrator); }

}  // namespace Morvik
