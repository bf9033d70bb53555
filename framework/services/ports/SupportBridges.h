#pragma once
// The Android-side helpers the install report, the customer-service chat and
// the store helpers call. Bridges fill the slots (desktop stand-ins live in
// bridges/); with a slot empty the calls are logged and do nothing.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/services/ports/HostBridges.h"

namespace Morvik {

// The telephony service (Context.TELEPHONY_SERVICE).
class ITelephony {
public:
    virtual ~ITelephony() = default;
    // The device's telephony id; none, with the reason in error, when it cannot be read.
    virtual std::optional<std::string> GetDeviceId(std::string& error) = 0;
};

// The customer-service SDK's helper class of the application
// ("udesk.sdk.demo.activity.TressaIMHelper") and its static starter.
class IUdeskHelper {
public:
    virtual ~IUdeskHelper() = default;
    // "SetSdkConstValue": opens the chat screen; answers nothing.
    virtual void SetSdkConstValue(IHostActivity* activity, const std::string& appid, const std::string& appkey,
                                  const std::string& domain, const std::string& userid) = 0;
};

// The OPPO store's helper ("nimbo.verdle.plot.oppo.OppoHelper"); a new one per call.
class IOppoHelper {
public:
    virtual ~IOppoHelper() = default;
    virtual void ShowMore() = 0;
    virtual void ShowExit(IHostActivity* activity) = 0;
};

// Makes a new OPPO helper object for each call, as the Android side does.
class IOppoHelperFactory {
public:
    virtual ~IOppoHelperFactory() = default;
    virtual std::unique_ptr<IOppoHelper> Create() = 0;
};

using TelephonySlot = ServiceSlot<ITelephony>;
using UdeskHelperSlot = ServiceSlot<IUdeskHelper>;
using OppoHelperSlot = ServiceSlot<IOppoHelperFactory>;

}  // namespace Morvik
