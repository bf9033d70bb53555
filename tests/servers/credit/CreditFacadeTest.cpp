// The credit facade against the loopback credit server: the login decision
// and its account, the common result codes as the player sees them, and
// mission payments that reach the stored balance exactly once.
#include <gtest/gtest.h>

#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/credit/protocol/CreditRecordJson.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditLocalInfoMgr;
using Morvik::CreditServerMgr;
using servers::Fault;
using servers::FaultKind;
using P = Morvik::CreditHttpPortData;

// Puts recorders in place of the toast, pop-up and analytics services, then drives the facade and
// checks what the player is shown, which events go out and where the balance ends up. The balance
// exists twice, in the local account and in the server's store, and the payment tests compare one
// or both with a worked sum. Restart imitates a new launch by saving the account and building it
// and the facade again. A test that expects a mission to be sent logs a guest in first, because a
// facade without a user sends nothing.
struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
struct Pops : Morvik::ICreditCommonPop {
    std::vector<std::string> opened;
    void Open(const std::string& text) override { opened.push_back(text); }
};
// The overload with a single value keeps the event's id and drops the value; only the one with
// named parameters records both.
struct Analytics : Morvik::IAnalyticsHub {
    std::vector<std::pair<std::string, Morvik::AnalyticsParams>> events;
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue&) override { events.push_back({id, {}}); }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams& params) override {
        events.push_back({id, params});
    }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
};

class CreditFacadeTest : public credit_server_test::CreditServerFixture {
protected:
    CreditFacadeTest() {
        Morvik::ToastService::Install(m_Toasts);
        Morvik::CreditCommonPopSlot::Install(m_Pops);
        Morvik::AnalyticsHub::Install(m_Analytics);
        // Comes last so that Init already runs with the three recorders installed.
        Restart();
    }
    ~CreditFacadeTest() override {
        // Outstanding requests finish first, while the recorders and the account they may touch
        // are still there.
        Settle();
        Morvik::ToastService::Uninstall(m_Toasts.get());
        Morvik::CreditCommonPopSlot::Uninstall(m_Pops.get());
        Morvik::AnalyticsHub::Uninstall(m_Analytics.get());
        CreditLocalInfoMgr::Unload();
    }

    // A new start of the game: the account read from its file and a new facade.
    void Restart() {
        // The first call, from the constructor, has no facade and nothing to save. Later calls
        // must save before the reset, or changes held only in memory would be missing from the
        // file that is read back.
        if (m_Credit) CreditLocalInfoMgr::Save(false);
        CreditLocalInfoMgr::ResetInstance();
        // The old facade is replaced here, so a pointer copied before a restart must not be used
        // after it.
        m_Credit = CreditServerMgr::ResetInstance();
        m_Credit->Init();
    }
    // Looked up afresh on each call, since a restart replaces the instance; don't keep the
    // reference across one.
    Morvik::CreditLocalData& Account() { return CreditLocalInfoMgr::S()->localData(); }

    std::string LoginAsGuest() {
        // No WeChat code is given, so a device without a stored account registers as a guest.
        m_Credit->InitUserInfo(std::nullopt);
        EXPECT_TRUE(Settle());
        return Account().userId;
    }

    // The server's balance of the account.
    std::int64_t ServerBalance(const std::string& id) {
        // Reads the store directly, past the client and its local copy. An unknown user gives -1,
        // which no real balance here equals, and an empty id makes stoll throw, so log in first.
        auto work = m_Server->store().Begin();
        auto user = work->UserById(std::stoll(id));
        return user ? user->coin : -1;
    }

    std::shared_ptr<Toasts> m_Toasts = std::make_shared<Toasts>();
    std::shared_ptr<Pops> m_Pops = std::make_shared<Pops>();
    std::shared_ptr<Analytics> m_Analytics = std::make_shared<Analytics>();
    CreditServerMgr* m_Credit = nullptr;
};

