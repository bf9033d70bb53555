/*
 * Holds an optional device id behind a mutex.
 */
#include "bridges/telephony/DesktopTelephony.h"

namespace bridges {

std::optional<std::string> DesktopTelephony::GetDeviceId(std::string& error) {
    std::lock_guard lock(m_Mutex);
    // The error text is written only without an id; otherwise the caller's string stays untouched.
    if (!m_Id) error = "no telephony service on this device";
    return m_Id;
}

void DesktopTelephony::SetDeviceId(std::optional<std::string> id) {
    std::lock_guard lock(m_Mutex);
    m_Id = std::move(id);
}

}  // namespace bridges
