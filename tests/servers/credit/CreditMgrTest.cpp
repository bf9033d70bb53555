// The credit root against the loopback credit server: the start order, the
// account answer's follow-ups, task rewards, the WeChat login, and the
// local guest of an older save, which is registered with its balance.
#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/ports/CreditRewardManagers.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/services/ports/StartupServices.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditLocalInfoMgr;
using Morvik::CreditMgr;
using Morvik::CreditServerMgr;

// Each call is logged as text with its argument, so a test can compare the whole vector and check
// order, repeats and unwanted calls at once.
struct Sdk : Morvik::IRewardSdkService {
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void SetUserId(const std::string& id) override { calls.push_back("SetUserId:" + id); }
    void StartActivities() override { calls.push_back("StartActivities"); }
};
// A reward manager that notes when it starts and what the account held then.
struct Manager : Morvik::ICreditTaskMgr, Morvik::ICreditWheelMgr, Morvik::ICreditLadderMgr, Morvik::ICreditTongMgr {
    // Owned by the test and shared by the managers. It has to be set before Init runs, because
    // Init dereferences it without a check.
    std::vector<std::string>* order = nullptr;
    std::string name;
    // Starts at -1, which no reset produces, so an expected 0 proves that Init really ran and read
    // the account.
    int bonusCountAtStart = -1;
    // One body serves the Init of the reward interfaces, so the same struct can be installed in
    // any of the four slots and is told apart by name.
    void Init() override {
        order->push_back(name);
        bonusCountAtStart = CreditLocalInfoMgr::S()->localData().bonusCount;
    }
};

class CreditMgrTest : public credit_server_test::CreditServerFixture {
protected:
    // The base fixture and m_Sdk are constructed before this body runs, so the SDK is in its slot
    // before a test first asks for the credit root. Both singletons are reset so that no account
    // or server state of an earlier test is reused.
    CreditMgrTest() {
        Morvik::RewardSdkSlot::Install(m_Sdk);
        CreditLocalInfoMgr::ResetInstance();
        CreditServerMgr::ResetInstance();
    }
    ~CreditMgrTest() override {
        // Outstanding requests are finished first, while the SDK their answers may call is still
        // installed and the account is still loaded.
        Settle();
        Morvik::RewardSdkSlot::Uninstall(m_Sdk.get());
        CreditLocalInfoMgr::Unload();
    }
    // Looks the instance up on each call. A reference kept across ResetInstance or NextStart would
    // belong to the previous account object, so call this again after either.
    Morvik::CreditLocalData& Account() { return CreditLocalInfoMgr::S()->localData(); }
    // The next start of the game: the account saved and read again, a new facade and credit root.
    CreditMgr* NextStart() {
        // Must come before the resets: the new instance reads its account from what is saved here.
        // The loopback server and its request log are left alone, so request counts add up over
        // both starts.
        CreditLocalInfoMgr::Save(false);
        if (CreditMgr* old = CreditMgr::S()) engine::GameObject::destroy_immediate(old->game_object());
        CreditLocalInfoMgr::ResetInstance();
        CreditServerMgr::ResetInstance();
        return CreditMgr::S();
    }
    // The id must be the decimal id of an account the server holds; std::stoll throws on an empty
    // string, which is why the tests assert a non-empty id first.
    std::int64_t ServerBalance(const std::string& id) {
        return m_Server->store().Begin()->UserById(std::stoll(id))->coin;
    }
    // The value of key in the last request to path.
    std::string Sent(const char* path, const char* key) {
        // Two different marker texts are returned for "no request" and "request without this key",
        // so a failed comparison shows which of them happened.
        const auto requests = m_Server->requests().Requests(path);
        if (requests.empty()) return "(none sent)";
        for (const auto& [k, v] : requests.back().pairs)
            if (k == key) return v;
        return "(absent)";
    }

    // Shared with the slot; the test keeps its own pointer to read the calls and to name the SDK
    // when uninstalling it.
    std::shared_ptr<Sdk> m_Sdk = std::make_shared<Sdk>();
};

