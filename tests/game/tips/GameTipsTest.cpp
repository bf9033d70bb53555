/*
 * Shows the shipped tips, presses their buttons and checks what reaches the player and farm
 * records, the toasts, the ads and the event counts. A test sets the records first, shows a tip
 * with Show and finds its view with Last. Click may open a video, which stays open until
 * WatchVideo ends it. Settle then lets the closing animations finish, because a tip that is
 * closing still counts as showing. Boosts and worms run as tables of cases, the other tips as
 * single tests.
 */
#include <optional>

#include "framework/core/events/EngineEventID.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/core/time/DateTime.h"
#include "game/core/base/EventID.h"
#include "game/core/ports/TipsHooks.h"
#include "game/tips/TipsArgs.h"
#include "game/tips/TipsNotices.h"
#include "game/tips/TipsOffers.h"
#include "game/tips/TipsRewards.h"
#include "tests/game/tips/GameTipsTestSupport.h"

namespace {

using namespace tips_test;

constexpr const char* kBoostUsedUp = "加速次数不足，请明日再来领取~";

// Speed up all crops

struct BoostCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int diamonds;
    int usesLeft;
    bool video;  // the video button, else the diamond button
    bool adReady;
    // Outcome.
    int diamondsAfter;
    int usesAfter;
    bool boosted;
    std::vector<TipsType> tipsAfter;  // once the close animations ended
    // Null means that no toast at all may appear.
    const char* toast;
};

class BoostTest : public GameTipsTest, public testing::WithParamInterface<BoostCase> {};

// One body serves the whole table: set the records, press one of the two buttons, end a video if
// one opened, then compare diamonds, uses, ripe time, events, tips and toasts with the row. A
// refused boost must leave the first three as they were.
TEST_P(BoostTest, ButtonsBoostEveryGrowingPlotWithinTheDailyLimit) {
    const BoostCase& c = GetParam();
    Diamonds()->diamondCount = c.diamonds;
    SpeedUp()->surplusTimes = c.usesLeft;
    ads->ready = c.adReady;
    LandData* growing = FarmDataMgr::GetLandByIndex(0);
    // The plot needs a crop before its ripe stamp is read, as the boost is measured by how far
    // that stamp moves.
    ASSERT_TRUE(growing->SetCropId(2, 3600));
    // A copy, because the boost rewrites the plot's own string.
    const std::string ripeBefore = growing->m_ripeTimeStamp;
    // Set up before the click, so that it hears the event the boost sends.
    game_test::EventProbe dailyTask(10101001);

    Show({TipsType::Boost});
    auto* boost = Last<TipsBoost>();
    ASSERT_TRUE(boost);
    EXPECT_EQ(boost->m_TmpTitle->text(), "立即加速");
    EXPECT_EQ(boost->m_TmpCount->text(), "每晚0点重置视频次数(剩余" + std::to_string(c.usesLeft) + "次数)");
    // The same pair is expected for every diamond count in the table, from 0 to 500.
    EXPECT_TRUE(boost->m_ObjectNoDiamond->active_self());
    EXPECT_FALSE(boost->m_ObjectDiamond->active_self());
    EXPECT_EQ(hub->Count("panel_open", "speed_all"), 1);

    Click(c.video ? boost->m_BtnHire : boost->m_BtnSpeed);
    step();
    // Asks whether a video opened, not which button was pressed: a video click can also end in a
    // toast alone, as in the NoVideoReady row.
    if (!ads->open.empty()) {
        EXPECT_EQ(ads->Tags(), std::vector<std::string>{"speed_all_video"});
        WatchVideo();
    }
    // Without this wait a closing boost tip would still be listed by Kinds below.
    Settle();

    EXPECT_EQ(Diamonds()->diamondCount, c.diamondsAfter);
    EXPECT_EQ(SpeedUp()->surplusTimes, c.usesAfter);
    // The stamps are whole numbers held as text. A boost makes the plot ripe earlier, so the old
    // stamp less the new one is positive: 600 for one boost, 0 when it was refused.
    const long long shift = std::stoll(ripeBefore) - std::stoll(growing->m_ripeTimeStamp);
    EXPECT_EQ(shift, c.boosted ? 600 : 0);
    EXPECT_EQ(dailyTask.count, c.boosted ? 1 : 0);
    EXPECT_EQ(Kinds(), c.tipsAfter);
    // The whole list is compared, so a second toast would fail the row as well.
    if (c.toast)
        EXPECT_EQ(toasts->texts, std::vector<std::string>{c.toast});
    else
        EXPECT_TRUE(toasts->texts.empty());
    // The condition groups as (!c.video && c.boosted) ? 1 : 0. A boost paid by video must not
    // count as a diamond boost.
    EXPECT_EQ(hub->Count("speed_all_diamond", "0"), !c.video && c.boosted ? 1 : 0);
}

