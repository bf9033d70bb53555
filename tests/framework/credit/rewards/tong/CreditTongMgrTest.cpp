// The apprentice network's manager against the loopback credit server: the
// inviter of a new install bound once, whichever of the restored link and
// the user info comes first; the fission level recorded once; the share's
// early stops; and the star need of the next transform.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/services/deeplink/MobSDKInstance.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditTongMgr;
using Loopback = testing_support::CreditLoopback;

// Drives the shared manager against a loopback credit server and reads the outcome from the
// requests the server received, the local account data, the stored preferences, and the recorded
// analytics, toasts and log lines. Two things reach the manager in either order: a restored link
// scene, sent through Restore, and the user info, which follows RegisterGuest or a direct
// OnCreditUserInfoFetched call. Requests finish later, so a test calls Settle before it judges
// what the server saw. The manager lives across tests, and so the fixture resets it on both ends.
struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
struct Analytics : Morvik::IAnalyticsHub {
    std::vector<std::string> events;
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue&) override { events.push_back(id); }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams&) override { events.push_back(id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
    int Count(const std::string& id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }
};

class CreditTongMgrTest : public testing_support::RuntimeTest {
protected:
    // The members below are already built when this body runs, so the loopback server is up before
    // the credit manager starts. The tong manager is the one shared instance, not a new one, hence
    // the reset of whatever an earlier test left in it.
    CreditTongMgrTest() {
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::ToastService::Install(toasts);
        Morvik::AnalyticsHub::Install(analytics);
        credit->Init();
        tong->ResetForTests();
    }
    // Settle comes first so that replies still under way arrive while the toast and analytics
    // doubles are installed and the account data is loaded. Unloading the account earlier would
    // pull the data away from those replies.
    ~CreditTongMgrTest() override {
        loop.Settle();
        tong->ResetForTests();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::AnalyticsHub::Uninstall(analytics.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }
    Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }
    void Restore(Morvik::MobSceneParams params) {
        Morvik::MobSDKInstance::S()->OnRestoreScene(Morvik::MobLinkScene{"share", std::move(params)});
    }
    void BindsOnce(bool restoreFirst);
    int Binds() { return loop.requests().Count(CreditHttpApiPath::BIND_TONG_INVITER); }

    // The order of these members matters: the loopback server is built first and destroyed last,
    // so it outlives the doubles declared after it.
    Loopback loop{runtime(), data_dir()};
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::ResetInstance();
    CreditTongMgr* tong = CreditTongMgr::S();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
};

// A new install through a link: bound once, whichever of the link and the user info comes first.
void CreditTongMgrTest::BindsOnce(bool restoreFirst) {
    const std::string master = loop.OtherPlayer().id;
    tong->Init();
    // With the link first there is no account id yet, so the manager has to keep the inviter until
    // the guest is registered. In the other order the user info waits for the link.
    if (restoreFirst) Restore({{"uid", std::any(master)}});
    const std::string me = loop.RegisterGuest();
    ASSERT_FALSE(me.empty());
    ASSERT_NE(me, master);
    if (!restoreFirst) Restore({{"uid", std::any(master)}});
    ASSERT_TRUE(loop.Settle());
    // An assertion rather than an expectation, because the next line takes the last element of the
    // received list, which must not be empty.
    ASSERT_EQ(Binds(), 1);
    const auto bind = loop.Received(CreditHttpApiPath::BIND_TONG_INVITER).back();
    EXPECT_EQ(Loopback::Value(bind, "user_id"), me);
    EXPECT_EQ(Loopback::Value(bind, "inviter_uid"), master);
    EXPECT_EQ(Account().masterId, master);
    // Binding also ends the new-install state, and the account remembers its inviter.
    EXPECT_FALSE(Account().m_IsNew);
    EXPECT_EQ(analytics->Count("moblink_new_user"), 1);

    // Later arrivals only log.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
    // The user info event and the link now both arrive a second time. The count of 1 below covers
    // the whole test, so a repeated bind would make it 2.
    Restore({{"uid", std::any(master)}});
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Binds(), 1);
}

TEST_F(CreditTongMgrTest, ANewInstallIsBoundOnceWhenTheLinkComesFirst) { BindsOnce(true); }
TEST_F(CreditTongMgrTest, ANewInstallIsBoundOnceWhenTheUserInfoComesFirst) { BindsOnce(false); }

// The link carries the player's own id, so both halves of a bind are present and only the
// comparison of the two ids can stop it.
TEST_F(CreditTongMgrTest, NeverBindsToItsOwnId) {
    tong->Init();
    const std::string me = loop.RegisterGuest();
    Restore({{"uid", std::any(me)}});
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Binds(), 0);
    EXPECT_TRUE(Account().masterId.empty());
    // The log line proves that the link was handled and refused, not merely lost on the way.
    EXPECT_EQ(m_log.count("不能绑定自己为师"), 1);
}

