#pragma once
// Desktop stand-in for the Android telephony service: a desktop has no
// telephony id unless a test or the desktop set-up gives one.
#include <mutex>
#include <optional>
#include <string>

#include "framework/services/ports/SupportBridges.h"

namespace bridges {

class DesktopTelephony final : public Morvik::ITelephony {
public:
    std::optional<std::string> GetDeviceId(std::string& error) override;
    void SetDeviceId(std::optional<std::string> id);

private:
    std::mutex m_Mutex;
    std::optional<std::string> m_Id;
};

}  // namespace bridges
