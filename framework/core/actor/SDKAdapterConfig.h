#pragma once
// The per-service adapter record of the outside-service configuration.
#include <string>

namespace Morvik {

// The configuration asset of all outside services (defined with the services).
class SDKConfig;

class SDKAdapterConfig {
public:
    virtual ~SDKAdapterConfig() = default;
    // The adapter class of the service; empty for the base record.
    virtual std::string adapterClassName() const { return {}; }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
};

}  // namespace Morvik
