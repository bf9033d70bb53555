// Withdrawals against the loopback credit server: the offers and history,
// a paid WeChat withdrawal and a refused one, the daily limit, one request
// at a time, the payee form's keys, and a game that quits while a request
// waits.
#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/services/analytics/GDTAction.h"
#include "framework/services/ports/AnalyticsSdks.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditLocalInfoMgr;
using Morvik::CreditServerMgr;
using servers::Fault;
using P = Morvik::CreditHttpPortData;

// Keeps each toast in order, so a test can compare the whole list and catch an extra one as well
// as a missing one.
struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
// Stands in for the pop-up and only notes its text; nothing waits for a player to close it.
struct Pops : Morvik::ICreditCommonPop {
    std::vector<std::string> opened;
    void Open(const std::string& text) override { opened.push_back(text); }
};
// Records custom events as an id and a label. The overload with parameters drops them and stores
// an empty label, so those events can be counted by id with "" but not told apart by content.
struct Analytics : Morvik::IAnalyticsHub {
    std::vector<std::pair<std::string, std::string>> events;
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue& v) override {
        events.push_back({id, Morvik::AnalyticsValueText(v)});
    }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams&) override { events.push_back({id, ""}); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
    int Count(const std::string& id, const std::string& label) const {
        int n = 0;
        // The comparison yields a bool, which adds 1 for an event whose id and label both match,
        // and 0 otherwise.
        for (const auto& [i, l] : events) n += i == id && l == label;
        return n;
    }
};
// Both LogAction overloads write to one list and the second drops its extra text, so a test sees
// the action whichever one was called.
struct AdvertiserActions : Morvik::IGDTActionInstance {
    std::vector<std::string> actions;
    void Init(const std::string&, const std::string&) override {}
    void LogAction(const std::string& action) override { actions.push_back(action); }
    void LogAction(const std::string& action, const std::string&) override { actions.push_back(action); }
    void SetUserUniqueId(const std::string&) override {}
    void GDTAdSdkInit(const std::string&) override {}
};
// The withdrawal count lives here: the code under test raises it through AddWithdrawCount, and a
// test may set it directly to stand at or past the limit.
struct Player : Morvik::ICreditPlayer {
    int count = 0;
    int limit = 10;
    int WithdrawCount() override { return count; }
    void AddWithdrawCount() override { ++count; }
    int WithdrawLimit() override { return limit; }
    std::string ProductName() override { return "晴禾小筑"; }
    void SetPanelPopShowing(bool) override {}
};

// The recorder takes event ids as plain integers, hence the casts.
constexpr int kProgressed = static_cast<int>(CreditEventID::OnAddWithdrawProgressed);
constexpr int kError = static_cast<int>(CreditEventID::OnCreditWithdrawError);
constexpr int kJsCallBack = static_cast<int>(CreditEventID::OnCreditWXWithdrawJSCallBack);

// Installs a fresh set of recording doubles for each test and removes them afterwards. The slots
// are global, so a double left behind would be seen by the next test.
class CreditWithdrawTest : public credit_server_test::CreditServerFixture {
protected:
    // The doubles go in before Restart, so the manager it creates and initialises finds them in
    // place.
    CreditWithdrawTest() {
        Morvik::ToastService::Install(m_Toasts);
        Morvik::CreditCommonPopSlot::Install(m_Pops);
        Morvik::AnalyticsHub::Install(m_Analytics);
        Morvik::CreditPlayerSlot::Install(m_Player);
        Morvik::GDTActionInstanceSlot::Install(m_Gdt);
        Morvik::GDTAction::ResetInstance();  // takes this test's reporter
        Restart();
    }
    ~CreditWithdrawTest() override {
        // Answers still on their way are taken in while the doubles are installed. Uninstalling
        // first would let a late answer run without them.
        Settle();
        Morvik::ToastService::Uninstall(m_Toasts.get());
        Morvik::CreditCommonPopSlot::Uninstall(m_Pops.get());
        Morvik::AnalyticsHub::Uninstall(m_Analytics.get());
        Morvik::CreditPlayerSlot::Uninstall(m_Player.get());
        Morvik::GDTActionInstanceSlot::Uninstall(m_Gdt.get());
        Morvik::GDTAction::ResetInstance();
        CreditLocalInfoMgr::Unload();
    }

