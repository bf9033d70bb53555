// The jackpot record: a new record, the monthly round, the piece limits, the
// task records and the video task's cool-down on game time, and the draw pick.
#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/rewards/jackpot/CreditDrawGroup.h"
#include "framework/credit/rewards/jackpot/CreditJackpotHandler.h"
#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"
#include "tests/framework/credit/rewards/jackpot/JackpotFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using namespace Morvik;
using jackpot_test::DateMs;
using jackpot_test::RoundEnd;

class CreditJackpotDataTest : public jackpot_test::JackpotFixture {};

TEST_F(CreditJackpotDataTest, ANewRecordStartsEmptyWithItsRoundEndSetAtTheFirstLoad) {
    EXPECT_EQ(jackpot().m_DrawCount, 0);
    EXPECT_EQ(jackpot().drawDailySupply, 10);
    EXPECT_EQ(jackpot().m_CurrentLvlDrawIndex, 15);
    EXPECT_EQ(jackpot().m_curRoundOverTimeStamp, RoundEnd(2026, 3));
    EXPECT_EQ(jackpot().m_curRoundOverTimeStamp.size(), 16u);
    // The tasks, prizes and piece cells of the shipped tables, each once.
    EXPECT_EQ(jackpot().m_CreditJPTaskDataList.size(), 4u);
    ASSERT_TRUE(jackpot().m_ADTask);
    ASSERT_TRUE(jackpot().m_CreditInviteList);
    EXPECT_EQ(jackpot().m_ADTask->goal, 10);
    EXPECT_EQ(jackpot().GetCreditJPTaskDatas().size(), 6u);
    EXPECT_EQ(jackpot().m_CreditJPPrizeDataList.size(), 2u);
    EXPECT_EQ(jackpot().m_CreditDrawItemDataList.size(), 3u);  // phone, super and TV pieces
    Restart();
    EXPECT_EQ(jackpot().m_CreditJPTaskDataList.size(), 4u);
    EXPECT_EQ(jackpot().m_CreditDrawItemDataList.size(), 3u);
}

// The manager is made once a process; a record unloaded since (a new
// runtime) is read again by the next credit start, and saved on its own.
TEST_F(CreditJackpotDataTest, ACreditStartAfterTheRecordWasUnloadedReadsItAgain) {
    jackpot().m_DrawCount = 4;
    ASSERT_TRUE(CreditJPInfoMgr::Save(true));
    CreditJPInfoMgr::Unload();
    ASSERT_EQ(CreditJPInfoMgr::Jackpot(), nullptr);
    StartJackpot();
    ASSERT_NE(CreditJPInfoMgr::Jackpot(), nullptr);
    EXPECT_EQ(jackpot().m_DrawCount, 4);
    EXPECT_TRUE(CreditJPInfoMgr::autoSave());
}