// A diamond boost costs 100 diamonds and one use: in the first row 250 becomes 150 and 15 becomes
// 14. A video boost takes only the use. ExactlyOneHundred holds both lower limits at once, 100
// diamonds and a last use, and ends with 0 of each.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoostTest,
    testing::Values(
        BoostCase{"Diamonds", 250, 15, false, true, 150, 14, true, {}, nullptr},
        BoostCase{"ExactlyOneHundred", 100, 1, false, true, 0, 0, true, {}, nullptr},
        // Short by one: nothing taken or counted, the free-diamonds tip over the boost tip.
        BoostCase{
            "NinetyNineDiamonds", 99, 15, false, true, 99, 15, false, {TipsType::Boost, TipsType::DiamondGet}, nullptr},
        BoostCase{"Video", 0, 15, true, true, 0, 14, true, {}, nullptr},
        // The 16th try of a day, either button.
        BoostCase{"DiamondsUsedUp", 500, 0, false, true, 500, 0, false, {TipsType::Boost}, kBoostUsedUp},
        BoostCase{"VideoUsedUp", 500, 0, true, true, 500, 0, false, {TipsType::Boost}, kBoostUsedUp},
        // The boost tip closes at once even without a video.
        BoostCase{"NoVideoReady", 500, 15, true, false, 500, 15, false, {}, "正在加载视频，请稍后再试"}),
    [](const testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

TEST_F(GameTipsTest, ClosingTheBoostTipClosesIt) {
    Show({TipsType::Boost});
    Click(Last<TipsBoost>()->m_BtnClose);
    // The tip leaves only when its close animation ends, so the list is read after that.
    Settle();
    EXPECT_TRUE(Showing().empty());
}

// The remote ad settings decide whether an interstitial follows; the tips only ask.
TEST_F(GameTipsTest, ClosingTheBoostOrTheRipePacketAsksForItsInterstitial) {
    // Both calls go into one list, which lets the test check their order as well as their number.
    struct Hooks final : ITipsHooks {
        void PlayBoostCloseInter() override { asked.push_back("boost"); }
        void PlayPackCloseInter() override { asked.push_back("pack"); }
        std::vector<std::string> asked;
    };
    // The test keeps its own pointer, to read the list after the tips have called the hooks.
    auto hooks = std::make_shared<Hooks>();
    Morvik::SlotFills fills;
    fills.Fill<ITipsHooks>(hooks);
    // The boost needs a use left, or the click below would end in a toast instead of a video.
    SpeedUp()->surplusTimes = 15;
    Show({TipsType::Boost});
    Click(Last<TipsBoost>()->m_BtnHire);
    WatchVideo();
    Settle();
    EXPECT_TRUE(hooks->asked.empty()) << "the boost's video is no close";
    Show({TipsType::Boost});
    Click(Last<TipsBoost>()->m_BtnClose);
    Settle();
    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnClose);
    Settle();
    // Comparing the whole list shows that each close button asked once and only for its own kind.
    EXPECT_EQ(hooks->asked, (std::vector<std::string>{"boost", "pack"}));
    EXPECT_TRUE(ads->inters.empty()) << "nothing of its own";
}

// Two tips are stacked and the key is pressed twice. Each press may close one tip, so the boost
// tip must outlive the first press and go with the second.
TEST_F(GameTipsTest, TheBackKeyPressesTheCloseButtonOfTheTipOnTopOnly) {
    Morvik::KeyCodeTracker keys;
    Show({TipsType::Boost});
    Show({TipsType::DiamondGet});
    ASSERT_EQ(Kinds(), (std::vector<TipsType>{TipsType::Boost, TipsType::DiamondGet}));
    keys.ProcessKeyDown();
    // A closing tip is still listed, so the check of what is left has to wait for the animation.
    Settle();
    EXPECT_EQ(Kinds(), std::vector<TipsType>{TipsType::Boost}) << "the free-diamond tip on top closes first";
    keys.ProcessKeyDown();
    Settle();
    EXPECT_TRUE(Showing().empty()) << "the key does what the boost tip's close button does";
}

