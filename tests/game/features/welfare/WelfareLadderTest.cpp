// The two ladders against the loopback credit server: the current packet,
// the welfare ladder's fetch into the welfare record and its stage mission,
// the change checks, and the level ladder's packets with their checksum.
#include <gtest/gtest.h>

#include "framework/credit/core/CreditEventID.h"
#include "tests/game/features/welfare/WelfareTestSupport.h"

namespace {

using namespace welfare_test;

// Drives both ladders through the shared fixture, then compares the requests the loopback server
// received with what the records hold. Packets are either built with Packets() and stored
// directly, or fetched over the loopback, where loop.Settle() has to run before a result is read.
// The welfare ladder keeps its packets in the welfare record, the level ladder in the credit
// account's local data, so the two need separate setup even where they share a rule. The change
// checks depend on a checksum from an earlier fetch, which is why those tests first check without
// one and then load the ladder.
constexpr const char* kWelfareLadder = "Meirifuli_Red_Reward";

TEST_F(WelfareTest, TheCurrentPacketIsTheFirstOfStatusZeroOneOrThree) {
    struct Case {
        std::vector<int> statuses;
        int current;  // index, -1 none
        bool successAds;
    };
    // In {2, 3, 0} the 2 is passed over and the 3 at index 1 wins, although a 0 follows: position
    // decides, not the value. {2, 100} has no accepted status, so it expects the same as an empty
    // list: no current packet and successAds true.
    const std::vector<Case> cases = {
        {{2, 3, 0}, 1, false}, {{2, 100}, -1, true}, {{0, 1}, 0, false}, {{-1, 2, 1}, 2, false}, {{}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.statuses));
        // The welfare ladder: its record takes a fresh answer (an empty one changes nothing, so start anew).
        WelfareDataMgr::ResetAsNew();
        Data()->RefreshRecord(Packets(c.statuses));
        // Cleared after the refresh, so that the counts below cover just the lookup that follows.
        hub->events.clear();
        Morvik::CreditLadderProgressRecord* welfare = Ladder()->GetLastUnWithdrawsSuccessPack();
        if (c.current < 0) {
            EXPECT_EQ(welfare, nullptr);
            // An empty index would mean that the lookup reported a packet it did not find.
            EXPECT_EQ(hub->Count("stage_redeem", ""), 0);
        } else {
            ASSERT_NE(welfare, nullptr);
            EXPECT_EQ(welfare->id, "p" + std::to_string(c.current));
            EXPECT_EQ(hub->Count("stage_redeem", std::to_string(c.current)), 1) << "the daily event with its index";
        }
        // The level ladder: the credit account's record.
        auto& ladder = *Morvik::CreditLocalInfoMgr::S()->localData().ladderData;
        // The account's record lives on between cases. Without this, a packet of the previous case
        // could still be found when the new list is shorter or empty.
        ladder.CleanRecords();
        Morvik::CacheLadderProgress(ladder, Packets(c.statuses));
        Morvik::CreditLadderProgressRecord* level = Morvik::CreditLadderMgr::S()->GetLastUnWithdrawsSuccessPack();
        if (c.current < 0) {
            EXPECT_EQ(level, nullptr);
        } else {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->id, "p" + std::to_string(c.current));
        }
        // True in exactly the two cases without a current packet, the empty ladder included.
        EXPECT_EQ(Morvik::CreditLadderMgr::S()->IsSeeBattleSuccessAds(), c.successAds);
    }
}