TEST_F(CreditJackpotDataTest, TheRoundEndsOnThe25thAndANewRoundClearsOnlyThePieces) {
    const struct {
        int year, month, day;
        int endYear, endMonth;
    } cases[] = {
        {2026, 3, 25, 2026, 3},  {2026, 3, 26, 2026, 4}, {2026, 12, 26, 2027, 1},
        {2026, 12, 27, 2027, 1}, {2027, 1, 1, 2027, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const std::string stamp = std::to_string(DateMs(c.year, c.month, c.day));
        EXPECT_EQ(CreditJackpotData::GetOverTimeStamp(stamp), RoundEnd(c.endYear, c.endMonth));
    }

    clock().set_utc_now_ms(DateMs(2026, 3, 25));
    Reload();
    jackpot().AddPhoneChips(2);
    jackpot().AddCoinBagPiece(3);
    jackpot().AddDrawnCount(4);
    jackpot().UserDrawn();
    jackpot().GetSingleDrawItemData(1)->AddOneTime();
    EXPECT_FALSE(jackpot().CheckNewRound());
    Restart();
    EXPECT_DOUBLE_EQ(jackpot().m_TotalPhoneChip, 2);  // the same round

    clock().set_utc_now_ms(DateMs(2026, 3, 26));
    Restart();
    EXPECT_EQ(jackpot().m_curRoundOverTimeStamp, RoundEnd(2026, 4));
    EXPECT_EQ(jackpot().m_TotalPhoneChip, 0);
    EXPECT_EQ(jackpot().m_TotalCoinsChip, 0);
    EXPECT_EQ(jackpot().m_CurrentDrawnCount, 0);
    EXPECT_EQ(jackpot().GetSingleDrawItemData(1)->m_DrawNum, 0);
    EXPECT_EQ(jackpot().m_DrawCount, 3) << "chances outlive the round";
}

TEST_F(CreditJackpotDataTest, PieceAdditionsStopAtTheirLimitsSilently) {
    testing_support::EventRecorder changed({static_cast<int>(CreditEventID::OnActValueChanged)});
    const struct {
        const char* name;
        double phone, add;
        double expect;
    } phones[] = {{"8.8 reaches 9.8", 8.8, 1, 8.8}, {"8.7 stays below", 8.7, 1, 9.7}, {"below 0", 0.5, -1, 0.5}};
    for (const auto& c : phones) {
        SCOPED_TRACE(c.name);
        jackpot().m_PhoneChip = c.phone;
        jackpot().m_SuperPhoneChip = 0;
        jackpot().m_TotalPhoneChip = c.phone;
        jackpot().AddPhoneChips(c.add);
        EXPECT_NEAR(jackpot().m_TotalPhoneChip, c.expect, 1e-9);
    }
    const struct { double held, add, expect; } bags[] = {{10, -10, 0}, {12, -10, 2}, {9, -10, 9}};
    for (const auto& c : bags) {
        SCOPED_TRACE(c.held);
        jackpot().m_TotalCoinsChip = c.held;
        jackpot().AddCoinBagPiece(c.add);
        EXPECT_NEAR(jackpot().m_TotalCoinsChip, c.expect, 1e-9);
    }
    EXPECT_EQ(changed.count(static_cast<int>(CreditEventID::OnActValueChanged)), 3);  // the refused ones say nothing
}

TEST_F(CreditJackpotDataTest, TaskTextsAndTheTriggersTheyCount) {
    CreditJPTaskData& level = *jackpot().m_CreditJPTaskDataList.front();
    level.UpdateDes("甲|乙");
    EXPECT_EQ(level.m_Des, "甲");
    EXPECT_EQ(level.m_title, "乙");
    level.UpdateDes("丙");
    EXPECT_EQ(level.m_Des, "甲");
    level.UpdateTitle("丁|戊");
    EXPECT_EQ(level.m_title, "丁");
    EXPECT_EQ(level.m_Des, "戊");

    // A level task follows its trigger's count; it is done at its level.
    EXPECT_EQ(level.goal, 5);
    EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger, std::string("CheckMaxLvlUp"), std::string("3"));
    EXPECT_EQ(level.current, 4);
    EXPECT_FALSE(level.completed);
    EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger, std::string("CheckMaxLvlUp"));
    EXPECT_TRUE(level.completed);
    level.GetReward();
    EXPECT_EQ(jackpot().m_DrawCount, 1);
    EXPECT_EQ(jackpot().m_CurrentLvlDrawIndex, 6);
    EXPECT_TRUE(level.rewarded);
    EXPECT_FALSE(level.hasChance);

    // The invite task is done by the invitation records only, and pays two phone pieces once.
    CreditJPInviteTaskData& invite = *jackpot().m_CreditInviteList;
    CreditHttpPortData::Get_Invitation_Record::SubData records;
    jackpot().UpdateInviteData(records);
    EXPECT_FALSE(invite.completed);
    records.total = 1;
    jackpot().UpdateInviteData(records);
    EXPECT_TRUE(invite.completed);
    invite.GetReward();
    invite.GetReward();
    EXPECT_DOUBLE_EQ(jackpot().m_TotalPhoneChip, 2);
}

