#include "framework/services/startup/HostActivityMgr.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/services/ports/HostBridges.h"

namespace Morvik {
namespace {

std::shared_ptr<IHostActivity> Host(const char* caller) {
    auto host = HostActivitySlot::Get();
    if (!host) Log::w(std::string(caller) + ": no host activity");
    return host;
}

std::string DeviceIdentifier() {
    auto device = DeviceInfoSlot::Get();
    return device ? device->DeviceUniqueIdentifier() : std::string();
}

}  // namespace

void HostActivityMgr::InitBugly() {
    if (auto host = Host("InitBugly")) host->InitBugly();
}

void HostActivityMgr::reportGdtPoint(const std::string& point) {
    if (auto host = Host("reportGdtPoint")) host->ReportGdtPoint(point);
}

std::string HostActivityMgr::GetCustomMark() {
    auto host = Host("GetCustomMark");
    return host ? host->GetCustomMark() : std::string();
}

void BuglyInitHandler::Init() {
    if (auto host = Host("BuglyInitHandler")) host->InitBugly();
}

void BuglyMgr::Init() {
    const BuglyConfig& config = SDKConfig::S()->buglyConfig;
    if (!config.isEnable) return;
    auto reporter = CrashReporterSlot::Get();
    if (!reporter) {
        Log::w("BuglyMgr: no crash reporter");
        return;
    }
    reporter->SetDebugMode(config.isDebugMode);
    reporter->Start(GetBuglyID(config));
    Log::i("Init[BuglyMgr]");
}

void LebianMgr::Init() {
    if (!SDKConfig::S()->lebianConfig.isEnable) {
        Log::i(">>>>>>>>>>>> lebian sdk is not enable");
        return;
    }
    StartQueryUpdate();
    SetPrivacyChecked();
    Log::i(">>>>>>>>>>>> lebian sdk inited");
}

void LebianMgr::StartQueryUpdate() {
    std::string error = "no update SDK";
    auto sdk = UpdateSdkSlot::Get();
    if (!sdk || !sdk->QueryUpdate(error)) Log::e("call lebian sdk method error:" + error);
}

void LebianMgr::SetPrivacyChecked() {
    std::string error = "no update SDK";
    auto sdk = UpdateSdkSlot::Get();
    if (!sdk || !sdk->SetPrivacyChecked(error)) Log::e("call lebian sdk method error:" + error);
}

std::string DeviceID::Get() {
    std::string encoded;
    std::string error = "no host activity";
    std::optional<std::string> secure;
    if (auto host = HostActivitySlot::Get()) secure = host->GetSecureSetting("android_id", error);
    if (secure)
        encoded = EncryptUtil::Base64Encrypt(*secure);
    else
        Log::e(error);
    return (encoded.empty() ? std::string("android") : encoded) + "_" + DeviceIdentifier();
}

std::string DeviceInfoHelper::GetDeviceModel() {
    auto device = DeviceInfoSlot::Get();
    return device ? device->DeviceModel() : std::string();
}

std::string DeviceInfoHelper::GetUUID() { return DeviceIdentifier(); }

bool PlatformHelper::IsLinuxSystem() {
#if defined(__unix__) || defined(__APPLE__)
    return true;
#else
    return false;
#endif
}

}  // namespace Morvik