// Free diamonds and the diamond reward

TEST_F(GameTipsTest, FreeDiamondsCountTheDailyVideosAndPayThroughTheRewardTip) {
    // The numbers run through the whole test: diamonds go 0, 100, 200 as the daily videos go 2, 1,
    // 0, and the next request is refused.
    Diamonds()->diamondCount = 0;
    Diamonds()->surplusTimes = 2;
    // This request also opens the host panel, so the tip exists only after the step. The later
    // requests find the host up and need none before Last.
    TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet});
    step();
    auto* get = Last<TipsDiamondGet>();
    ASSERT_TRUE(get);
    EXPECT_EQ(get->m_TmpCount->text(), "每晚0点重置视频次数（剩余2次）");
    EXPECT_EQ(hub->Count("panel_open", "diamondpanel"), 1);
    EXPECT_TRUE(get->adShowing()) << "its native ad shows";
    ASSERT_NE(get->adView(), nullptr);
    EXPECT_EQ(get->adView()->adPlacementName(), "MixView");

    Click(get->m_BtnGetDiamond);
    EXPECT_EQ(Diamonds()->surplusTimes, 2) << "nothing before the video paid out";
    WatchVideo();
    EXPECT_EQ(ads->Tags(), std::vector<std::string>{"diamond_video"});
    // The use is counted once the video has paid out, not at the click, so a click alone costs the
    // player nothing.
    EXPECT_EQ(Diamonds()->surplusTimes, 1);
    EXPECT_EQ(Diamonds()->diamondCount, 100) << "credited as the reward shows";
    Settle();
    // The free-diamond tip has given way to the reward tip, which is the only one left after the
    // animations.
    EXPECT_EQ(Kinds(), std::vector<TipsType>{TipsType::DiamondReward});
    EXPECT_EQ(Last<TipsDiamondReward>()->m_TmpReward->text(), "x100");

    // A second video while the reward tip shows: its diamonds join the showing tip.
    TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet});
    // The free-diamond tip lies over the reward tip of the first video here, so both are up when
    // the second video pays.
    Click(Last<TipsDiamondGet>()->m_BtnGetDiamond);
    WatchVideo();
    Settle();
    EXPECT_EQ(Kinds(), std::vector<TipsType>{TipsType::DiamondReward}) << "one reward tip";
    EXPECT_EQ(Last<TipsDiamondReward>()->m_TmpReward->text(), "x200");
    EXPECT_EQ(Diamonds()->diamondCount, 200);
    EXPECT_EQ(Diamonds()->surplusTimes, 0) << "the video is still counted";

    // None left today.
    TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet});
    Click(Last<TipsDiamondGet>()->m_BtnGetDiamond);
    // With no use left the click opens no video, and the toast is the only answer.
    EXPECT_TRUE(ads->open.empty());
    EXPECT_EQ(toasts->texts, std::vector<std::string>{"领取次数不足，请明日再来领取~"});
}

