/*
 * Answers device identifier and model from strings guarded by one mutex, so the identifier can be
 * replaced while other threads read. The model keeps its constructor value.
 */
#include "bridges/device/DesktopDeviceInfo.h"

namespace bridges {

DesktopDeviceInfo::DesktopDeviceInfo(std::string identifier, std::string model)
    : m_Identifier(std::move(identifier)), m_Model(std::move(model)) {}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() {
    std::lock_guard lock(m_Mutex);
    return m_Identifier;
}

std::string DesktopDeviceInfo::DeviceModel() {
    std::lock_guard lock(m_Mutex);
    return m_Model;
}

void DesktopDeviceInfo::SetIdentifier(std::string identifier) {
    std::lock_guard lock(m_Mutex);
    m_Identifier = std::move(identifier);
}

}  // namespace bridges
