/*
 * Drives the sign-in and online-reward panel through its buttons and checks what it shows, what it
 * submits and what the balance does. A test sets the sign-in day or the seconds left on the four
 * boxes first, then opens the panel, then clicks. Rewards behind an advert wait for WatchVideo, so
 * the checks made between the click and that call show that nothing is paid early. Submits() gives
 * the bonuses sent and Balance() the amount they lead to, and the two are compared. The sign-in
 * data, the reward boxes and the fakes for adverts and toasts are shared by the steps of a test,
 * so state set or left by one step carries into the next.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/anim/SpinTween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/credit/core/CreditEventID.h"
#include "game/core/base/EventID.h"
#include "game/core/ports/OnlineActivity.h"
#include "game/features/online/OnlinePanel.h"
#include "game/ui/main/BtnOnline.h"
#include "tests/game/features/online/OnlineTestSupport.h"

namespace {

using namespace online_test;

// False for null, and false too when the object is itself active but lies under an inactive
// parent.
bool Shown(const engine::GameObject* object) { return object && object->active_in_hierarchy(); }
// The same question for a Ref field, so that checks can name a panel's fields directly whether
// they hold an object or a component.
template <typename C>
bool Shown(const engine::Ref<C>& ref) {
    // A Ref to a GameObject is asked itself; a Ref to a component is asked through the object it
    // sits on. The branch is chosen at compile time, so the one not taken need not compile for
    // that type.
    if constexpr (std::is_same_v<C, engine::GameObject>)
        return Shown(ref.get());
    else
        return ref && Shown(ref->game_object());
}

// The first unclaimed box with time left counts down in minutes and seconds, while later ones show
// rounded minutes. 3725 seconds are 62 minutes and 5 seconds, and the text keeps the minutes
// within the hour: 02:05.
TEST_F(SignPanelTest, TheBoxesShowTheirStatesAndTheBarHowFarTheCountHasGone) {
    struct Case {
        // Zero means ready to claim, which is neither counting nor claimed, so the three signs of
        // the number select the three looks of a box.
        std::vector<int> boxes;  // seconds left, -1 claimed
        std::vector<std::string> texts;
        float fill;
    };
    // The bar depends on which box is counting: 0 for box 0, 0.2 for box 1, 0.74 for box 3, and 1
    // when none counts, as in the last case, where the boxes are ready or claimed.
    const Case cases[] = {
        {{-1, 3725, 90, 150}, {"已领取", "02:05", "2分钟", "2分钟"}, 0.2f},  // halves go to the even minute
        {{3725, 89, 29, -1}, {"02:05", "1分钟", "0分钟", "已领取"}, 0.0f},
        {{-1, -1, -1, 600}, {"已领取", "已领取", "已领取", "10:00"}, 0.74f},
        {{0, -1, 0, 0}, {"领取", "已领取", "领取", "领取"}, 1.0f},
    };
    for (const Case& c : cases) {
        SetState(c.boxes);
        Open();
        ASSERT_NE(Panel(), nullptr);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(c.texts[static_cast<std::size_t>(i)]);
            EXPECT_EQ(BoxText(i), c.texts[static_cast<std::size_t>(i)]);
            OnlineBtnItem* box = BoxView(i);
            const int left = c.boxes[static_cast<std::size_t>(i)];
            // The tick and the gift mark go with a claimed box, the two rotating parts with a
            // waiting and a ready one, and the button can be pressed only at zero.
            EXPECT_EQ(Shown(box->m_TrsRightIcon), left < 0);
            EXPECT_EQ(Shown(box->m_ImgGift), left < 0);
            EXPECT_EQ(Shown(box->m_TrsRot), left > 0);
            EXPECT_EQ(Shown(box->m_TrsRotGet), left == 0);
            EXPECT_EQ(box->m_BtnMain->interactable(), left == 0);
            // Two conditions are needed: boxes 1 to 3 of the first case all have time left, but
            // the animation runs on box 1 alone.
            EXPECT_EQ(box->m_AnimRot->enabled(), left > 0 && Rewards()->GetCDIndex() == i) << "only the counting box";
        }
        EXPECT_FLOAT_EQ(Row()->m_ImgPro->fill_amount(), c.fill);
        Click(Panel()->m_BtnClose);
        // Gives the closing panel time to go before the next case opens it with other boxes.
        advance(0.5);
    }
}

// The moments checked lie between whole seconds, so the fall of the 0.05 second frames cannot tip
// a text to its neighbour.
TEST_F(SignPanelTest, TheCountingBoxShowsEverySecondAndTheRowRedrawsWhenItEnds) {
    SetBoxes({3, 60, 300, 900});
    Load();
    Open();
    // Called for its effect and not for its answer: the countdown checked below runs after it.
    Rewards()->IsCanOpenActivity();
    advance(1.05, 0.05);
    EXPECT_EQ(BoxText(0), "00:02");
    // 3.55 seconds have now passed, so the three-second box has ended. The panel was not reopened,
    // which shows that the row redraws by itself.
    advance(2.5, 0.05);
    EXPECT_EQ(BoxText(0), "领取");
    EXPECT_EQ(BoxText(1), "01:00") << "the next box counts now";
    EXPECT_FLOAT_EQ(Row()->m_ImgPro->fill_amount(), 0.2f);
    // Box 1 began at about 3 seconds and the clock now stands at 4.95, so one whole second has
    // gone from its 60.
    advance(1.4, 0.05);
    EXPECT_EQ(BoxText(1), "00:59");
}

// Seven days were signed, indexes 0 to 6, so index 7 has no item of its own. The panel shows index
// 0 as today and clears the marks of the finished cycle.
TEST_F(SignPanelTest, TheEighthSignedDayStartsANewCycle) {
    Sign()->m_SignInTargetIndex = 7;
    Open();
    EXPECT_EQ(Panel()->m_TextCoin->text(), "+6000");
    EXPECT_FLOAT_EQ(Panel()->m_CoinImage->transform().local_rotation(), -30);
    for (int i = 0; i < 7; ++i) {
        OnlineSignInItem* day = Day(i);
        EXPECT_FALSE(Shown(day->m_ObjRight)) << "day " << i;
        // The tint material belongs to a signed day; one left here would keep a day of the old
        // cycle coloured.
        EXPECT_EQ(day->m_BtnImage->material(), nullptr) << "day " << i;
        EXPECT_EQ(Shown(day->m_ObjBg2), i == 0) << "the glow is today's";
        EXPECT_EQ(day->m_TxtDay->text(), i == 0 ? std::string("今天") : "第" + std::to_string(i + 1) + "天");
    }
    // The second and seventh days, indexes 1 and 6, pay cash and show an upper limit; the others
    // checked show a fixed number of coins.
    EXPECT_EQ(Day(1)->m_TxtReward->text(), "最高10元");
    EXPECT_EQ(Day(6)->m_TxtReward->text(), "最高20元");
    EXPECT_EQ(Day(3)->m_TxtReward->text(), "+8000");
    EXPECT_EQ(Day(1)->m_CoinImage->sprite()->name(), "ZJM_sssicon001");
    EXPECT_EQ(Day(2)->m_CoinImage->sprite()->name(), "QD_icon003");
    EXPECT_EQ(Day(0)->m_CoinImage->sprite()->name(), "QD_icon004");
}

// The glow turns by -72 degrees a second: -180 after 2.5 seconds and -900 after 12.5. The angle is
// compared unwrapped, so a tween that restarted from its first angle after each turn would fail.
TEST_F(SignPanelTest, TodaysGlowTurnsOnAndOnWithoutJumpingBack) {
    Open();
    engine::Transform& glow = Day(0)->m_ObjBg2->transform();
    const float start = glow.local_rotation();
    advance(2.5, 0.05);
    EXPECT_NEAR(glow.local_rotation() - start, -180, 2);
    // Raises the cap on a frame's length above the ten seconds used next; with a lower cap the
    // long frame would be cut and the angle would fall short.
    clock().set_maximum_delta_time(20);
    advance(10.0, 10.0);  // one long frame
    EXPECT_NEAR(glow.local_rotation() - start, -900, 2) << "adds every turn, however the frames fall";
    Click(Panel()->m_BtnGetCoin);
    EXPECT_FALSE(Shown(Day(0)->m_ObjBg2));
    // Read after the click, so the next second must leave the angle exactly as it was. A hidden
    // glow alone would not prove that its tween has ended.
    const float stopped = glow.local_rotation();
    advance(1.0);
    EXPECT_FLOAT_EQ(glow.local_rotation(), stopped) << "a signed day's glow stops";
}

// Plain signing submits a bonus of 1 on a cash day and nothing on a coin day; the button with the
// video submits 3. The day is marked in step with the reward, so a failed video leaves it
// unsigned.
TEST_F(SignPanelTest, SigningMarksTheDayWithItsMaterialAndPaysTheCashDays) {
    struct Case {
        const char* name;
        int day;
        bool three;
        bool videoPays;
        // The bonuses expected at the server, in order. An empty list means that no mission is
        // submitted, which differs from one submitted with 0.
        std::vector<int> submits;
        bool signed_;
    };
    const Case cases[] = {
        {"coin day, plain", 0, false, true, {}, true},
        {"day 2, plain", 1, false, true, {1}, true},
        {"day 7, plain", 6, false, true, {1}, true},
        {"day 7, three times after the video", 6, true, true, {3}, true},
        {"day 7, the video fails", 6, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data and an empty request list for each case; otherwise the day signed in one case
        // would block the next, and its submissions would be counted again.
        OnlineDataMgr::ResetAsNew();
        loop.requests().Clear();
        // The balance is not reset between cases, so the payment is measured as a difference from
        // here.
        const std::int64_t before = Balance();
        Sign()->m_SignInTargetIndex = c.day;
        Open();
        EXPECT_EQ(Panel()->m_TextCoin->text(), c.day == 6 ? "最高20元" : c.day == 1 ? "最高10元" : "+6000");
        Click(c.three ? Panel()->m_BtnGetThree : Panel()->m_BtnGetCoin);
        if (c.three) {
            EXPECT_EQ(ads->Tags().back(), "checkin_double_video");
            EXPECT_TRUE(Submits().empty()) << "nothing before the video ends";
            WatchVideo(c.videoPays);
        }
        EXPECT_EQ(Submits(), c.submits);
        std::int64_t paid = 0;
        for (int bonus : c.submits) paid += bonus;
        EXPECT_EQ(Balance() - before, paid) << "the server's balance";
        EXPECT_EQ(Sign()->m_IsSignInToday, c.signed_);
        OnlineSignInItem* today = Day(c.day);
        EXPECT_EQ(Shown(today->m_ObjRight), c.signed_);
        if (c.signed_) {
            ASSERT_NE(today->m_BtnImage->material(), nullptr);
            EXPECT_FLOAT_EQ(today->m_BtnImage->material()->get_float("_Progress"), 1);
            EXPECT_EQ(today->m_BtnImage->material()->shader_name(), "UI/ProgressTint");
        }
        Click(Panel()->m_BtnClose);
        advance(0.5);
    }
}

// The first click signs, and the two that follow each bring the toast. The refusal comes before an
// advert is asked for, so the button with the video shows none.
TEST_F(SignPanelTest, ASecondSignTheSameDayToastsAndPaysNothing) {
    Sign()->m_SignInTargetIndex = 6;
    Open();
    Click(Panel()->m_BtnGetCoin);
    Click(Panel()->m_BtnGetCoin);
    Click(Panel()->m_BtnGetThree);
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"今日已签到，请明天再来！", "今日已签到，请明天再来！"}));
    EXPECT_EQ(Submits(), (std::vector<int>{1}));
    EXPECT_TRUE(ads->shows.empty());
}

// Both clicks pass because the day is still unsigned, and both videos then end well. The first one
// signs, and the second must find the day signed and submit nothing, giving one 3 and not two.
TEST_F(SignPanelTest, TwoVideosOfOneDayPayOnce) {
    Sign()->m_SignInTargetIndex = 1;
    Open();
    Click(Panel()->m_BtnGetThree);
    Click(Panel()->m_BtnGetThree);  // pressed again before the first video showed
    WatchVideo();
    WatchVideo();
    EXPECT_EQ(Submits(), (std::vector<int>{3}));
    EXPECT_EQ(Sign()->m_SignInTargetIndex, 1);
}

// A press on a waiting box gives a toast and no pop-up. The list holds that one toast, so opening
// the panel on a signed day with boxes left says nothing.
TEST_F(SignPanelTest, TheCashButtonOnACountingBoxToasts) {
    SetState({-1, 200, 900, 1800});
    Sign()->SignSuccess(true);
    Open();
    Click(Panel()->m_BtnGetCash);
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"当前红包还未到领取时间"}));
    EXPECT_EQ(Sign()->signState, 1);
    EXPECT_EQ(Packet(), nullptr);
    EXPECT_EQ(Panel()->cashButtonSprite(), "TY_anniu002");
}

// signState follows the current box: 2 while box 1 is ready, and 1 again once it is paid and box 2
// is the one being waited for.
TEST_F(SignPanelTest, AReadyBoxPaysOnceAfterThePopUpAndItsVideo) {
    SetState({-1, 0, 900, 1800});
    Sign()->SignSuccess(true);
    Open();
    // Both probes are set after opening, so what the opening itself sends does not enter their
    // counts.
    OnlineProbe refresh(OnlineEventId::RefreshShow);
    game_test::EventProbe verified(Morvik::CreditEventID::OnCreditMissionVerified);  // the cash tip's cue
    const std::int64_t before = Balance();

    Click(Panel()->m_BtnGetCash);
    advance(0.5);
    ASSERT_NE(Packet(), nullptr);
    EXPECT_EQ(Sign()->signState, 2);
    Click(Packet()->m_BtnClose);  // the close button only closes
    advance(0.5);
    EXPECT_EQ(Packet(), nullptr);
    // Closing the pop-up neither claims the box nor asks for an advert, so the same box can be
    // opened again.
    EXPECT_TRUE(Box(1)->IsReady());
    EXPECT_TRUE(ads->shows.empty());

    Click(Panel()->m_BtnGetCash);  // the same box again
    advance(0.5);
    ASSERT_NE(Packet(), nullptr);
    Click(Packet()->m_BtnGet);
    advance(0.5);
    EXPECT_EQ(ads->Tags(), (std::vector<std::string>{"red_online_video"}));
    EXPECT_TRUE(Submits().empty()) << "paid only when the video has paid";
    WatchVideo();
    EXPECT_EQ(Submits(), (std::vector<int>{1}));
    EXPECT_EQ(Balance() - before, 1);
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->ServerCoin(), Balance()) << "the answer's balance is the account's";
    EXPECT_EQ(verified.count, 1);
    EXPECT_TRUE(Box(1)->m_IsGetReward);
    EXPECT_EQ(BoxText(1), "已领取");
    EXPECT_EQ(refresh.count, 1);
    EXPECT_EQ(Sign()->signState, 1) << "box 2 counts now";
}

// Readiness is tested again when a video ends, not just when the pop-up opens. Two videos for box
// 0 are under way here; the first claims it, and the second finds it claimed, logs that and
// submits nothing.
TEST_F(SignPanelTest, ABoxClaimedWhileItsVideoPlaysPaysNothingMore) {
    SetState({0, 300, 900, 1800});
    Open();
    for (int opening = 0; opening < 2; ++opening) {  // the pop-up twice, before either video ended
        Click(Panel()->m_BtnGetCash);
        advance(0.5);
        ASSERT_NE(Packet(), nullptr);
        Click(Packet()->m_BtnGet);
        advance(0.5);
    }
    // Guards the setup: with fewer than two videos open at once the check on the second payment
    // would mean nothing.
    ASSERT_EQ(ads->open.size(), 2u);
    WatchVideo();
    WatchVideo();
    EXPECT_EQ(Submits(), (std::vector<int>{1}));
    EXPECT_EQ(m_log.count("red packet 0 is no longer ready"), 1);

    // Makes box 0 ready again under the open panel. The submission from the first half stays in
    // the list, so a size of 1 below means that the failed video added none.
    SetState({0, 300, 900, 1800});
    Click(Panel()->m_BtnGetCash);
    advance(0.5);
    Click(Packet()->m_BtnGet);
    WatchVideo(false);  // a failed video
    EXPECT_TRUE(Box(0)->IsReady());
    EXPECT_EQ(Submits().size(), 1u);
}

// The toast on opening needs both halves, the day signed and the boxes claimed. With the boxes
// alone the panel opens silently and the toast comes from the cash button.
TEST_F(SignPanelTest, WithEveryBoxClaimedTheCashButtonIsDone) {
    SetState({-1, -1, -1, -1});
    Open();
    EXPECT_TRUE(toasts->texts.empty()) << "not signed today: no toast";
    EXPECT_EQ(Panel()->cashButtonSprite(), "TY_anniu004");
    Click(Panel()->m_BtnGetCash);
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"今日已领取，请明天再来！"}));

    Click(Panel()->m_BtnGetCoin);
    // Drops the cash button's toast, so that the list compared next holds just what reopening
    // adds.
    toasts->texts.clear();
    CloseAndReopen();
    EXPECT_EQ(toasts->texts, (std::vector<std::string>{"今日已签到、红包已领取，请明天再来！"}));
    EXPECT_EQ(Sign()->signState, 3);
    EXPECT_EQ(Panel()->cashButtonSprite(), "TY_anniu004");
}

// The button's picture changes when the last video pays, with the panel still open.
TEST_F(SignPanelTest, TheLastBoxPaidTurnsTheCashButtonDone) {
    SetState({-1, -1, -1, 0});
    Open();
    EXPECT_EQ(Panel()->cashButtonSprite(), "TY_anniu002");
    Click(Panel()->m_BtnGetCash);
    advance(0.5);
    Click(Packet()->m_BtnGet);
    WatchVideo();
    EXPECT_EQ(Panel()->cashButtonSprite(), "TY_anniu004");
}

// The answer is well formed but carries the refusing code -4 together with a coin_delta of 1. The
// code decides: no verified event goes out, although the delta alone would look like a payment.
TEST_F(SignPanelTest, ARefusedSubmitMovesNoBalanceAndShowsNoCashTip) {
    SetState({0, 300, 900, 1800});
    Open();
    game_test::EventProbe verified(Morvik::CreditEventID::OnCreditMissionVerified);
    const std::int64_t before = Balance();
    loop.faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT,
                      servers::Fault::Body(R"({"code":-4,"msg":"","data":{"coin_delta":1,"current_coin":0}})", 1));
    Click(Panel()->m_BtnGetCash);
    advance(0.5);
    Click(Packet()->m_BtnGet);
    WatchVideo();
    EXPECT_EQ(Submits().size(), 1u);
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(verified.count, 0) << "no cash tip";
    EXPECT_TRUE(Box(0)->m_IsGetReward) << "the box is claimed all the same";
}

// PROCESS_AND_BLOCK tells the caller that the key was used up here, so what lies below the panel
// does not react to it as well.
TEST_F(SignPanelTest, TheBackKeyClosesThePanelAndGoesNoFurther) {
    Open();
    Morvik::AbstractPanel* panel = Panel();
    EXPECT_EQ(panel->OnBackKeyDown(), Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK);
    advance(0.5);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SignPanelTest, TheMainScreensButtonStartsTheCountdownAndOpensThePanel) {
    auto activity = MakeOnlineActivity();
    OnlineActivitySlot::Install(activity);
    // Makes sure that the count has not begun, so that the button's component is what starts it
    // below.
    ASSERT_FALSE(Rewards()->isStartCD());
    engine::GameObject* host = engine::GameObject::create("Online");
    host->set_active(false);  // made with its fields set, as a template makes it
    auto* button = host->add_component<engine::Button>();
    auto* online = host->add_component<BtnOnline>();
    online->m_BtnMain = engine::Ref<engine::Button>(button);
    // Activation comes after m_BtnMain is set, so the component finds its button when it first
    // runs.
    host->set_active(true);
    step();
    EXPECT_TRUE(Rewards()->isStartCD());
    EXPECT_TRUE(Rewards()->isCounting());
    button->on_click().invoke();
    advance(0.5);
    EXPECT_NE(Panel(), nullptr);
    OnlineActivitySlot::Uninstall(activity.get());
}

// This pop-up is a panel of its own, opened by its id. Its double button pays after a video and
// then closes it, while the other button just closes it.
TEST_F(SignPanelTest, TheKeepTheRedPacketPopUpPaysAfterItsVideoOnly) {
    Morvik::UIMgr::S()->OpenPanel(UIID::OnlinePanel);
    advance(0.5);
    auto* panel = dynamic_cast<OnlinePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::OnlinePanel));
    ASSERT_NE(panel, nullptr);
    game_test::EventProbe refreshed(EventID::OnRefreshOnlineState);
    Click(panel->m_BtnDouble);
    EXPECT_EQ(ads->Tags(), (std::vector<std::string>{"keep_red"}));
    WatchVideo();
    advance(0.5);
    // A bonus of 0 is still a submission, so the list has one entry and is not empty.
    EXPECT_EQ(Submits(), (std::vector<int>{0})) << "the default step: 0.5 x 1, truncated";
    EXPECT_EQ(refreshed.count, 1);
    EXPECT_EQ(Morvik::UIMgr::S()->FindPanel(UIID::OnlinePanel), nullptr);

    Morvik::UIMgr::S()->OpenPanel(UIID::OnlinePanel);
    advance(0.5);
    // Looked up again, since the earlier pointer belongs to the showing that has been closed.
    panel = dynamic_cast<OnlinePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::OnlinePanel));
    ASSERT_NE(panel, nullptr);
    Click(panel->m_BtnGet);
    advance(0.5);
    EXPECT_EQ(Morvik::UIMgr::S()->FindPanel(UIID::OnlinePanel), nullptr);
    EXPECT_EQ(Submits().size(), 1u) << "closing pays nothing";
}

// A picture of the panel with the row: $TALLOWIN_ONLINE_SCREENSHOTS or the working folder.
TEST_F(SignPanelTest, Screenshot) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // Keeps a plain pointer for saving pictures, because the owning one is moved into the runtime
    // on the next line. It is good while the runtime keeps this renderer.
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    Sign()->m_SignInTargetIndex = 2;
    // One box claimed, one ready and two waiting, so the picture holds the three looks at once.
    SetState({-1, 0, 754, 1800});
    Rewards()->IsCanOpenActivity();
    Open();
    advance(1.2);
    const char* env = std::getenv("TALLOWIN_ONLINE_SCREENSHOTS");
    // An empty variable counts as unset, and the working folder is used for both.
    const std::filesystem::path folder = env && *env ? env : ".";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(target->save_png(folder / "sign_panel.png"));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // The middle of the 720 by 1280 picture, which the panel's window covers; a dark or empty
    // frame would stay at or under the sum of 200.
    const auto px = frame->pixel(360, 640);
    EXPECT_GT(px[0] + px[1] + px[2], 200) << "the panel's window is drawn";
    // The ready box's pop-up over the panel.
    Click(Panel()->m_BtnGetCash);
    advance(0.5);
    ASSERT_NE(Packet(), nullptr);
    ASSERT_TRUE(target->save_png(folder / "sign_panel_red_packet.png"));
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
