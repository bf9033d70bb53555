/*
 * Decides by the clock whether a placement may show, with lastShowTime and RecordShowTime choosing
 * between the shared group map and the placement's own field by the same test, so that a show is
 * read back from where it was recorded.
 */
#include "framework/ads/interfaces/AdPlacement.h"

#include "framework/ads/base/AdTime.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {
const std::string kNoId;
}

const std::string& AdPlacement::id() const { return m_Data ? m_Data->id() : kNoId; }

double AdPlacement::lastShowTime() const {
    if (!m_Data || m_Data->timeIntervalGroup() < 0) return m_RecordShowTime;
    auto it = m_TimeRecordMap.find(m_Data->timeIntervalGroup());
    return it != m_TimeRecordMap.end() ? it->second : 0.0;
}

bool AdPlacement::IsTimeShowAble() const {
    if (!m_Data || m_Data->timeInterval() < 1) return true;
    // With an interval of 30 and a last show at 100, showing is allowed again from 130 on.
    return AdRealTimeSinceStart() - lastShowTime() >= m_Data->timeInterval();
}

void AdPlacement::RecordShowTime() {
    const double now = AdRealTimeSinceStart();
    if (m_Data && m_Data->timeIntervalGroup() >= 0)
        m_TimeRecordMap[m_Data->timeIntervalGroup()] = now;
    else
        m_RecordShowTime = now;
}

bool AdPlacement::CheckAdInterfaceValid(const std::function<bool(const std::string&)>& hasInterface) const {
    if (!m_Data) return false;
    bool valid = true;
    // An empty name is an unused slot and passes. The loop goes on after a miss so that both names
    // get logged; without hasInterface, a non-empty name counts as missing.
    for (const std::string* name : {&m_Data->adInterface0(), &m_Data->adInterface1()}) {
        if (name->empty() || (hasInterface && hasInterface(*name))) continue;
        Log::e("Not Find AdInterface For AdPlacement:" + m_Data->id());
        valid = false;
    }
    return valid;
}

}  // namespace Morvik
