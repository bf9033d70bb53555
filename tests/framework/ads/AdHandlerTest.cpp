// The handler state machine with its SDK answering from a thread of its own:
// loads and failures reach the main thread, the fixed back-off, the platform
// pause after a serious failure, and the interface events of a show.
#include <gtest/gtest.h>

#include "framework/ads/AdServices.h"
#include "framework/ads/interfaces/AdBannerInterface.h"
#include "framework/ads/interfaces/AdFullScreenInterface.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using engine::LogKind;
using Morvik::AdHandler;
using Morvik::AdState;
using Morvik::AdType;

class AdHandlerTest : public ad_test::AdFixture {
protected:
    // The name must equal the platform in the rows the tests make, as that is how the source finds
    // the adapter for a handler.
    AdHandlerTest() { m_Zindo = m_Source.Add(std::make_shared<ad_test::TestAdapter>("zindosdk")); }

    // The one handler of a row made in code.
    std::shared_ptr<AdHandler> Handler(const std::string& id, int type, int ecpm = 100) {
        // This replaces the whole table, so after a second call the row of the first is gone from
        // the lookups. A test that needs two handlers side by side builds the second from a unit
        // of its own.
        Morvik::TDAdConfigTable::RefreshDataList(
            {{id, type, "Iface_" + id, "zindosdk", ecpm, "unit-" + id + std::to_string(type), ""}});
        return m_Source.CreateAdHandler(Morvik::TDAdConfigTable::GetData(id));
    }
    // Loads, answered by the SDK thread; true once the main thread has it.
    bool LoadOk(const std::shared_ptr<AdHandler>& handler) {
        // The adapter answers from its own thread, so the state does not change on return from
        // Loaded. Deliver runs the main thread until the condition holds, and its result tells
        // whether that happened.
        handler->PreLoadAd();
        m_Zindo->Loaded(handler);
        return Deliver([&] { return handler->adState() == AdState::Loaded; });
    }
    // Starts no load itself, unlike LoadOk, so the caller brings the handler into the state it
    // wants to fail from. An empty optional stands for an SDK that reports a failure without a
    // message.
    bool FailWith(const std::shared_ptr<AdHandler>& handler, std::optional<std::string> message) {
        m_Zindo->Failed(handler, std::move(message));
        return Deliver([&] { return handler->adState() == AdState::Failed; });
    }

    std::shared_ptr<ad_test::TestAdapter> m_Zindo;
};

TEST_F(AdHandlerTest, FillAndNetworkFailuresOnlyBackOffWhileOthersAlsoPauseThePlatformFor35s) {
    // The harmless messages differ in upper and lower case on purpose, and the last case has no
    // message at all, which must count as harmless too.
    struct Case {
        std::optional<std::string> message;
        bool pauses;
    } cases[] = {{"No Fill", false},
                 {"network timeout", false},
                 {"NET_ERROR 3", false},
                 {"internal error", true},
                 {std::nullopt, false}};
    int row = 0;
    for (const Case& c : cases) {
        const std::string label = c.message.value_or("(null)");
        // The pause is kept in state shared between handlers, so it is wiped to let each case
        // start with the platform enabled.
        Morvik::AdHandler::PlatformAdHandlerState::ClearAll();
        auto handler = Handler("R" + std::to_string(row++), AdType::RewardedVideo);
        // Built directly from a unit so that the table keeps the row of the first handler. It
        // shares platform and ad type with that handler but not its interface or unit, which shows
        // what the pause is keyed on.
        auto sibling = m_Source.CreateAdHandler(std::make_shared<Morvik::TDAdConfig>(
            Morvik::TDAdConfig::FromUnit({"S", AdType::RewardedVideo, "X", "zindosdk", 1, "unit-s" + label, ""})));
        ASSERT_TRUE(handler && sibling);
        ASSERT_TRUE(handler->PreLoadAd()) << label;
        EXPECT_EQ(handler->adState(), AdState::Loading);

        ASSERT_TRUE(FailWith(handler, c.message)) << label;
        EXPECT_EQ(m_log.count(LogKind::Warning, "AD-AdLoadFailed:" + handler->config()->id() + "-"), 1) << label;
        // The pause is the platform's: its other handlers of the type are paused too.
        EXPECT_EQ(handler->isAdPlatformEnable(), !c.pauses) << label;
        EXPECT_EQ(sibling->isAdPlatformEnable(), !c.pauses) << label;

        // Counted from the failure, the checks fall at 35, 35.5, 50 and 50.5 seconds. The pause
        // ends between the first two and the back-off between the last two, so the platform is
        // usable again well before the failed handler itself is idle.
        Seconds(35);
        EXPECT_EQ(handler->isAdPlatformEnable(), !c.pauses) << label;
        Seconds(0.5);
        EXPECT_TRUE(handler->isAdPlatformEnable()) << label;
        // The back-off before the first successful load is AD_FAILED_WAIT_DURATION.
        Seconds(14.5);
        EXPECT_EQ(handler->adState(), AdState::Failed) << label;
        Seconds(0.5);
        EXPECT_EQ(handler->adState(), AdState::NONE) << label;
    }
}