    // Plays a quit and a new start: saves the account if a manager was running, drops the one in
    // memory, then creates and initialises a new manager. Saving must come first, or changes not
    // yet written would be lost. Tests also call it after WriteSettings, so that the new manager
    // starts under those settings.
    void Restart() {
        if (m_Credit) CreditLocalInfoMgr::Save(false);
        CreditLocalInfoMgr::ResetInstance();
        m_Credit = CreditServerMgr::ResetInstance();
        m_Credit->Init();
    }
    // Looks the account up at each call, because Restart replaces the instance behind it. Do not
    // keep the reference across a Restart.
    Morvik::CreditLocalData& Account() { return CreditLocalInfoMgr::S()->localData(); }

    // A registered guest whose server balance is coins.
    std::string GuestWith(std::int64_t coins) {
        m_Credit->InitUserInfo(std::nullopt);
        EXPECT_TRUE(Settle());
        const std::string id = Account().userId;
        {
            // The block must end before GetUserInfo below, whose request needs the store.
            auto work = m_Server->store().Begin();  // holds the store until it goes
            auto user = work->UserById(std::stoll(id));
            user->coin = coins;
            work->UpdateUser(*user);
            work->Commit();
        }
        m_Credit->GetUserInfo();
        EXPECT_TRUE(Settle());
        return id;
    }
    // Reads the store instead of the client's copy, so a test can tell a payment the server made
    // from one the client only believes in. Nothing is changed, so there is no commit.
    std::int64_t ServerBalance(const std::string& id) {
        auto work = m_Server->store().Begin();
        return work->UserById(std::stoll(id))->coin;
    }
    int Withdrawals(const std::string& id) {
        auto work = m_Server->store().Begin();
        return work->CountWithdrawRecords(std::stoll(id), "", 0);
    }
    // Cash is in yuan. The result callback is left out, so tests that use this helper judge the
    // outcome by events, toasts and balances.
    void WxPay(const std::string& offer, double cash) {
        m_Credit->WithdrawRequest_WXPay(offer, "晴禾小筑", "提现_" + Account().userId, cash);
    }

    std::shared_ptr<Toasts> m_Toasts = std::make_shared<Toasts>();
    std::shared_ptr<Pops> m_Pops = std::make_shared<Pops>();
    std::shared_ptr<Analytics> m_Analytics = std::make_shared<Analytics>();
    std::shared_ptr<Player> m_Player = std::make_shared<Player>();
    std::shared_ptr<AdvertiserActions> m_Gdt = std::make_shared<AdvertiserActions>();
    // Null until the constructor's Restart, which is how that first call knows there is no account
    // to save. Restart replaces the pointer.
    CreditServerMgr* m_Credit = nullptr;
};

TEST_F(CreditWithdrawTest, TheOffersAndTheHistoryFillTheWithdrawalRecord) {
    GuestWith(1000);
    m_Credit->GetWithdrawInfos();
    ASSERT_TRUE(Settle());
    const Morvik::CreditWithdrawData& record = *Account().withdrawData;
    EXPECT_EQ(record.todayRatio, 100);
    EXPECT_EQ(record.withdrawChannel, "wechat");
    ASSERT_FALSE(record.lstItems.empty());
    const auto& first = *record.lstItems.front();
    EXPECT_EQ(first.missionId, "order_withdraw_1");
    EXPECT_DOUBLE_EQ(first.cash, 0.3);
    // 0.3 yuan at 100 coins to the yuan is 30 coins.
    EXPECT_EQ(first.needPt, 30);  // a coin is a hundredth of a yuan everywhere
    // At least one offer must carry each marker. The search accepts it anywhere in the id, not
    // only at the start.
    for (const char* marker : {"order_withdraw_", "see_ads_", "daka_", "lianxudenglu_", "Toggle"}) {
        bool found = false;
        for (const auto& item : record.lstItems) found |= item->missionId.find(marker) != std::string::npos;
        EXPECT_TRUE(found) << marker;
    }
    EXPECT_DOUBLE_EQ(record.lstItems.back()->cash, 100);

    WxPay("see_ads_1", 0.3);
    ASSERT_TRUE(Settle());
    m_Credit->GetWithdrawInfos();
    ASSERT_TRUE(Settle());
    // The list is read again through Account() after a second fetch; the withdrawal shows up in
    // the history that the fetch brings.
    EXPECT_EQ(Account().withdrawData->lstRecords, std::vector<std::string>{"see_ads_1"});
    EXPECT_EQ(Account().withdrawData->recordsAdsTimesToday, 1);  // requested_day reads as today
}

