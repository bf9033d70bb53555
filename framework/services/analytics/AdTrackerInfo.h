#pragma once
// What the ad-mediation SDK's tracker tells of an ad shown: its line item.
// The service event OnAdTrackerInfo (2000033) carries it as its second
// parameter, a std::shared_ptr<const TrackerInfo>, after the tracker's event
// kind (an int). Also the Android side's helper that reads a line item's
// pre-bid eCPM and network unit id from its server extras; the bridges fill
// its slot.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

struct TrackerLineItem {
    int adType = 0;
    int networkId = 0;
    double ecpm = 0;
    std::string name;
    std::map<std::string, std::string> serverExtras;
};

struct TrackerInfo {
    TrackerLineItem lineItem;
};

// The mediation SDK's Android helper class and its two static methods.
class IAndroidMobrainHelper {
public:
    virtual ~IAndroidMobrainHelper() = default;
    virtual float getPreEcpm(const std::map<std::string, std::string>& serverExtras) = 0;
    // None when the extras name no unit.
    virtual std::optional<std::string> getAdNetworkRitId(const std::map<std::string, std::string>& serverExtras) = 0;
};

using AndroidMobrainHelperSlot = ServiceSlot<IAndroidMobrainHelper>;

}  // namespace Morvik
