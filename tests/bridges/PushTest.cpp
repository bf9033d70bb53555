/*
 * Checks how the push manager drives the push SDK and turns its callbacks into events, using a
 * desktop SDK that records the calls made to it. A test sets the configuration first and then
 * calls Init, because the enable and debug switches take effect there. Calls go from the manager
 * through the installed slot to the SDK. Callbacks come back by method name from the SDK's thread
 * and are heard as events on the main thread after a flush and a step.
 */
#include <memory>

#include <gtest/gtest.h>

#include "bridges/push/DesktopPushSdk.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/startup/JPushMgr.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::JpushEventID;
using Morvik::JPushMgr;

// The configuration is reset before and after, since tests change it in place and it is shared
// through a singleton.
class PushTest : public testing_support::RuntimeTest {
protected:
    PushTest() : m_Sdk(std::make_shared<bridges::DesktopPushSdk>()) {
        Morvik::SDKConfig::Reset();
        Morvik::PushSdkSlot::Install(m_Sdk);
        Morvik::ThreadMgr::S()->Init();
    }
    ~PushTest() override {
        Morvik::PushSdkSlot::Uninstall(m_Sdk.get());
        Morvik::SDKConfig::Reset();
    }
    // Returns a reference into the live configuration, so an assignment through it is seen by the
    // manager's next read.
    static Morvik::JPushConfig& Config() { return Morvik::SDKConfig::S()->jpushConfig; }

    std::shared_ptr<bridges::DesktopPushSdk> m_Sdk;
};

TEST_F(PushTest, SwitchedOffTheSdkIsNeverStartedNorStoppedNorResumed) {
    Config().isEnable = false;
    JPushMgr::S()->Init();
    JPushMgr::S()->StopPush();
    JPushMgr::S()->ResumePush();
    EXPECT_FALSE(m_Sdk->started());
    EXPECT_TRUE(m_Sdk->Calls().empty());
    EXPECT_EQ(m_log.count("JPushMgr init"), 0);
    // Creating the manager is logged even with push off; just the SDK start is skipped.
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "JPushMgr OnSingletonInit"), 1);

    // The pass-through operations still reach it.
    JPushMgr::S()->SetAlias(3, "farmer");
    EXPECT_EQ(m_Sdk->Calls(), std::vector<std::string>{"SetAlias(3,farmer)"});
}

TEST_F(PushTest, InitStartsTheSdkAddressedToTheManagersObject) {
    Config().isEnable = true;
    Config().isDebugMode = false;
    JPushMgr::S()->Init();
    const std::string name = JPushMgr::S()->game_object()->name();
    // The debug switch is set ahead of Init, and Init receives the name of the manager's game
    // object as the address for callbacks.
    EXPECT_EQ(m_Sdk->Calls(), (std::vector<std::string>{"SetDebugMode(false)", "Init(" + name + ")"}));
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "JPushMgr init"), 1);
    EXPECT_EQ(m_log.count("jiguang id:"), 0);
}

TEST_F(PushTest, DebugModeLogsTheRegistrationIdEvenWhenEmpty) {
    Config().isEnable = true;
    Config().isDebugMode = true;
    JPushMgr::S()->Init();
    auto records = m_log.records();
    bool found = false;
    // Compares the full text, so it matches only when nothing follows the colon: an empty id is
    // logged too, as an error record.
    for (const auto& r : records) found = found || (r.kind == engine::LogKind::Error && r.text == "jiguang id:");
    EXPECT_TRUE(found);
}

TEST_F(PushTest, ResumeOnlyWhenTheSdkReportsPushStopped) {
    Config().isEnable = true;
    JPushMgr::S()->Init();
    // Drops the start-up calls, leaving the list below to show just stop and resume.
    m_Sdk->ClearCalls();
    JPushMgr::S()->ResumePush();  // running: nothing to resume
    JPushMgr::S()->StopPush();
    JPushMgr::S()->ResumePush();
    JPushMgr::S()->ResumePush();
    // The first resume asks and finds push running; after the stop, the second asks and resumes;
    // the third asks and does nothing. The calls are compared before the direct IsPushStopped
    // check, which would itself be recorded.
    EXPECT_EQ(m_Sdk->Calls(), (std::vector<std::string>{"IsPushStopped()", "StopPush()", "IsPushStopped()",
                                                        "ResumePush()", "IsPushStopped()"}));
    EXPECT_FALSE(m_Sdk->IsPushStopped());
}

TEST_F(PushTest, CallbacksFromTheSdkThreadBecomeEventsOnTheMainThread) {
    Config().isEnable = true;
    JPushMgr::S()->Init();
    testing_support::EventRecorder events(
        {static_cast<int>(JpushEventID::OnReceiveMessage), static_cast<int>(JpushEventID::OnReceiveNotification),
         static_cast<int>(JpushEventID::OnOpenNotification), static_cast<int>(JpushEventID::OnJPushTagOperateResultGet),
         static_cast<int>(JpushEventID::OnJPushAliasOperateResultGet),
         static_cast<int>(JpushEventID::OnMobileNumberOperatorResultGet)});
    // Maps the SDK's method names to event keys. The last three keys end in "Get" while their
    // method names don't.
    const std::pair<const char*, JpushEventID> cases[] = {
        {"OnReceiveMessage", JpushEventID::OnReceiveMessage},
        {"OnReceiveNotification", JpushEventID::OnReceiveNotification},
        {"OnOpenNotification", JpushEventID::OnOpenNotification},
        {"OnJPushTagOperateResult", JpushEventID::OnJPushTagOperateResultGet},
        {"OnJPushAliasOperateResult", JpushEventID::OnJPushAliasOperateResultGet},
        {"OnMobileNumberOperatorResult", JpushEventID::OnMobileNumberOperatorResultGet},
    };
    int n = 0;
    // The fourth callback, index 3, carries "{}" and the others "text" plus their method name,
    // which ties each payload to its event.
    for (const auto& [method, key] : cases) m_Sdk->Deliver(method, n++ == 3 ? "{}" : std::string("text") + method);
    m_Sdk->Deliver("OnSomethingElse", "x");
    m_Sdk->Flush();
    step();

    // Seven callbacks are delivered but six events heard: the unknown name ends as a warning.
    ASSERT_EQ(events.heard().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Events have to keep the order of delivery, although they all pass in a single step.
        EXPECT_EQ(events.heard()[i].key, static_cast<int>(cases[i].second));
        EXPECT_EQ(events.heard()[i].params.size(), 1u);
        EXPECT_EQ(events.heard()[i].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(events.text(3), "{}");
    EXPECT_EQ(events.text(0), "textOnReceiveMessage");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "JPushMgr has no callback OnSomethingElse"), 1);
}

TEST_F(PushTest, ACallbackNobodyHearsIsDropped) {
    Config().isEnable = true;
    JPushMgr::S()->Init();
    // True means the method name was recognised, whether or not a listener exists for the event.
    EXPECT_TRUE(JPushMgr::S()->ReceiveSdkMessage("OnOpenNotification", ""));
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(PushTest, ComingBackFromAPauseIsLogged) {
    JPushMgr::S();
    // A step lets the manager's object come to life before the pause messages are sent.
    step();
    runtime().send_application_pause(true);
    runtime().send_application_pause(false);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "JPushMgr pause back"), 1);
}

}  // namespace
