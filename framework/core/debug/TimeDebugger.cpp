/*
 * Times nested sections with two lists: Begin pushes onto a stack of open sections, and End pops
 * the innermost, stamps it and moves it to the closed list that DumpText prints.
 */
#include "framework/core/debug/TimeDebugger.h"

#include <chrono>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"

namespace Morvik {

TimeDebugger* TimeDebugger::S() {
    // Never deleted, so it stays usable during static destruction.
    static auto* shared = new TimeDebugger("Total");
    return shared;
}

std::int64_t TimeDebugger::NowTicks() {
    double seconds;
    if (engine::Runtime* runtime = engine::Runtime::current())
        seconds = runtime->clock().read_monotonic();
    else
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Adding 0.5 rounds to the nearest tick, so a product just under a whole number does not lose
    // one.
    return static_cast<std::int64_t>(seconds * 1e7 + 0.5);
}

TimeDebugger::TimeItem TimeDebugger::Begin(const std::string& name) {
    m_BeginTimeLists.push_back(TimeItem{name, NowTicks(), 0});
    return m_BeginTimeLists.back();
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    TimeItem item = std::move(m_BeginTimeLists.back());
    m_BeginTimeLists.pop_back();
    item.endTime = NowTicks();
    m_EndTimeLists.push_back(std::move(item));
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

std::string TimeDebugger::DumpText(std::int64_t min) const {
    std::string text = "Begin Dump Time Debugger :" + m_Name + "\n\n";
    // The comparison uses whole milliseconds: 25000 ticks count as 2, so a min of 2 leaves them
    // out. The default of -1 also lists sections under one millisecond.
    for (const TimeItem& item : m_EndTimeLists)
        if (item.passTime() > min)
            text += Format("#      {2}: [PassTime:{0}, PassTicks:{1}]", item.passTime(), item.passTicks(), item.name) +
                    "\n";
    text += "\nEnd Dump Time Debugger :" + m_Name;
    return text;
}

void TimeDebugger::Dump(std::int64_t min) const {
    if (!SHOW_LOG) return;
    Log::w(DumpText(min));
}

}  // namespace Morvik