TEST_F(CreditFacadeTest, AFirstStartRegistersAGuestAndTheNextGetsTheSameAccount) {
    // Created before the login, because a recorder hears only what is sent while it exists.
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditUserInfoFetched)});
    const std::string id = LoginAsGuest();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(Account().GetIsNew());
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditUserInfoFetched)), 1);

    Restart();
    // No request has been made since the restart, so the id can only have come from the saved
    // file.
    ASSERT_EQ(Account().userId, id);
    m_Credit->InitUserInfo(std::string("wx-code"));  // a stored account ignores the code
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Account().userId, id);
    EXPECT_FALSE(Account().GetIsNew());
    // A stored id leads to one read of the account and no registration, even with a WeChat code at
    // hand.
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::GET_USER_INFO), 1);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST_WECHAT), 0);
}

TEST_F(CreditFacadeTest, AFailedWechatRegistrationToastsAndRegistersAGuest) {
    m_Server->faults().Set(CreditHttpApiPath::REGISTER_GUEST_WECHAT, Fault::Code(-1, 1));
    m_Credit->InitUserInfo(std::string("wx-code"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Toasts->shown, (std::vector<std::string>{"微信绑定失败"}));
    EXPECT_FALSE(Account().userId.empty());
    // The fallback leaves no trace of the failed binding: the account has an id and no WeChat id.
    EXPECT_TRUE(Account().wechatId.empty());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REGISTER_GUEST), 1);
}

TEST_F(CreditFacadeTest, ADeletedAccountIsMarkedAndShowsTheServersMessageWithItsId) {
    const std::string id = LoginAsGuest();
    // The account still exists on the server; the code is put into one answer to stand for a
    // deletion.
    m_Server->faults().Set(CreditHttpApiPath::GET_USER_INFO, Fault::Code(-611, 1));
    m_Credit->GetUserInfo();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Account().isLogOut);
    // The server escapes its message; it is shown as written.
    EXPECT_EQ(m_Pops->opened, (std::vector<std::string>{"该设备的账号已注销\nID:" + id}));
}

