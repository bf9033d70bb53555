// The SDK start-up: the privacy gate, the permission request and the start
// of every service once, in its fixed order; the store-review check, the
// notification switch and the real-name answer.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/AndroidPermissionsManager.h"
#include "framework/core/ports/SplitAppHandler.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/HostBridges.h"
#include "framework/services/ports/RunEnd.h"
#include "framework/services/ports/StartupServices.h"
#include "framework/services/startup/SDKMgr.h"
#include "framework/services/startup/TGCenterMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SDKEventID;

// Drives the SDK start-up with fakes in place of the services and reads the order of events back
// from one shared list. Each service fake appends a fixed name to this list, as do the fixture's
// handlers for the consent and the finished start-up, so one comparison covers services and events
// together. Policy and permission answers are given from other threads, and a test must step
// frames before it looks at their effect. The fixture installs the fakes before it fetches SDKMgr
// and takes them out again at the end.
struct Calls {
    std::vector<std::string> list;
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : list) n += c == call;
        return n;
    }
};

// Each service port records its own name, so the fixed order can be read back.
class NamedNotifications final : public Morvik::INotificationService {
public:
    explicit NamedNotifications(Calls& c) : calls(c) {}
    void Init() override { calls.list.push_back("NotificationMgr.Init"); }
    void ReopenNotification() override { calls.list.push_back("NotificationMgr.Reopen"); }
    void CleanNotification() override { calls.list.push_back("NotificationMgr.Clean"); }
    // Leaves no entry, so a sent notification would not disturb a comparison of the whole list.
    void SendNotification(const std::string&, const std::string&, int, bool, int) override {}
    // Refers to the fixture's list and does not own it. The fake has to leave its slot before the
    // fixture dies, which the fixture's destructor sees to.
    Calls& calls;
};
class NamedPush final : public Morvik::IPushService {
public:
    explicit NamedPush(Calls& c) : calls(c) {}
    void Init() override { calls.list.push_back("JPushMgr.Init"); }
    void StopPush() override { calls.list.push_back("JPushMgr.Stop"); }
    void ResumePush() override { calls.list.push_back("JPushMgr.Resume"); }
    Calls& calls;
};
class NamedSocial final : public Morvik::ISocialService {
public:
    explicit NamedSocial(Calls& c) : calls(c) {}
    void Init() override { calls.list.push_back("SocialMgr.Init"); }
    Calls& calls;
};
class NamedCustomer final : public Morvik::ICustomerService {
public:
    explicit NamedCustomer(Calls& c) : calls(c) {}
    void Init(const Morvik::UdeskConfig&) override { calls.list.push_back("UDeskMgr.Init"); }
    Calls& calls;
};
class NamedAds final : public Morvik::IAdService {
public:
    explicit NamedAds(Calls& c) : calls(c) {}
    // The channel id is joined to the entry, so a test can check the value and not just the call.
    void SetUserSegmentChannel(const std::string& id) override { calls.list.push_back("Segment:" + id); }
    void Init() override { calls.list.push_back("AdsMgr.Init"); }
    void InitAllAdData() override { calls.list.push_back("AdsMgr.InitAllAdData"); }
    void PreloadAllAd() override { calls.list.push_back("AdsMgr.PreloadAllAd"); }
    void RequestSplashAD() override { calls.list.push_back("AdsMgr.RequestSplashAD"); }
    Calls& calls;
};
class NamedReward final : public Morvik::IRewardSdkService {
public:
    explicit NamedReward(Calls& c) : calls(c) {}
    void Init() override { calls.list.push_back("RichOXMgr.Init"); }
    // This and the next method leave no entry, so the expected order says nothing about them.
    void SetUserId(const std::string&) override {}
    void StartActivities() override {}
    Calls& calls;
};

