#pragma once
// Desktop stand-in for the Android vibrator service: records each request
// (a desktop has nothing to vibrate).
#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/core/ports/CustomVibration.h"

namespace bridges {

class DesktopVibrator final : public Morvik::IVibrator {
public:
    // The length recorded for the platform's default vibration.
    static constexpr std::int64_t kDefaultMilliseconds = 400;

    void Vibrate(std::int64_t milliseconds) override;
    void VibrateDefault() override;

    std::vector<std::int64_t> Calls() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::int64_t> m_Calls;
};

}  // namespace bridges