TEST_F(CreditWithdrawTest, APaidWechatWithdrawalLowersTheBalanceAndSaysSoOnce) {
    const std::string id = GuestWith(100);
    testing_support::EventRecorder heard({kProgressed, kError, kJsCallBack});
    WxPay("order_withdraw_1", 0.3);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Account().ServerCoin, 70);
    EXPECT_EQ(ServerBalance(id), 70);
    EXPECT_EQ(Account().withdrawData->lstRecords, std::vector<std::string>{"order_withdraw_1"});
    ASSERT_EQ(heard.count(kProgressed), 1);
    // Index 0 also fixes the order: the progress event comes before the JS callback. The amount is
    // passed as a double, and any_cast would throw on another type.
    EXPECT_DOUBLE_EQ(std::any_cast<double>(heard.heard()[0].params.at(0)), 0.3);
    EXPECT_EQ(heard.count(kJsCallBack), 1);
    EXPECT_EQ(heard.count(kError), 0);
    EXPECT_EQ(m_Toasts->shown, std::vector<std::string>{"提现已经提审，请耐心等待提现结果"});
    EXPECT_EQ(m_Player->count, 1);
    EXPECT_EQ(m_Analytics->Count("WithdrawSucc", "order_withdraw_1"), 1);
    // The stored flag is what keeps the advertiser's report to once per installation; the end of
    // this test depends on it.
    EXPECT_EQ(engine::Preferences::get_int(CreditServerMgr::FIRST_WITHDRAW_KEY), 1);
    EXPECT_EQ(m_Gdt->actions, std::vector<std::string>{"REGISTER"});

    // The offer's limit of 1 is the server's to keep.
    Advance(1);  // a new request, not the first one's retry
    WxPay("order_withdraw_1", 0.3);
    ASSERT_TRUE(Settle());
    // The 70 coins left would cover another 30, so it is the offer's limit that refuses this one,
    // and the player's count stays at 1.
    EXPECT_EQ(ServerBalance(id), 70);
    EXPECT_EQ(m_Player->count, 1);

    // The installation's first withdrawal is reported once, not with the next.
    Advance(1);
    WxPay("see_ads_1", 0.3);
    ASSERT_TRUE(Settle());
    // A different offer is still open to the player: 70 - 30 = 40.
    EXPECT_EQ(ServerBalance(id), 40);
    EXPECT_EQ(m_Player->count, 2);
    EXPECT_EQ(m_Gdt->actions, std::vector<std::string>{"REGISTER"});
}

TEST_F(CreditWithdrawTest, AnApprenticeStepOfferIsPaidFromTheCashOnceAndIsNotListed) {
    const std::string id = GuestWith(500);
    // Cash has no helper in the fixture. Each of these two lambdas opens its own unit of work and
    // lets it go on return, leaving the store free for the next request.
    auto setCash = [&](std::int64_t cents) {
        auto work = m_Server->store().Begin();
        auto user = work->UserById(std::stoll(id));
        user->cash = cents;
        work->UpdateUser(*user);
        work->Commit();
    };
    auto serverCash = [&] {
        auto work = m_Server->store().Begin();
        return work->UserById(std::stoll(id))->cash;
    };
    m_Credit->GetWithdrawInfos();
    ASSERT_TRUE(Settle());
    // rfind with position 0 can match only at the start, so npos means that the id does not begin
    // with the prefix.
    for (const auto& item : Account().withdrawData->lstItems)
        EXPECT_EQ(item->missionId.rfind("tong_draw_", 0), std::string::npos) << item->missionId;

    // 0.29 yuan of cash against the 0.3 step: refused, the coins untouched.
    setCash(29);
    std::optional<Morvik::CreditHttpPortData::WithdrawDeltas> paid;
    const Morvik::Run<const Morvik::CreditHttpPortData::WithdrawDeltas&> onPaid(
        [&](const Morvik::CreditHttpPortData::WithdrawDeltas& data) { paid = data; });
    // The cash argument is 0, yet the paid run below takes 30 cents: the amount comes from the
    // server's offer, not from the caller.
    m_Credit->WithdrawRequest_WXPay("tong_draw_03", "晴禾小筑", "裂变_" + id, 0, onPaid);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(paid);
    EXPECT_EQ(serverCash(), 29);

    setCash(30);
    // The request is the same as the refused one, so without a new millisecond it would count as
    // that one's retry.
    Advance(1);
    m_Credit->WithdrawRequest_WXPay("tong_draw_03", "晴禾小筑", "裂变_" + id, 0, onPaid);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(paid);
    EXPECT_DOUBLE_EQ(paid->current_cash, 0);
    EXPECT_DOUBLE_EQ(paid->cash_delta, -0.3);
    EXPECT_EQ(serverCash(), 0);
    // The step is paid from cash alone; the 500 coins are as they were at the start.
    EXPECT_EQ(ServerBalance(id), 500);

    // Once: cash again does not pay the same step twice.
    paid.reset();
    setCash(30);
    Advance(1);
    m_Credit->WithdrawRequest_WXPay("tong_draw_03", "晴禾小筑", "裂变_" + id, 0, onPaid);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(paid);
    EXPECT_EQ(serverCash(), 30);
    // Three requests leave one record: neither refusal is counted.
    EXPECT_EQ(Withdrawals(id), 1);
}

