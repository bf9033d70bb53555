// The remote key/value client and its handlers against the loopback credit
// server's key/value service, its fixture and its fault modes.
#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "game/core/base/EventID.h"
#include "game/features/adsettings/AdRemoteHandlers.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/features/servercoin/ServerCoinStepHandler.h"
#include "game/start/RemoteConfHandlers.h"
#include "tests/servers/credit/CreditServerTestSupport.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditRCEvent;
using Morvik::CreditRemoteConfMgr;
using testing_support::EventRecorder;

// The bus is keyed by plain int, so the client's own enum and the shared one must give these
// events the same number, or a listener registered under one would miss an event raised under the
// other. Checked here, a mismatch stops the build.
static_assert(static_cast<int>(CreditRCEvent::OnCreditRemoteConfFetched_InviteNeed) ==
              static_cast<int>(CreditEventID::OnCreditRemoteConfFetched_InviteNeed));
static_assert(static_cast<int>(CreditRCEvent::OnCreditRemoteConfFetched_Notice) ==
              static_cast<int>(CreditEventID::OnCreditRemoteConfFetched_Notice));
static_assert(static_cast<int>(CreditRCEvent::OnCreditRemoteConfFetched_Tong) ==
              static_cast<int>(CreditEventID::OnCreditRemoteConfFetched_Tong));

// Written as numbers rather than cast from the enums: if both enums were renumbered together the
// asserts above would still hold, but the recorders listening on these keys would count 0.
constexpr int kInviteNeed = 4000029;
constexpr int kNotice = 4000032;
constexpr int kTong = 4000050;

// Points the client at the fixture's server and signs with the key the fixture's tests share. It
// keeps its own copy of the address.
class ServerEndpoint final : public Morvik::ICreditServerEndpoint {
public:
    explicit ServerEndpoint(std::string url) : m_Url(std::move(url)) {}
    std::string BaseUrl() const override { return m_Url; }
    std::string SignKey() const override { return credit_server_test::kKey; }

private:
    std::string m_Url;
};

// Each test starts from fresh singletons with the endpoint and the game's handler list already in
// their slots. Nothing is fetched until a test calls Init or registers a handler.
class RemoteConfTest : public credit_server_test::CreditServerFixture {
protected:
    RemoteConfTest() {
        // Both managers outlive a test as singletons, so handlers or a bound record left by an
        // earlier test are dropped before the slots are filled.
        CreditRemoteConfMgr::ResetInstance();
        Tallowin::Game::ServerCoinStepMgr::ResetInstance();
        m_Fills.Fill<Morvik::ICreditServerEndpoint>(std::make_shared<ServerEndpoint>(m_Server->url()));
        m_Fills.Fill<Morvik::IGameRCHandlers>(std::make_shared<Tallowin::Game::GameRCHandlers>());
    }
    // The body runs before m_Fills and the base fixture are destroyed, so the manager goes while
    // its slots are still filled and the server still exists.
    ~RemoteConfTest() override { CreditRemoteConfMgr::ResetInstance(); }

    static CreditRemoteConfMgr* Mgr() { return CreditRemoteConfMgr::S(); }

    // Steps until every fetch was answered; clockStep moves the manual clock per frame.
    void Answer(double clockStep = 0) {
        // ASSERT_TRUE needs a function returning void. On a time-out it leaves only this helper,
        // and the calling test goes on to its own expectations.
        ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }, 30, clockStep));
    }

    template <typename T>
    std::shared_ptr<T> Register(std::shared_ptr<T> handler) {
        // Registering on "all" sends the fetch and Answer waits for it, so the handler comes back
        // with its answer already applied or refused. The template keeps the concrete type, whose
        // getters the tests read.
        Mgr()->RegisterHandler("all", handler);
        Answer();
        return handler;
    }

    // The same string keys the request log and the fault table, so a fault set on
    // Path("invite_need") hits exactly the request that is counted.
    std::string Path(const std::string& key) const { return "/v1/kv/tallowin/all/" + key; }

    Morvik::SlotFills m_Fills;
};

