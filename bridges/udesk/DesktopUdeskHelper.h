#pragma once
// Desktop stand-in for the customer-service SDK's helper: records each chat
// it was asked to open, with the host activity it was given.
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/ports/SupportBridges.h"

namespace bridges {

class DesktopUdeskHelper final : public Morvik::IUdeskHelper {
public:
    struct Call {
        Morvik::IHostActivity* activity = nullptr;
        std::string appid, appkey, domain, userid;
    };

    void SetSdkConstValue(Morvik::IHostActivity* activity, const std::string& appid, const std::string& appkey,
                          const std::string& domain, const std::string& userid) override;
    std::vector<Call> Calls() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<Call> m_Calls;
};

}  // namespace bridges