TEST_F(WelfareTest, TheWelfareLadderFetchesOnlyAfterInitAndItsStageMissionRaisesThePacket) {
    loop.RegisterGuest();
    // The probe is registered before Init() so that the first refresh is counted too.
    EventProbe refreshed(static_cast<int>(EventID::OnWelfareServerRefresh));
    Ladder()->GetLadderCache();
    // Settling gives a request sent too early the time to arrive; without it the zero below would
    // prove nothing.
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 0) << "nothing before the start";

    Ladder()->Init();
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 1);
    EXPECT_EQ(CreditLoopback::Value(loop.Received(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS)[0], "ladder_id"),
              kWelfareLadder);
    ASSERT_EQ(Data()->progressRecords.size(), 4u);
    EXPECT_EQ(refreshed.count, 1);
    EXPECT_FALSE(Ladder()->checksum().empty());
    Morvik::CreditLadderProgressRecord* first = Ladder()->GetLastUnWithdrawsSuccessPack();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "meirifuli_red_1");
    EXPECT_EQ(first->GetTargetSum(), 2);
    EXPECT_DOUBLE_EQ(first->percent, 0);

    // Two flags tell a callback that never ran from one that reported a failure.
    bool done = false, ok = false;
    Ladder()->AddWelfareRewardProgress([&](bool success) { done = true, ok = success; });
    ASSERT_TRUE(loop.Settle());
    ASSERT_TRUE(done);
    EXPECT_TRUE(ok);
    const auto submits = loop.Received(CreditHttpApiPath::LADDER_MISSION_SUBMIT);
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(submits[0], "mission_id"), "video_jieti");
    EXPECT_EQ(CreditLoopback::Value(submits[0], "packet_id"), "meirifuli_red_1");
    EXPECT_EQ(CreditLoopback::Value(submits[0], "ladder_id"), kWelfareLadder);
    EXPECT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 2) << "a success fetches the packets again";
    // One piece of the two that GetTargetSum() gave above makes 50 percent. The packet is looked
    // up again so that the value comes from the refetched record and not from the pointer taken
    // before it.
    EXPECT_DOUBLE_EQ(Ladder()->GetLastUnWithdrawsSuccessPack()->percent, 50);
    EXPECT_EQ(refreshed.count, 2);

    // A refused submit fetches nothing and says so.
    loop.faults().Set(CreditHttpApiPath::LADDER_MISSION_SUBMIT, servers::Fault::Code(-1));
    // Reset first, or the values of the earlier success would still stand if the callback did not
    // run.
    done = ok = false;
    Ladder()->AddWelfareRewardProgress([&](bool success) { done = true, ok = success; });
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);
    // Still the two fetches from before: the one of Init() and the one after the accepted submit.
    EXPECT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 2);
}

TEST_F(WelfareTest, AChangeCheckRefetchesAChangedLadderAndOnlyThenRaisesItsEvent) {
    loop.RegisterGuest();
    EventProbe refreshed(static_cast<int>(EventID::OnWelfareServerRefresh));
    Ladder()->CheckProgressVersion();
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"网络异常,请稍后重试"})) << "no checksum yet";
    // Without a checksum there is nothing to compare, so the call ends at the toast and sends no
    // request.
    EXPECT_EQ(Sent(CreditHttpApiPath::CHECK_LADDER_UPDATE), 0);

    Ladder()->Init();
    ASSERT_TRUE(loop.Settle());
    // Init() accounts for this first event; the counts below build on it.
    ASSERT_EQ(refreshed.count, 1);
    Ladder()->CheckProgressVersion();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Sent(CreditHttpApiPath::CHECK_LADDER_UPDATE), 1);
    EXPECT_EQ(refreshed.count, 2) << "unchanged: the event alone";
    EXPECT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 1);

    // Progress made elsewhere (another device of the player) changes the checksum.
    credit->LadderMissionSubmit(kWelfareLadder, "meirifuli_red_1", "video_jieti", {}, {}, 0);
    // The submit went straight to the credit server and not through the ladder, so the ladder
    // still holds the old checksum, and the next check finds the difference.
    ASSERT_TRUE(loop.Settle());
    Ladder()->CheckProgressVersion();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Sent(CreditHttpApiPath::GET_LADDER_ALL_PROGRESS), 2) << "changed: fetched again";
    // One event each from Init(), the unchanged check and the changed check. A changed ladder
    // raises one event for its refetch, not a second one for the check.
    EXPECT_EQ(refreshed.count, 3);
    EXPECT_DOUBLE_EQ(Ladder()->GetLastUnWithdrawsSuccessPack()->percent, 50);
}