TEST_F(RemoteConfTest, TheStartRegistersItsHandlersInOrderAndFetchesEachOnAllOnce) {
    // Listening starts before Init, so an event raised at any point of the start is counted.
    EventRecorder events({kInviteNeed, kTong, static_cast<int>(Tallowin::Game::EventID::OnRefreshSign)});
    Mgr()->Init();
    EXPECT_EQ(Mgr()->headers().at("Content-Encoding"), "gzip");
    std::vector<std::string> keys;
    for (const auto& handler : Mgr()->handlers()) keys.push_back(handler->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"invite_need", "server_coin_step", "inter_picture_mgr", "ads_inter",
                                              "tong_params", "ios_rc_ctrl"}));
    // Before any answer: the defaults.
    EXPECT_EQ(Mgr()->invitationHandler->inviteCountNeed(), 5);
    EXPECT_EQ(Mgr()->invitationHandler->inviteCoinNeed(), 50000);
    EXPECT_FALSE(Mgr()->tongHandler->IsOpen());
    EXPECT_EQ(Mgr()->tongHandler->tongShareUrl(), "");

    Answer();
    for (const char* key : {"invite_need", "server_coin_step", "inter_picture_mgr", "ads_inter", "tong_params"})
        EXPECT_EQ(m_Server->requests().Count(Path(key)), 1) << key;
    // The key is in the handler list above, so the 0 shows that it was registered and yet not
    // asked for.
    EXPECT_EQ(m_Server->requests().Count(Path("ios_rc_ctrl")), 0);  // registered without a fetch
    EXPECT_TRUE(Mgr()->tongHandler->IsOpen());
    EXPECT_EQ(Mgr()->tongHandler->tongShareUrl(), "https://tallowin.example/share/tong");
    // Steps count from 0; outside the six of the fixture, "0".
    const Morvik::CreditRCTongHandler::RCTongConf& tong = *Mgr()->tongHandler->conf();
    ASSERT_EQ(tong.rewardSteps.size(), 6u);
    // Two indices on each side of the bounds: 0 and 5 are the first and last of the six steps, -1
    // and 6 the nearest misses.
    const std::pair<int, const char*> steps[] = {{-1, "0"}, {0, "0.3"}, {5, "10"}, {6, "0"}};
    for (auto [index, reward] : steps) EXPECT_EQ(tong.GetReward(index), reward) << index;
    EXPECT_EQ(events.count(kInviteNeed), 1);
    EXPECT_EQ(events.count(kTong), 1);
    EXPECT_EQ(events.count(static_cast<int>(Tallowin::Game::EventID::OnRefreshSign)), 1);
    auto ads = Tallowin::Game::AdsInterHandler::Current();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->GetSevenActivity());
    EXPECT_TRUE(ads->GetPhoneActivity());
    EXPECT_EQ(m_log.errors(), 0);

    // A second start fetches nothing more.
    Mgr()->Init();
    // A stray fetch from the second Init would be sent and logged by the time this returns, so the
    // count of 1 below would catch it.
    Answer();
    EXPECT_EQ(m_Server->requests().Count(Path("invite_need")), 1);
}

TEST_F(RemoteConfTest, ServerCoinStepsBindTheRecordTheHandlerHoldsAtTheFirstUse) {
    auto* steps = Tallowin::Game::ServerCoinStepMgr::S();
    // This null is not remembered: the same call after Init and its answers returns the record.
    EXPECT_EQ(steps->GetData(), nullptr);  // no handler yet: the default item, tried again later
    EXPECT_EQ(steps->GetCoinStepItem().missionID, "Red_7");
    Mgr()->Init();
    Answer();
    // The first call that finds a record binds it. The expectations at the end rest on this call
    // coming before the new record is fetched.
    const Tallowin::Game::ServerCoinStepData* bound = steps->GetData();
    ASSERT_NE(bound, nullptr);
    ASSERT_EQ(bound->items.size(), 3u);
    EXPECT_EQ(bound->items[0].stepMaxValue, 3000);

    // A record fetched later does not reach the amounts of this run.
    m_Server->kv().Set("all", "server_coin_step", R"({"items":[{"stepMaxValue":5}]})");
    auto again = Register(std::make_shared<Tallowin::Game::ServerCoinStepHandler>());
    EXPECT_EQ(again->Data().items.size(), 1u);
    EXPECT_EQ(steps->GetData()->items.size(), 3u);
}