TEST_F(CreditFacadeTest, CommonCodesOpenThePopUpToastOrStaySilent) {
    LoginAsGuest();
    // Each row names the one thing that should appear. With both texts null the code is silent:
    // -21 opens the pop-up, -7 shows a toast, -20 shows nothing.
    const struct {
        int code;
        const char* pop;
        const char* toast;
    } cases[] = {{-21, "msg", nullptr},
                 {-32, "msg", nullptr},
                 {-306, "msg", nullptr},
                 {-610, "msg", nullptr},
                 {-10, nullptr, "长路漫漫，探索还未结束哦"},
                 {-8, nullptr, "这个奖励今天已超过领取次数上限"},
                 {-7, nullptr, "这个奖励已经领取过了哦"},
                 {-20, nullptr, nullptr},
                 {-22, nullptr, nullptr},
                 {-300, nullptr, nullptr},
                 {-307, nullptr, nullptr}};
    for (const auto& c : cases) {
        m_Pops->opened.clear();
        m_Toasts->shown.clear();
        // The result says whether something was shown, so it is true for -21 and -7 and false for
        // -20.
        EXPECT_EQ(m_Credit->HandleCommonError(c.code, "msg"), c.pop || c.toast) << c.code;
        EXPECT_EQ(m_Pops->opened.size(), c.pop ? 1u : 0u) << c.code;
        EXPECT_EQ(m_Toasts->shown, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.code;
        // A refusal of a reward already taken on the screen is never silent.
        m_Pops->opened.clear();
        m_Toasts->shown.clear();
        m_Credit->ShowRefusal(c.code, "msg");
        EXPECT_EQ(m_Pops->opened.size(), c.pop ? 1u : 0u) << c.code;
        // ShowRefusal differs only in the silent rows. A code with a pop-up adds no toast, a code
        // with its own text shows that text, and -20 falls back to the server's message, here msg.
        const std::vector<std::string> words =
            c.pop ? std::vector<std::string>{} : std::vector<std::string>{c.toast ? c.toast : "msg"};
        EXPECT_EQ(m_Toasts->shown, words) << c.code;
    }
    // None of the codes above marks the account as deleted, -610 included; the earlier test gets
    // that mark from -611.
    EXPECT_FALSE(Account().isLogOut);
    m_Toasts->shown.clear();
    m_Credit->ShowRefusal(-12, "");
    EXPECT_EQ(m_Toasts->shown, std::vector<std::string>{"操作失败"}) << "a refusal without words";
}

TEST_F(CreditFacadeTest, AnEscapedMessageIsReadOnceAndAPlusStays) {
    std::string error;
    auto answer = Morvik::credit_json::ParseRecord<P::UserDataReceive>(R"({"code":-21,"msg":"a%20b+c%2B"})", error);
    ASSERT_TRUE(answer);
    // %20 becomes a space and %2B a plus, while the bare plus is left alone. Decoding by the rules
    // for form data would turn it into a space.
    EXPECT_EQ(answer->msg, "a b+c+");
}

TEST_F(CreditFacadeTest, ServerErrorsToastByStatus) {
    const std::pair<int, const char*> cases[] = {{-1, "服务器拒绝访问，请联系客服"},
                                                 {502, "服务器异常，请联系客服"},
                                                 {503, "服务器异常，请联系客服"},
                                                 {504, "服务器响应失败，请检查网络后重试"}};
    for (const auto& [status, text] : cases) {
        m_Toasts->shown.clear();
        // The event is sent by hand, with no request behind it. The toast is checked without
        // settling, so the facade has to answer within the call.
        Morvik::EventSystem::S()->Send(CreditEventID::OnCreditServerError, status);
        EXPECT_EQ(m_Toasts->shown, std::vector<std::string>{text}) << status;
    }
    m_Toasts->shown.clear();
    // Without a status in the event there is no text to choose, and the handler must cope with the
    // missing parameter.
    Morvik::EventSystem::S()->Send(CreditEventID::OnCreditServerError);
    EXPECT_TRUE(m_Toasts->shown.empty());
}

TEST_F(CreditFacadeTest, AHarvestPaysItsBonusAndTheBalanceSurvivesARestart) {
    const std::string id = LoginAsGuest();
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditMissionVerified)});
    // The numbers are the bonus, the cost and the multiple, in that order, as the pairs checked
    // below show.
    m_Credit->MissionSubmit("shouhuo_red", 5, 0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Account().ServerCoin, 5);
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditMissionVerified)), 1);
    // Takes the last request the server recorded, so nothing else may be sent between the submit
    // and this line.
    const auto sent = m_Server->requests().Requests().back().pairs;
    auto value = [&](const char* key) {
        for (const auto& [k, v] : sent)
            if (k == key) return v;
        // A missing key gives a text that no expectation matches, so the failure shows which pair
        // was not sent.
        return std::string("(absent)");
    };
    EXPECT_EQ(value("mission_id"), "shouhuo_red");
    EXPECT_EQ(value("multiple"), "1");
    EXPECT_EQ(value("cost"), "0");
    EXPECT_EQ(value("bonus"), "5");
    Restart();
    // No login follows the restart, so this value comes from the saved account, and the next line
    // asks the server's store for its own.
    EXPECT_EQ(Account().ServerCoin, 5);
    EXPECT_EQ(ServerBalance(id), 5);
}

TEST_F(CreditFacadeTest, ALostAnswerThatIsRetriedPaysOnce) {
    // A delay of 0 lets the retry follow the time-out at once, and 0.3 s is well under the 1 s
    // that holds the first attempt back.
    WriteSettings({{"credit_timeout_seconds", "0.3"}, {"credit_retry_delay_seconds", "0"}});
    const std::string id = LoginAsGuest();
    // The first attempt waits past the client's time-out; its retry is answered.
    m_Server->faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Delay(1.0, 1));
    m_Credit->MissionSubmit("order1", 0, 0, 1);
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05));
    // The client can be done while the delayed first attempt is still waiting on the server, so
    // both attempts are awaited before the balance is read. Otherwise a second payment could
    // arrive after the check.
    ASSERT_TRUE(pump_until([&] { return m_Server->requests().Count(CreditHttpApiPath::MISSION_SUBMIT) >= 2; }));
    // order1 pays 100 although the bonus sent is 0. Paying both attempts would give 200.
    EXPECT_EQ(Account().ServerCoin, 100);
    EXPECT_EQ(ServerBalance(id), 100);
}

