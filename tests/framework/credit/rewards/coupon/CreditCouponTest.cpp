// Coupons: the local record (one state per table row, the login streak on
// the credit server's time) and the three panels, against the loopback
// credit server and its seeded coupon activities.
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/text/HexColor.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"
#include "framework/credit/rewards/coupon/CreditCouponUIID.h"
#include "tests/framework/credit/rewards/CreditRewardsPanelFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::CouponData;
using Morvik::CreditCouponData;
using Morvik::CreditCouponInfoMgr;
using Morvik::CreditCouponUIID;
using Morvik::TDCreditCoupon;
using Morvik::TDCreditCouponTable;
using Loopback = testing_support::CreditLoopback;

// The LL suffix makes the product 64-bit; LoginAt() scales it by hours, so 23 hours give
// 82,800,000 ms.
constexpr std::int64_t kHourMs = 3600LL * 1000;
// 2026-12-30 12:00 UTC: inside the seeded cash-coupon period.
constexpr std::int64_t kStartMs = 1798632000LL * 1000;

// Builds one table row. The server id is derived from the local one (3 gives "coupon_3"), money
// stays text so that "0.3" is shown as written, and passing 0 for open makes a closed coupon.
TDCreditCoupon Coupon(int id, const std::string& type, int missionNum, const std::string& money, int open = 1) {
    TDCreditCoupon row;
    row.m_Id = id;
    row.m_ServerId = "coupon_" + std::to_string(id);
    row.m_Type = type;
    row.m_MissionNum = missionNum;
    row.m_Money = money;
    row.m_Open = open;
    return row;
}

// The record is reached through static functions of CreditCouponInfoMgr, so it can outlive a test.
// The fixture therefore unloads it at both ends, and a test calls Load() itself, after replacing
// any table rows, because a new record takes its coupons from the table at that moment.
class CreditCouponTest : public credit_rewards_test::CreditRewardsPanelTest {
protected:
    CreditCouponTest() {
        clock().set_utc_now_ms(kStartMs);
        // Has to follow the clock change, so that the loopback server starts from kStartMs too.
        loop.FollowClock();
        Morvik::RegisterCreditCouponPanels();
        CreditCouponInfoMgr::Unload();
    }
    ~CreditCouponTest() override {
        m_Coupons.reset();
        CreditCouponInfoMgr::Unload();
    }
    void Load() { m_Coupons = std::make_unique<CreditCouponInfoMgr>(); }
    // Saves, drops the manager and the record, and loads again, so whatever a test reads
    // afterwards has been through the save. A failed ASSERT here leaves only this helper: the test
    // goes on with the old record still loaded.
    void Restart() {
        ASSERT_TRUE(CreditCouponInfoMgr::Save(true));
        m_Coupons.reset();
        CreditCouponInfoMgr::Unload();
        Load();
    }
    // Dereferences without a check, so Load() has to come first.
    static CreditCouponData& Record() { return *CreditCouponInfoMgr::data(); }
    // Gives (id, state) pairs in the record's own order, so a comparison checks the order as well.
    // In these tests 0 is not yet claimable, 1 claimable and 2 claimed.
    static std::vector<std::pair<int, int>> States() {
        std::vector<std::pair<int, int>> states;
        for (const auto& coupon : Record().dataList) states.emplace_back(coupon->id, coupon->state);
        return states;
    }
    // A login check at hours after the start, on the time the credit server gives.
    void LoginAt(double hours) {
        // Hours count from kStartMs, not from the previous call: LoginAt(23) followed by
        // LoginAt(53) leaves a gap of 30 hours.
        clock().set_utc_now_ms(kStartMs + static_cast<std::int64_t>(hours * kHourMs));
        loop.FollowClock();  // the request goes out before the next frame would move the server's clock
        bool answered = false;
        credit->GetServerTime([&answered] { answered = true; }, {});
        ASSERT_TRUE(loop.Settle());
        // Settling alone does not show that the success callback ran; the streak check below
        // relies on the time it brought.
        ASSERT_TRUE(answered);
        Record().CheckLoginTime();
    }

