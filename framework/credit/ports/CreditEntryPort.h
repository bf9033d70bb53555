#pragma once
// Whether the way into the credit hub may show now, which the game answers:
// while the player looks at the main screen, with no panel, tip or tutorial
// step over it. Empty: it always shows.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditEntryGate {
public:
    virtual ~ICreditEntryGate() = default;
    virtual bool MayShowEntry() = 0;
};
using CreditEntryGateSlot = ServiceSlot<ICreditEntryGate>;

inline bool CreditEntryMayShow() {
    auto gate = CreditEntryGateSlot::Get();
    return !gate || gate->MayShowEntry();
}

}  // namespace Morvik