TEST_F(CreditWithdrawTest, ARefusalRaisesTheDecodedMessageAndPaysNothing) {
    const std::string id = GuestWith(10);
    testing_support::EventRecorder heard({kProgressed, kError, kJsCallBack});
    WxPay("order_withdraw_1", 0.3);  // 30 coins, 10 held
    ASSERT_TRUE(Settle());
    ASSERT_EQ(heard.count(kError), 1);
    // The error is the first event heard, ahead of the JS callback that follows a refusal as well
    // as a payment.
    EXPECT_EQ(heard.text(0), "余额不足");
    EXPECT_EQ(heard.count(kJsCallBack), 1);
    EXPECT_EQ(heard.count(kProgressed), 0);
    // The label is the server's code as text: -1 for too few coins here, and 3 for the answer
    // forced below.
    EXPECT_EQ(m_Analytics->Count("WithdrawFailed", "-1"), 1);
    EXPECT_EQ(Account().ServerCoin, 10);
    EXPECT_EQ(ServerBalance(id), 10);
    EXPECT_TRUE(m_Toasts->shown.empty());
    EXPECT_EQ(m_Player->count, 0);
    // A refused withdrawal must not use up the first-withdrawal report, so the key is not even
    // created.
    EXPECT_FALSE(engine::Preferences::has_key(CreditServerMgr::FIRST_WITHDRAW_KEY));

    m_Server->faults().Set(CreditHttpApiPath::REQUEST_WX_WITHDRAW, Fault::Code(3, 1));
    WxPay("order_withdraw_1", 0.3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Analytics->Count("WithdrawFailed", "3"), 1);
    EXPECT_EQ(heard.count(kJsCallBack), 2);
}

TEST_F(CreditWithdrawTest, AtOrPastTheDailyLimitThePopUpOpensAndNothingIsSent) {
    GuestWith(1000);
    // The limit is 10. The 10 shows that reaching it is enough, and the 11 would catch a check for
    // equality alone.
    for (int count : {10, 11}) {
        m_Pops->opened.clear();
        m_Player->count = count;
        WxPay("see_ads_1", 0.3);
        m_Credit->WithdrawRequest("daka_1", "张三", "110101199003070011", "13800000000", "wechat", "晴禾小筑", "c");
        ASSERT_TRUE(Settle());
        // Two pop-ups in each round, one from the WeChat request and one from the payee form. The
        // list is cleared at the top of the loop so that rounds do not add up.
        EXPECT_EQ(m_Pops->opened, std::vector<std::string>(2, CreditServerMgr::LIMIT_TEXT)) << count;
    }
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 0);
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_WITHDRAW), 0);
}

TEST_F(CreditWithdrawTest, ADoubleTapSendsOneRequestAndPaysOnce) {
    const std::string id = GuestWith(1000);
    // The delay keeps the first request in flight while the second tap arrives. With an instant
    // answer the two might follow one another and both be sent.
    m_Server->faults().Set(CreditHttpApiPath::REQUEST_WX_WITHDRAW, Fault::Delay(0.2, 1));
    WxPay("see_ads_1", 0.3);
    WxPay("see_ads_1", 0.3);
    EXPECT_TRUE(m_Credit->withdrawPending());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->requests().Count(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1);
    EXPECT_EQ(ServerBalance(id), 970);
    EXPECT_EQ(m_Player->count, 1);
    EXPECT_FALSE(m_Credit->withdrawPending());
    // A request that got no answer lets the next one go.
    m_Server->faults().Set(CreditHttpApiPath::REQUEST_WX_WITHDRAW, Fault::Status(502, 2));
    WxPay("see_ads_1", 0.3);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(m_Credit->withdrawPending());
}

