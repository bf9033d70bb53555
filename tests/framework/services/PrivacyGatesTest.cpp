// The policy SDK's age-rating icon and page, and the second privacy gate
// over the application's own Android privacy helper: the consent stored
// under "IAgreeWithPrivacyPolicy", the answer's analytics on the main
// thread, and the gate passed without a helper.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/startup/PrivacyMgr.h"
#include "framework/services/startup/TGCenterMgr.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::PrivacyDefine;

class IconPolicy final : public Morvik::IPolicySdk {
public:
    bool HasAgreedPolicy() override { return true; }
    void SetAgreeListener(std::shared_ptr<Morvik::IPrivacyAgreeListener>) override {}
    void ShowPrivacyPolicyDialog() override {}
    void Init(const Morvik::PolicySdkStartRecord&) override {}
    void RealName(std::shared_ptr<Morvik::IRealNameCallback>) override {}
    // Null until a test fills icon, so the same SDK object can play both the early and the ready
    // state.
    std::shared_ptr<engine::Texture> AgeTipIcon() override { return icon; }
    // The SDK's page answers from its own side.
    void ShowAgeTips(std::shared_ptr<Morvik::IPolicyPageCallback> callback) override {
        // Recorded before the null check, so pages counts each request. The three answers come at
        // once, within the call; no frame has to pass.
        pages.push_back(callback);
        if (!callback) return;
        callback->OnOpen();
        callback->OnOpenFailed("busy");
        callback->OnClose();
    }
    std::shared_ptr<engine::Texture> icon;
    std::vector<std::shared_ptr<Morvik::IPolicyPageCallback>> pages;
};

class PageRecorder final : public Morvik::IPolicyPageCallback {
public:
    void OnOpen() override { heard.push_back("open"); }
    void OnOpenFailed(const std::string& message) override { heard.push_back("failed:" + message); }
    void OnClose() override { heard.push_back("close"); }
    // One list for the three callbacks, so a comparison checks their order as well as their
    // arrival.
    std::vector<std::string> heard;
};

class AgeTipsTest : public testing_support::RuntimeTest {};

TEST_F(AgeTipsTest, TheIconIsTheWholeTextureWhateverSizeIsAskedFor) {
    Morvik::TGCenterMgr* center = Morvik::TGCenterMgr::S();
    EXPECT_EQ(center->GetAgeTipsSprite(495, 385), nullptr) << "no SDK";
    auto sdk = std::make_shared<IconPolicy>();
    Morvik::PolicySdkSlot::Install(sdk);
    // The missing icon must not be remembered: the same call succeeds below once the SDK has a
    // texture.
    EXPECT_EQ(center->GetAgeTipsSprite(495, 385), nullptr) << "no icon yet: asked again later";
    sdk->icon = engine::Texture::create("age_tips", 200, 100);
    std::shared_ptr<engine::Sprite> sprite = center->GetAgeTipsSprite(495, 385);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().x, 0);
    EXPECT_EQ(sprite->rect().y, 0);
    // The rectangle follows the 200 by 100 texture and not the 495 by 385 asked for.
    EXPECT_EQ(sprite->rect().width, 200);
    EXPECT_EQ(sprite->rect().height, 100);
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0, 0}));

    // The page's three outcomes reach the caller's callback as the SDK gives them.
    auto page = std::make_shared<PageRecorder>();
    center->ShowAgeTips(page);
    ASSERT_EQ(sdk->pages.size(), 1u);
    EXPECT_EQ(page->heard, (std::vector<std::string>{"open", "failed:busy", "close"}));
    // Uninstall names the object, and the empty slot makes the next ShowAgeTips do nothing, so the
    // count stays at 3.
    Morvik::PolicySdkSlot::Uninstall(sdk.get());
    center->ShowAgeTips(page);  // without the SDK nothing opens
    EXPECT_EQ(page->heard.size(), 3u);
}