TEST_F(CreditFacadeTest, MissionsPastTheirLimitsChangeNothingAndShowNothing) {
    const std::string id = LoginAsGuest();
    m_Credit->MissionSubmit("order1", 0, 0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Account().ServerCoin, 100);
    Advance(1);
    // Starts after the first payment, so only the updates from here on are counted.
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditPtUpdate)});
    m_Credit->MissionSubmit("order1", 0, 0, 1);  // once ever
    ASSERT_TRUE(Settle());
    // Eleven submits of 5: ten are paid and the last is refused.
    for (int i = 0; i < 11; ++i) {  // ten a day
        Advance(1);
        m_Credit->MissionSubmit("daily_roulette", 5, 0, 1);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(m_Server->requests().Requests().back().code, -8);
    // 100 from order1 and 10 * 5 from the roulette; the repeated order1 and the eleventh spin add
    // nothing.
    EXPECT_EQ(Account().ServerCoin, 150);
    EXPECT_EQ(ServerBalance(id), 150);
    // One update for each paid spin. The two refused submits send none.
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditPtUpdate)), 10);
    // HandleCommonError would show a toast for -8, so an empty list shows that a refused submit
    // does not take that road.
    EXPECT_TRUE(m_Toasts->shown.empty());
    EXPECT_TRUE(m_Pops->opened.empty());
}

TEST_F(CreditFacadeTest, TheServerKeepsClientBonusesWithinTheMissionsBounds) {
    const std::string id = LoginAsGuest();
    // The rows run in order on one account and depend on each other. daily_popcoin is paid 150
    // twice, after which even 40 is refused with -11, and work_water is refused the second time
    // because the first was paid. 201 against 200 and 151 against 150 mark the largest bonus a
    // single submit may name.
    const struct {
        const char* mission;
        int bonus;
        int code;
    } cases[] = {{"daily_roulette", 201, -12}, {"daily_roulette", 200, 0}, {"shouhuo_red", 500, 0},
                 {"daily_popcoin", 151, -12},  {"daily_popcoin", 150, 0},  {"daily_popcoin", 150, 0},
                 {"daily_popcoin", 40, -11},   {"work_water", 500, 0},     {"work_water", 0, -10},
                 {"nonesuch", 1, -2}};
    for (const auto& c : cases) {
        Advance(1);
        m_Credit->MissionSubmit(c.mission, c.bonus, 0, 1);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(m_Server->requests().Requests().back().code, c.code) << c.mission << " " << c.bonus;
    }
    // shouhuo_red and work_water pay their own bonus whatever the client names.
    EXPECT_EQ(ServerBalance(id), 200 + 5 + 150 + 150 + 30);
    // The local balance follows the same sum: 200 + 5 + 300 + 30 = 535. The refused rows leave it
    // alone.
    EXPECT_EQ(Account().ServerCoin, 535);
}

TEST_F(CreditFacadeTest, ASpendIsPaidOnceAndNeverBelowZero) {
    LoginAsGuest();
    std::vector<bool> results;
    // The balance is still 0, so this spend is refused and the callback hears false.
    m_Credit->MissionSubmitCost(10, [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Settle());
    m_Credit->MissionSubmit("daily_roulette", 30, 0, 1);
    ASSERT_TRUE(Settle());
    Advance(1);
    // Now 30 coins are there: the same spend succeeds and leaves 20.
    m_Credit->MissionSubmitCost(10, [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(Account().ServerCoin, 20);
}

TEST_F(CreditFacadeTest, ARewardIsMultipliedOnceAndQueriesCountTheCompletions) {
    LoginAsGuest();
    std::optional<P::Mission_Submit::SubData> paid;
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditMissionVerified),
                                          static_cast<int>(CreditEventID::OnCreditMissionDoubled),
                                          static_cast<int>(CreditEventID::OnCreditMissionCompletionQueried),
                                          static_cast<int>(CreditEventID::OnCreditMissionInfoFetched)});
    m_Credit->MissionSubmit("daily_videoreward", 10, 0, 1);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditMissionVerified)), 1);
    // The event carries its payload as std::any, and any_cast throws unless the type named here is
    // exactly the one that was sent.
    const auto data = std::any_cast<P::Mission_Submit::SubData>(heard.heard().at(0).params.at(0));
    EXPECT_EQ(data.coin_delta, 10);
    // The multiplication is tied to the id of the paid completion, which only the submit's answer
    // supplies. It adds another 10, taking the balance from 10 to 20.
    m_Credit->MissionSubmitMultple("daily_videoreward", data.record.id);
    ASSERT_TRUE(Settle());
    Advance(1);
    m_Credit->MissionSubmitMultple("daily_videoreward", data.record.id);  // twice: -13, nothing
    ASSERT_TRUE(Settle());
    m_Credit->MissionSubmitMultple("daily_videoreward", "");  // sends nothing
    EXPECT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditMissionDoubled)), 1);
    EXPECT_EQ(Account().ServerCoin, 20);

    m_Credit->QueryCompletionRecordCount("daily_videoreward", 1);
    m_Credit->GetMissionInfo();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditMissionCompletionQueried)), 1);
    // Both requests above were under way together, so the events are picked out by key instead of
    // by position.
    for (const auto& h : heard.heard()) {
        if (h.key == static_cast<int>(CreditEventID::OnCreditMissionCompletionQueried)) {
            // The multiplied reward still counts as one completion.
            EXPECT_EQ(std::any_cast<int>(h.params.at(0)), 1);
        }
        if (h.key == static_cast<int>(CreditEventID::OnCreditMissionInfoFetched)) {
            const auto info = std::any_cast<P::Get_Mission_Info::DataReceive>(h.params.at(0));
            ASSERT_TRUE(info.data);
            // A lower limit, so that adding a mission doesn't break the test.
            EXPECT_GE(info.data->size(), 50u);
        }
    }
}

