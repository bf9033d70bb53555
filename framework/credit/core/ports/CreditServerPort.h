#pragma once
// The credit server that the application started beside the game, for a run
// whose settings name none: its address and the key its requests are signed
// with. The application fills the slot; while it is empty, only the settings
// say where the credit server is.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditServerEndpoint {
public:
    virtual ~ICreditServerEndpoint() = default;
    // "http://127.0.0.1:<port>"
    virtual std::string BaseUrl() const = 0;
    // A secret: never logged.
    virtual std::string SignKey() const = 0;
};

using CreditServerEndpointSlot = ServiceSlot<ICreditServerEndpoint>;

}  // namespace Morvik