// The amount is credited as the tip appears: 10 becomes 110 before a button is touched. Pressing
// OK, pressing close or closing the panel may not add to it, so diamonds and events are checked
// again after each way out.
TEST_F(GameTipsTest, TheDiamondRewardPaysOnceWhenGrantedNotWhenClosed) {
    Diamonds()->diamondCount = 10;
    // Counts the add events over the whole test. Two rewards are granted, so it must end at 2.
    game_test::EventProbe added(EventID::OnAddDiamond);
    Show({TipsType::DiamondReward, 100, std::string("恭喜赶走了害虫")});
    auto* reward = Last<TipsDiamondReward>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(Diamonds()->diamondCount, 110);
    EXPECT_EQ(added.count, 1);
    EXPECT_EQ(reward->m_TmpReward->text(), "x100");
    // The description's parent object is switched with the text, so an empty description leaves no
    // frame behind.
    EXPECT_TRUE(reward->m_TmpDesc->game_object()->parent()->active_self());
    EXPECT_EQ(reward->m_TmpDesc->text(), "恭喜赶走了害虫");

    Click(reward->m_BtnOK);
    Click(reward->m_BtnClose);  // pressed again while closing
    // Both presses fall within one close animation. The tip must be gone afterwards and the
    // diamonds still at 110.
    Settle();
    EXPECT_EQ(Diamonds()->diamondCount, 110);
    EXPECT_TRUE(Showing().empty());

    // The start-up names the kind by its value; a reused tip hides the text it no longer has.
    TipsMgr::S()->ShowTipsMsg({5, 13});
    // No Settle here, as only the showing of the tip matters: 110 and the new 13 give 123.
    step();
    reward = Last<TipsDiamondReward>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->m_TmpReward->text(), "x13");
    EXPECT_FALSE(reward->m_TmpDesc->game_object()->parent()->active_self());
    EXPECT_EQ(Diamonds()->diamondCount, 123);

    // Closing the host with the tip up loses nothing and pays nothing more.
    Morvik::UIMgr::S()->ClosePanelAsUIID(TipsMgr::TIPS_PANEL_ID);
    Settle();
    EXPECT_EQ(Diamonds()->diamondCount, 123);
    // One event for the 100 and one for the 13, none from the presses or the closed panel.
    EXPECT_EQ(added.count, 2);
}

// The tip stays up under its video and is replaced by a diamond reward once the video has paid.
TEST_F(GameTipsTest, TheFloatingRewardGivesANewDiamondTipAfterItsVideo) {
    Show({TipsType::RandomReward});
    EXPECT_EQ(hub->Count("panel_open", "floatpanel"), 1);
    Click(Last<TipsRandomRward>()->m_BtnAds);
    EXPECT_EQ(Kinds(), std::vector<TipsType>{TipsType::RandomReward}) << "open while the video plays";
    // Read before the video ends, so the check rests on the gain of 100 and not on what the record
    // started with.
    const int before = Diamonds()->diamondCount;
    WatchVideo();
    Settle();
    EXPECT_EQ(ads->Tags(), std::vector<std::string>{"piaofuwu_video"});
    EXPECT_EQ(Kinds(), std::vector<TipsType>{TipsType::DiamondReward});
    EXPECT_EQ(Diamonds()->diamondCount, before + 100);
}

// The worm

struct WormCase {
    const char* name;
    bool freeUsedToday;
    // The enum is unscoped, so its names belong to WormCase and the rows can write WormCase::Free.
    enum { Close, Free, Video } button;
    std::optional<bool> answer;  // what the plot's callback hears
    bool freeUsedAfter;
};

class WormTest : public GameTipsTest, public testing::WithParamInterface<WormCase> {};

// The callback tells the plot how the worm went: false after the free button, true after a video,
// and no call at all after close. Only the free button sets the daily flag, and that flag decides
// which of the two buttons the next tip offers.
TEST_P(WormTest, TheWormGoesFreeOnceADayThenByVideoAndStaysOnClose) {
    const WormCase& c = GetParam();
    FarmDataMgr::data()->isFreeKillWormToday = c.freeUsedToday;
    // A list rather than one bool, so that a second call would show. The callback holds it by
    // reference, so it has to outlive the tip.
    std::vector<bool> heard;
    Show({TipsType::Worm, Morvik::Run<bool>([&](bool seen) { heard.push_back(seen); })});
    auto* worm = Last<TipsWorm>();
    ASSERT_TRUE(worm);
    // The two checks are opposites: a tip offers either the free button or the video button.
    EXPECT_EQ(worm->m_BtnFree->game_object()->active_self(), !c.freeUsedToday);
    EXPECT_EQ(worm->m_BtnAds->game_object()->active_self(), c.freeUsedToday);

    Click(c.button == WormCase::Close  ? worm->m_BtnClose
          : c.button == WormCase::Free ? worm->m_BtnFree
                                       : worm->m_BtnAds);
    if (c.button == WormCase::Video) {
        EXPECT_TRUE(heard.empty()) << "not before the video paid out";
        WatchVideo();
        EXPECT_EQ(ads->Tags(), std::vector<std::string>{"HireBees"});
    }
    Settle();
    // An empty answer becomes an empty list, which is how "never called" is told apart from
    // "called with false".
    EXPECT_EQ(heard, c.answer ? std::vector<bool>{*c.answer} : std::vector<bool>{});
    EXPECT_EQ(FarmDataMgr::data()->isFreeKillWormToday, c.freeUsedAfter);
    EXPECT_TRUE(Showing().empty());
}