// Answers every requested permission later, from its own thread, with one answer.
class FakePermissions final : public Morvik::IAndroidPermissionHelper {
public:
    enum class Answer { Granted, Denied };
    // Looks only at held. An answer of Granted does not add to it, so the same permission is asked
    // for again unless the test fills held itself.
    bool IsPermissionGranted(const std::string& permission) override {
        for (const auto& p : held)
            if (p == permission) return true;
        return false;
    }
    // The thread is joined before the return, so all callbacks have been made by then, but on a
    // foreign thread. There is one callback for each permission: a request for three gives three
    // answers, and the start-up has to cope with that.
    void RequestPermissions(const std::vector<std::string>& permissions,
                            std::shared_ptr<const Morvik::AndroidPermissionCallback> callback) override {
        requests.push_back(permissions);
        // Copied, so the thread does not read a member of this object.
        const Answer given = answer;
        std::thread([permissions, callback, given] {
            for (const auto& p : permissions) {
                if (given == Answer::Granted)
                    callback->OnPermissionGranted(p);
                else
                    callback->OnPermissionDenied(p);
            }
        }).join();
    }
    std::vector<std::string> held;
    std::vector<std::vector<std::string>> requests;
    Answer answer = Answer::Denied;
};

class FakePolicy final : public Morvik::IPolicySdk {
public:
    bool HasAgreedPolicy() override { return agreed; }
    // Keeps the listener without calling it. The test plays the player and answers through it,
    // from a thread of its own.
    void SetAgreeListener(std::shared_ptr<Morvik::IPrivacyAgreeListener> l) override { listener = std::move(l); }
    void ShowPrivacyPolicyDialog() override { ++dialogs; }
    void Init(const Morvik::PolicySdkStartRecord& record) override { starts.push_back(record); }
    // Keeps the callback and never answers, so the real-name check stays open for the whole test.
    void RealName(std::shared_ptr<Morvik::IRealNameCallback> callback) override { realName = std::move(callback); }
    std::shared_ptr<engine::Texture> AgeTipIcon() override { return nullptr; }
    void ShowAgeTips(std::shared_ptr<Morvik::IPolicyPageCallback>) override {}
    bool agreed = false;
    int dialogs = 0;
    std::vector<Morvik::PolicySdkStartRecord> starts;
    std::shared_ptr<Morvik::IPrivacyAgreeListener> listener;
    std::shared_ptr<Morvik::IRealNameCallback> realName;
};

class HostRecorder final : public Morvik::IHostActivity {
public:
    void InitBugly() override {}
    void ReportGdtPoint(const std::string& point) override { points.push_back(point); }
    std::string GetCustomMark() override { return {}; }
    std::optional<std::string> GetSecureSetting(const std::string&, std::string&) override { return std::nullopt; }
    std::vector<std::string> points;
};

class SDKMgrTest : public testing_support::RuntimeTest {
protected:
    SDKMgrTest() {
        Morvik::SDKConfig::Reset();
        Morvik::MainThreadHandler::S();  // runs the main-thread queue each frame
        // These three fields have the type of the fake, so the interface is named outright;
        // deduction would pick the fake's type and with it the wrong slot. The calls below cast
        // the pointer to the interface instead and let the type be deduced.
        Install<Morvik::IAndroidPermissionHelper>(permissions);
        Install<Morvik::IPolicySdk>(policy);
        Install<Morvik::IHostActivity>(host);
        Install(std::static_pointer_cast<Morvik::INotificationService>(std::make_shared<NamedNotifications>(calls)));
        Install(std::static_pointer_cast<Morvik::IPushService>(std::make_shared<NamedPush>(calls)));
        Install(std::static_pointer_cast<Morvik::ISocialService>(std::make_shared<NamedSocial>(calls)));
        Install(std::static_pointer_cast<Morvik::ICustomerService>(std::make_shared<NamedCustomer>(calls)));
        Install(std::static_pointer_cast<Morvik::IAdService>(std::make_shared<NamedAds>(calls)));
        Install(std::static_pointer_cast<Morvik::IRewardSdkService>(std::make_shared<NamedReward>(calls)));
        sdk = Morvik::SDKMgr::S();
        Morvik::EventSystem::S()->Register(SDKEventID::OnPemissionCallBack, Morvik::OnEvent(this, &SDKMgrTest::OnDone));
        Morvik::EventSystem::S()->Register(SDKEventID::OnShopCheckFetched, Morvik::OnEvent(this, &SDKMgrTest::OnShop));
    }
    ~SDKMgrTest() override {
        // The handler is built anew from the same object and method; that is what matches it to
        // the one registered in the constructor.
        Morvik::EventSystem::S()->UnRegister(SDKEventID::OnPemissionCallBack,
                                             Morvik::OnEvent(this, &SDKMgrTest::OnDone));
        Morvik::EventSystem::S()->UnRegister(SDKEventID::OnShopCheckFetched,
                                             Morvik::OnEvent(this, &SDKMgrTest::OnShop));
        // Goes backwards, so what a test installed last is taken out first.
        for (auto it = m_Undo.rbegin(); it != m_Undo.rend(); ++it) (*it)();
        // One test edits the loaded configuration in place; this keeps the change from the next
        // test.
        Morvik::SDKConfig::Reset();
    }
    template <typename I>
    void Install(std::shared_ptr<I> service) {
        Morvik::ServiceSlot<I>::Install(service);
        // Holds the bare address, which is enough to name the service at removal, and leaves
        // ownership with the slot and the fixture.
        m_Undo.push_back([raw = service.get()] { Morvik::ServiceSlot<I>::Uninstall(raw); });
    }
    void OnDone(int, const Morvik::EventParams&) {
        ++done;
        // The event goes into the same list as the service calls, so its place after them can be
        // checked.
        calls.list.push_back("OnPemissionCallBack");
    }
    void OnShop(int, const Morvik::EventParams&) { ++shopFetched; }
    // Gives an equal handler on each call, as it is always the same object and method.
    Morvik::OnEvent ConsentHandler() { return Morvik::OnEvent(this, &SDKMgrTest::OnConsent); }
    void OnConsent(int, const Morvik::EventParams&) {
        ++consent;
        calls.list.push_back("consent");
    }

