#pragma once
// The welfare module's start: its components, its table, its record slot and
// its panel (WelfareUIID::MainPanel from the built-in resources, one
// instance, cached), and its credit start after the login.
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/rewards/ladder/ports/WelfareLadderStore.h"

namespace Tallowin::Game {

enum class WelfareUIID : int { MainPanel = 12100 };

struct WelfareUIDataModule {
    static void RegisterAllPanel();
};

class WelfareModuleMgr : public Morvik::TSingleton<WelfareModuleMgr> {
public:
    ~WelfareModuleMgr() override;
    void OnSingletonInit() override {}
    // The panel, and the credit start at the first user info of the run.
    void Init();

private:
    void OnCreditUserInfoFetched(int key, const Morvik::EventParams& args);
    bool m_Listening = false;
    bool m_CreditStarted = false;
};

void RegisterWelfareComponents();
// The components, the "welfare" table and the record slot.
void RegisterWelfareModule();
// After the credit login: the welfare ladder's fetch, the level ladder's
// packets and the day's withdrawal limit ("Withdraw_Count").
void StartWelfareCredit();
// The welfare record as the credit layer's welfare ladder sees it.
std::shared_ptr<Morvik::IWelfareLadderStore> MakeWelfareLadderStore();

}  // namespace Tallowin::Game
