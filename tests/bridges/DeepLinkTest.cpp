/*
 * Drives the deep-link singleton through a desktop SDK and checks both directions: scenes restored
 * into the game and link ids fetched from it. Answers are queued by the SDK, flushed, and seen by
 * the game after a step, where they update the singleton and raise an event. Fetching allows one
 * request at a time, and a time-out releases it when no answer comes. The share callback at the
 * end is tested alone, without the fixture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "bridges/deeplink/DesktopDeepLinkSdk.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/deeplink/MobSDKInstance.h"
#include "framework/services/events/SDKEventID.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::MobSDKInstance;

constexpr int kRestore = static_cast<int>(Morvik::SDKEventID::OnMoblinkRestore);
constexpr int kFetched = static_cast<int>(Morvik::SDKEventID::OnMobIDFetched);

// Installs the desktop SDK and counts the two events under test. The casts above turn the event
// ids into the integers the recorder takes.
class DeepLinkTest : public testing_support::RuntimeTest {
protected:
    DeepLinkTest() : m_Sdk(std::make_shared<bridges::DesktopDeepLinkSdk>()) {
        Morvik::DeepLinkSdkSlot::Install(m_Sdk);
        Morvik::ThreadMgr::S()->Init();
    }
    ~DeepLinkTest() override {
        // Flushed while the SDK is still installed, so that no queued answer is left over when the
        // slot is emptied.
        m_Sdk->Flush();
        Morvik::DeepLinkSdkSlot::Uninstall(m_Sdk.get());
    }
    void Deliver() {
        m_Sdk->Flush();
        step();
    }
    static Morvik::MobSceneParams Uid(const std::string& uid) { return {{"uid", std::string(uid)}}; }

    std::shared_ptr<bridges::DesktopDeepLinkSdk> m_Sdk;
    testing_support::EventRecorder m_Events{kRestore, kFetched};
};

TEST_F(DeepLinkTest, ARestoredSceneKeepsItsPathAndParameters) {
    EXPECT_FALSE(MobSDKInstance::S()->GetRestoreParamValue("uid").has_value());
    MobSDKInstance::S()->Init();
    // The values are wrapped in their exact types because std::any_cast needs an exact match. A
    // bare literal would be held as const char*, and the cast to std::string below would throw.
    m_Sdk->Restore({"share",
                    {{"uid", std::string("10086")},
                     {"fission_id", std::string("f-77")},
                     {"fission_level", std::string("2")},
                     {"count", std::int64_t{3}}}});
    Deliver();
    EXPECT_TRUE(MobSDKInstance::S()->sceneRestored());
    EXPECT_EQ(MobSDKInstance::S()->linkScenePath(), "share");
    EXPECT_EQ(std::any_cast<std::string>(MobSDKInstance::S()->GetRestoreParamValue("uid")), "10086");
    EXPECT_EQ(std::any_cast<std::string>(MobSDKInstance::S()->GetRestoreParamValue("fission_id")), "f-77");
    EXPECT_EQ(std::any_cast<std::int64_t>(MobSDKInstance::S()->GetRestoreParamValue("count")), 3);
    EXPECT_FALSE(MobSDKInstance::S()->GetRestoreParamValue("fission_activity_name").has_value());
    EXPECT_EQ(m_Events.count(kRestore), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "MobSDK restore uid:10086"), 1);

    // A later restore replaces the path and the parameters.
    m_Sdk->Restore({"other", {}});
    Deliver();
    EXPECT_EQ(MobSDKInstance::S()->linkScenePath(), "other");
    EXPECT_FALSE(MobSDKInstance::S()->GetRestoreParamValue("uid").has_value());
}

// Restoring depends on Init, which subscribes to the SDK. The privacy state does not, and is
// passed on without it.
TEST_F(DeepLinkTest, WithoutInitNoSceneIsRestored) {
    m_Sdk->Restore({"share", Uid("1")});
    Deliver();
    EXPECT_FALSE(MobSDKInstance::S()->sceneRestored());
    EXPECT_EQ(m_Events.count(kRestore), 0);
    MobSDKInstance::S()->SetPrivacyState(true);
    EXPECT_EQ(m_Sdk->privacyState(), true);
}

TEST_F(DeepLinkTest, OneLinkIdRequestAtATime) {
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");  // dropped: the first is under way
    // Checked before Deliver, while the first request is still open; afterwards a second request
    // would be allowed.
    ASSERT_EQ(m_Sdk->Requests().size(), 1u);
    EXPECT_EQ(m_Sdk->Requests()[0].path, "share");
    EXPECT_EQ(std::any_cast<std::string>(m_Sdk->Requests()[0].customParams.at("uid")), "42");
    Deliver();
    EXPECT_EQ(MobSDKInstance::S()->mobId(), "mob-1");
    EXPECT_EQ(m_Events.count(kFetched), 1);

    // Answered: the next one goes out. An error answer clears the id and raises nothing.
    m_Sdk->SetAnswer(std::make_pair(std::string(), std::string("network down")));
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");
    Deliver();
    EXPECT_EQ(m_Sdk->Requests().size(), 2u);
    EXPECT_EQ(MobSDKInstance::S()->mobId(), "");
    // Still 1 from the first answer, so the failed fetch raised no event.
    EXPECT_EQ(m_Events.count(kFetched), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "error:network down"), 1);
}

TEST_F(DeepLinkTest, AnUnansweredRequestStopsBlockingAfterTheTimeOut) {
    // With no answer set, the request stays open however long the test waits.
    m_Sdk->SetAnswer(std::nullopt);
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");
    // The default limit is bracketed: at 29.5 seconds the second fetch is still dropped, and at
    // 30.5 the third goes out.
    advance(29.5, 0.5);
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");
    EXPECT_EQ(m_Sdk->Requests().size(), 1u);
    advance(1, 0.5);
    m_Sdk->SetAnswer(std::make_pair(std::string("mob-2"), std::string()));
    MobSDKInstance::S()->FetchMobId(Uid("42"), "share");
    EXPECT_EQ(m_Sdk->Requests().size(), 2u);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "MobId request unanswered"), 1);

    // The abandoned request's late answer does not overwrite the new one.
    m_Sdk->AnswerPending("stale", "");
    Deliver();
    EXPECT_EQ(MobSDKInstance::S()->mobId(), "mob-2");
    EXPECT_EQ(m_Events.count(kFetched), 1);
}

TEST_F(DeepLinkTest, TheTimeOutIsASetting) {
    // With the limit at 5, waiting 5.5 seconds is enough, though it is far below the default. The
    // variable stays set across both fetches and is then removed, so later tests get the default
    // again.
    setenv("TALLOWIN_MOBID_FETCH_TIMEOUT_SECONDS", "5", 1);
    m_Sdk->SetAnswer(std::nullopt);
    MobSDKInstance::S()->FetchMobId(Uid("1"), "share");
    advance(5.5, 0.5);
    MobSDKInstance::S()->FetchMobId(Uid("1"), "share");
    unsetenv("TALLOWIN_MOBID_FETCH_TIMEOUT_SECONDS");
    EXPECT_EQ(m_Sdk->Requests().size(), 2u);
}

TEST(ROXH5ShareCallbackTest, SuccessIsCodeZeroWithTheTextAndFailurePassesItsCode) {
    std::vector<std::pair<int, std::string>> got;
    Morvik::ROXH5ShareCallback callback;
    // With no callback set this must do nothing, and the exact comparison at the end shows that it
    // left no entry.
    callback.OnSuccess("ignored before a callback is set");
    callback.callback = [&](int code, const std::string& text) { got.emplace_back(code, text); };
    callback.OnSuccess("https://h5.example.com/s?x=1");
    callback.OnFailed(-3, "no network");
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{0, "https://h5.example.com/s?x=1"}, {-3, "no network"}}));
}

}  // namespace
