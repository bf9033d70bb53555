#pragma once
// What the ad-mediation SDK's tracker tells of an ad shown: its line item.
// The service event OnAdTrackerInfo (2000033) carries it as its second
// parameter, a std::shared_ptr<const TrackerInfo>, after the tracker's event
// kind (an int).
#include <map>
#include <string>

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

}  // namespace Morvik
