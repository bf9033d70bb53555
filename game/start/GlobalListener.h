#pragma once
// Turns the credit server's results into tips and toasts (each event with
// the record the credit client sends: the mission's answer data, the whole
// withdrawal answer), asks for the withdrawal list again after a withdrawal,
// and paces the tap-triggered interstitial adverts by the taps on buttons
// and on the farm.
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/ui/ports/GlobalListenerPort.h"

namespace Tallowin::Game {

class GlobalListener : public Morvik::TMonoSingleton<GlobalListener> {
public:
    // Listens for the credit replies; once.
    void Init();
    void HandleEvent(int key, const Morvik::EventParams& args);

    void AddTrikTimes(int times);
    // Counts under the given rule: "N" (every N taps), "F|S" (at F, then every S more), "0" (never).
    void AddTrikTimes(int times, const std::string& tapRule);
    // The tap rule of the current order level, split at '|'.
    std::vector<std::string> GetPlayerTimes() const;
    static std::vector<std::string> SplitTapRule(const std::string& rule);
    // The ad layer's click-count rule; "0" (no pacing) until that layer lands.
    static std::string ClickCountRule();
    void PlayInterPicture();

    int triggerCount() const { return m_TriggerCount; }

private:
    int m_TriggerCount = 0;
    bool m_IsInit = false;
};

// The toolkit button's tap counter, counting into the game's listener.
class GlobalListenerTaps final : public Tobrik::IGlobalListener {
public:
    void AddTrikTimes(int times) override;
};

}  // namespace Tallowin::Game
