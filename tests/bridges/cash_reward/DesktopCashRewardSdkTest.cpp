#include <fstream>

#include <gtest/gtest.h>

#include "tests/bridges/cash_reward/CashRewardFixture.h"

namespace {

class DesktopCashRewardSdkTest : public testing_support::CashRewardTest {};

TEST_F(DesktopCashRewardSdkTest, ADamagedStateFileIsSetAsideAndTheStandInStartsEmpty) {
    StartAs("credit-80");
    Ox()->DoMission("jinbi", nullptr);
    Deliver();
    // Shows there was a balance to lose, which gives the 0 at the end its meaning.
    ASSERT_EQ(m_Sdk->AssetOf("金币"), 100);
    m_Sdk->Flush();
    { std::ofstream(StateFile()) << "{\"accounts\": [{\"id\": 4"; }
    // Cleared so that the warning counted below can come from this restart alone.
    m_log.clear();
    Restart();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "cash_reward_sdk.json is damaged; set aside as"), 1);
    EXPECT_TRUE(m_Sdk->userId().empty());
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir()))
        asides += entry.path().filename().string().starts_with("cash_reward_sdk.json.damaged") ? 1 : 0;
    EXPECT_EQ(asides, 1);
    StartAs("credit-80");
    EXPECT_EQ(Ox()->GetCoinCount(), 0);
}

TEST_F(DesktopCashRewardSdkTest, TheEventStreamIsOnlyLogged) {
    Ox()->Init();
    m_Sdk->RaiseEvent({"activity_open", "jgg", {{"from", "float"}}});
    Deliver();
    // Name, value and each map entry get a line of their own.
    EXPECT_EQ(m_log.count("onEvent name: activity_open"), 1);
    EXPECT_EQ(m_log.count("onEvent value: jgg"), 1);
    EXPECT_EQ(m_log.count("onEvent mapValue: from: float"), 1);
}

}  // namespace