TEST_F(WelfareTest, TheLevelLadderKeepsItsPacketsBySeqWithTheChecksumAndChecksAgainstIt) {
    loop.RegisterGuest();
    EventProbe checked(static_cast<int>(Morvik::CreditEventID::OnLadderProgressChecked));
    Morvik::CreditLadderMgr* level = Morvik::CreditLadderMgr::S();
    level->CheckProgressVersion();
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"网络异常,请稍后重试"}));

    level->GenLadderCache();
    ASSERT_TRUE(loop.Settle());
    auto& ladder = *Morvik::CreditLocalInfoMgr::S()->localData().ladderData;
    // The record list is held through a pointer that can be empty, so it is tested before its size
    // is read.
    ASSERT_TRUE(ladder.progressRecords);
    ASSERT_EQ(ladder.progressRecords->size(), 5u);
    // seq counts from 1 while the list counts from 0, so the record at index 0 must have seq 1 and
    // the one at index 4 seq 5.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ((*ladder.progressRecords)[i]->seq, static_cast<int>(i + 1));
    EXPECT_FALSE(level->checksum().empty());
    EXPECT_EQ(level->GetLastUnWithdrawsSuccessPack()->id, "level_red_1");

    level->CheckProgressVersion();
    ASSERT_TRUE(loop.Settle());
    // An unchanged ladder raises the event as well, so a listener hears of each finished check and
    // not just of changes.
    EXPECT_EQ(checked.count, 1);
    credit->LadderMissionSubmit(level->ladderId(), "level_red_1", "rewardvideo", {}, {}, 0);
    ASSERT_TRUE(loop.Settle());
    level->CheckProgressVersion();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(checked.count, 2);
    EXPECT_GT(level->GetLastUnWithdrawsSuccessPack()->percent, 0) << "the changed ladder was fetched before the event";
}

TEST_F(WelfareTest, StagesStartOverEachDayAndThePacketsSurviveARestart) {
    EventProbe stage(static_cast<int>(EventID::OnWelfareRefresh));
    // Stage 2 has a target of 3, so two steps leave it short. SetComplete() marks it complete all
    // the same and leaves curProgress at 2. Each of the three calls raises the stage event.
    WelfareItemData* item = Data()->GetWelfareItemData(2);
    item->AddProgress();
    item->AddProgress();
    item->SetComplete();
    EXPECT_EQ(stage.count, 3);
    Morvik::CreditLadderItems items = Packets({0, 0});
    items[1].id = "p0";  // a repeated id: one record, its last values, its first place
    items[1].percent = 40;
    Data()->RefreshRecord(items);
    ASSERT_EQ(Data()->progressRecords.size(), 1u);
    EXPECT_DOUBLE_EQ(Data()->progressRecords[0]->percent, 40);

    // Saved before the record is dropped, because the checks after the reload can only see what
    // was written.
    ASSERT_TRUE(WelfareDataMgr::Save(false)) << "the stored packets are written";
    // The old manager goes and the record is unloaded before a new manager is made. If the record
    // stayed loaded, the checks would read memory instead of the stored file.
    m_Welfare.reset();
    WelfareDataMgr::Unload();
    m_Welfare = std::make_unique<WelfareDataMgr>();
    EXPECT_EQ(Data()->GetWelfareItemData(2)->curProgress, 2);
    EXPECT_TRUE(Data()->GetWelfareItemData(2)->IsComplete);
    // The ladder was not rebuilt: it reaches the reloaded record through the store that the
    // fixture installed.
    ASSERT_NE(Ladder()->GetLastUnWithdrawsSuccessPack(), nullptr);
    EXPECT_DOUBLE_EQ(Ladder()->GetLastUnWithdrawsSuccessPack()->percent, 40);

    Data()->RefreshRecord({});
    EXPECT_EQ(Data()->progressRecords.size(), 1u) << "an empty answer keeps the packets";
    // A new day clears the progress and completion of the stages but leaves the ladder's packets,
    // whose progress runs over several days.
    Data()->NewDay();
    EXPECT_EQ(Data()->GetWelfareItemData(2)->curProgress, 0);
    EXPECT_FALSE(Data()->GetWelfareItemData(2)->IsComplete);
    EXPECT_EQ(Data()->progressRecords.size(), 1u);
}

}  // namespace
