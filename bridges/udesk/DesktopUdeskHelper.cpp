/*
 * Appends each set of SDK values to a mutex-guarded list and returns copies of it.
 */
#include "bridges/udesk/DesktopUdeskHelper.h"

namespace bridges {

void DesktopUdeskHelper::SetSdkConstValue(Morvik::IHostActivity* activity, const std::string& appid,
                                          const std::string& appkey, const std::string& domain,
                                          const std::string& userid) {
    std::lock_guard lock(m_Mutex);
    // Filled by position: swapping two of the strings would still compile but record them wrongly.
    m_Calls.push_back({activity, appid, appkey, domain, userid});
}

std::vector<DesktopUdeskHelper::Call> DesktopUdeskHelper::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

}  // namespace bridges
