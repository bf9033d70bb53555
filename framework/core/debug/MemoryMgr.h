#pragma once
// Memory and resource counters for developers: three screen lines (drawn
// by the engine's immediate text pass while the monitor is enabled and
// m_DisplayOnGUI is on), and a warning written once per excursion above
// each limit.
//
// Readings come from a replaceable source (the process's figures by
// default: virtual size as reserved, resident size as allocated, the C
// heap's arena and its part in use as the heap). The resource counters are
// supplied by the resource layer, which sits above the core.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/ports/MemoryReadings.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class MemoryMgr : public TMonoSingleton<MemoryMgr> {
public:
    using Readings = MemoryReadings;
    using ResCounts = MemoryResCounts;

    int m_MaxMemoryUse = 170;     // MB
    int m_MaxHeapMemoryUse = 50;  // MB
    bool m_DisplayOnGUI = true;

    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory = false;
    static inline bool s_isFreeHeapMemory2 = false;

    void Init();
    void MonitorMemorySize();
    static float ByteToM(std::int64_t byteCount) { return static_cast<float>(byteCount) / 1048576.0f; }
    // The three lines of the screen pass (none when m_DisplayOnGUI is off).
    std::vector<std::string> ScreenLines() const;

    // From MemoryReadingsSlot; the process's own without one.
    static Readings CurrentReadings();
    // From ServiceSlot<IResCounter> (the resource layer); zeros without one.
    static ResCounts CurrentResCounts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_ScreenPass = 0;
};

}  // namespace Morvik