TEST_F(CreditMgrTest, AGuestRegistersAndTheAccountAnswerFetchesMissionsAndOffersAndReachesTheSdk) {
    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    EXPECT_FALSE(credit->HasStoredUserId());
    credit->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    // A copy, not a reference, so the id stays comparable whatever later happens to the account
    // record.
    const std::string id = Account().userId;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST), 1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_MISSION_INFO), 1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_WITHDRAW_INFO), 1);
    // The exact comparison also shows that the id reaches the SDK before the activities start,
    // that each call comes once, and that the credit start does not call the SDK's Init.
    EXPECT_EQ(m_Sdk->calls, (std::vector<std::string>{"SetUserId:" + id, "StartActivities"}));
    EXPECT_FALSE(Account().withdrawData->lstItems.empty());
    EXPECT_TRUE(credit->HasStoredUserId());
}

TEST_F(CreditMgrTest, AStoredIdAndANewDayResetTheDailyValuesBeforeTheManagersAndCheckSignFollowsTheLogin) {
    CreditLocalInfoMgr::S();
    Account().userId = "10000001";
    // The 3 here and the 2 below differ from the values expected after the daily reset, 0 and 10,
    // so a reset that did not run would show.
    Account().bonusCount = 3;
    Account().drawData->dailyCount = 2;
    CreditLocalInfoMgr::Save(false);
    Morvik::CustomExtensions::CheckIsNewDay(Morvik::CreditDefine::SIGN_DAY_KEY);  // today is stored
    Advance(24 * 3600);

    std::vector<std::string> order;
    auto task = std::make_shared<Manager>(), wheel = std::make_shared<Manager>(), ladder = std::make_shared<Manager>(),
         tong = std::make_shared<Manager>();
    // All four write into one vector, which is what makes their relative order visible.
    task->order = wheel->order = ladder->order = tong->order = &order;
    task->name = "task", wheel->name = "wheel", ladder->name = "ladder", tong->name = "tong";
    Morvik::CreditTaskMgrSlot::Install(task);
    Morvik::CreditWheelMgrSlot::Install(wheel);
    Morvik::CreditLadderMgrSlot::Install(ladder);
    Morvik::CreditTongMgrSlot::Install(tong);
    int triggers = 0;
    std::size_t pendingAtTrigger = 0;
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditTaskTrigger)});
    // The listener captures locals by reference and uses the address of triggers as its token, so
    // it is unregistered before the test returns.
    Morvik::OnEvent listener(Morvik::CallableToken(&triggers), [&](int, const Morvik::EventParams& args) {
        ++triggers;
        pendingAtTrigger = engine::WebClient::get().pending();
        // The argument has to be sent as a plain int: std::any_cast throws if the event holds the
        // enum type itself.
        EXPECT_EQ(std::any_cast<int>(args.at(0)), static_cast<int>(Morvik::CreditTaskType::CheckSign));
    });
    Morvik::EventSystem::S()->Register(CreditEventID::OnCreditTaskTrigger, listener);

    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    ASSERT_TRUE(credit->HasStoredUserId());
    credit->Init(std::string("wx-code"));  // a stored account ignores the code
    // Checked before Settle, so the managers must start inside Init itself and not wait for the
    // login answer.
    EXPECT_EQ(order, (std::vector<std::string>{"task", "wheel", "ladder", "tong"}));
    // The saved count was 3; reading 0 here means the daily reset ran before the first manager
    // started.
    EXPECT_EQ(task->bonusCountAtStart, 0);
    EXPECT_EQ(Account().drawData->dailyCount, 10);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(pendingAtTrigger, 1u) << "sent after the login request, before its answer";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_USER_INFO), 1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST_WECHAT), 0);
    Morvik::EventSystem::S()->UnRegister(CreditEventID::OnCreditTaskTrigger, listener);
    // The managers point at this test's local order vector, so they leave their slots before it
    // goes away.
    Morvik::CreditTaskMgrSlot::Uninstall(task.get());
    Morvik::CreditWheelMgrSlot::Uninstall(wheel.get());
    Morvik::CreditLadderMgrSlot::Uninstall(ladder.get());
    Morvik::CreditTongMgrSlot::Uninstall(tong.get());
}