TEST_F(RemoteConfTest, InvitationNeedsTakeTwoCellsOrMore) {
    struct Case {
        const char* value;
        int count;
        int coin;
        int events;
    };
    // The value is count|coin. "8" has a single cell, so even its readable count is dropped: both
    // defaults stay and no event is raised. "8|x" has two cells and is taken, with the unreadable
    // coin as 0. In "9|40000|7" the third cell is ignored.
    const Case cases[] = {
        {"8|30000", 8, 30000, 1}, {"8", 5, 50000, 0}, {"8|x", 8, 0, 1}, {"", 5, 50000, 0}, {"9|40000|7", 9, 40000, 1},
    };
    for (const Case& c : cases) {
        m_Server->kv().Set("all", "invite_need", c.value);
        EventRecorder events({kInviteNeed});
        // A new handler for each case starts at 5 and 50000, so numbers taken from the case before
        // cannot pass for defaults that were kept.
        auto handler = Register(std::make_shared<Morvik::CreditRCInvitationHandler>());
        EXPECT_EQ(handler->inviteCountNeed(), c.count) << c.value;
        EXPECT_EQ(handler->inviteCoinNeed(), c.coin) << c.value;
        EXPECT_EQ(events.count(kInviteNeed), c.events) << c.value;
    }
    // Values that are too short or unreadable are dropped without an error line.
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(RemoteConfTest, TheAddressIsBaseKvAppChannelKeyWithNothingAfter) {
    // The arguments are key, then channel, while the address has the channel before the key. Only
    // the built request is examined; the test never waits for an answer.
    auto request = Mgr()->GetRequestHelper_Get("tong_params", "all");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->url, m_Server->url() + "/v1/kv/tallowin/all/tong_params");
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->timeout_seconds, 15);
    // Three retries come on top of the first attempt, so an unreachable service sees four
    // requests, as the test of the closed connection counts.
    EXPECT_EQ(request->retries, 3);
    EXPECT_EQ(request->retry_delay_seconds, 5);
    EXPECT_EQ(request->content_type, "application/json");
    EXPECT_TRUE(request->body.empty());
}

TEST_F(RemoteConfTest, AnAnswerWithoutDataChangesNothingAndNamesTheHandler) {
    m_Server->faults().Set(Path("invite_need"), servers::Fault::Of(servers::FaultKind::NoData));
    EventRecorder events({kInviteNeed});
    auto handler = Register(std::make_shared<Morvik::CreditRCInvitationHandler>());
    EXPECT_EQ(handler->inviteCountNeed(), 5);
    EXPECT_EQ(events.count(kInviteNeed), 0);
    // The line carries the handler's class name, which tells a reader of the log whose fetch came
    // back empty.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "CreditRCInvitationHandler remote conf :"), 1);
}

TEST_F(RemoteConfTest, AnswersThatAreNotTakenKeepTheStateQuietlyOrWithTheStatus) {
    struct Case {
        const char* name;
        std::optional<servers::Fault> fault;  // none: the key is not in the fixture
        const char* errorLine;                // or null for none
    };
    const Case cases[] = {
        {"unknown key", std::nullopt, nullptr},
        {"success false", servers::Fault::Code(7), nullptr},
        {"null body", servers::Fault::Of(servers::FaultKind::Null), nullptr},
        {"status 503", servers::Fault::Status(503), "503 >>> HTTP 503"},
        {"not json", servers::Fault::Of(servers::FaultKind::NotJson), nullptr},
    };
    // With the key gone from the store, the first case needs no fault, and no later case can find
    // a real record to read.
    m_Server->kv().Remove("all", "tong_params");
    for (const Case& c : cases) {
        m_log.clear();
        // Log and faults are cleared before the case sets its own, so each count belongs to one
        // case and "unknown key" runs without a fault.
        m_Server->faults().ClearAll();
        if (c.fault) m_Server->faults().Set(Path("tong_params"), *c.fault);
        EventRecorder events({kTong});
        auto handler = Register(std::make_shared<Morvik::CreditRCTongHandler>());
        // A null conf means that no record was ever taken, not even an empty one.
        EXPECT_FALSE(handler->conf()) << c.name;
        EXPECT_EQ(events.count(kTong), 0) << c.name;
        if (c.errorLine)
            EXPECT_EQ(m_log.count(engine::LogKind::Error, c.errorLine), 1) << c.name;
        else
            EXPECT_EQ(m_log.errors(), 0) << c.name;
    }
}

TEST_F(RemoteConfTest, AnUnreachableServiceIsRetriedThreeTimesFiveSecondsApartAndTheDefaultsStay) {
    m_Server->faults().Set(Path("invite_need"), servers::Fault::Of(servers::FaultKind::CloseConnection));
    auto handler = std::make_shared<Morvik::CreditRCInvitationHandler>();
    // Registered directly, because Register would call Answer, which leaves the manual clock
    // standing, and retries that wait on that clock would never come due.
    Mgr()->RegisterHandler("all", handler);
    auto attempts = [&] { return m_Server->requests().Count(Path("invite_need")); };
    // The 5 s count from the frame that took the failure, which can come
    // frames after the server saw the attempt.
    auto retryWaits = [] { return engine::WebClient::get().waiting_retries() == 1; };
    ASSERT_TRUE(pump_until([&] { return attempts() == 1 && retryWaits(); }));
    // The loop variable is the number of the attempt awaited: 2 is the first retry and 4 the last.
    for (int retry = 2; retry <= 4; ++retry) {
        // Not before 5 s of the manual clock.
        advance(4.9);
        // Frames alone must not bring the retry on: 4.9 s have passed, so after 20 more frames the
        // count is still one lower.
        step(20);
        EXPECT_EQ(attempts(), retry - 1);
        // One frame: should the attempt fail within a run of frames, its 5 s
        // would start before the clock reaches the end of the run.
        advance(0.2, 0.2);
        // The 0.2 s bring the wait to 5.1 s. After attempts 2 and 3 another wait must have begun
        // before the clock moves again; after attempt 4 none follows, so only the count is asked
        // for.
        ASSERT_TRUE(pump_until([&] { return attempts() == retry && (retry == 4 || retryWaits()); }));
    }
    Answer();
    EXPECT_FALSE(handler->fetching());
    EXPECT_EQ(attempts(), 4);  // the first and 3 retries
    EXPECT_EQ(handler->inviteCountNeed(), 5);
    EXPECT_EQ(handler->inviteCoinNeed(), 50000);
    // Failures that are still to be retried log no error; both lines come from the final one.
    EXPECT_EQ(m_log.errors(), 2);  // the transport's message, then the handler's line
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "CreditRCInvitationHandler remote conf :"), 1);
}