TEST_F(CreditWithdrawTest, ThePayeeFormSendsItsKeysInOrderAndTheServerKeepsNoneOfThem) {
    GuestWith(1000);
    // The phone and the channel are both empty. Only the phone's key is missing from the list
    // sent; channel still goes out.
    m_Credit->WithdrawRequest("daka_1", "张三", "110101199003070011", "", "", "晴禾小筑", "提现活动_1");
    ASSERT_TRUE(Settle());
    auto sent = m_Server->requests().Requests(CreditHttpApiPath::REQUEST_WITHDRAW).back().pairs;
    std::vector<std::string> own;
    // Skips the five common keys and stops before the last pair, the signature: of 13 pairs,
    // indexes 5 to 11 give the seven own keys. Writing i + 1 < size avoids an unsigned wrap on an
    // empty list.
    for (std::size_t i = 5; i + 1 < sent.size(); ++i)
        own.push_back(sent[i].first);  // after the common keys, before sign
    EXPECT_EQ(own, (std::vector<std::string>{"user_id", "mission_id", "real_name", "id_card", "pay_remark", "comment",
                                             "channel"}));
    // Without a phone the server refuses it.
    EXPECT_EQ(m_Server->requests().Requests(CreditHttpApiPath::REQUEST_WITHDRAW).back().code, -2);

    testing_support::EventRecorder heard({kProgressed});
    m_Credit->WithdrawRequest("daka_1", "张三", "110101199003070011", "13800000000", "wechat", "晴禾小筑", "c");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(heard.count(kProgressed), 1);
    // This offer costs 100 coins, and the refused request before it took none: 1000 - 100 = 900.
    EXPECT_EQ(Account().ServerCoin, 900);
    EXPECT_EQ(m_Toasts->shown.back(), "提现成功，稍后请查看微信账户！");
    // The store has no column for the payee.
    const auto rows = m_Server->store().Begin()->WithdrawRecords(std::stoll(Account().userId), 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].pay_remark, "晴禾小筑");
}

TEST_F(CreditWithdrawTest, AGameThatQuitsWhileARequestWaitsLosesNoBalanceAndPaysOnce) {
    // Written before Restart so that the new manager starts with them. The 0.3 second time-out is
    // shorter than the server's 1.0 second delay, so the client gives up on the first attempt.
    WriteSettings({{"credit_timeout_seconds", "0.3"}, {"credit_retry_delay_seconds", "0"}});
    Restart();
    const std::string id = GuestWith(1000);
    m_Server->faults().Set(CreditHttpApiPath::REQUEST_WX_WITHDRAW, Fault::Delay(1.0, 1));
    WxPay("see_ads_1", 0.3);
    // The game ends before the answer: its account is saved as it stood.
    Restart();
    ASSERT_TRUE(Settle());
    // The saved account still holds the balance from before the withdrawal; this fetch brings it
    // to the 970 the server has.
    m_Credit->GetUserInfo();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Withdrawals(id), 1);
    EXPECT_EQ(ServerBalance(id), 970);
    EXPECT_EQ(Account().ServerCoin, 970);
}

// A double of the transport: an answer the credit server itself never writes.
TEST_F(CreditWithdrawTest, AFractionalBalanceIsStoredWithoutItsFraction) {
    // Answers any path with the same body, so it cannot serve a login. Settle must finish the
    // request before this local server goes out of scope.
    testing_support::LoopbackServer transport;
    transport.set_handler([](const testing_support::LoopbackRequest&) {
        return testing_support::loopback_reply(
            200,
            R"({"code":0,"msg":"","data":{"coin_delta":-30,"cash_delta":0,"current_coin":1234.9,"current_cash":0}})",
            "application/json");
    });
    WriteSettings({{"credit_base_url", transport.url()}});
    Restart();
    // No guest is registered with the double, so the id is set by hand.
    m_Credit->set_userId("10000001");
    WxPay("see_ads_1", 0.3);
    ASSERT_TRUE(Settle());
    // 1234.9 becomes 1234: the fraction is cut off, where rounding would give 1235.
    EXPECT_EQ(Account().ServerCoin, 1234);
}

}  // namespace