TEST_F(CreditMgrTest, TheStartLoadsTheCouponsAndTheJackpotAndANewDayRefillsTheJackpotAndTheWheel) {
    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    credit->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(Account().userId.empty());
    // The login brought the server's time; the coupons' streak counted on it.
    const Morvik::CreditCouponData* coupons = Morvik::CreditCouponInfoMgr::data();
    ASSERT_NE(coupons, nullptr);
    // Without this check an empty timestamp would let the next comparison pass on "000" alone.
    ASSERT_FALSE(CreditServerMgr::S()->ServerTimestamp().empty());
    // The record holds the server's time text with three zeros appended: "1700000000" would be
    // kept as "1700000000000".
    EXPECT_EQ(coupons->lastLoginTime, CreditServerMgr::S()->ServerTimestamp() + "000");
    EXPECT_EQ(coupons->curContinuousLoginDay, 1);
    Morvik::CreditJackpotData* jackpot = Morvik::CreditJPInfoMgr::Jackpot();
    ASSERT_NE(jackpot, nullptr) << "the jackpot's record is loaded at the credit start";

    // The next start on the next day: today's chances of the jackpot and of the wheel.
    jackpot->m_DrawCount = 0;
    Account().wheelData->chance = 2;
    // The edit goes straight into the record, so it is flagged by hand before NextStart saves.
    Account().SetDataDirty();
    Advance(24 * 3600);
    credit = NextStart();
    credit->InitInfo();
    credit->Init(std::nullopt);
    // The pointer from the first start is still used, as NextStart does not unload the jackpot
    // record. The refill is checked before Settle, so it cannot depend on the server's answer.
    EXPECT_EQ(jackpot->m_DrawCount, jackpot->drawDailySupply);
    EXPECT_EQ(Account().wheelData->chance, 10);
    ASSERT_TRUE(Settle());
    // The fixture's destructor unloads the account but not the jackpot, so this test drops it
    // here.
    Morvik::CreditJPInfoMgr::Unload();
}

TEST_F(CreditMgrTest, TaskRewardsAreSubmittedAsTheyAreNamed) {
    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    credit->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    for (const char* id : {"act_jackpot_daily_1", "daily_videoreward", "shouhuo_red"}) {
        Advance(1);
        // Wrapped in std::string because event arguments are held as std::any, where a const char*
        // would be a different type.
        Morvik::EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardGet, std::string(id));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(CreditHttpApiPath::MISSION_SUBMIT, "mission_id"), id);
        // A bonus of 0 names no amount and leaves the price to the server's mission seed.
        EXPECT_EQ(Sent(CreditHttpApiPath::MISSION_SUBMIT, "bonus"), "0");
        EXPECT_EQ(Sent(CreditHttpApiPath::MISSION_SUBMIT, "multiple"), "1");
    }
    // The loop's submissions are already counted, so the check below compares with this number
    // instead of zero.
    const int sent = m_Server->requests().Count(CreditHttpApiPath::MISSION_SUBMIT);
    Morvik::EventSystem::S()->Send(CreditEventID::OnCreditTaskRewardGet);  // no mission: nothing
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::MISSION_SUBMIT), sent);
}

TEST_F(CreditMgrTest, AWechatCodeRegistersByWechatAndWithAStoredIdBindsIt) {
    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    credit->Init(std::string("code-1"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST_WECHAT), 1);
    EXPECT_FALSE(Account().wechatId.empty());
    // A later login of the same WeChat user binds it to the stored account.
    credit->OnWechatLoginSuccess("code-1");
    ASSERT_TRUE(Settle());
    // The same code took the registration road above; now that the account has an id, it goes to
    // the bind request.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::BIND_SNS), 1);
    EXPECT_EQ(Sent(CreditHttpApiPath::BIND_SNS, "bind_code"), "code-1");
}

