#pragma once
// The device vibrator (a bridge installs it); without one nothing vibrates.
#include <cstdint>
#include <memory>

namespace Morvik {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // The platform's default short vibration.
    virtual void VibrateDefault() = 0;
};

class CustomVibration {
public:
    static void Vibrate(std::int64_t milliseconds);
    static void VibrateDefault();
    static void Install(std::shared_ptr<IVibrator> vibrator);
    static void Uninstall(const IVibrator* vibrator);
};

}  // namespace Morvik
