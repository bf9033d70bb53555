#pragma once
// The credit prize wheel: which slot a spin wins (by the wheel table's
// weights), the chances of the credit account, and the slot's payout
// through the handler its row names.
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class CreditWheelData;

class CreditWheelMgr : public TSingleton<CreditWheelMgr> {
public:
    void OnSingletonInit() override {}

    // At the credit start: the payout handlers and the wheel panel become known.
    void Init();

    // The winning slot: a roll in [0, total weight) against the running sums.
    int GetRandomTarId();
    // The first slot whose running sum is above roll; 0 when none is.
    static int SlotOfRoll(const std::vector<int>& runningSums, int roll);
    // The wheel's angle that brings slot rewardId under the pointer after turns full turns.
    static float TargetAngle(int turns, int rewardId, int pieces, float offset);

    // The credit account's wheel chances; null before the account is loaded.
    static CreditWheelData* WheelData();
    // The daily refill of the chances.
    void ResetWheel();

    // Pays a won slot through the handler its row names; false when none pays.
    static bool PaySlot(const std::string& handlerName, int amount);

    const std::vector<int>& weights() const { return m_LstWeights; }

private:
    std::vector<int> m_LstWeights;
    bool m_WeightsBuilt = false;
};

// Pays a won slot as the credit mission "daily_roulette".
class CreditWheelHandler : public ICustomHandler {
public:
    virtual void Handle(int amount, const EventParams& param);
};

}  // namespace Morvik