    Calls calls;
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakePolicy> policy = std::make_shared<FakePolicy>();
    std::shared_ptr<HostRecorder> host = std::make_shared<HostRecorder>();
    Morvik::SDKMgr* sdk = nullptr;
    int done = 0;
    int shopFetched = 0;
    int consent = 0;
    std::vector<std::function<void()>> m_Undo;
};

// Eight service calls in the order they must come, then the event that reports the start-up as
// finished. That last name is written by OnDone, not by a service.
const std::vector<std::string> kServiceOrder = {"UDeskMgr.Init",        "SocialMgr.Init",      "NotificationMgr.Init",
                                                "JPushMgr.Init",        "RichOXMgr.Init",      "AdsMgr.Init",
                                                "AdsMgr.InitAllAdData", "AdsMgr.PreloadAllAd", "OnPemissionCallBack"};

// With consent and permissions already there, nothing has to wait for an answer, so the whole
// start-up runs inside CheckPrivacy. That is why no frame is stepped here.
TEST_F(SDKMgrTest, AgreedBeforeAndAllGrantedStartsEverythingBeforeCheckPrivacyReturns) {
    policy->agreed = true;
    // All three permissions that the start-up asks for; with one missing there would be a request.
    permissions->held = {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
                         "android.permission.ACCESS_COARSE_LOCATION"};
    sdk->Init();
    EXPECT_EQ(engine::Preferences::get_int(Morvik::SDKMgr::CHANNEL_EXIT_KEY), 1);
    sdk->CheckPrivacy(ConsentHandler());
    // The start-up's own listener ran first, then the caller's handler.
    std::vector<std::string> expected = kServiceOrder;
    expected.push_back("consent");
    // Comparing the whole list also rules out extra calls, such as a segment entry or a splash
    // request.
    EXPECT_EQ(calls.list, expected);
    EXPECT_EQ(policy->dialogs, 0);
    EXPECT_TRUE(permissions->requests.empty());
    EXPECT_TRUE(sdk->permissionChecked());
}

