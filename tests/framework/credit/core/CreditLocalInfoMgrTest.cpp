// The credit account's record: its balance as yuan, the clamp and event of
// a set balance, the server's account copied in, one save file that comes
// back after a restart, and the daily reset.
#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditLocalData;
using Morvik::CreditLocalInfoMgr;
using P = Morvik::CreditHttpPortData;

struct Heard {
    int count = 0;
    void On(int, const Morvik::EventParams&) { ++count; }
};

class CreditLocalInfoMgrTest : public testing_support::RuntimeTest {
protected:
    // The instance is replaced before the listener is registered, so m_Heard counts only what the
    // test itself causes.
    CreditLocalInfoMgrTest() {
        m_Account = CreditLocalInfoMgr::ResetInstance();
        Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditPtUpdate, m_On);
    }
    ~CreditLocalInfoMgrTest() override {
        Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditPtUpdate, m_On);
        CreditLocalInfoMgr::Unload();
    }
    // The record as a new start of the game reads it.
    CreditLocalData& Restart() {
        // Saving has to come first, because the new instance knows only what the file holds.
        // References taken from localData() earlier belong to the old instance and must not be
        // used after this.
        ASSERT_SAVED();
        m_Account = CreditLocalInfoMgr::ResetInstance();
        return m_Account->localData();
    }
    // Uses EXPECT although its name says ASSERT: a failed save is reported and the test goes on to
    // read the record.
    void ASSERT_SAVED() { EXPECT_TRUE(CreditLocalInfoMgr::Save(false)); }

    Heard m_Heard;
    // Holds the address of m_Heard and is declared after it. The same object serves to register
    // and to unregister.
    Morvik::OnEvent m_On{&m_Heard, &Heard::On};
    CreditLocalInfoMgr* m_Account = nullptr;
};

TEST(CreditLocalInfoMgrFormatTest, HundredthsAreWrittenAsYuan) {
    // The last two digits are the fraction and the rest is grouped by thousands: 123456 splits
    // into 1234 and 56, written 1,234.56. Sums under 100 keep a leading zero, and a minus sign
    // stands in front of the whole.
    const std::pair<int, const char*> cases[] = {{0, "0.00"},
                                                 {5, "0.05"},
                                                 {150, "1.50"},
                                                 {12345, "123.45"},
                                                 {123456, "1,234.56"},
                                                 {100000, "1,000.00"},
                                                 {99999999, "999,999.99"},
                                                 {123456789, "1,234,567.89"},
                                                 {-250, "-2.50"}};
    for (const auto& [sum, text] : cases) EXPECT_EQ(CreditLocalInfoMgr::GetFormatServerCoin(sum), text) << sum;
}

TEST_F(CreditLocalInfoMgrTest, SettingTheBalanceClampsItTellsTheListenersAndIsKept) {
    m_Account->SetPtCount(12345);
    EXPECT_EQ(m_Account->GetFormatServerCoin(), "123.45");
    m_Account->SetPtCount(-7);
    EXPECT_EQ(m_Account->ServerCoin(), 0);
    // The clamped call counts too: listeners are told of -7 becoming 0 just as of 12345.
    EXPECT_EQ(m_Heard.count, 2);
    m_Account->SetPtCount(880);
    EXPECT_EQ(Restart().ServerCoin, 880);
}

TEST_F(CreditLocalInfoMgrTest, TheServersAccountIsCopiedAndSurvivesARestart) {
    P::UserData net;
    net.id = "10000007";
    net.name = "农场主0007";
    net.avatar = "a.png";
    net.invitation_code = "K3X9QP";
    net.wechat_openid = "oabc";
    net.coin = -40;  // the server's figure as it stands
    net.cash = 1.5;
    net.has_withdrawn = true;
    net.is_new = true;
    // Copies every field in one go and raises one event, however many values changed.
    m_Account->localData().UpdateNetData(net);
    EXPECT_EQ(m_Heard.count, 1);
    CreditLocalData& loaded = Restart();
    EXPECT_EQ(loaded.userId, "10000007");
    EXPECT_EQ(loaded.nickname, "农场主0007");
    EXPECT_EQ(loaded.headImgurl, "a.png");
    EXPECT_EQ(loaded.inviteCode, "K3X9QP");
    EXPECT_EQ(loaded.wechatId, "oabc");
    // No clamp on this path: -40 is stored and read back as it came, while SetPtCount turns a
    // negative figure into 0.
    EXPECT_EQ(loaded.ServerCoin, -40);
    EXPECT_DOUBLE_EQ(loaded.cash, 1.5);
    EXPECT_TRUE(loaded.withdrawData->hasWithdraw);
    EXPECT_TRUE(loaded.GetIsNew());
}

