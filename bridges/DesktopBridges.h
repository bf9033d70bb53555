#pragma once
// Installs the desktop stand-ins of every bridge into the framework's
// service slots (start-up calls it once; a test may install its own).
#include <memory>

#include "bridges/ads/DesktopAdDisplay.h"
#include "bridges/channel/DesktopChannelReader.h"
#include "bridges/permissions/DesktopPermissionHelper.h"
#include "bridges/toast/DesktopNativeToast.h"
#include "bridges/vibrator/DesktopVibrator.h"

namespace bridges {

struct DesktopBridges {
    std::shared_ptr<DesktopPermissionHelper> permissions;
    std::shared_ptr<DesktopChannelReader> channel;
    std::shared_ptr<DesktopVibrator> vibrator;
    std::shared_ptr<DesktopNativeToast> toast;
    std::shared_ptr<DesktopAdDisplay> ads;
};

DesktopBridges InstallDesktopBridges();
// Empties the slots that still hold these stand-ins.
void UninstallDesktopBridges(const DesktopBridges& installed);

}  // namespace bridges