// The application's helper: records the Android calls; the answer comes from another thread.
class FakePrivacyHelper final : public Morvik::IPrivacyHelper, public Morvik::IPrivacyPolicyHelper {
public:
    void setListener(std::shared_ptr<Morvik::IPrivacyAnswerListener> l) override {
        calls.push_back(PrivacyDefine::METHOD_SET_LISTENER);
        listener = std::move(l);
    }
    std::shared_ptr<Morvik::IPrivacyPolicyHelper> getPrivacyHelper() override { return policy; }
    void showDialog() override { calls.push_back(PrivacyDefine::METHOD_SHOW_PRIVACY); }
    void jumpToUserAgreement() override { calls.push_back(PrivacyDefine::METHOD_JUMP_2_USER_AGREEMENT); }
    void jumpToPrivacyPolicy() override { calls.push_back(PrivacyDefine::METHOD_JUMP_2_PRIVACY_POLICY); }
    void jumpToTopUpAgreement() override { calls.push_back(PrivacyDefine::METHOD_JUMP_2_TOP_UP_AGREEMENT); }
    void jumpToServiceAgreement() override { calls.push_back(PrivacyDefine::METHOD_JUMP_2_SERVICE_AGREEMENT); }
    // Calls the listener on a new thread and joins it, so the call is over on return while its
    // effect still waits for the main thread. Needs Init first, which sets the listener.
    void Answer(bool agree) {
        std::thread([this, agree] { agree ? listener->onAgree() : listener->onDisagree(); }).join();
    }
    std::vector<std::string> calls;
    std::shared_ptr<Morvik::IPrivacyAnswerListener> listener;
    std::shared_ptr<Morvik::IPrivacyPolicyHelper> policy;
};

class HelperClasses final : public Morvik::IPrivacyHelperClasses {
public:
    // Hands out the same helper for whatever class is asked for and notes the name. A null helper
    // plays an application without that class.
    std::shared_ptr<Morvik::IPrivacyHelper> New(const std::string& className) override {
        asked.push_back(className);
        return helper;
    }
    std::vector<std::string> asked;
    std::shared_ptr<Morvik::IPrivacyHelper> helper;
};

class PrivacyMgrTest : public testing_support::RuntimeTest {
protected:
    // PrivacyMgr is reset before anything is installed, so nothing it held in an earlier test
    // remains, and the class slot is filled before a test calls Init, which asks it for the
    // helper.
    PrivacyMgrTest() {
        Morvik::MainThreadHandler::S();  // runs the main-thread queue each frame
        Morvik::PrivacyMgr::ResetInstance();
        // The aliasing constructor gives a pointer to the second interface that shares ownership
        // with m_Helper. The helper thus owns itself until policy is reset.
        m_Helper->policy = std::shared_ptr<Morvik::IPrivacyPolicyHelper>(m_Helper, m_Helper.get());
        m_Classes->helper = m_Helper;
        Morvik::PrivacyHelperClassesSlot::Install(m_Classes);
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
        Morvik::EventSystem::S()->Register(Morvik::SDKEventID::OnPrivacyAccept,
                                           Morvik::OnEvent(this, &PrivacyMgrTest::OnAccept));
    }
    ~PrivacyMgrTest() override {
        // Same object and method as in the constructor, so the registration is matched; left in
        // place, it would point at a destroyed fixture.
        Morvik::EventSystem::S()->UnRegister(Morvik::SDKEventID::OnPrivacyAccept,
                                             Morvik::OnEvent(this, &PrivacyMgrTest::OnAccept));
        Morvik::PrivacyHelperClassesSlot::Uninstall(m_Classes.get());
        // Reset again on the way out: the actions given to the manager capture this fixture.
        Morvik::PrivacyMgr::ResetInstance();
        // The helper is its own policy helper: the alias would keep it alive for ever.
        m_Helper->policy.reset();
        m_Helper->listener.reset();
    }
    void OnAccept(int, const Morvik::EventParams&) { ++accepted; }
    // Left to each test, so that it can change or remove the helper beforehand. The third argument
    // is the package name from which the class names are built.
    void Init() {
        Morvik::PrivacyMgr::S()->Init(Morvik::Run<>([this] { answers.push_back("agree"); }),
                                      Morvik::Run<>([this] { answers.push_back("disagree"); }), "com.tallowin.farm");
    }

    std::shared_ptr<FakePrivacyHelper> m_Helper = std::make_shared<FakePrivacyHelper>();
    std::shared_ptr<HelperClasses> m_Classes = std::make_shared<HelperClasses>();
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    std::vector<std::string> answers;
    int accepted = 0;
};

