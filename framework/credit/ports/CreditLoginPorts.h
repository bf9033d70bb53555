#pragma once
// The credit login panel's two doors. Who answers it: the player (Wait), or a run that
// chooses for them (a headless game, the tour, `--login`). The application
// fills the slot; while it is empty the guest is chosen, as a run without
// a player must.
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

enum class CreditLoginChoice { Wait, Guest, Wechat };

class ICreditLoginChooser {
public:
    virtual ~ICreditLoginChooser() = default;
    virtual CreditLoginChoice Choice() const = 0;
};

using CreditLoginChooserSlot = ServiceSlot<ICreditLoginChooser>;

// The choice of the filled slot, Guest when empty.
inline CreditLoginChoice CurrentCreditLoginChoice() {
    auto chooser = CreditLoginChooserSlot::Get();
    return chooser ? chooser->Choice() : CreditLoginChoice::Guest;
}

// Who hears the panel's answer (the game's start-up): a WeChat code, or
// none for the guest.
class ICreditLoginListener {
public:
    virtual ~ICreditLoginListener() = default;
    virtual void OnLoginCallBack(const std::optional<std::string>& code) = 0;
};

using CreditLoginListenerSlot = ServiceSlot<ICreditLoginListener>;

}  // namespace Morvik
