#pragma once
// The desktop stand-ins of every bridge, made together. The composition root
// fills the framework's slots with them (a test may fill its own).
#include <filesystem>
#include <memory>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "bridges/camera/DesktopCamera.h"
#include "bridges/cash_reward/DesktopCashRewardSdk.h"
#include "bridges/channel/DesktopChannelReader.h"
#include "bridges/clipboard/DesktopClipboard.h"
#include "bridges/crash/DesktopCrashReporter.h"
#include "bridges/deeplink/DesktopDeepLinkSdk.h"
#include "bridges/device/DesktopDeviceInfo.h"
#include "bridges/host/DesktopHostActivity.h"
#include "bridges/notifications/DesktopLocalNotifications.h"
#include "bridges/permissions/DesktopPermissionHelper.h"
#include "bridges/policy/DesktopPolicySdk.h"
#include "bridges/push/DesktopPushSdk.h"
#include "bridges/qrreader/ZbarQRCodeReader.h"
#include "bridges/share/DesktopShareSheet.h"
#include "bridges/toast/DesktopNativeToast.h"
#include "bridges/update/DesktopUpdateSdk.h"
#include "bridges/vibrator/DesktopVibrator.h"
#include "bridges/wechat/DesktopTressaHelper.h"

namespace bridges {

struct DesktopBridges {
    std::shared_ptr<DesktopPermissionHelper> permissions;
    std::shared_ptr<DesktopChannelReader> channel;
    std::shared_ptr<DesktopVibrator> vibrator;
    std::shared_ptr<DesktopNativeToast> toast;
    std::shared_ptr<DesktopMediationSdk> mediation;
    std::shared_ptr<DesktopHostActivity> host;
    std::shared_ptr<DesktopCrashReporter> crash;
    std::shared_ptr<DesktopUpdateSdk> update;
    std::shared_ptr<DesktopDeviceInfo> device;
    std::shared_ptr<DesktopLocalNotifications> notifications;
    std::shared_ptr<DesktopPushSdk> push;
    std::shared_ptr<DesktopShareSheet> share;
    std::shared_ptr<DesktopClipboard> clipboard;
    std::shared_ptr<DesktopTressaHelper> tressa;
    std::shared_ptr<DesktopDeepLinkSdk> deepLink;
    std::shared_ptr<DesktopCamera> camera;
    std::shared_ptr<ZbarQRCodeReader> qrReader;
    std::shared_ptr<DesktopPolicySdk> policy;
    // The cash-reward SDK, keeping its accounts beside the policy consent (in the data folder).
    std::shared_ptr<DesktopCashRewardSdk> cashReward;
};

// policyConsentFile: where the policy SDK keeps its consent (empty: memory only, for the
// cash-reward stand-in's accounts too).
DesktopBridges MakeDesktopBridges(const std::filesystem::path& policyConsentFile = {});

}  // namespace bridges