// The Video row starts with the free turn used, since its button is active only then, and the flag
// stays true.
INSTANTIATE_TEST_SUITE_P(Cases, WormTest,
                         testing::Values(WormCase{"Close", false, WormCase::Close, std::nullopt, false},
                                         WormCase{"Free", false, WormCase::Free, false, true},
                                         WormCase{"Video", true, WormCase::Video, true, true}),
                         [](const testing::TestParamInfo<WormCase>& info) { return std::string(info.param.name); });

// The ripe-crop red packet

TEST_F(GameTipsTest, TheRipePacketPaysTheCashStepAfterItsVideo) {
    // Stands in for the cash steps and lists the step names it was asked for. One step is asked
    // for in the first part, and the list must stay at one through the close button and the
    // unfinished video.
    auto steps = std::make_shared<game_test::CountingServerCoinSubmits>();
    ServerCoinSubmitsSlot::Install(steps);
    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnAds);
    EXPECT_TRUE(steps->asked.empty()) << "nothing before the video ends";
    WatchVideo();
    Settle();
    EXPECT_EQ(ads->Tags(), std::vector<std::string>{"ripe_redpacket"});
    EXPECT_EQ(steps->asked, std::vector<std::string>{"OtherHB"});

    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnClose);
    Settle();
    EXPECT_EQ(steps->asked.size(), 1u) << "closing pays nothing";

    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnAds);
    // False ends the video without a reward.
    WatchVideo(false);
    Settle();
    EXPECT_EQ(steps->asked.size(), 1u) << "a video that was not watched to its end pays nothing";
    // The slot is emptied for the last part, and also so that it does not keep these steps after
    // the test.
    ServerCoinSubmitsSlot::Uninstall(steps.get());

    // With no steps in the slot the packet only says so.
    Show({TipsType::RipePack});
    Click(Last<TipsRipePack>()->m_BtnAds);
    WatchVideo();
    Settle();
    EXPECT_EQ(m_log.count("no server-coin steps"), 1);
}

// The withdrawal countdown

TEST_F(GameTipsTest, TheWithdrawalCountdownRunsToLocalMidnight) {
    // A fixed offset makes local midnight the same on every machine. 1'800'057'600 is 20834 whole
    // days of 86400 seconds, so taking off the 8 hours of offset gives local midnight, and 30
    // seconds less gives 23:59:30.
    clock().set_fixed_utc_offset(8 * 3600);
    // 23:59:30 at UTC+8.
    SetUtcSeconds(1'800'057'600 - 30 - 8 * 3600);
    ASSERT_EQ(Morvik::DateTime::LocalNow().Hour(), 23);
    Show({TipsType::WithdrawWarning});
    auto* warning = Last<TipsWithrawWarning>();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->m_TmpCD->text(), "00:00:30<size=25>后</size>");
    // One tick a second (each a frame late, as the timer repeats from its firing).
    advance(10.5);
    // Ten ticks bring 30 down to 20. The extra half second makes up for the frames by which the
    // ticks run late.
    EXPECT_EQ(warning->m_TmpCD->text(), "00:00:20<size=25>后</size>");
    // Together 31.5 seconds have passed, more than the 30 left until midnight, so the text has
    // reached zero and may not go below it.
    advance(21);
    EXPECT_EQ(warning->m_TmpCD->text(), "00:00:00<size=25>后</size>");
    advance(5);
    EXPECT_EQ(warning->m_TmpCD->text(), "00:00:00<size=25>后</size>") << "it stops at midnight";

    Click(warning->m_BtnClose2);
    Settle();
    EXPECT_TRUE(Showing().empty());
    // The closed tip goes back to its pool and is not destroyed, so it can still be read. The -1
    // shows that it holds no timer.
    EXPECT_EQ(warning->m_Timer, -1);
}

// Invitation progress

