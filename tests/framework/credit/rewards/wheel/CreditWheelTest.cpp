// The credit prize wheel: the slot a roll wins, the angle a spin ends on,
// and the panel against the loopback credit server: the chances, the turn,
// the payout as "daily_roulette", and the interstitial after it.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "framework/core/helpers/RandomHelper.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"
#include "framework/credit/rewards/wheel/CreditWheelPanel.h"
#include "framework/credit/rewards/wheel/CreditWheelUIID.h"
#include "tests/framework/credit/rewards/CreditRewardsPanelFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::CreditWheelMgr;
using Morvik::CreditWheelPanel;
using Morvik::CreditWheelUIID;
using Morvik::TDCreditWheel;
using Morvik::TDCreditWheelTable;

// Checks the prize wheel from its bare arithmetic up to a spin in the open panel. Rows made here
// replace the shipped table so that the winning slot is known in advance; a test then opens the
// panel, clicks, advances the clock and reads the chances, the balance, the server's requests and
// the adverts played. The rows must be in place before the first spin, because a manager takes its
// odds from the table once and keeps them. A new manager is needed for new odds.
TDCreditWheel Row(int id, int amount, int weight, std::string handler = "CreditWheelHandler") {
    TDCreditWheel row;
    row.m_Id = id;
    row.m_Amount = amount;
    row.m_Weight = weight;
    row.m_HandlerName = std::move(handler);
    return row;
}

// Eight slots; only `winner` has weight, so every spin wins it.
void EightSlotsWinning(int winner, int amount, std::string handler = "CreditWheelHandler") {
    std::vector<TDCreditWheel> rows;
    // Slots count from 0 and row ids from 1, so winner 2 is the row with id 3. The other slots
    // keep amounts of 10 to 80 with weight 0, so a payout from a wrong slot would show in the sum.
    for (int i = 0; i < 8; ++i)
        rows.push_back(i == winner ? Row(i + 1, amount, 100, handler) : Row(i + 1, 10 * (i + 1), 0));
    TDCreditWheelTable::ReplaceRows(std::move(rows));
}

TEST(CreditWheelOdds, ARollWinsTheFirstSlotWhoseRunningSumIsAboveIt) {
    // Weights of 50, 30 and 20 give these running sums. A roll equal to a sum belongs to the next
    // slot: 49 is below 50 and wins slot 0, while 50 is not and goes on to slot 1, whose sum is
    // 80.
    const std::vector<int> sums{50, 80, 100};
    const struct { int roll, slot; } cases[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}};
    for (const auto& c : cases) EXPECT_EQ(CreditWheelMgr::SlotOfRoll(sums, c.roll), c.slot) << c.roll;
    EXPECT_EQ(CreditWheelMgr::SlotOfRoll({0, 0, 0}, 0), 0) << "no weight at all: the first slot";
    // An empty list also gives 0, which is no valid index there, so the result alone does not
    // prove that a slot exists.
    EXPECT_EQ(CreditWheelMgr::SlotOfRoll({}, 0), 0);
}

TEST(CreditWheelOdds, TheTurnEndsWithTheWonSlotUnderThePointer) {
    // Five turns are 1800 degrees. Slot 2 of 8 stands at 2 * 45 = 90, plus the offset 22.5, and
    // 1800 - 112.5 = 1687.5. For slot 0 and four turns it is 1440 - 22.5 = 1417.5.
    EXPECT_FLOAT_EQ(CreditWheelMgr::TargetAngle(5, 2, 8, 22.5f), 1687.5f);
    EXPECT_FLOAT_EQ(CreditWheelMgr::TargetAngle(4, 0, 8, 22.5f), 1417.5f);
    for (int slot = 0; slot < 8; ++slot) {
        // The slot stands at offset + 45 * slot; with the wheel's angle it makes whole turns.
        const float total = 22.5f + 45.f * slot + CreditWheelMgr::TargetAngle(6, slot, 8, 22.5f);
        // Slot 3 gives 22.5 + 135 + 2002.5 = 2160, six whole turns. These values are exact in a
        // float, so the remainder is 0 and not a hair below 360.
        EXPECT_FLOAT_EQ(std::fmod(total, 360.f), 0.f) << slot;
    }
}

