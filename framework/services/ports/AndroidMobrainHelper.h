#pragma once
// The mediation SDK's Android helper class and its two static methods: a
// line item's pre-bid eCPM and network unit id, read from its server extras.
// The Android side fills the slot.
#include <map>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IAndroidMobrainHelper {
public:
    virtual ~IAndroidMobrainHelper() = default;
    virtual float getPreEcpm(const std::map<std::string, std::string>& serverExtras) = 0;
    // None when the extras name no unit.
    virtual std::optional<std::string> getAdNetworkRitId(const std::map<std::string, std::string>& serverExtras) = 0;
};

using AndroidMobrainHelperSlot = ServiceSlot<IAndroidMobrainHelper>;

}  // namespace Morvik
