// The second privacy gate over the desktop stand-in of the application's
// privacy helper: its class found by name, its dialog answered from its own
// thread, the consent kept by the game.
#include <gtest/gtest.h>

#include "bridges/privacy/DesktopPrivacyHelper.h"
#include "engine/scene/Preferences.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/startup/PrivacyMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using bridges::DesktopPrivacyHelper;

// Both ends of the fixture reset the privacy manager, so a helper or callback bound in one test
// can't reach the next. The main-thread handler is touched first, on the test's own thread,
// because the dialog's answer has to be handed over to it.
class PrivacyHelperTest : public testing_support::RuntimeTest {
protected:
    PrivacyHelperTest() {
        Morvik::MainThreadHandler::S();
        Morvik::PrivacyMgr::ResetInstance();
        Morvik::PrivacyHelperClassesSlot::Install(m_Classes);
    }
    ~PrivacyHelperTest() override {
        Morvik::PrivacyHelperClassesSlot::Uninstall(m_Classes.get());
        Morvik::PrivacyMgr::ResetInstance();
    }
    std::shared_ptr<bridges::DesktopPrivacyHelperClasses> m_Classes =
        std::make_shared<bridges::DesktopPrivacyHelperClasses>();
};

TEST_F(PrivacyHelperTest, OnlyThePrivacyHelperClassIsMade) {
    // A name matches by its last segment and needs a package before the dot: "x.PrivacyHelper"
    // passes, while ".PrivacyHelper" and "PrivacyHelper.x" don't.
    for (const char* name : {"com.tallowin.farm.PrivacyHelper", "x.PrivacyHelper"})
        EXPECT_NE(m_Classes->New(name), nullptr) << name;
    for (const char* name : {"", ".PrivacyHelper", "com.tallowin.farm.OppoHelper", "PrivacyHelper.x"})
        EXPECT_EQ(m_Classes->New(name), nullptr) << name;
}

TEST_F(PrivacyHelperTest, AnAnswerGivenWithoutAskingReachesTheGameOnTheMainThread) {
    int agreed = 0;
    Morvik::PrivacyMgr::S()->Init(Morvik::Run<>([&] { ++agreed; }), Morvik::Run<>([] {}), "com.tallowin.farm");
    std::shared_ptr<DesktopPrivacyHelper> helper = m_Classes->helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->listenerInterface(), "com.tallowin.farm.ExActivityListener");
    helper->SetAnswer(DesktopPrivacyHelper::Answer::Agree);
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    // Flush lets the helper's thread deliver its answer, and the steps then run it on the main
    // thread. Both must come before the checks, in this order.
    helper->Flush();
    step(2);
    EXPECT_EQ(agreed, 1);
    // The consent has to be stored under the save key as well as reported through the callback.
    EXPECT_EQ(engine::Preferences::get_int(Morvik::PrivacyDefine::SAVE_KEY, 0), 1);
    Morvik::PrivacyMgr::S()->JumpToPrivacyPolicy();
    EXPECT_EQ(helper->calls(), (std::vector<std::string>{"setListener", "showDialog", "jumpToPrivacyPolicy"}));
}

}  // namespace