TEST_F(SDKMgrTest, TheFirstPermissionAnswerStartsTheServicesOnceOnTheMainThread) {
    sdk->Init();
    // The policy fake starts out as not agreed, so this shows the dialog and waits for the
    // listener.
    sdk->CheckPrivacy(ConsentHandler());
    ASSERT_EQ(policy->dialogs, 1);
    ASSERT_TRUE(policy->listener);
    // The player agrees, from the SDK's own thread.
    std::thread([listener = policy->listener] { listener->OnUserAgree(); }).join();
    EXPECT_EQ(consent, 0) << "nothing runs on the SDK's thread";
    // The agreement was queued for the main thread and is carried out by a frame.
    step(2);
    EXPECT_EQ(consent, 1) << "the handler registered twice runs once";
    ASSERT_EQ(permissions->requests.size(), 1u);
    EXPECT_EQ(permissions->requests[0], (std::vector<std::string>{"android.permission.READ_PHONE_STATE",
                                                                  "android.permission.WRITE_EXTERNAL_STORAGE",
                                                                  "android.permission.ACCESS_COARSE_LOCATION"}));
    // The three refusals also arrive on another thread and need frames of their own.
    step(2);
    // Three answers came in, one for each permission, and still there is one start.
    EXPECT_EQ(done, 1) << "refused permissions start the services all the same, once";
    EXPECT_EQ(calls.count("AdsMgr.Init"), 1);

    // A second consent asks again but starts nothing more.
    Morvik::EventSystem::S()->Send(SDKEventID::OnPrivacyAccept);
    step(3);
    // held is still empty, so the second consent leads to a second request, while done stays at 1.
    EXPECT_EQ(permissions->requests.size(), 2u);
    EXPECT_EQ(done, 1);
}

class FixedChannel final : public Morvik::IChannelReader {
public:
    explicit FixedChannel(std::optional<std::string> id) : m_Id(std::move(id)) {}
    std::optional<std::string> ReadChannelId() override { return m_Id; }

private:
    std::optional<std::string> m_Id;
};

TEST_F(SDKMgrTest, TheChannelGoesToTheAdSegmentOnlyWhenThereIsOne) {
    sdk->Init();
    // rfind with position 0 looks only at the very start, so this is a test for the prefix: 0
    // would mean the entry begins with it.
    for (const auto& call : calls.list) EXPECT_NE(call.rfind("Segment:", 0), 0u) << call;
    // The first Init ran with no channel reader installed. This one gives an id, and a second Init
    // of the same manager picks it up.
    Install<Morvik::IChannelReader>(std::make_shared<FixedChannel>("huawei"));
    sdk->Init();
    EXPECT_EQ(calls.count("Segment:huawei"), 1);
    EXPECT_EQ(m_log.count("hume channel: huawei"), 1);
}

TEST_F(SDKMgrTest, StoreReviewListDecidesThePreload) {
    // The list is matched against this version, so only an entry with 1.0.0 counts as being under
    // review.
    engine::Runtime::current()->application().set_version("1.0.0");
    struct Case {
        const char* value;
        bool checking;
        bool preload;
    };
    // Only the first case holds the running version, and it alone holds the preload back. Another
    // version, an empty list, text that is no JSON and JSON of the wrong shape all count as not
    // under review, so ads are preloaded.
    const Case cases[] = {
        {R"({"remoteDatas":[{"channel":"","version":"1.0.0"}]})", true, false},
        {R"({"remoteDatas":[{"channel":"","version":"2.0.0"}]})", false, true},
        {R"({"remoteDatas":[]})", false, true},
        {"not json", false, true},
        {"[1,2]", false, true},
    };
    for (const Case& c : cases) {
        calls.list.clear();
        shopFetched = 0;
        // The manager is the same in each round, so the true left by the first case has to be
        // taken back.
        sdk->isChecking = false;
        sdk->OnShopCheckRemoteFetched(c.value);
        EXPECT_TRUE(sdk->shopCheckFetched) << c.value;
        EXPECT_EQ(sdk->isChecking, c.checking) << c.value;
        EXPECT_EQ(calls.count("AdsMgr.PreloadAllAd"), c.preload ? 1 : 0) << c.value;
        EXPECT_EQ(shopFetched, 1) << c.value;
    }
    calls.list.clear();
    // A failed fetch is treated like a list without a match: ads are preloaded and the event is
    // sent.
    sdk->OnShopCheckRemoteFailed();
    EXPECT_EQ(calls.count("AdsMgr.PreloadAllAd"), 1);
    // Not cleared after the last case: that one's 1 plus this event.
    EXPECT_EQ(shopFetched, 2);
}

