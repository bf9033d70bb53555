#pragma once
// The credit layer's common pop-up (one text and an OK button), which lives
// with the credit panels above this floor. The composition root fills the
// slot; while it is empty the text is shown as a toast, so the player still
// reads what the server said.
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

class ICreditCommonPop {
public:
    virtual ~ICreditCommonPop() = default;
    // Opens the pop-up on the top layer with the text.
    virtual void Open(const std::string& text) = 0;
};

using CreditCommonPopSlot = ServiceSlot<ICreditCommonPop>;

}  // namespace Morvik