TEST_F(PrivacyMgrTest, TheDialogsAnswerIsReportedAndAnAgreementKept) {
    Init();
    // The package plus ".PrivacyHelper" names the class to create; the listener's Java interface
    // is built the same way.
    EXPECT_EQ(m_Classes->asked, std::vector<std::string>{"com.tallowin.farm.PrivacyHelper"});
    ASSERT_TRUE(m_Helper->listener);
    EXPECT_EQ(m_Helper->listener->javaInterface(), "com.tallowin.farm.ExActivityListener");

    Morvik::PrivacyMgr::S()->ShowPrivacy();
    EXPECT_EQ(accepted, 0) << "the dialog first";
    // A refusal is reported and kept nowhere: the next start asks again.
    m_Helper->Answer(false);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the main thread";
    // Two frames give the main-thread queue time to run the answer posted by the other thread.
    step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"disagree"});
    EXPECT_FALSE(engine::Preferences::has_key(PrivacyDefine::SAVE_KEY));
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    m_Helper->Answer(true);
    step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"disagree", "agree"}));
    EXPECT_EQ(engine::Preferences::get_int(PrivacyDefine::SAVE_KEY, 0), 1);
    // Counted after both answers: each one sends its own analytics event.
    EXPECT_EQ(m_Analytics->Count("privacy_disagree"), 1);
    EXPECT_EQ(m_Analytics->Count("privacy_agree"), 1);
    EXPECT_EQ(accepted, 0) << "the caller's action answers an agreement";

    // Once agreed, no dialog: the privacy event at once.
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    // No frame passes here: the stored 1 is read and the event raised within ShowPrivacy itself.
    EXPECT_EQ(accepted, 1);
    Morvik::PrivacyMgr::S()->JumpToUserAgreement();
    Morvik::PrivacyMgr::S()->JumpToPrivacyPolicy();
    Morvik::PrivacyMgr::S()->JumpToTopUpAgreement();
    Morvik::PrivacyMgr::S()->JumpToServiceAgreement();
    // Three ShowPrivacy calls left two showDialog entries; the third was answered by the stored
    // consent.
    EXPECT_EQ(m_Helper->calls,
              (std::vector<std::string>{"setListener", "showDialog", "showDialog", "jumpToUserAgreement",
                                        "jumpToPrivacyPolicy", "jumpToTopUpAgreement", "jumpToServiceAgreement"}));
}

TEST_F(PrivacyMgrTest, WithoutAHelperTheGateCountsAsPassed) {
    m_Classes->helper = nullptr;
    Init();
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    EXPECT_EQ(accepted, 1);
    Morvik::PrivacyMgr::S()->JumpToUserAgreement();  // nothing to open, nothing breaks
    // Logged once, although ShowPrivacy and the jump also ran without a helper.
    EXPECT_EQ(m_log.count("PrivacyMgr: no privacy helper com.tallowin.farm.PrivacyHelper"), 1);
}

TEST_F(PrivacyMgrTest, AHelperWithoutAPolicyHelperPassesTooAndAStoredConsentSkipsTheDialog) {
    m_Helper->policy = nullptr;
    Init();
    // The listener is set although there is no policy helper to show a dialog.
    EXPECT_EQ(m_Helper->calls, std::vector<std::string>{"setListener"});
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    EXPECT_EQ(accepted, 1);

    // Plays a second start with a new manager. The fixture's event registration stays, so accepted
    // goes on from 1 to 2.
    Morvik::PrivacyMgr::ResetInstance();
    m_Helper->policy = std::shared_ptr<Morvik::IPrivacyPolicyHelper>(m_Helper, m_Helper.get());
    engine::Preferences::set_int(PrivacyDefine::SAVE_KEY, 1);
    Init();
    Morvik::PrivacyMgr::S()->ShowPrivacy();
    EXPECT_EQ(accepted, 2);
    // Two setListener entries, one per Init, and no showDialog: the consent alone let the second
    // start through.
    EXPECT_EQ(m_Helper->calls, (std::vector<std::string>{"setListener", "setListener"}));
}

}  // namespace
