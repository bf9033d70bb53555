#pragma once
// Three switches offered to feature code: the first start on this device,
// whether the install came from paid traffic, and whether the application
// is marked online in the remote configuration table. Main thread only.
#include <cstdint>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class ConfigMgr : public TSingleton<ConfigMgr> {
public:
    static constexpr const char* STARTTIMEKEY = "key_firstopen_second";
    static constexpr const char* APPSTATEKEY = "key_app_state";

    // Reads the first-start time, storing now on the first start.
    void OnSingletonInit() override;

    // Whole seconds since 0001-01-01 UTC of the first start on this device.
    std::int64_t firstOpenTimeTicks() const { return m_FirstOpenTimeTicks; }
    // The stored attribution result is "non-organic".
    bool isBigBoomOpen() const;
    bool GetBigBoomStateByTime(std::int64_t ticks) const;
    // True without a "key_app_state" row; else whether its value is "online".
    bool isAppOnline() const;

private:
    std::int64_t m_FirstOpenTimeTicks = 0;
    bool m_IsBigBoomOpen = false;
};

}  // namespace Morvik