TEST_F(AdHandlerTest, ASecondSeriousFailureWhilePausedDoesNotProlongThePause) {
    auto first = Handler("A", AdType::Interstitial);
    auto second = m_Source.CreateAdHandler(std::make_shared<Morvik::TDAdConfig>(
        Morvik::TDAdConfig::FromUnit({"B", AdType::Interstitial, "X", "zindosdk", 1, "unit-b", ""})));
    // Both loads are started before the first failure, so the second failure can arrive while the
    // pause is already running.
    first->PreLoadAd();
    second->PreLoadAd();
    ASSERT_TRUE(FailWith(first, "internal error"));
    Seconds(20);
    ASSERT_TRUE(FailWith(second, "internal error"));
    // This is 35.5 seconds after the first failure but 15.5 after the second. Had the second one
    // restarted the pause, it would last until second 55 and the check below would fail.
    Seconds(15.5);
    EXPECT_TRUE(second->isAdPlatformEnable());
    // Another ad type of the platform was never paused.
    auto banner = Handler("C", AdType::Banner);
    EXPECT_TRUE(banner->isAdPlatformEnable());
}

TEST_F(AdHandlerTest, AfterTheFirstLoadEachKindWaitsItsOwnTime) {
    LoadRemoteConfig({"ad_failed_wait_duration\t20"});
    Morvik::AdRemoteData().ReInitAllAdData();  // what a reload of the remote tables does
    // The first wait is the remote value of 20 for the three types. Once a load has succeeded, a
    // banner waits 30 and a mix view 10, while a rewarded video stays at 20.
    struct Case {
        int type;
        int firstWait, laterWait;
    } cases[] = {{AdType::Banner, 20, 30}, {AdType::MixView, 20, 10}, {AdType::RewardedVideo, 20, 20}};
    int row = 0;
    for (const Case& c : cases) {
        auto handler = Handler("K" + std::to_string(row++), c.type);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->currentFailedWaitDuration(), c.firstWait) << c.type;
        ASSERT_TRUE(LoadOk(handler)) << c.type;
        EXPECT_EQ(handler->currentFailedWaitDuration(), c.laterWait) << c.type;

        ASSERT_TRUE(FailWith(handler, "no fill")) << c.type;
        // A mix view is still failed at 10 seconds and idle at 10.5, although it would have waited
        // 20 had it never loaded. The half second steps over the exact limit.
        Seconds(c.laterWait);
        EXPECT_EQ(handler->adState(), AdState::Failed) << c.type;
        Seconds(0.5);
        EXPECT_EQ(handler->adState(), AdState::NONE) << c.type;
    }
}

TEST_F(AdHandlerTest, OnlyAnIdleHandlerWithAUnitLoads) {
    auto handler = Handler("A", AdType::RewardedVideo);
    ASSERT_TRUE(LoadOk(handler));
    // Drops the load that LoadOk made, so that an empty list below means no further load reached
    // the SDK.
    m_Zindo->calls().clear();
    EXPECT_FALSE(handler->PreLoadAd());  // loaded: no second load
    EXPECT_TRUE(m_Zindo->calls().empty());

    // The cast is unchecked and holds because the test adapter makes this handler type for
    // full-screen ads.
    auto refused = std::static_pointer_cast<ad_test::TestFullScreenHandler>(Handler("B", AdType::Interstitial));
    refused->unit().acceptsLoad = false;
    EXPECT_FALSE(refused->PreLoadAd());
    // A load the SDK refuses at once leaves the handler idle and not failed, so no back-off stands
    // in the way of the next try.
    EXPECT_EQ(refused->adState(), AdState::NONE);
    EXPECT_EQ(m_log.count(LogKind::Warning, "AD-PreLoadAd:B - Failed"), 1);
}

