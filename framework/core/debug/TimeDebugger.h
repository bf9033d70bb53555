#pragma once
// Measures named, nested sections of code and writes their times as one
// warning. Ticks are 100 ns of the runtime clock's monotonic reading (the
// steady clock outside a runtime), so tests on a manual clock get exact times.
#include <cstdint>
#include <string>
#include <vector>

namespace Morvik {

class TimeDebugger {
public:
    struct TimeItem {
        std::string name;
        std::int64_t beginTime = 0;
        std::int64_t endTime = 0;
        std::int64_t passTicks() const { return endTime - beginTime; }
        // Milliseconds, truncated.
        std::int64_t passTime() const { return passTicks() / 10000; }
    };

    static inline bool SHOW_LOG = true;

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}
    // The shared instance named "Total".
    static TimeDebugger* S();

    TimeItem Begin(const std::string& name);
    // Closes the most recently opened section; nothing when none is open.
    void End();
    void Reset();
    // One warning listing the closed sections (closing order) longer than min milliseconds.
    void Dump(std::int64_t min = -1) const;
    // The text Dump writes.
    std::string DumpText(std::int64_t min) const;

    const std::string& name() const { return m_Name; }
    const std::vector<TimeItem>& endTimeLists() const { return m_EndTimeLists; }
    int openCount() const { return static_cast<int>(m_BeginTimeLists.size()); }

    static std::int64_t NowTicks();

private:
    std::string m_Name;
    std::vector<TimeItem> m_BeginTimeLists;
    std::vector<TimeItem> m_EndTimeLists;
};

}  // namespace Morvik