TEST_F(CreditFacadeTest, WithoutAUserNothingIsSent) {
    // Compared with the count afterwards, so the test doesn't assume that the list starts empty.
    const std::size_t before = m_Server->requests().Requests().size();
    bool called = false;
    m_Credit->MissionSubmit("shouhuo_red", 5, 0, 1);
    m_Credit->MissionSubmitCost(1, [&](bool) { called = true; });
    m_Credit->GetUserInfo();
    // The three callbacks share one flag: neither the spend nor either outcome of the cancellation
    // may report back when no request was made.
    m_Credit->RequestUserCancel([&] { called = true; }, [&] { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Requests().size(), before);
    EXPECT_FALSE(called);
}

TEST_F(CreditFacadeTest, ASubmitWithNoReplyTakesTheTimeOutRoadOnlyForATimeOut) {
    WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    LoginAsGuest();
    testing_support::EventRecorder heard({static_cast<int>(CreditEventID::OnCreditRequestTimeout)});
    // Set after the login, so the registration runs under normal conditions; the state shows up as
    // netstate in the analytics event below.
    runtime().application().set_internet_reachability(engine::NetworkReachability::NotReachable);
    // A count of 2 delays the retry as well as the first attempt, so no answer arrives within 0.2
    // s. With a count of 1 the retry would be answered, as in the lost answer test.
    m_Server->faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Delay(1.0, 2));
    m_Credit->MissionSubmit("shouhuo_red", 5, 0, 1);
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 10, 0.05));
    // Two attempts timed out, but the event is sent once, after the retry has failed too.
    ASSERT_EQ(heard.count(static_cast<int>(CreditEventID::OnCreditRequestTimeout)), 1);
    EXPECT_EQ(heard.text(0), "shouhuo_red");
    ASSERT_FALSE(m_Analytics->events.empty());
    const auto& [event, params] = m_Analytics->events.back();
    EXPECT_EQ(event, "MissionsSubmitTimeOut");
    // std::get throws if the parameter is not held as a string, and at throws if the name is
    // absent, so both the name and the type are part of the check.
    EXPECT_EQ(std::get<std::string>(params.at("netstate")), "fasle");
    EXPECT_EQ(std::get<std::string>(params.at("missionID")), "shouhuo_red");

    // The decision rests on the error's text: a host that can't be resolved is treated like a
    // time-out, while a refused connection is not.
    EXPECT_TRUE(Morvik::CreditHttpHandler::IsTimeoutOrHost("Could not resolve host: credit.example"));
    EXPECT_FALSE(
        Morvik::CreditHttpHandler::IsTimeoutOrHost("Failed to connect to 127.0.0.1 port 1: Connection refused"));
}

}  // namespace
