/*
 * Appends each requested length to a mutex-guarded list, a default request as 400, and hands out
 * copies of that list.
 */
#include "bridges/vibrator/DesktopVibrator.h"

namespace bridges {

void DesktopVibrator::Vibrate(std::int64_t milliseconds) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(milliseconds);
}

void DesktopVibrator::VibrateDefault() { Vibrate(kDefaultMilliseconds); }

std::vector<std::int64_t> DesktopVibrator::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

}  // namespace bridges