TEST_F(CreditJackpotDataTest, AVideoClaimBlocksTheNextCountForFiveMinutesOfGameTime) {
    CreditJPADTaskData& video = *jackpot().m_ADTask;
    auto trigger = [] { EventSystem::S()->Send(CreditEventID::OnCreditTaskTrigger, std::string("CheckActAdShow")); };
    video.current = 0;  // the day's first video
    trigger();
    EXPECT_EQ(video.current, 1);
    EXPECT_TRUE(video.completed);
    video.GetReward();
    EXPECT_EQ(jackpot().m_DrawCount, 1);
    EXPECT_FALSE(video.completed);
    ASSERT_TRUE(video.handler());
    EXPECT_FALSE(video.handler()->canContinue());
    trigger();
    EXPECT_EQ(video.current, 1) << "not counted during the cool-down";
    advance(15);
    EXPECT_EQ(video.handler()->GetRemainTimeStr().substr(0, 4), "04:4");  // 4 minutes 45 seconds, give a frame
    advance(270);
    trigger();
    EXPECT_EQ(video.current, 1) << "still in the cool-down after 285 s";
    advance(20);
    EXPECT_TRUE(video.handler()->canContinue());
    trigger();
    EXPECT_EQ(video.current, 2);

    // Past ten claims a day: the daily-limit toast, and no more chances today.
    video.current = 11;
    video.GetReward();
    EXPECT_FALSE(video.hasChance);
    ASSERT_FALSE(toasts->shown.empty());
    EXPECT_EQ(toasts->shown.back(), "已到达每日最大上限，明天再来吧");
    // The daily reset starts the day again.
    jackpot().ResetData();
    EXPECT_EQ(jackpot().m_DrawCount, 10);
    EXPECT_EQ(video.current, 0);
    EXPECT_TRUE(video.hasChance);
}

TEST_F(CreditJackpotDataTest, TheDrawIsForcedAtItsCountsNeverPastAMaximumAndCapsPhonePieces) {
    CreditDrawMgr* draws = CreditDrawMgr::S();
    CreditDrawItemData& phone = *jackpot().GetSingleDrawItemData(1);  // forced at 3 and 8
    jackpot().m_CurrentDrawnCount = 3;
    EXPECT_EQ(draws->GetRandomDrawId(), 1);
    phone.m_DrawNum = 1;
    EXPECT_FALSE(phone.CheckIsShotTime(3)) << "the first forced draw was had";
    EXPECT_TRUE(phone.CheckIsShotTime(8));
    phone.m_DrawNum = 2;
    EXPECT_FALSE(phone.CheckIsShotTime(8));
    phone.m_DrawNum = 1;
    jackpot().m_CurrentDrawnCount = 8;
    EXPECT_EQ(draws->GetRandomDrawId(), 1);

    // At its maximum (3 pieces of 0.1) the phone piece is never drawn, forced or not.
    phone.m_DrawNum = 30;
    EXPECT_TRUE(phone.CheckIsMax());
    for (int i = 0; i < 200; ++i) ASSERT_NE(draws->GetRandomDrawId(), 1);

    // From 4.9 phone pieces a phone or super piece becomes cell 7; a TV piece stays.
    jackpot().m_TotalPhoneChip = 4.9;
    EXPECT_EQ(draws->CheckIsLimit(1), 7);
    EXPECT_EQ(draws->CheckIsLimit(4), 7);
    EXPECT_EQ(draws->CheckIsLimit(5), 5);
    EXPECT_EQ(draws->CheckIsLimit(0), 0);
    jackpot().m_TotalPhoneChip = 4.8;
    EXPECT_EQ(draws->CheckIsLimit(1), 1);
}

}  // namespace