TEST_F(SDKMgrTest, NotificationsSwitchedOffStayOffOnTheCheck) {
    sdk->SetNotificationState(false);
    // The key stores the closed state, so the value is the reverse of the argument: false saves 1,
    // true saves 0.
    EXPECT_EQ(engine::Preferences::get_int(Morvik::SDKMgr::CLOSE_NOTIFY_STATE_KEY), 1);
    // From here the list holds only what the check itself does, based on the saved value.
    calls.list.clear();
    sdk->CheckNotificationState();
    // With the saved 1, the check cleans the notifications first and then stops the push service.
    EXPECT_EQ(calls.list, (std::vector<std::string>{"NotificationMgr.Clean", "JPushMgr.Stop"}));
    sdk->SetNotificationState(true);
    EXPECT_EQ(engine::Preferences::get_int(Morvik::SDKMgr::CLOSE_NOTIFY_STATE_KEY), 0);
    EXPECT_EQ(calls.count("NotificationMgr.Reopen"), 1);
    EXPECT_EQ(calls.count("JPushMgr.Resume"), 1);
}

TEST_F(SDKMgrTest, RealNameAnswerReportsSuccessUnlessAnAdultOfAgeZero) {
    struct Case {
        Morvik::RealNameUser user;
        bool reported;
    };
    // The values are the age and three flags. Age 0 with the last flag set is the one answer here
    // that reports nothing; age 18 with the same flag is reported, and so is age 0 without it.
    const Case cases[] = {
        {{18, false, false, true}, true}, {{0, false, false, true}, false}, {{0, true, false, false}, true}};
    for (const Case& c : cases) {
        host->points.clear();
        // Called directly with a made-up user, so no policy SDK or thread takes part.
        Morvik::SDKMgr::RealNameListener::HandleResult(c.user);
        EXPECT_EQ(host->points.size(), c.reported ? 1u : 0u) << c.user.age << " " << c.user.adult;
    }
    // The log is not cleared between cases, but only the third has these values, so one line is
    // expected.
    EXPECT_EQ(m_log.count("RealNameCallback 0 True False False"), 1);
}

TEST_F(SDKMgrTest, RefusingThePolicyEndsTheProcessWithoutTheEvent) {
    // Stands in for the real end of the process, which would take the test run with it.
    struct CountingEnd final : Morvik::IRunEnd {
        void EndWithoutQuitWork() override { ++ended; }
        int ended = 0;
    };
    auto end = std::make_shared<CountingEnd>();
    // Put in without the fixture's Install, so it is not on the undo list and the test takes it
    // out itself further down.
    Morvik::RunEndSlot::Install(end);
    const int& ended = end->ended;
    sdk->Init();
    sdk->CheckPrivacy(ConsentHandler());
    std::thread([listener = policy->listener] { listener->OnUserDisagree(); }).join();
    // Like the agreement, the refusal takes effect on the main thread, in a later frame.
    step(2);
    Morvik::RunEndSlot::Uninstall(end.get());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(consent, 0);
    // Nothing of the start-up goes on after a refusal, not even the request for permissions.
    EXPECT_TRUE(permissions->requests.empty());
}

TEST_F(SDKMgrTest, ThePolicySdkStartsAndAsksForTheRealNameWhenSwitchedOn) {
    // Changes the loaded configuration object itself; no file is written.
    Morvik::SDKConfig::S()->tGCenterMgrConfig.isEnable = true;
    Morvik::SDKConfig::S()->tGCenterMgrConfig.appIDAndroid = "tg-app";
    // Enters behind the privacy gate and the permission request, so neither has to be played
    // through.
    sdk->InitSDKAfterRequestPermission();
    ASSERT_EQ(policy->starts.size(), 1u);
    EXPECT_EQ(policy->starts[0].appId, "tg-app");
    EXPECT_TRUE(policy->realName);
    // Only the start of the check is reported, since the fake gives no answer that could report a
    // success.
    EXPECT_EQ(host->points, (std::vector<std::string>{"game_certification_start"}));
    // The start-up finishes without waiting for the real-name answer.
    EXPECT_EQ(done, 1);
}

}  // namespace
