#pragma once
// The credit root's share (its slogan, the share bonus), for the panels below it.
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditShare {
public:
    virtual ~ICreditShare() = default;
    virtual void DoShare() = 0;
};
using CreditShareSlot = ServiceSlot<ICreditShare>;

}  // namespace Morvik
