/*
 * Sends permission requests through CustomExtensions to a scripted DesktopPermissionHelper and
 * checks which callbacks run, with which permission and on which thread. A request is noted by the
 * helper at once, answered on the helper's thread when flushed, and handed to the callbacks when
 * step() runs the main-thread queue. Tests therefore flush first and step afterwards. Permissions
 * already held take a shorter path that makes no request.
 */
#include <thread>

#include <gtest/gtest.h>

#include "bridges/permissions/DesktopPermissionHelper.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using bridges::DesktopPermissionHelper;
using bridges::PermissionAnswer;
using Morvik::CustomExtensions;

constexpr const char* kPhone = "android.permission.READ_PHONE_STATE";
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kLocation = "android.permission.ACCESS_COARSE_LOCATION";

class PermissionsTest : public testing_support::RuntimeTest {
protected:
    // The main-thread loop, the thread manager and the helper are all in place before a test body
    // can make a request.
    PermissionsTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();
        Morvik::ThreadMgr::S()->Init();
        Morvik::AndroidPermissionsManager::Install(m_Helper);
    }
    // Also runs after the test that has already uninstalled the helper, so a second Uninstall with
    // the same pointer has to be harmless.
    ~PermissionsTest() override { Morvik::AndroidPermissionsManager::Uninstall(m_Helper.get()); }

    // Every answer: which callback got which permission, and on which thread.
    struct Answers {
        // Entries read kind, colon, permission, for example "granted:" followed by the
        // permission's full name.
        std::vector<std::string> log;
        bool offMainThread = false;
    };
    // Call it on the test's thread, since the thread that builds the callback is the one it later
    // compares with. The callback keeps a reference to answers, which must live until the
    // delivery.
    Morvik::Run<std::string> Record(Answers& answers, const std::string& kind) {
        auto mainThread = std::this_thread::get_id();
        return [&answers, kind, mainThread](std::string permission) {
            answers.log.push_back(kind + ":" + permission);
            if (std::this_thread::get_id() != mainThread) answers.offMainThread = true;
        };
    }
    // Lets the helper answer, then runs the main-thread queue.
    void Deliver() {
        // The order matters: a step before the flush would run the queue without the answers in
        // it.
        m_Helper->Flush();
        step();
    }

    // Initialised here so that it exists before the constructor's body installs it.
    std::shared_ptr<DesktopPermissionHelper> m_Helper = std::make_shared<DesktopPermissionHelper>();
};

TEST_F(PermissionsTest, AnswersReachTheCallbacksOnTheMainThreadInALaterFrame) {
    // kPhone gets no script, and the helper grants what is not scripted; the other two cover both
    // kinds of refusal.
    m_Helper->ScriptPermission(kStorage, PermissionAnswer::Denied);
    m_Helper->ScriptPermission(kLocation, PermissionAnswer::DeniedAndDontAskAgain);
    Answers answers;
    for (const char* permission : {kPhone, kStorage, kLocation})
        CustomExtensions::RequestPermission(permission, Record(answers, "granted"), Record(answers, "denied"),
                                            Record(answers, "never"));
    m_Helper->Flush();  // answered on the helper's thread, not yet delivered
    EXPECT_TRUE(answers.log.empty());
    step();
    EXPECT_FALSE(answers.offMainThread);
    // The three are separate requests, so the check does not rely on the order of their answers.
    std::sort(answers.log.begin(), answers.log.end());
    EXPECT_EQ(answers.log,
              (std::vector<std::string>{std::string("denied:") + kStorage, std::string("granted:") + kPhone,
                                        std::string("never:") + kLocation}));
    // The helper remembers a granted answer, so a later query sees it; a denied permission still
    // reads as not granted.
    EXPECT_TRUE(CustomExtensions::IsPermissionGranted(kPhone));
    EXPECT_FALSE(CustomExtensions::IsPermissionGranted(kStorage));
}

TEST_F(PermissionsTest, AHeldPermissionIsNotAskedFor) {
    m_Helper->SetGranted(kPhone, true);
    Answers answers;
    int already = 0;
    // For a held permission this form calls nothing at all, while the form with a fifth callback
    // reports it through that one. Hence the log stays empty and already becomes 1.
    CustomExtensions::RequestPermission(kPhone, Record(answers, "granted"), nullptr, nullptr);
    CustomExtensions::RequestPermission(kPhone, Record(answers, "granted"), nullptr, nullptr, [&] { ++already; });
    Deliver();
    EXPECT_TRUE(answers.log.empty());
    EXPECT_EQ(already, 1);
    EXPECT_TRUE(m_Helper->Requests().empty());

    // Not held: the second form asks like the first and skips grantedCallback.
    CustomExtensions::RequestPermission(kStorage, Record(answers, "granted"), nullptr, nullptr, [&] { ++already; });
    Deliver();
    EXPECT_EQ(answers.log, std::vector<std::string>{std::string("granted:") + kStorage});
    EXPECT_EQ(already, 1);
}

TEST_F(PermissionsTest, OneRequestForTheMissingPermissionsInListOrder) {
    m_Helper->SetGranted(kStorage, true);
    Answers answers;
    CustomExtensions::RequestPermissions({kPhone, kStorage, kLocation}, Record(answers, "granted"), nullptr, nullptr);
    ASSERT_EQ(m_Helper->Requests().size(), 1u);
    // The held kStorage is left out, and the other two travel together in one request, yet each
    // gets its own answer below.
    EXPECT_EQ(m_Helper->Requests()[0], (std::vector<std::string>{kPhone, kLocation}));
    Deliver();
    EXPECT_EQ(answers.log.size(), 2u);

    // Everything held: the granted callback runs at once with the empty text.
    Answers none;
    // The delivery above granted kPhone and kLocation, and kStorage was held from the start, so
    // nothing is left to ask for. No Deliver is needed here.
    CustomExtensions::RequestPermissions({kPhone, kStorage, kLocation}, Record(none, "granted"), nullptr, nullptr);
    EXPECT_EQ(none.log, std::vector<std::string>{"granted:"});
    // An empty list counts as everything held and also calls back at once.
    CustomExtensions::RequestPermissions({}, Record(none, "granted"), nullptr, nullptr);
    EXPECT_EQ(none.log.size(), 2u);
    EXPECT_EQ(m_Helper->Requests().size(), 1u);
}

// All three requests are granted by default, but the callback runs once, for kPhone; the storage
// and location answers are not passed on.
TEST_F(PermissionsTest, SensitivePermissionsAreThreeRequestsAndOnlyThePhoneGrantCounts) {
    Answers answers;
    CustomExtensions::RequestSensitivePermissions(Record(answers, "granted"));
    EXPECT_EQ(m_Helper->Requests(), (std::vector<std::vector<std::string>>{{kPhone}, {kStorage}, {kLocation}}));
    Deliver();
    EXPECT_EQ(answers.log, std::vector<std::string>{std::string("granted:") + kPhone});
}

// With no helper to ask, the request ends in the denied callback and one logged error. The answer
// still comes through the main-thread queue, so step() is enough and there is nothing to flush.
TEST_F(PermissionsTest, WithoutAHelperPermissionsReadAsDenied) {
    Morvik::AndroidPermissionsManager::Uninstall(m_Helper.get());
    Answers answers;
    CustomExtensions::RequestPermission(kPhone, Record(answers, "granted"), Record(answers, "denied"), nullptr);
    step();
    EXPECT_EQ(answers.log, std::vector<std::string>{std::string("denied:") + kPhone});
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "No Android permission helper"), 1);
}

}  // namespace
