/*
 * Checks the ad settings code through recorders: the fixture fills the toast and ad display slots
 * with fakes, the code under test reaches them through those ports, and a test then reads back
 * what was asked. The display fake never reports a result by itself, so a test that needs one
 * calls the callback kept from the last request. Balance, saved preferences and the experiment
 * manager are shared state outside the fixture, so tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "game/core/base/EventID.h"
#include "game/features/adsettings/AdRemoteHandlers.h"
#include "game/features/adsettings/EmbedABMgr.h"
#include "game/features/adsettings/GameExtension.h"
#include "game/features/adsettings/IOSShowCtrl.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

class RecordingToasts final : public Morvik::IToastService {
public:
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    std::vector<std::string> toasts;
};

// The ad display as the shortcuts see it: ready or not, and what was asked of it.
class RecordingDisplay final : public Morvik::IAdDisplayService {
public:
    // Both readiness questions share this one flag, while the placement and time checks below pass
    // unconditionally. A test therefore turns `ready` off to stand for "no video" and nothing else
    // in the fake can block a show.
    bool IsAdReady(const std::string&) override { return ready; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return ready; }
    // Notes the call as "tag/placement", with "/forced" added when the request forces the show.
    // The text is built before the request is moved into `last`, as a moved-from request may have
    // lost its placement id.
    void Show(Morvik::AdDisplayRequest request, const std::string& tag) override {
        shows.push_back(tag + "/" + request.placementId + (request.forceShow ? "/forced" : ""));
        last = std::move(request);
    }
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placementId) override {
        inters.push_back(tag + "/" + inter + "/" + placementId);
    }
    std::string GetChannel() override { return "test"; }

    bool ready = true;
    std::vector<std::string> shows;
    std::vector<std::string> inters;
    // Keeps the latest request with its callbacks, so a test can deliver the result of the ad
    // whenever it wants. A second Show replaces it.
    Morvik::AdDisplayRequest last;
};

class AdSettingsTest : public testing_support::RuntimeTest {
protected:
    // The body runs after the member initializers below, so both recorders already exist when they
    // are put into the slots.
    AdSettingsTest() {
        m_Fills.Fill<Morvik::IToastService>(m_Toasts);
        m_Fills.Fill<Morvik::IAdDisplayService>(m_Display);
    }

    // Declared before the recorders and so destroyed after the fixture has let go of its own
    // pointers to them.
    Morvik::SlotFills m_Fills;
    std::shared_ptr<RecordingToasts> m_Toasts = std::make_shared<RecordingToasts>();
    std::shared_ptr<RecordingDisplay> m_Display = std::make_shared<RecordingDisplay>();
};

TEST_F(AdSettingsTest, TheDefaultStepsGiveTheRateOfTheBalanceAndTheTapRuleOfTheLevel) {
    AdsInterHandler handler;
    // The rate isn't monotone in the balance: it climbs from 0 through 30 at 5000 to 100 at 100000
    // and is back at 0 by 2000000. Code that took the last step for any large balance would fail
    // on the last pair.
    const std::pair<int, int> rates[] = {{1500, 0}, {2000, 0}, {5000, 30}, {100000, 100}, {2000000, 0}};
    for (auto [coin, rate] : rates) EXPECT_EQ(handler.RateOfBalance(coin), rate) << coin;
    // The rule is text because it can hold more than one number, as "4|8" at level 12. Levels 4
    // and 5 sit on the two sides of a step: "0" before it, "8" from it on.
    const std::pair<int, const char*> taps[] = {{1, "0"}, {4, "0"}, {5, "8"}, {12, "4|8"}, {50, "4"}, {60, "0"}};
    for (auto [level, rule] : taps) EXPECT_EQ(handler.ClickCountOfLevel(level), rule) << level;
    EXPECT_FALSE(handler.GetSevenActivity());
    EXPECT_FALSE(handler.GetPhoneActivity());
}

// FromJson lays the given values over the defaults. Fields the text doesn't name keep theirs, such
// as 100 for show_rate_radpacket and the four entries of interLevelStep.
TEST_F(AdSettingsTest, AnAdsInterValueReplacesWhatItNamesAndRefusesWrongTypes) {
    std::string error;
    auto data = AdsInterData::FromJson(R"({"show_rate_addboost":7,"seven_activity":true,
        "lstRateStep":[{"cashSum":1,"rate":9}]})",
                                       error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->show_rate_addboost, 7);
    EXPECT_EQ(data->show_rate_radpacket, 100);
    EXPECT_TRUE(data->seven_activity);
    // A named list replaces the default one as a whole; had its entry been appended, the size
    // would be above 1.
    ASSERT_EQ(data->lstRateStep.size(), 1u);
    EXPECT_EQ(data->interLevelStep.size(), 4u);
    // In turn: a string for a number, an object for a list, a number for a bool, an array as the
    // root, and text that doesn't parse. There is no conversion, so "7" isn't read as 7 nor 1 as
    // true.
    for (const char* bad :
         {R"({"show_rate_addboost":"7"})", R"({"lstRateStep":{}})", R"({"seven_activity":1})", "[1]", "not json"}) {
        EXPECT_FALSE(AdsInterData::FromJson(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(AdSettingsTest, TipCloseInterstitialsFollowTheirRateAndTheBalance) {
    auto handler = std::make_shared<AdsInterHandler>();
    Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = 100000;  // the step of rate 100
    handler->PlayBoostCloseInter();
    handler->PlayPackCloseInter();
    // Each entry reads tag/interstitial/placement. At rate 100 the draw can't miss, so one call of
    // each kind is enough.
    EXPECT_EQ(m_Display->inters,
              (std::vector<std::string>{"inter_allboost_close/Inter0/MainInter", "redpacket/Inter0/MainInter"}));
    m_Display->inters.clear();
    Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = 1500;  // rate 0
    // Repeated because the decision is a draw: at a rate of 30 percent a single call would stay
    // silent 7 times in 10, but twenty in a row only about once in 1250 runs.
    for (int i = 0; i < 20; ++i) handler->PlayBoostCloseInter();
    EXPECT_TRUE(m_Display->inters.empty());
    EXPECT_TRUE(m_Display->shows.empty());  // an interstitial never takes the rewarded road
    // The balance lives in a singleton that this fixture doesn't reset itself, so the test puts it
    // back to 0.
    Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = 0;
}

TEST_F(AdSettingsTest, PlayGameAdToastsWithoutAVideoAndReportsTheResult) {
    m_Display->ready = false;
    int paid = 0;
    int failed = 0;
    GameExtension::PlayGameAd(
        "tag", [&](bool) { ++paid; }, [&] { ++failed; }, "Reward0", "MainReward");
    EXPECT_EQ(m_Toasts->toasts, (std::vector<std::string>{"视频正在准备中，请稍后再试"}));
    EXPECT_TRUE(m_Display->shows.empty());
    // With no video ready neither callback runs; the toast is the whole answer, so a caller can't
    // wait for one of the two.
    EXPECT_EQ(paid + failed, 0);

    m_Display->ready = true;
    bool clickedSeen = false;
    GameExtension::PlayGameAd(
        "tag", [&](bool clicked) { ++paid, clickedSeen = clicked; }, [&] { ++failed; }, "Reward0", "MainReward");
    EXPECT_EQ(m_Display->shows, (std::vector<std::string>{"tag/MainReward/forced"}));
    // Two answers to the same request, differing in the second and third arguments. With both true
    // the success callback runs and hears clicked as true; with both false the failure callback
    // runs instead. Each answer adds to one counter only.
    m_Display->last.onAdShowResult(true, true, true, "", "");
    m_Display->last.onAdShowResult(true, false, false, "", "");
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(clickedSeen);
    EXPECT_EQ(failed, 1);
}

// The common ad callback's star: one request of action 0 for each watched
// video, its stars only logged; nothing without a credit user.
TEST_F(AdSettingsTest, AWatchedVideoAsksTheCreditServerForAnApprenticeStar) {
    runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
    {
        // The inner block ends the loopback before the credit info is unloaded below.
        testing_support::CreditLoopback loop{runtime(), data_dir()};
        Morvik::CreditLocalInfoMgr::S()->localData().userId.clear();
        GameExtension::HandleAdsSuccess();
        // Settled before counting, so a request still on its way can't be mistaken for none.
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(loop.requests().Count(Morvik::CreditHttpApiPath::GEN_TONG_STAR), 0);

        loop.RegisterGuest();
        GameExtension::HandleAdsSuccess();
        ASSERT_TRUE(loop.Settle());
        const auto sent = loop.Received(Morvik::CreditHttpApiPath::GEN_TONG_STAR);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent[0], "action"), "0");
        EXPECT_EQ(sent[0].code, 0);
        EXPECT_EQ(m_log.count("gen tong star 10"), 1);
        // The star is a side effect the player isn't told about: it reaches the log but no toast.
        EXPECT_TRUE(m_Toasts->toasts.empty());
    }
    Morvik::CreditLocalInfoMgr::Unload();
}

TEST_F(AdSettingsTest, RemainingTimeHasTwoDigitFields) {
    // Minutes and seconds are always present, hours and days join when reached: 3661 is 1 h 1 min
    // 1 s, and 90061 is a day of 86400 more, giving four fields.
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3661, "01:01:01"}, {90061, "01:01:01:01"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(GameExtension::FormatRemainTime(seconds), text) << seconds;
}

TEST_F(AdSettingsTest, WorldToUIBehindTheCameraIsTheZeroPoint) {
    engine::GameObject* cameraObject = engine::GameObject::create("MainCamera");
    cameraObject->set_tag("MainCamera");
    cameraObject->add_component<engine::Camera>();
    cameraObject->transform().set_position({0, 0, -10});
    engine::GameObject* canvasObject = engine::GameObject::create("Canvas");
    auto* canvas = canvasObject->add_component<engine::Canvas>();
    // The camera stands at z -10 and the point at z -20, ten units behind. Its x and y are 3 and
    // 4, so a zero result can't come from passing them through.
    const engine::Vec3 behind = GameExtension::WorldToUI(nullptr, nullptr, canvas, {3, 4, -20});
    EXPECT_EQ(behind.x, 0);
    EXPECT_EQ(behind.y, 0);
    EXPECT_EQ(behind.z, 0);
}

TEST_F(AdSettingsTest, TheVersionSwitchSetsItsObjectsWhenCreatedAndOnItsEvent) {
    RegisterAdSettingsComponents();
    engine::GameObject* open = engine::GameObject::create("Open");
    engine::GameObject* close = engine::GameObject::create("Close");
    // Both objects start in the state opposite to the expected one, so the checks can't pass
    // unless the component acts.
    open->set_active(false);
    engine::GameObject* host = engine::GameObject::create("Host");
    // The host stays inactive while the component gets its lists; on an active host it would awake
    // before the two references were in place.
    host->set_active(false);
    auto* ctrl = host->add_component<IOSShowCtrl>();
    ctrl->m_ObjOpen.push_back(engine::Ref<engine::GameObject>(open));
    ctrl->m_ObjClose.push_back(engine::Ref<engine::GameObject>(close));
    host->set_active(true);  // awakes
    EXPECT_TRUE(open->active_self());
    EXPECT_FALSE(close->active_self());
    // Flipped back by hand, so that the event alone can restore them.
    open->set_active(false);
    close->set_active(true);
    Morvik::EventSystem::S()->Send(EventID::OnRCIosPullEnd);
    EXPECT_TRUE(open->active_self());
    EXPECT_FALSE(close->active_self());
    engine::GameObject::destroy(host);
    // Lets the destruction take effect before the next send.
    step();
    open->set_active(false);
    Morvik::EventSystem::S()->Send(EventID::OnRCIosPullEnd);  // no longer listening
    EXPECT_FALSE(open->active_self());
}

TEST_F(AdSettingsTest, AnExperimentPicksByWeightOnceAndKeepsItsVariant) {
    EmbedABMgr::ABParams params{"farm_layout", {{"a", 1}, {"b", 3}}};
    int second = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        // Written over before each draw, so no draw finds the pick of the one before it.
        engine::Preferences::set_string("embed_prekey_farm_layout", "");
        if (EmbedABMgr::ChooseVariant(params) == "b") ++second;
    }
    // Weights 1 and 3 give "b" about 3000 of 4000 draws, with a standard deviation near 27. The
    // bounds of 2800 and 3200 lie some seven deviations away, so chance won't fail the test.
    EXPECT_GT(second, kDraws * 70 / 100);
    EXPECT_LT(second, kDraws * 80 / 100);

    EmbedABMgr* mgr = EmbedABMgr::ResetInstance();
    mgr->OnParamsFetched(R"([{"abdes":"farm_layout","variant":[{"variant_name":"a","ratio":1},)"
                         R"({"variant_name":"b","ratio":3}]}])");
    const std::string chosen = mgr->GetVariantByDesc("farm_layout");
    // The pick is random, so the test compares it with the stored one instead of naming a variant.
    EXPECT_EQ(engine::Preferences::get_string("embed_prekey_farm_layout"), chosen);
    // A fresh manager stands for a restart. Were it to draw again, twenty picks would all match
    // "b" only about 3 times in 1000, and "a" far more rarely.
    for (int restart = 0; restart < 20; ++restart) {
        EmbedABMgr* again = EmbedABMgr::ResetInstance();
        again->OnParamsFetched(R"([{"abdes":"farm_layout","variant":[{"variant_name":"a","ratio":1},)"
                               R"({"variant_name":"b","ratio":3}]}])");
        EXPECT_EQ(again->GetVariantByDesc("farm_layout"), chosen);
    }
    EXPECT_EQ(mgr->GetVariantByDesc("unknown"), "default");
}

}  // namespace
