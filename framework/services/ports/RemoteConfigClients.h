#pragma once
// What the remote configuration reaches when it is checked: the analytics
// adapters' own remote checks (the ad layer's part is IRemoteAdData). The
// composition root fills the slot; while it is empty nothing is checked.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IRemoteConfigClients {
public:
    virtual ~IRemoteConfigClients() = default;
    // Every analytics adapter checks its own remote configuration.
    virtual void CheckRemoteConfig() = 0;
};

using RemoteConfigClientsSlot = ServiceSlot<IRemoteConfigClients>;

}  // namespace Morvik
