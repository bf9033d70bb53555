#pragma once
// What the services call on the Android side: the game's host activity, the
// crash reporter, the in-app update SDK and the device's identity. Bridges
// fill these slots (desktop stand-ins live in bridges/); with a slot empty
// the calls are logged and answer nothing. Every call here is made on the
// main thread and answers synchronously; none keeps game state.
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// The host activity, with the methods the game's makers added to it.
class IHostActivity {
public:
    virtual ~IHostActivity() = default;
    virtual void InitBugly() = 0;
    // An advertiser conversion point ("game_init").
    virtual void ReportGdtPoint(const std::string& point) = 0;
    // The build's custom mark text.
    virtual std::string GetCustomMark() = 0;
    // The Android secure setting of that name ("android_id"); none, with the
    // reason in error, when it cannot be read.
    virtual std::optional<std::string> GetSecureSetting(const std::string& name, std::string& error) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void Start(const std::string& appId) = 0;
};

// The in-app update SDK. Each call answers false with the failure's text.
class IUpdateSdk {
public:
    virtual ~IUpdateSdk() = default;
    virtual bool QueryUpdate(std::string& error) = 0;
    virtual bool SetPrivacyChecked(std::string& error) = 0;
};

// What the engine knows of the device.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string DeviceModel() = 0;
};

using HostActivitySlot = ServiceSlot<IHostActivity>;
using CrashReporterSlot = ServiceSlot<ICrashReporter>;
using UpdateSdkSlot = ServiceSlot<IUpdateSdk>;
using DeviceInfoSlot = ServiceSlot<IDeviceInfo>;

}  // namespace Morvik