    template <typename P>
    P* Open(CreditCouponUIID id, Morvik::EventParams args = {}) {
        Morvik::UIMgr::S()->OpenTopPanel(id, {}, std::move(args));
        step(2);
        return Find<P>(id);
    }
    Morvik::CreditCouponPanel* OpenList() {
        return Open<Morvik::CreditCouponPanel>(CreditCouponUIID::CreditCouponPanel,
                                               Morvik::EventParams{std::string("cash_2026_h2")});
    }
    void Close(CreditCouponUIID id) {
        Morvik::UIMgr::S()->ClosePanelAsUIID(id);
        step(2);
        ASSERT_EQ(Morvik::UIMgr::S()->FindPanel(id), nullptr);
    }
    // The pointers are borrowed from the group, so take them again after its items are cleared or
    // rebuilt.
    static std::vector<Morvik::CreditCouponItemBase*> Items(Morvik::CreditCouponPanel* panel) {
        std::vector<Morvik::CreditCouponItemBase*> items;
        for (const auto& item : panel->m_CouponGroup->m_ObjItems) items.push_back(item.get());
        return items;
    }
    // Gives "" when nothing was shown, since back() on an empty list is undefined.
    std::string LastToast() const { return toasts->texts.empty() ? "" : toasts->texts.back(); }

    std::unique_ptr<CreditCouponInfoMgr> m_Coupons;
};

TEST_F(CreditCouponTest, ARecordHasOneCouponPerTableRowAndKeepsItsStatesWhenTheTableGrows) {
    TDCreditCouponTable::ReplaceRows({Coupon(1, "LoginDays", 3, "1"), Coupon(2, "LoginDays", 7, "2")});
    Load();
    EXPECT_EQ(States(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
    // Two different non-zero states, so that a reset or a swap during the reload would show.
    Record().GetDataById(1)->SetState(2);
    Record().GetDataById(2)->SetState(1);

    TDCreditCouponTable::ReplaceRows(
        {Coupon(1, "LoginDays", 3, "1"), Coupon(2, "LoginDays", 7, "2"), Coupon(3, "Coin", 500, "5")});
    Restart();
    EXPECT_EQ(States(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}}));
    // The record stores no 500 of its own in this test's setup; the number comes from the row
    // added to the table.
    EXPECT_EQ(Record().GetMissionById(3), 500);

    // A row gone from the table stays in the record; its mission is not found.
    TDCreditCouponTable::ReplaceRows({Coupon(1, "LoginDays", 3, "1")});
    Restart();
    EXPECT_EQ(States().size(), 3u);
    // Cleared so that the count below covers this one lookup only.
    m_log.clear();
    EXPECT_EQ(Record().GetMissionById(2), -1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "没有找到id为2的MissionNum"), 1);
    // Id 9 was never in the table or the record, and the answer is a plain false.
    EXPECT_FALSE(Record().IsFinishLoginMissionOfId(9));
}

// Each gap runs from the previous check, in spans of 24 hours and not by calendar date: 23 hours
// after noon UTC is already the next date, yet the streak stays 1. A gap of 30 hours holds one
// whole day and adds 1; a gap of 50 holds two and sets the streak to 0, from which the next daily
// check gives 1.
TEST_F(CreditCouponTest, TheLoginStreakCountsWholeDaysOfTheServersTime) {
    Load();
    testing_support::EventRecorder events{static_cast<int>(Morvik::CreditEventID::OnCreditCoupon)};
    const struct {
        double hours;
        int current, longest;
    } checks[] = {
        {0, 1, 1},    // the first check
        {23, 1, 1},   // the same day
        {53, 2, 2},   // 30 hours later: the next day
        {83, 3, 3},   // and again
        {133, 0, 3},  // 50 hours later: the streak breaks, the longest stays
        {157, 1, 3},  // a day later it counts again
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.hours);
        LoginAt(c.hours);
        EXPECT_EQ(Record().curContinuousLoginDay, c.current);
        EXPECT_EQ(Record().maxLoginDays, c.longest);
        // The time is kept as milliseconds in text but only to the whole second: the first check
        // gives "1798632000000".
        EXPECT_EQ(Record().lastLoginTime,
                  std::to_string((kStartMs + static_cast<std::int64_t>(c.hours * kHourMs)) / 1000) + "000");
    }
    // One event per check, including those that leave the streak unchanged or break it.
    EXPECT_EQ(events.count(static_cast<int>(Morvik::CreditEventID::OnCreditCoupon)), 6);
    Restart();
    EXPECT_EQ(Record().maxLoginDays, 3);
    EXPECT_EQ(Record().curContinuousLoginDay, 1);
}