TEST_F(CreditTongMgrTest, AnOldPlayerIsNeitherBoundNorRecorded) {
    loop.RegisterGuest();
    // Cleared before Init and before the link, so neither arrival ever sees a new player.
    Account().m_IsNew = false;
    tong->Init();
    Restore({{"uid", std::any(std::string("123"))}, {"fission_level", std::any(std::string("2"))}});
    tong->OnCreditUserInfoFetched(0, {});
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Binds(), 0);
    EXPECT_EQ(analytics->Count("moblink_old_user"), 1);
    // The marker key stays absent: an old player is skipped altogether, not recorded with level 0.
    EXPECT_FALSE(engine::Preferences::has_key(CreditTongMgr::POST_CORVANE_KEY));
}

TEST_F(CreditTongMgrTest, TheFissionLevelIsRecordedOnceAsTheInvitersPlusOne) {
    // Text "3" gives 3 + 1 = 4. Text that is no number counts as 0, so "abc" gives 0 + 1 = 1. A
    // missing level, an empty text or a value that is not a string (the int 7) stores 0, without
    // the plus one.
    const struct {
        std::any level;
        int stored;
    } cases[] = {{std::any(std::string("3")), 4},
                 {std::any(std::string("abc")), 1},
                 {std::any(), 0},
                 {std::any(std::string("")), 0},
                 {std::any(7), 0}};
    loop.RegisterGuest();
    for (const auto& c : cases) {
        tong->ResetForTests();
        // Both keys have to go before each row, since a level recorded by the row before would
        // keep this one from being written.
        engine::Preferences::delete_key(CreditTongMgr::POST_CORVANE_KEY);
        engine::Preferences::delete_key(CreditTongMgr::FISSION_LEVEL_KEY);
        Account().m_IsNew = true;
        Morvik::MobSceneParams params;
        if (c.level.has_value()) params["fission_level"] = c.level;
        Restore(params);
        tong->Init();  // the scene was restored already: handled at once
        tong->OnCreditUserInfoFetched(0, {});
        // The default -9 is a value no row stores, which tells a stored 0 from a missing key.
        EXPECT_EQ(engine::Preferences::get_int(CreditTongMgr::FISSION_LEVEL_KEY, -9), c.stored);
        EXPECT_EQ(engine::Preferences::get_int(CreditTongMgr::POST_CORVANE_KEY, -9), 1);
    }
    // A later run with the level recorded leaves it untouched.
    tong->ResetForTests();
    Account().m_IsNew = true;
    // The last row left 0 behind. Recording this link again would store 4, so reading 0 shows that
    // the first record wins, even with the manager reset and the new flag set again.
    Restore({{"fission_level", std::any(std::string("3"))}});
    tong->Init();
    tong->OnCreditUserInfoFetched(0, {});
    EXPECT_EQ(engine::Preferences::get_int(CreditTongMgr::FISSION_LEVEL_KEY, -9), 0);
    ASSERT_TRUE(loop.Settle());
}

TEST_F(CreditTongMgrTest, AShareStopsWithoutWechatOrWithoutALinkId) {
    loop.RegisterGuest();
    Account().wechatId.clear();
    tong->DoMobShare();
    EXPECT_EQ(analytics->Count("moblink_share_do"), 0);  // the login starts instead

    // With a WeChat id the share counts as begun, then stops for want of a link id. The toast list
    // holds a single text, so the first call showed none.
    Account().wechatId = "wx-openid";
    tong->DoMobShare();
    EXPECT_EQ(analytics->Count("moblink_share_do"), 1);
    EXPECT_EQ(analytics->Count("moblink_share_failed"), 1);
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"服务器尚未准备好，请稍后再试"});
}

TEST_F(CreditTongMgrTest, TheStarNeedFollowsTheServersStepsAndTheTransformCount) {
    // The recorder has to listen before Init, which starts the fetch of the settings.
    testing_support::EventRecorder heard({static_cast<int>(Morvik::CreditEventID::OnCreditTongSettingFetched)});
    tong->Init();
    // -1 stands for a need not known yet, until the server's steps arrive.
    EXPECT_EQ(tong->transformStarNeed(), -1);
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(heard.heard().size(), 1u);
    ASSERT_TRUE(tong->m_StarStepList);
    ASSERT_FALSE(tong->m_StarStepList->empty());
    // The need of the next step for the count known so far (none transformed yet).
    EXPECT_EQ(tong->transformStarNeed(), tong->m_StarStepList->front().transform_star);
    EXPECT_FALSE(tong->lstAwards().empty());

    const auto& steps = *tong->m_StarStepList;
    tong->RefreshTransformCount(0);
    EXPECT_EQ(tong->transformStarNeed(), steps.front().transform_star);
    const int last = steps.back().transform_star;
    // The count is an index into the steps: 0 takes the first and size - 1 the last.
    tong->RefreshTransformCount(static_cast<int>(steps.size()) - 1);
    EXPECT_EQ(tong->transformStarNeed(), last);
    // With four steps this would be 6, past the last index 3. The manager logs an error and leaves
    // the need as it was.
    const int beyond = static_cast<int>(steps.size()) + 2;
    tong->RefreshTransformCount(beyond);
    EXPECT_EQ(tong->transformStarNeed(), last);  // keeps its value
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "tong tranform count out of range :" + std::to_string(beyond)), 1);
}

}  // namespace
