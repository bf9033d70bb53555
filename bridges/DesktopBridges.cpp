#include "bridges/DesktopBridges.h"

namespace bridges {

DesktopBridges MakeDesktopBridges() {
    DesktopBridges made;
    made.permissions = std::make_shared<DesktopPermissionHelper>();
    made.channel = std::make_shared<DesktopChannelReader>();
    made.vibrator = std::make_shared<DesktopVibrator>();
    made.toast = std::make_shared<DesktopNativeToast>();
    made.ads = std::make_shared<DesktopAdDisplay>();
    return made;
}

}  // namespace bridges
