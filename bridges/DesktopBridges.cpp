#include "bridges/DesktopBridges.h"

namespace bridges {

DesktopBridges MakeDesktopBridges() {
    DesktopBridges made;
    made.permissions = std::make_shared<DesktopPermissionHelper>();
    made.channel = std::make_shared<DesktopChannelReader>();
    made.vibrator = std::make_shared<DesktopVibrator>();
    made.toast = std::make_shared<DesktopNativeToast>();
    made.ads = std::make_shared<DesktopAdDisplay>();
    made.host = std::make_shared<DesktopHostActivity>();
    made.crash = std::make_shared<DesktopCrashReporter>();
    made.update = std::make_shared<DesktopUpdateSdk>();
    made.device = std::make_shared<DesktopDeviceInfo>();
    return made;
}

}  // namespace bridges
