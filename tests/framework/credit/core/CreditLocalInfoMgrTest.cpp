// The credit account's balance: yuan with two decimals and group
// separators, the clamp of a negative count, and the update event.
#include "framework/credit/core/CreditLocalInfoMgr.h"

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditEventID.h"

namespace {

using Morvik::CreditLocalInfoMgr;

TEST(CreditLocalInfoMgrTest, HundredthsAreWrittenAsYuan) {
    const std::pair<int, const char*> cases[] = {{0, "0.00"},
                                                 {5, "0.05"},
                                                 {150, "1.50"},
                                                 {12345, "123.45"},
                                                 {123456, "1,234.56"},
                                                 {100000, "1,000.00"},
                                                 {123456789, "1,234,567.89"},
                                                 {-250, "-2.50"}};
    for (const auto& [sum, text] : cases) EXPECT_EQ(CreditLocalInfoMgr::GetFormatServerCoin(sum), text) << sum;
}

TEST(CreditLocalInfoMgrTest, SettingTheBalanceClampsItAndTellsTheListeners) {
    struct Listener {
        int heard = 0;
        void On(int, const Morvik::EventParams&) { ++heard; }
    } listener;
    const Morvik::OnEvent on(&listener, &Listener::On);
    Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditPtUpdate, on);
    CreditLocalInfoMgr* account = CreditLocalInfoMgr::ResetInstance();
    account->SetPtCount(12345);
    EXPECT_EQ(account->GetFormatServerCoin(), "123.45");
    account->SetPtCount(-7);
    EXPECT_EQ(account->ServerCoin(), 0);
    EXPECT_EQ(account->GetFormatServerCoin(), "0.00");
    EXPECT_EQ(listener.heard, 2);
    Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditPtUpdate, on);
}

}  // namespace
