#include "bridges/DesktopBridges.h"

#include "bridges/share/DesktopShareSheetView.h"
#include "framework/core/app/Settings.h"

namespace bridges {

DesktopBridges MakeDesktopBridges(const std::filesystem::path& policyConsentFile) {
    DesktopBridges made;
    made.permissions = std::make_shared<DesktopPermissionHelper>();
    made.channel = std::make_shared<DesktopChannelReader>();
    made.vibrator = std::make_shared<DesktopVibrator>();
    made.toast = std::make_shared<DesktopNativeToast>();
    made.mediation = std::make_shared<DesktopMediationSdk>();
    made.host = std::make_shared<DesktopHostActivity>();
    // A desktop has no Android id: readable, and empty (the device id then
    // begins with "android", as on a phone without one).
    made.host->SetSecureSetting("android_id", "");
    // The build mark a phone's host would carry ("rir" for the second title), empty by default.
    made.host->SetCustomMark(Morvik::Settings::Get("host_custom_mark", ""));
    made.crash = std::make_shared<DesktopCrashReporter>();
    made.update = std::make_shared<DesktopUpdateSdk>();
    made.device = std::make_shared<DesktopDeviceInfo>();
    made.notifications = std::make_shared<DesktopLocalNotifications>();
    made.push = std::make_shared<DesktopPushSdk>();
    made.share = std::make_shared<DesktopShareSheet>();
    made.share->SetPresenter(DesktopShareSheetView::Presenter());  // a share shows what it shares
    made.clipboard = std::make_shared<DesktopClipboard>();
    made.tressa = std::make_shared<DesktopTressaHelper>();
    made.deepLink = std::make_shared<DesktopDeepLinkSdk>();
    made.camera = std::make_shared<DesktopCamera>();
    made.qrReader = std::make_shared<ZbarQRCodeReader>();
    made.policy = std::make_shared<DesktopPolicySdk>(policyConsentFile);
    DesktopCashRewardSdk::Options cashReward;
    if (!policyConsentFile.empty())
        cashReward.stateFile = policyConsentFile.parent_path() / DesktopCashRewardSdk::kStateFileName;
    made.cashReward = std::make_shared<DesktopCashRewardSdk>(std::move(cashReward));
    return made;
}

}  // namespace bridges
