#pragma once
// The small Android bridges of the services: the host activity's own
// methods, the crash reporter, the in-app update SDK, the device id and the
// platform checks. The Android objects sit behind the slots of HostBridges.h.
#include <string>

#include "framework/core/singletons/TSingleton.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {

class HostActivityMgr : public TSingleton<HostActivityMgr> {
public:
    void InitBugly();
    void reportGdtPoint(const std::string& point);
    // Empty without a host activity.
    std::string GetCustomMark();
};

class BuglyInitHandler {
public:
    // Asks the host activity to start its crash reporter.
    static void Init();
};

class BuglyMgr : public TSingleton<BuglyMgr> {
public:
    // Starts the crash reporter when the configuration switches it on.
    void Init();
    static std::string GetBuglyID(const BuglyConfig& config) { return config.buglyID_Android; }
};

class LebianMgr : public TSingleton<LebianMgr> {
public:
    // Queries for an update and passes the privacy check to the update SDK,
    // when the configuration switches it on. Failures are logged; start-up goes on.
    void Init();
    void StartQueryUpdate();
    void SetPrivacyChecked();
};

class DeviceID {
public:
    // Base64 of the secure Android id (or "android" when there is none),
    // "_", then the engine's device identifier.
    static std::string Get();
};

class DeviceInfoHelper {
public:
    static std::string GetIDFA() { return {}; }
    static bool HasIDFA() { return false; }
    static std::string GetDeviceModel();
    static std::string GetUUID();
};

class PlatformHelper {
public:
#if defined(__ANDROID__)
    static constexpr bool IsAndroid = true;
#else
    static constexpr bool IsAndroid = false;
#endif
    static constexpr bool IsEditor = false;
    static constexpr bool IsIOS = false;
    // True on Unix and macOS.
    static bool IsLinuxSystem();
};

// The permissions the services ask for. STORAGE_PERMISSION names the
// network-state permission: callers rely on that value, whatever the name says.
struct AndroidPermissionDefine {
    static constexpr const char* STORAGE_PERMISSION = "android.permission.ACCESS_NETWORK_STATE";
    static constexpr const char* INTERNET = "android.permission.INTERNET";
    static constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
    static constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";
};

}  // namespace Morvik