class CreditWheelTest : public credit_rewards_test::CreditRewardsPanelTest {
protected:
    CreditWheelTest() {
        CreditWheelMgr::ResetInstance()->Init();
        // A fixed seed makes the random draws the same in each run.
        Morvik::RandomHelper::set_seed(7);
    }
    // Gives null when the panel did not open, which is why callers assert on the result before
    // they use it.
    CreditWheelPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(CreditWheelUIID::CreditWheelPanel);
        step(2);
        return Panel();
    }
    CreditWheelPanel* Panel() const { return Find<CreditWheelPanel>(CreditWheelUIID::CreditWheelPanel); }
    // Only for use while the panel is open, as the panel pointer is not checked.
    float WheelAngle() const { return Panel()->m_TrsItemParent->transform().local_rotation(); }
    static Morvik::CreditWheelData& Chances() { return *CreditWheelMgr::WheelData(); }
};

TEST_F(CreditWheelTest, TheShippedWheelShowsEightSlotsAroundItWithTheirAmounts) {
    CreditWheelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_ObjItems.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        engine::GameObject* slot = panel->m_ObjItems[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_FLOAT_EQ(slot->transform().local_rotation(), 22.5f + 45.f * static_cast<float>(i));
        // Slot i shows row i of the table, so the order of the rows is the order around the wheel.
        const TDCreditWheel& row = *TDCreditWheelTable::dataList()[i];
        const std::string label = slot->get_component<Morvik::CreditWheelItemBase>()->m_TxtDes->text();
        EXPECT_EQ(label, row.amount() < 1 ? "谢谢参与" : std::to_string(row.amount()) + "\n金币");
    }
    EXPECT_EQ(panel->m_TxtWheelCount->text(), "10");
    EXPECT_EQ(panel->m_TxtPts->text(), "我的金币：\n" + std::to_string(Morvik::CreditLocalInfoMgr::S()->ServerCoin()));
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(CreditWheelTest, ASpinUsesAChanceTurnsOntoTheSlotAndPaysItOnce) {
    // 88 is an amount no other slot has.
    EightSlotsWinning(2, 88);
    testing_support::EventRecorder events{static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)};
    const std::int64_t before = Balance();
    // A single chance lets the same test try the button again with none left.
    Chances().chance = 1;
    const int spins = Chances().totalWheelCount;
    CreditWheelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);

    Click(panel->m_BtnWheel);
    // The chance is taken and the spin counted on the click, long before the payout, so leaving
    // the turn unfinished would not give it back.
    EXPECT_EQ(Chances().chance, 0);
    EXPECT_EQ(Chances().totalWheelCount, spins + 1);
    EXPECT_EQ(panel->m_TxtWheelCount->text(), "0");
    EXPECT_TRUE(panel->m_IsWheeling);

    // During the turn neither button does anything.
    advance(2.0);
    Click(panel->m_BtnBack);
    Click(panel->m_BtnWheel);
    step();
    // The same pointer shows that the back button neither closed the panel nor led to a new one.
    ASSERT_EQ(Panel(), panel);
    EXPECT_EQ(Chances().totalWheelCount, spins + 1);
    EXPECT_EQ(loop.Submits(), 0) << "nothing pays before the turn ends";

    // Together with the 2.0 seconds above this passes the end of the turn.
    advance(2.6);
    EXPECT_FALSE(panel->m_IsWheeling);
    // The number of whole turns is random, so 1327.5, 1687.5 and 2047.5 are all right. The set
    // compares floats exactly, so the wheel has to stop on the target itself, not near it.
    const std::set<float> ends{CreditWheelMgr::TargetAngle(4, 2, 8, 22.5f), CreditWheelMgr::TargetAngle(5, 2, 8, 22.5f),
                               CreditWheelMgr::TargetAngle(6, 2, 8, 22.5f)};
    EXPECT_TRUE(ends.contains(WheelAngle())) << WheelAngle();

    EXPECT_EQ(Balance(), before + 88);
    // One entry in the list means one submit, and the amount won travels with it as the text "88".
    EXPECT_EQ(loop.SubmittedMissions(), std::vector<std::string>{"daily_roulette"});
    EXPECT_EQ(
        testing_support::CreditLoopback::Value(loop.Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT)[0], "bonus"),
        "88");
    EXPECT_EQ(events.count(static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)), 1);
    ASSERT_EQ(ads->played.size(), 1u);
    EXPECT_EQ(ads->played[0].tag, "CreditWheelInter");
    EXPECT_EQ(ads->played[0].placement, "Inter");
    step();
    EXPECT_EQ(panel->m_TxtPts->text(), "我的金币：\n" + std::to_string(before + 88)) << "the balance text follows";

    // No chance left: the button does nothing at all.
    Click(panel->m_BtnWheel);
    EXPECT_FALSE(panel->m_IsWheeling);
    EXPECT_EQ(Chances().totalWheelCount, spins + 1);
    // Longer than a whole turn, so a payout from a spin wrongly begun would have arrived by now.
    advance(5);
    EXPECT_EQ(loop.Submits(), 1);
    // Back closes once the wheel stands.
    Click(panel->m_BtnBack);
    step(2);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(CreditWheelTest, ALosingSlotOrAnUnknownHandlerPaysNothingAndPlaysNoAdvert) {
    // The first row has a known handler but an amount of 0; the second has an amount of 50 but a
    // handler name that is not found. Only the second is an error in the log.
    const struct {
        const char* name;
        int amount;
        const char* handler;
        int notFound;
    } cases[] = {{"losing slot", 0, "CreditWheelHandler", 0}, {"unknown handler", 50, "EvilHandler", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The new manager takes its odds from this pass's rows, not from those of the pass before.
        CreditWheelMgr::ResetInstance()->Init();
        EightSlotsWinning(3, c.amount, c.handler);
        // Cleared so that the error count below belongs to this pass alone.
        m_log.clear();
        CreditWheelPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        Click(panel->m_BtnWheel);
        advance(5);
        EXPECT_TRUE(loop.Settle());
        EXPECT_EQ(loop.Submits(), 0);
        EXPECT_TRUE(ads->played.empty());
        EXPECT_EQ(m_log.count(engine::LogKind::Error, std::string("Not Find Handler Class:") + c.handler), c.notFound);
        Click(panel->m_BtnBack);
        step(2);
    }
}

// The wheel stopped on a prize the server refused: the player reads why.
TEST_F(CreditWheelTest, ARefusedSubmitMovesNoBalanceRaisesNoTipAndSaysWhy) {
    EightSlotsWinning(0, 30);
    testing_support::EventRecorder events{static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)};
    const std::int64_t before = Balance();
    // Set before the click, so the submit at the end of the turn meets the refusal.
    loop.faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-8, 1));
    CreditWheelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(panel->m_BtnWheel);
    advance(5);
    EXPECT_EQ(Balance(), before);
    // The request did reach the server, so the unchanged balance comes from its answer and not
    // from a submit that was skipped.
    EXPECT_EQ(loop.Submits(), 1);
    EXPECT_EQ(events.count(static_cast<int>(Morvik::CreditEventID::OnCreditMissionVerified)), 0);
    EXPECT_EQ(Chances().chance, 9) << "the chance stays used";
    EXPECT_EQ(toasts->texts, std::vector<std::string>{"这个奖励今天已超过领取次数上限"});
}

