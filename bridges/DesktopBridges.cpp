#include "bridges/DesktopBridges.h"

namespace bridges {

DesktopBridges InstallDesktopBridges() {
    DesktopBridges installed;
    installed.permissions = std::make_shared<DesktopPermissionHelper>();
    installed.channel = std::make_shared<DesktopChannelReader>();
    installed.vibrator = std::make_shared<DesktopVibrator>();
    installed.toast = std::make_shared<DesktopNativeToast>();
    installed.ads = std::make_shared<DesktopAdDisplay>();
    Morvik::AndroidPermissionsManager::Install(installed.permissions);
    Morvik::SplitAppHandler::Install(installed.channel);
    Morvik::CustomVibration::Install(installed.vibrator);
    Morvik::NativeToast::Install(installed.toast);
    Morvik::AdDisplayService::Install(installed.ads);
    return installed;
}

void UninstallDesktopBridges(const DesktopBridges& installed) {
    Morvik::AndroidPermissionsManager::Uninstall(installed.permissions.get());
    Morvik::SplitAppHandler::Uninstall(installed.channel.get());
    Morvik::CustomVibration::Uninstall(installed.vibrator.get());
    Morvik::NativeToast::Uninstall(installed.toast.get());
    Morvik::AdDisplayService::Uninstall(installed.ads.get());
}

}  // namespace bridges
