#pragma once
// Desktop stand-in for the engine's device facts: a fixed identifier and
// model, set by start-up or a test.
#include <mutex>
#include <string>

#include "framework/services/ports/HostBridges.h"

namespace bridges {

class DesktopDeviceInfo final : public Morvik::IDeviceInfo {
public:
    explicit DesktopDeviceInfo(std::string identifier = "desktop", std::string model = "Desktop");

    std::string DeviceUniqueIdentifier() override;
    std::string DeviceModel() override;
    void SetIdentifier(std::string identifier);

private:
    std::mutex m_Mutex;
    std::string m_Identifier;
    std::string m_Model;
};

}  // namespace bridges