TEST_F(GameTipsTest, TheInvitationProgressStopsOneShortOfTheGoal) {
    // The goal is 3 in every row and progress is capped at 2: five friends still read 2/3, with
    // the bar two thirds full.
    struct Case {
        int friends;
        const char* progress;
        float fill;
    };
    for (const Case& c : {Case{5, "2/3", 2.0f / 3}, Case{1, "1/3", 1.0f / 3}, Case{0, "0/3", 0}}) {
        Player()->oneLevelFriend = c.friends;
        Show({TipsType::Invite, 3, std::string("邀请3位好友即可提现")});
        auto* invite = Last<TipsInvite>();
        ASSERT_TRUE(invite);
        EXPECT_EQ(invite->m_TmpProgress->text(), c.progress) << c.friends;
        // Thirds have no exact float value, so the fill is compared within a small margin.
        EXPECT_NEAR(invite->m_ImgProgress->fill_amount(), c.fill, 1e-5) << c.friends;
        EXPECT_EQ(invite->m_TmpDesc->text(), "邀请3位好友即可提现");
        Click(invite->m_BtnInvite);
        // The invite button closes the tip, so each round starts with none showing and Last finds
        // the new one.
        Settle();
        EXPECT_TRUE(Showing().empty());
    }
}

// The notices and the plain tips

TEST_F(GameTipsTest, NoticesShowTheirTextsAndCloseFromTheirButtons) {
    Show({TipsType::Cash, 123456});
    // The amount comes in hundredths: 123456 is shown as 1,234.56, with a comma for the thousands.
    EXPECT_EQ(Last<TipsCash>()->m_TmpSum->text(), "<size=70>1,234.56</size> <size=33>元</size>");
    // The next tip is shown while this one is still closing. Last looks for the view class, so the
    // closing tip does not get in the way.
    Click(Last<TipsCash>()->m_BtnOk);
    Show({TipsType::Common, std::string("恭喜"), std::string("提现成功，请在微信查收~")});
    EXPECT_EQ(Last<TipsCommon>()->m_TmpTitle->text(), "恭喜");
    EXPECT_EQ(Last<TipsCommon>()->m_TmpDesc->text(), "提现成功，请在微信查收~");
    Click(Last<TipsCommon>()->m_BtnOk);
    Show({TipsType::ClockRule});
    Click(Last<TipsClockRule>()->m_BtnClose);
    Settle();
    EXPECT_TRUE(Showing().empty());

    // Plain tips return at once.
    Show({TipsType::OrderReward, 3, 20});
    auto* order = Last<TipsOrderReward>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->m_TmpLevel->text(), "恭喜完成3级订单");
    EXPECT_EQ(order->m_TmpReward->text(), "获得<color=red>20元</color>");
    // This tip has no close animation to wait for, so the list is empty right after the click.
    Click(order->m_BtnOK);
    EXPECT_TRUE(Showing().empty());

    Show({TipsType::Back});
    EXPECT_EQ(hub->Count("tips_back", "open"), 1);
    // The back key reaches this tip as an event, and the tip answers by closing.
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::BackKeyDown);
    EXPECT_TRUE(Showing().empty());
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::BackKeyDown);  // no longer listening
    Show({TipsType::Back});
    Click(Last<TipsBack>()->m_BtnOK);
    // The count covers the whole test, so 1 also shows that closing by the back key counted no
    // quit.
    EXPECT_EQ(hub->Count("tips_back", "quit_app"), 1);
    EXPECT_TRUE(runtime().application().quit_requested());
}

// Arguments are not converted: the text "3", a missing second number and the double 100.0 are each
// refused, with the position of the bad argument in the log. The first entry must name a known
// kind, so "Cash" as text and the number 99 fail as well. No request may leave a tip behind.
TEST_F(GameTipsTest, RequestsWithoutAKindOrWithoutTheirIntsAreLoggedAndIgnored) {
    Show({TipsType::OrderReward, std::string("3"), 20});
    EXPECT_EQ(m_log.count("OrderReward needs an int as argument 1; request ignored"), 1);
    Show({TipsType::OrderReward, 3});
    EXPECT_EQ(m_log.count("OrderReward needs an int as argument 2; request ignored"), 1);
    Show({TipsType::DiamondReward, 100.0});
    EXPECT_EQ(m_log.count("DiamondReward needs an int as argument 1"), 1);
    Show({std::string("Cash"), 100});
    Show({99});
    EXPECT_EQ(m_log.count("must start with its TipsType"), 2);
    EXPECT_TRUE(Showing().empty());
}

}  // namespace