TEST_F(CreditWheelTest, TheOddsAreTakenOnceAndZeroWeightsNeverWin) {
    TDCreditWheelTable::ReplaceRows({Row(1, 5, 0), Row(2, 10, 40), Row(3, 20, 0)});
    // The running sums are 0, 40 and 40. Slot 0 is never above a roll, and slot 2 only equals the
    // sum of slot 1, which comes first.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(CreditWheelMgr::S()->GetRandomTarId(), 1);
    // Despite its name, weights() gives the running sums, not the weights of the single rows.
    EXPECT_EQ(CreditWheelMgr::S()->weights(), (std::vector<int>{0, 40, 40}));
    TDCreditWheelTable::ReplaceRows({Row(1, 5, 10), Row(2, 10, 0), Row(3, 20, 0)});
    // The new rows would have the sums 10, 10, 10 and win slot 0, so the answer 1 comes from the
    // sums already taken.
    EXPECT_EQ(CreditWheelMgr::S()->GetRandomTarId(), 1) << "a reload does not change the odds of this run";

    CreditWheelMgr::ResetInstance();
    TDCreditWheelTable::ReplaceRows({Row(1, 5, 0), Row(2, 10, 0)});
    EXPECT_EQ(CreditWheelMgr::S()->GetRandomTarId(), 0) << "without weights the first slot wins";
}

TEST_F(CreditWheelTest, AnEmptyWheelSpendsNoChance) {
    TDCreditWheelTable::ReplaceRows({});
    CreditWheelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_ObjItems.empty());
    // With no rows there is nothing to land on, and the click has to stop before it takes a
    // chance.
    Click(panel->m_BtnWheel);
    EXPECT_FALSE(panel->m_IsWheeling);
    EXPECT_EQ(Chances().chance, 10);
}

TEST_F(CreditWheelTest, TheDailyResetRefillsTheChances) {
    Chances().chance = 0;
    CreditWheelMgr::S()->ResetWheel();
    EXPECT_EQ(Chances().chance, 10);
}

}  // namespace