class AdShowTest : public AdHandlerTest {
protected:
    AdShowTest() {
        // The rows come in with the lower eCPM first, so a list that starts with the high one must
        // have been sorted. They have to be loaded before the interface is made, which builds its
        // handlers from them.
        LoadAdConfig(
            {"Reward0_Low\t2\tReward0\tzindosdk\t100\tunit-low", "Reward0_High\t2\tReward0\tzindosdk\t300\tunit-high"});
        m_Reward = Make<Morvik::AdFullScreenInterface>("Reward0", AdType::RewardedVideo);
        m_Reward->set_adEventListener(&m_Listener);
        m_Reward->On_AdStateUpdateEvent += Morvik::Run<bool>([this](bool ready) { m_Readiness.push_back(ready); });
    }
    // The interface holds a plain pointer to the listener, and m_Listener, declared later, is
    // destroyed before m_Reward. Clearing the pointer here keeps the interface from reaching a
    // dead listener. The check is needed because a test may have reset m_Reward.
    ~AdShowTest() override {
        if (m_Reward) m_Reward->set_adEventListener(nullptr);
    }
    // Index 0 is the handler with the highest eCPM. The reference points into the interface's
    // list, so copy it before m_Reward is reset.
    const std::shared_ptr<AdHandler>& At(int i) const {
        return m_Reward->GetHandlerList()[static_cast<std::size_t>(i)];
    }

    std::shared_ptr<Morvik::AdFullScreenInterface> m_Reward;
    ad_test::RecordingListener m_Listener;
    std::vector<bool> m_Readiness;
};

TEST_F(AdShowTest, AShowTakesTheBestReadyHandlerAndItsSdkEventsReachTheListenerOnTheMainThread) {
    ASSERT_EQ(m_Reward->GetHandlerList().size(), 2u);
    EXPECT_EQ(At(0)->config()->id(), "Reward0_High");  // highest eCPM first
    ASSERT_TRUE(LoadOk(At(1)));
    ASSERT_TRUE(LoadOk(At(0)));
    // The event reports changes of readiness: the lower tier made the interface ready, and the
    // higher one loading after it changed nothing.
    EXPECT_EQ(m_Readiness, std::vector<bool>{true});

    m_Zindo->calls().clear();
    ASSERT_TRUE(m_Reward->ShowAd("reward-7"));
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"show:Reward0_High"});
    EXPECT_EQ(At(0)->adState(), AdState::Showing);
    EXPECT_TRUE(m_Reward->isShowing());
    EXPECT_EQ(m_Reward->rewardID(), "reward-7");
    EXPECT_FALSE(m_Reward->ShowAd("again"));  // one show at a time

    // Sent at once, they arrive in the order sent: the reward is in before the close.
    m_Listener.events.clear();
    m_Zindo->Opened(At(0));
    m_Zindo->Rewarded(At(0));
    m_Zindo->Clicked(At(0));
    m_Zindo->Closed(At(0));
    // The close was sent last and events keep their order, so once the show has ended the reward
    // and the click have arrived too. Opening adds no entry to the listener's list.
    ASSERT_TRUE(Deliver([&] { return !m_Reward->isShowing(); }));
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"reward", "click", "close"}));
    EXPECT_TRUE(m_Reward->hasReward());
    EXPECT_EQ(At(0)->adState(), AdState::NONE);
    EXPECT_EQ(m_Analytics->Count("InterfaceClickCount"), 1);

    // The next show starts without a reward.
    ASSERT_TRUE(m_Reward->ShowAd(""));
    EXPECT_FALSE(m_Reward->hasReward());
    // The high tier went back to idle when its show closed, while the low one is still loaded from
    // the start of the test and takes over.
    EXPECT_EQ(m_Zindo->calls().back(), "show:Reward0_Low");
}

TEST_F(AdShowTest, AFailedLoadTellsTheListenerAndTheInterfaceLoadsAgain) {
    m_Reward->PreLoadAd();
    Seconds(3.5);  // the waterfall's first tick
    ASSERT_EQ(At(0)->adState(), AdState::Loading);
    ASSERT_TRUE(FailWith(At(0), "no fill"));
    EXPECT_EQ(m_Listener.events, std::vector<std::string>{"failed"});
    EXPECT_FALSE(m_Reward->isAdReady());
    // The next tick passes the failed one over.
    Seconds(3.5);
    EXPECT_EQ(At(1)->adState(), AdState::Loading);
}

TEST_F(AdShowTest, CallbacksForAHandlerThatIsGoneAreDropped) {
    std::weak_ptr<AdHandler> weak = At(0);
    // This copy keeps the handler alive after the interface is gone, so that the adapter still has
    // something to answer for. It is released right after the answer is sent, while that may still
    // be on its way.
    auto handler = At(0);
    handler->PreLoadAd();
    m_Reward.reset();
    m_Zindo->Loaded(handler);
    handler.reset();
    Deliver([&] { return weak.expired(); });
    // A few more steps give a late callback the chance to run and to log an error. The result of
    // Deliver is not used, as the check below decides.
    step(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