TEST_F(CreditCouponTest, TheListPromotesAMetLoginCouponAndClaimsItLocally) {
    TDCreditCouponTable::ReplaceRows({Coupon(0, "LoginDays", 3, "0.3"), Coupon(1, "Coin", 50000, "2"),
                                      Coupon(2, "LoginDays", 7, "1"), Coupon(3, "LoginDays", 1, "9", 0)});
    Load();
    Record().maxLoginDays = 3;
    Record().curContinuousLoginDay = 0;  // broken since: the longest streak still counts

    Morvik::CreditCouponPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    auto items = Items(panel);
    ASSERT_EQ(items.size(), 3u) << "the closed coupon is not listed";
    // Opening the list moved coupon 0 from 0 to 1, as its 3 days are met. Coupon 3 needs only 1
    // day but is closed, so it stays at 0.
    EXPECT_EQ(States(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(items[0]->m_TxtMission->text(), "连续登陆3天");
    EXPECT_EQ(items[0]->m_TxtReward->text(), "0.3元");
    EXPECT_EQ(items[0]->m_TxtInvite->text(), "邀请5位好友");
    EXPECT_EQ(items[1]->m_TxtMission->text(), "累计获得50000金币");
    EXPECT_TRUE(items[0]->m_ImgCheckMission->game_object()->active_self());
    EXPECT_FALSE(items[1]->m_ImgCheckMission->game_object()->active_self());
    EXPECT_EQ(items[1]->m_TxtMission->color(), engine::parse_hex_color("fedda6").value());

    Click(items[1]->m_BtnGet);
    EXPECT_EQ(LastToast(), "没有达到可领取条件，继续努力哦～");
    EXPECT_EQ(Record().GetDataById(1)->state, 0);

    // The state goes from 1 to 2 within the click, before the loopback is settled; the next click
    // on the same button then meets state 2 and is turned away.
    Click(items[0]->m_BtnGet);
    EXPECT_EQ(LastToast(), "领取中，请稍后");
    EXPECT_EQ(Record().GetDataById(0)->state, 2);
    EXPECT_TRUE(items[0]->m_TxtGot->game_object()->active_self());
    EXPECT_FALSE(items[0]->m_TxtGet->game_object()->active_self());
    EXPECT_EQ(items[0]->m_TxtReward->color(), engine::parse_hex_color("a49e9e").value());
    ASSERT_NE(items[0]->m_ImgBg->sprite(), nullptr);
    EXPECT_EQ(items[0]->m_ImgBg->sprite()->name(), "img_Coupon_Get");
    Click(items[0]->m_BtnGet);
    EXPECT_EQ(LastToast(), "已经领取过了");

    // Settled first, because a request still on its way would escape the zero count.
    EXPECT_TRUE(loop.Settle());
    EXPECT_EQ(loop.requests().Count(Morvik::CreditHttpApiPath::REQUEST_COUPON_TICKET), 0) << "claiming sends nothing";
    // The lists the panel asked for, with the period it was opened with.
    const auto asked = loop.Received(Morvik::CreditHttpApiPath::GET_COUPON_ACT_TICKETS);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Loopback::Value(asked[0], "activity_id"), "tandelo_cash");
    EXPECT_EQ(Loopback::Value(asked[0], "period_id"), "cash_2026_h2");
    const auto mine = loop.Received(Morvik::CreditHttpApiPath::GET_USER_COUPON_TICKETS);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(Loopback::Value(mine[0], "user_id"), userId);
    // The parameter is left out of the request altogether, not sent empty.
    EXPECT_EQ(Loopback::Value(mine[0], "show_used"), std::nullopt);

    Close(CreditCouponUIID::CreditCouponPanel);
    Restart();
    EXPECT_EQ(Record().GetDataById(0)->state, 2) << "the claim is saved";
}

TEST_F(CreditCouponTest, HeldActivityTicketsListTheirRowsAsClaimed) {
    Load();
    Morvik::CreditCouponPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    // Nothing has been settled yet, so these items can come only from the local record.
    EXPECT_EQ(Items(panel).size(), 4u) << "built before the answers: the open local coupons";
    ASSERT_TRUE(loop.Settle());
    Morvik::CreditCouponGroup* group = panel->m_CouponGroup.get();
    ASSERT_TRUE(group->m_ResvDataList);
    ASSERT_FALSE(group->m_ResvDataList->empty()) << "the seeded period's tickets";
    EXPECT_EQ(group->m_ResvDataList->front().order_no, 1);

    // The answers are now in m_ResvDataList, so this second build takes its items from the tickets
    // instead of the local coupons.
    group->ClearItems();
    group->InitItems(panel);
    auto items = Items(panel);
    ASSERT_EQ(items.size(), group->m_ResvDataList->size());
    // The ticket with order_no 1 stands for row id 0. It shows as claimed although this test never
    // claimed it.
    EXPECT_EQ(items[0]->m_SaveData->id, 0);
    EXPECT_EQ(items[0]->m_SaveData->state, 2);
    EXPECT_EQ(items[0]->m_TxtReward->text(), TDCreditCouponTable::FindData(0)->money() + "元");
    EXPECT_TRUE(items[0]->m_TxtGot->game_object()->active_self());
}

TEST_F(CreditCouponTest, AClaimedCouponIsListedInMyCouponsAndItsUseIsKept) {
    Load();
    Record().GetDataById(1)->SetState(2);
    // Claimable but not claimed, so it must stay out of the panel: one item is expected, not two.
    Record().GetDataById(3)->SetState(1);

    auto* mine = Open<Morvik::CreditCouponGetMoneyPanel>(CreditCouponUIID::CreditCouponGetMoneyPanel);
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->m_CouponGroup->m_ObjItems.size(), 1u);
    Morvik::CreditCouponGetMoneyItemBase* item = mine->m_CouponGroup->m_ObjItems[0].get();
    EXPECT_EQ(item->m_TxtReward->text(), TDCreditCouponTable::FindData(1)->money() + "元");
    EXPECT_TRUE(item->m_TxtGet->game_object()->active_self());

    Click(item->m_BtnGet);
    EXPECT_EQ(LastToast(), "提现券已使用");
    // In this panel m_TxtGot marks a used coupon, while in the list it marks a claimed one.
    EXPECT_TRUE(item->m_TxtGot->game_object()->active_self());
    Click(item->m_BtnGet);
    EXPECT_EQ(LastToast(), "这张提现券已经使用过了哦");

    Close(CreditCouponUIID::CreditCouponGetMoneyPanel);
    Restart();
    mine = Open<Morvik::CreditCouponGetMoneyPanel>(CreditCouponUIID::CreditCouponGetMoneyPanel);
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->m_CouponGroup->m_ObjItems.size(), 1u);
    // The earlier item went with the closed panel, so the pointer is fetched anew.
    item = mine->m_CouponGroup->m_ObjItems[0].get();
    EXPECT_TRUE(item->m_HvGot) << "the use survives reopening";
    EXPECT_TRUE(item->m_TxtGot->game_object()->active_self());
    EXPECT_FALSE(item->m_TxtGet->game_object()->active_self());
}