TEST_F(CreditLocalInfoMgrTest, ADisabledAccountChangesOnlyTheId) {
    CreditLocalData& data = m_Account->localData();
    data.nickname = "before";
    data.ServerCoin = 300;
    P::UserData net;
    net.id = "42";
    net.name = "after";
    net.coin = 0;
    // With this flag off, only the id is taken over; the name and the coin figure of 0 are
    // ignored, and no event is raised.
    net.is_enabled = false;
    // Clears the flag after the setup above, so the check at the end sees only what UpdateNetData
    // does. The changed id alone does not mark the record.
    data.ResetDataDirty();
    data.UpdateNetData(net);
    EXPECT_EQ(data.userId, "42");
    EXPECT_EQ(data.nickname, "before");
    EXPECT_EQ(data.ServerCoin, 300);
    EXPECT_EQ(m_Heard.count, 0);
    EXPECT_FALSE(data.GetIsDataDirty());
}

TEST_F(CreditLocalInfoMgrTest, ANewDayResetsTheDailyValues) {
    CreditLocalData& data = m_Account->localData();
    // Without this call no day would be on record, and the next check would take today for a new
    // day and wipe the values set below.
    m_Account->CheckNewDay();  // the first start stores the day
    data.DoShareBonus();
    data.DoAdBonus();
    data.DoDropBonus();
    data.DoPopBonus();
    data.drawData->dailyCount = 2;
    data.taskData->isJoined = true;
    m_Account->CheckNewDay();  // the same day: nothing
    EXPECT_EQ(data.bonusCount, 1);
    EXPECT_EQ(data.drawData->dailyCount, 2);

    // A full 24 hours always lands on the next date, whatever the time of day.
    clock().set_utc_now_ms(clock().utc_now_ms() + 24LL * 3600 * 1000);
    m_Account->CheckNewDay();
    EXPECT_FALSE(data.isShared);
    EXPECT_EQ(data.bonusCount, 0);
    EXPECT_EQ(data.dropBonusCount, 0);
    EXPECT_EQ(data.popBonusCount, 0);
    // The count goes back up to 10, the value an empty account starts with, and not to 0 like the
    // bonus counters.
    EXPECT_EQ(data.drawData->dailyCount, 10);
    EXPECT_FALSE(data.taskData->isJoined);
}

TEST_F(CreditLocalInfoMgrTest, ShareBonusMarksTheRecordOnce) {
    CreditLocalData& data = m_Account->localData();
    data.ResetDataDirty();
    data.DoShareBonus();
    EXPECT_TRUE(data.GetIsDataDirty());
    data.ResetDataDirty();
    // The share is already recorded, so the second call leaves the flag clear and gives no reason
    // to save again.
    data.DoShareBonus();
    EXPECT_FALSE(data.GetIsDataDirty());
}

TEST_F(CreditLocalInfoMgrTest, AnEmptyAccountHasEveryRecordAndItsDailyValues) {
    CreditLocalData& data = m_Account->localData();
    EXPECT_TRUE(data.userId.empty());
    // Later code reaches through these pointers, so the test stops here if one is null.
    ASSERT_TRUE(data.achievementData && data.taskData && data.wheelData && data.withdrawData && data.signData &&
                data.drawData && data.ladderData && data.tongData);
    EXPECT_EQ(data.drawData->dailyCount, 10);
    EXPECT_EQ(data.wheelData->chance, 10);
    EXPECT_EQ(data.withdrawData->todayRatio, 10000);
    // The nested records share the account's one flag.
    data.ResetDataDirty();
    // Changes a nested record only, yet the account's own flag has to rise. The restart below then
    // shows that the nested value reached the save file.
    data.tongData->AddCachedStar(3);
    EXPECT_TRUE(data.GetIsDataDirty());
    EXPECT_EQ(Restart().tongData->cachedStar, 3);
}

}  // namespace