TEST_F(RemoteConfTest, GzipBodiesAndPlainBodiesLabelledGzipBothRead) {
    // In the second case the header says gzip while the bytes are plain text, so a client that
    // unpacked on the header alone would lose it.
    for (servers::KvEncoding encoding :
         {servers::KvEncoding::Gzip, servers::KvEncoding::PlainLabelledGzip, servers::KvEncoding::Plain}) {
        m_Server->kv().set_encoding(encoding);
        // A new handler has no conf, so each pass shows that its own body was read.
        auto handler = Register(std::make_shared<Morvik::CreditRCTongHandler>());
        EXPECT_TRUE(handler->IsOpen()) << static_cast<int>(encoding);
        EXPECT_EQ(handler->conf()->GetReward(5), "10") << static_cast<int>(encoding);
    }
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(RemoteConfTest, NoticeLines) {
    struct Case {
        const char* value;
        std::vector<std::string> lines;
        int events;
    };
    // An empty value is no record: no lines and no event. A record whose content is empty is
    // taken: the event is raised, and the list is empty rather than holding one empty line.
    // Otherwise the content is split at each bar.
    const Case cases[] = {
        {"", {}, 0},
        {R"({"content":""})", {}, 1},
        {R"({"content":"春耕开始啦|今天收成翻倍"})", {"春耕开始啦", "今天收成翻倍"}, 1},
    };
    for (const Case& c : cases) {
        m_Server->kv().Set("all", "notice", c.value);
        EventRecorder events({kNotice});
        auto handler = Register(std::make_shared<Morvik::CreditRCNoticeHandler>());
        EXPECT_EQ(handler->noticeStrArr(), c.lines) << c.value;
        EXPECT_EQ(events.count(kNotice), c.events) << c.value;
    }
}

TEST_F(RemoteConfTest, WinningTipsFormatTheirEntryAndAskAgainOnlyWhileWithoutData) {
    auto handler = std::make_shared<Morvik::WinningTipsRCHandler>("winning_tips");
    // Registered under "cn", yet the requests are counted on the path of "all".
    Mgr()->RegisterHandler("cn", handler);  // its own channel is always "all"
    Answer();
    EXPECT_EQ(m_Server->requests().Count(Path("winning_tips")), 1);
    EXPECT_FALSE(handler->hasData());  // not in the fixture
    // Reading the data while there is none sends another fetch, so the count goes from 1 to 2.
    handler->winningTipsRCData();
    Answer();
    EXPECT_EQ(m_Server->requests().Count(Path("winning_tips")), 2);  // asked again

    m_Server->kv().Set("all", "winning_tips",
                       R"({"m_Content":"1,王*明,2","lstRcTipsDesc":[{"m_Id":1,"m_Desc":"恭喜{0}领取分红：{1}元"}],)"
                       R"("m_EnterContent":"88"})");
    handler->winningTipsRCData();
    Answer();
    EXPECT_TRUE(handler->hasData());
    // In "1,王*明,2" the leading 1 matches the description's m_Id, and the cells after it fill {0}
    // and {1}. With one entry in the content, the random pick has a single outcome.
    EXPECT_EQ(handler->GetRandomTipsShow(), "恭喜王*明领取分红：2元");
    EXPECT_EQ(handler->GetDividendTipsShow(), "已打款88元");
    // The third request was the one that brought the data; this call finds it and sends nothing.
    handler->winningTipsRCData();
    Answer();
    EXPECT_EQ(m_Server->requests().Count(Path("winning_tips")), 3);  // no more once it has data
}

}  // namespace
