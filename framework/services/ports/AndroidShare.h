#pragma once
// The Android side of sharing and store pages: the system share sheet, the
// makers' share plug-in ("com.pellam.share.AndroidShare") and market helper
// ("com.pellam.share.MarketHelper"), and opening an address with the
// system. A bridge fills the slot; with it empty the calls are logged and
// dropped. Nothing is answered: what the user does there is not reported.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IAndroidShare {
public:
    virtual ~IAndroidShare() = default;
    // An ACTION_SEND "text/plain" intent with the subject and text extras,
    // inside the system chooser titled chooserTitle.
    virtual void StartShareChooser(const std::string& chooserTitle, const std::string& subject,
                                   const std::string& text) = 0;
    // The plug-in's static "shareText"(activity, title, text, package).
    virtual void shareText(const std::string& title, const std::string& text, const std::string& package) = 0;
    // The plug-in's static "sharePicture"(activity, title, path).
    virtual void sharePicture(const std::string& title, const std::string& path) = 0;
    // The market helper's static "openMarket"(activity, appId).
    virtual void openMarket(const std::string& appId) = 0;
    virtual void OpenURL(const std::string& url) = 0;
};

using AndroidShareSlot = ServiceSlot<IAndroidShare>;

}  // namespace Morvik
