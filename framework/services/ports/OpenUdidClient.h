#pragma once
// The analytics SDK's open device id, which the invitation link and the
// fission post carry. A bridge fills the slot; with it empty the id is an
// empty text, as on the desktop.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class IOpenUdidClient {
public:
    virtual ~IOpenUdidClient() = default;
    virtual std::string getOpenUDID() = 0;
};
using OpenUdidClientSlot = ServiceSlot<IOpenUdidClient>;

}  // namespace Morvik
