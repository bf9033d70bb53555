/*
 * Keeps two static maps under the same type keys, one for the interval and one for the running
 * count. SetPlayerActionInterval must come first for a type; AddPlayerActionCount then tells the
 * caller when to report.
 */
#include "framework/services/analytics/CorvaneEvtDefine.h"

#include "framework/core/log/Log.h"

namespace Morvik {

void CorvaneEvtDefine::SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    auto known = m_PlayerActionEvtIntervals.find(type);
    if (known == m_PlayerActionEvtIntervals.end()) {
        m_PlayerActionEvtIntervals[type] = interval;
        m_PlayerActionCounts[type] = 0;
        return;
    }
    // A kept count is not tested here; a lowered interval takes effect at the next add.
    known->second = interval;
    Log::w("same type has been set already, will update the interval: " + type);
    if (cleanCount) m_PlayerActionCounts[type] = 0;
}

bool CorvaneEvtDefine::AddPlayerActionCount(const std::string& type, int count) {
    auto interval = m_PlayerActionEvtIntervals.find(type);
    if (interval == m_PlayerActionEvtIntervals.end()) {
        Log::e("call CorvaneEvt_SetPlayerAction() to set interval first! error type: " + type);
        return false;
    }
    int& current = m_PlayerActionCounts[type];
    current += count;
    // With an interval of 3, adding 2 gives false; adding 2 more makes 4, which gives true and
    // resets to 0, so the surplus 1 is not carried over.
    if (current < interval->second) return false;
    current = 0;
    return true;
}

int CorvaneEvtDefine::GetActionIntervalFromType(const std::string& type) {
    auto interval = m_PlayerActionEvtIntervals.find(type);
    if (interval != m_PlayerActionEvtIntervals.end()) return interval->second;
    Log::e("call CorvaneEvt_SetPlayerAction() to set interval first! error type: " + type);
    return 0;
}

void CorvaneEvtDefine::ResetPlayerActions() {
    m_PlayerActionEvtIntervals.clear();
    m_PlayerActionCounts.clear();
}

}  // namespace Morvik
