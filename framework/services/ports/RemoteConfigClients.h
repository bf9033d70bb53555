#pragma once
// What the remote configuration reaches when it is checked and reloaded:
// the analytics adapters' own remote checks, and the ad layer's "ad_config"
// reader and its data. The composition root fills the slot; while it is
// empty nothing is checked and the ad table is not reloaded.
#include <optional>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class IRemoteConfigClients {
public:
    virtual ~IRemoteConfigClients() = default;
    // Every analytics adapter checks its own remote configuration.
    virtual void CheckRemoteConfig() = 0;
    // The ad layer's "ad_config" reader; none until that layer lands.
    virtual std::optional<TDTableMetaData> AdConfigTable() = 0;
    // After the reload of "ad_config".
    virtual void ReInitAllAdData() = 0;
};

using RemoteConfigClientsSlot = ServiceSlot<IRemoteConfigClients>;

}  // namespace Morvik