TEST_F(CreditCouponTest, TheListOpensOnTheCurrentCashPeriodAndItsButtonsOpenTheOtherPanels) {
    Load();
    Morvik::CreditCouponPanel::OpenCurrent();
    ASSERT_TRUE(loop.Settle());
    step(2);
    auto* panel = Find<Morvik::CreditCouponPanel>(CreditCouponUIID::CreditCouponPanel);
    ASSERT_NE(panel, nullptr);
    // A second settle is needed because the panel sends its own requests only once it is open.
    ASSERT_TRUE(loop.Settle());
    const auto asked = loop.Received(Morvik::CreditHttpApiPath::GET_COUPON_ACT_TICKETS);
    ASSERT_EQ(asked.size(), 1u);
    // No period was passed in here; it follows from the server's time, which lies in the seeded
    // period.
    EXPECT_EQ(Loopback::Value(asked[0], "period_id"), "cash_2026_h2");

    Click(panel->m_BtnRule);
    step(2);
    auto* rule = Find<Morvik::CreditCouponRulePanel>(CreditCouponUIID::CreditCouponRulePanel);
    ASSERT_NE(rule, nullptr);
    Click(rule->m_BtnClose);
    step(2);
    EXPECT_EQ(Find<Morvik::CreditCouponRulePanel>(CreditCouponUIID::CreditCouponRulePanel), nullptr);
    Click(panel->m_BtnMyCoupon);
    step(2);
    EXPECT_NE(Find<Morvik::CreditCouponGetMoneyPanel>(CreditCouponUIID::CreditCouponGetMoneyPanel), nullptr);
    // The list is still open beneath the other panels, so its pointer remains good until this
    // click.
    Click(panel->m_BtnClose);
    step(2);
    EXPECT_EQ(Find<Morvik::CreditCouponPanel>(CreditCouponUIID::CreditCouponPanel), nullptr);
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