// A save of the game as it was before the credit server: the account's id is
// the local "guest", its balance what the stand-in paid, and the preferences
// hold the stand-in's keys.
TEST_F(CreditMgrTest, AnOlderSavesLocalGuestIsRegisteredWithItsBalanceOnce) {
    CreditLocalInfoMgr::S();
    Account().userId = "guest";
    Account().nickname = "农场主123456";
    Account().ServerCoin = 1234;
    Account().SetDataDirty();
    // Asserted because the reset below discards the account in memory; the rest of the test
    // depends on the file.
    ASSERT_TRUE(CreditLocalInfoMgr::Save(false));
    engine::Preferences::set_string(CreditMgr::LOCAL_GUEST_ID_KEY, "guest");
    engine::Preferences::set_string(CreditMgr::LOCAL_GUEST_NAME_KEY, "农场主123456");
    CreditLocalInfoMgr::ResetInstance();  // the next start reads the file

    CreditMgr* credit = CreditMgr::S();
    credit->InitInfo();
    EXPECT_TRUE(credit->HasStoredUserId()) << "the guest was chosen before: no login panel";
    credit->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    const std::string id = Account().userId;
    ASSERT_FALSE(id.empty());
    EXPECT_NE(id, "guest");
    EXPECT_EQ(Sent(CreditHttpApiPath::REGISTER_GUEST, "initial_coin"), "1234");
    EXPECT_EQ(ServerBalance(id), 1234);
    EXPECT_EQ(Account().ServerCoin, 1234);
    EXPECT_FALSE(engine::Preferences::has_key(CreditMgr::CARRIED_COIN_KEY));
    EXPECT_FALSE(engine::Preferences::has_key(CreditMgr::LOCAL_GUEST_ID_KEY));

    // The next start gets the account back; the balance is not carried again.
    CreditMgr* next = NextStart();
    next->InitInfo();
    next->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Account().userId, id);
    EXPECT_EQ(ServerBalance(id), 1234);
    // Counted over both starts: the registration belongs to the first, the account query to the
    // second.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST), 1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_USER_INFO), 1);
}

TEST_F(CreditMgrTest, AnOlderGuestWhoseRegistrationGotNoAnswerIsCarriedAtTheNextStart) {
    CreditLocalInfoMgr::S();
    // Only the account id marks the older guest here; the local guest preferences are not written
    // by this test.
    Account().userId = "guest";
    Account().ServerCoin = 500;
    Account().SetDataDirty();
    ASSERT_TRUE(CreditLocalInfoMgr::Save(false));
    CreditLocalInfoMgr::ResetInstance();
    // Set before Init so that the registration itself is answered with 502; it stays in force
    // until ClearAll.
    m_Server->faults().Set(CreditHttpApiPath::REGISTER_GUEST, servers::Fault::Status(502));
    CreditMgr::S()->InitInfo();
    CreditMgr::S()->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    CreditLocalInfoMgr::Save(false);
    // The 500 has moved from the account into the preferences, where it outlasts the failed
    // registration and the restart.
    EXPECT_EQ(engine::Preferences::get_int(CreditMgr::CARRIED_COIN_KEY), 500);

    // The next start: the saved account has no id now, the carried balance waits for it.
    m_Server->faults().ClearAll();
    CreditMgr* next = NextStart();
    next->InitInfo();
    EXPECT_TRUE(Account().userId.empty());
    // The id is empty, yet this is true: a waiting carried balance also counts as an earlier guest
    // choice.
    EXPECT_TRUE(next->HasStoredUserId());
    next->Init(std::nullopt);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(Account().userId.empty());
    EXPECT_EQ(ServerBalance(Account().userId), 500);
    // The key survived the failed answer and goes once a registration succeeds, so the 500 is not
    // paid in twice.
    EXPECT_FALSE(engine::Preferences::has_key(CreditMgr::CARRIED_COIN_KEY));
}

}  // namespace
