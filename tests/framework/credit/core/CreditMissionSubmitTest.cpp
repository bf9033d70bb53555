// The facade's mission submission with a callback, against the loopback
// credit server: what goes out, what the callback hears on every outcome,
// what a paying answer stores and raises, and the time-out road.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditEventID;
using Morvik::CreditHttpApiPath;
using Morvik::CreditServerMgr;
using servers::Fault;
using servers::FaultKind;
using Loopback = testing_support::CreditLoopback;
using Answer = Morvik::CreditHttpPortData::Mission_Submit::DataReceive;

// What the callbacks heard: "code" or "code:coin_delta" per answer, "none" for no answer.
struct Heard {
    std::vector<std::string> replies;
    std::vector<std::string> missions;  // the record's mission id of each paying answer
    // The returned lambda holds a pointer to this object, so the Heard must still exist when the
    // answer arrives; the fixture's destructor settles the loopback first for that reason.
    Morvik::Run<const Answer*> Callback() {
        return [this](const Answer* reply) {
            std::string line = reply ? std::to_string(reply->code) : std::string("none");
            // An answer can come without data even with code 0, so both pointers are checked
            // before coin_delta is read. Code 0 with a delta of 100 becomes "0:100", and code 0
            // without data becomes "0".
            if (reply && reply->data) {
                line.append(1, ':').append(std::to_string(reply->data->coin_delta));
                // Two answers may read alike, such as "0:100" twice, so the mission ids are kept
                // apart to tell which submissions were answered. A refusal that carries data adds
                // its id as well.
                missions.push_back(reply->data->record.mission_id);
            }
            replies.push_back(std::move(line));
        };
    }
};

// Stands in for the analytics hub and keeps the events in the order they were raised, so that
// back() is the latest one. The two overrides with empty bodies leave no trace here.
struct Analytics : Morvik::IAnalyticsHub {
    std::vector<std::pair<std::string, Morvik::AnalyticsParams>> events;
    // This overload keeps the id and drops the value, so an event raised through it shows up with
    // empty parameters.
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue&) override { events.push_back({id, {}}); }
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams& params) override {
        events.push_back({id, params});
    }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
};

class CreditMissionSubmitTest : public testing_support::RuntimeTest {
protected:
    // The member initialisers run before this body: the loopback is up and the server manager is
    // reset by the time the account is reset and the hub installed.
    CreditMissionSubmitTest() {
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::AnalyticsHub::Install(analytics);
    }
    // Settling comes first because a late answer still reaches for the callback target, the hub
    // and the account. The body runs before the members are destroyed, so heard and analytics are
    // still there while the last answers come in.
    ~CreditMissionSubmitTest() override {
        loop.Settle();
        Morvik::AnalyticsHub::Uninstall(analytics.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }
    // The balance stored on the client side; loop.Balance(id) is the server's own figure, and the
    // tests compare the two.
    int Balance() { return Morvik::CreditLocalInfoMgr::S()->ServerCoin(); }

    // Declared first, so it is built before the other members and destroyed after them.
    Loopback loop{runtime(), data_dir()};
    CreditServerMgr* credit = CreditServerMgr::ResetInstance();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    Heard heard;
};

TEST_F(CreditMissionSubmitTest, WithoutAUserNothingGoesOutAndNoReplyComes) {
    // Silence is the expected result here: the callback is not run at all, which differs from
    // being run with a null answer, since that would leave "none" in replies.
    credit->MissionSubmit("order3", 0, heard.Callback(), false);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 0);
    EXPECT_TRUE(heard.replies.empty());
}

TEST_F(CreditMissionSubmitTest, EveryOutcomeReachesTheCallbackAndOnlyAPaidOneStoresTheBalance) {
    const std::string id = loop.RegisterGuest();
    // The paid case has to stay first. It brings the balance to 100, and each later case must then
    // leave it at 100.
    const struct {
        const char* name;
        std::optional<Fault> fault;
        // The line Heard should write. "-4:99" shows that the data of a refusal does reach the
        // callback, while its current_coin of 9999 must not reach the stored balance.
        const char* heard;
    } cases[] = {
        {"paid", std::nullopt, "0:100"},
        {"daily count", Fault::Code(-8, 1), "-8"},
        {"no answer", Fault::Status(502, 1), "none"},
        {"not a record", Fault::Of(FaultKind::NotJson, 1), "none"},
        {"refused with data", Fault::Body(R"({"code":-4,"msg":"","data":{"coin_delta":99,"current_coin":9999}})", 1),
         "-4:99"},
        {"paid without data", Fault::Of(FaultKind::NoData, 1), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The paid case carries no fault and is answered by the loopback server itself.
        if (c.fault) loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, *c.fault);
        // Emptied on each pass so that the comparison below also catches a callback that runs
        // twice for one submission.
        heard.replies.clear();
        credit->MissionSubmit("order3", 0, heard.Callback(), false);
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(heard.replies, std::vector<std::string>{c.heard});
        EXPECT_EQ(Balance(), 100) << "only the paying answer stores its balance";
    }
    // The same mission went out six times, yet the server's account also stands at 100, so just
    // the first submission was paid.
    EXPECT_EQ(loop.Balance(id), 100);
    // front() is the request of the paid case, the first one sent. The bonus of 0 is the caller's
    // argument, while cost 0 and multiple 1 are filled in by the submission.
    const servers::ReceivedRequest sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT).front();
    EXPECT_EQ(Loopback::Value(sent, "user_id"), id);
    EXPECT_EQ(Loopback::Value(sent, "mission_id"), "order3");
    EXPECT_EQ(Loopback::Value(sent, "bonus"), "0");
    EXPECT_EQ(Loopback::Value(sent, "cost"), "0");
    EXPECT_EQ(Loopback::Value(sent, "multiple"), "1");
}

TEST_F(CreditMissionSubmitTest, TheEventComesBeforeTheCallbackOnlyWhenTheCallerAsksForIt) {
    loop.RegisterGuest();
    for (const bool isHandleEnd : {false, true}) {
        SCOPED_TRACE(isHandleEnd);
        clock().advance(1);  // a new request, not the retry of the last
        // Created anew on each pass, so the count starts from zero and an event of the previous
        // pass can't be mistaken for one of this pass.
        testing_support::EventRecorder events({static_cast<int>(CreditEventID::OnCreditMissionVerified)});
        // Starts at -1 so that a callback that never runs fails the check below; a start of 0
        // would pass for the false case.
        int eventsBeforeCallback = -1;
        credit->MissionSubmit(
            "daily_roulette", 7,
            [&](const Answer* answer) {
                // A failed ASSERT inside the lambda leaves just the lambda, not the test. The
                // counter then stays at -1 and the comparison after Settle fails too.
                ASSERT_NE(answer, nullptr);
                // The count is taken inside the callback because the order is what matters: with
                // isHandleEnd set the event has already been raised once, without it not at all.
                eventsBeforeCallback = events.count(static_cast<int>(CreditEventID::OnCreditMissionVerified));
            },
            isHandleEnd);
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(eventsBeforeCallback, isHandleEnd ? 1 : 0);
        // back() picks this pass's request, since the log still holds the one from the pass
        // before.
        const servers::ReceivedRequest sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT).back();
        EXPECT_EQ(Loopback::Value(sent, "bonus"), "7");
        EXPECT_EQ(Loopback::Value(sent, "cost"), "0");
        EXPECT_EQ(Loopback::Value(sent, "multiple"), "1");
    }
    // This mission pays the bonus it is sent, 7 on each of the two passes, so 14 shows that the
    // second submission was taken as a new one and paid again.
    EXPECT_EQ(Balance(), 14);
}

TEST_F(CreditMissionSubmitTest, HeldSubmissionsAreAnsweredOneByOneWhenReleased) {
    loop.RegisterGuest();
    // The hold must be in place before the submissions go out, otherwise they could be answered
    // before the empty check below.
    loop.HoldSubmits();
    credit->MissionSubmit("order1", 0, heard.Callback(), false);
    credit->MissionSubmit("order2", 0, heard.Callback(), false);
    // Lets the runtime run with both submissions outstanding; without it the empty list would
    // prove nothing.
    step(5);
    EXPECT_TRUE(heard.replies.empty());
    // One release lets one answer through, and its callback has run by the time the call returns.
    // That is why replies is compared without a Settle in between.
    ASSERT_TRUE(loop.ReleaseSubmit());
    EXPECT_EQ(heard.replies, std::vector<std::string>{"0:100"});
    ASSERT_TRUE(loop.ReleaseSubmit());
    EXPECT_EQ(heard.replies, (std::vector<std::string>{"0:100", "0:100"}));
    // Which of the two is answered first is not part of what is tested, so the ids are sorted
    // before they are compared.
    std::sort(heard.missions.begin(), heard.missions.end());
    EXPECT_EQ(heard.missions, (std::vector<std::string>{"order1", "order2"}));
    EXPECT_EQ(Balance(), 200);
}

// Each order level pays what the server's catalogue says, once.
TEST_F(CreditMissionSubmitTest, OrdersPayWhatTheServerNamesAndOnlyOnce) {
    const std::string id = loop.RegisterGuest();
    // The order matters: the second order1 gets -7 because the first was paid, and order999 is
    // refused with -2. The four paid ones give 100 + 200 + 300 + 500 = 1100, which both balances
    // must show at the end.
    const struct {
        const char* mission;
        const char* heard;
    } cases[] = {{"order1", "0:100"},  {"order11", "0:200"}, {"order26", "0:300"},
                 {"order50", "0:500"}, {"order1", "-7"},     {"order999", "-2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        clock().advance(1);  // a new request, not the retry of the last
        heard.replies.clear();
        credit->MissionSubmit(c.mission, 0, heard.Callback(), false);
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(heard.replies, std::vector<std::string>{c.heard});
    }
    EXPECT_EQ(Balance(), 1100);
    EXPECT_EQ(loop.Balance(id), 1100);
}

TEST_F(CreditMissionSubmitTest, AnUnreachableHostTakesTheTimeOutRoadARefusedConnectionDoesNot) {
    loop.RegisterGuest();
    // One recorder covers both halves of the test, so the count of 1 after the second half means
    // that the refused connection added nothing.
    testing_support::EventRecorder timeouts({static_cast<int>(CreditEventID::OnCreditRequestTimeout)});
    // A name that never resolves: "host" in the transport's words; the device says it is offline.
    runtime().application().set_internet_reachability(engine::NetworkReachability::NotReachable);
    // The retry delay of 0 keeps the repeated attempts from slowing the test down.
    loop.WriteSettings({{"credit_base_url", "https://credit.invalid"}, {"credit_retry_delay_seconds", "0"}});
    credit->MissionSubmit("order2", 0, heard.Callback(), false);
    ASSERT_TRUE(loop.Settle(30));
    EXPECT_EQ(heard.replies, std::vector<std::string>{"none"});
    // Has to be an ASSERT, since text(0) on the next line needs a recorded event to read.
    ASSERT_EQ(timeouts.count(static_cast<int>(CreditEventID::OnCreditRequestTimeout)), 1);
    EXPECT_EQ(timeouts.text(0), "order2");
    // back() on an empty vector is undefined, so the test stops here if no event was raised.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "MissionsSubmitTimeOut");
    // std::get throws if the parameter holds another type, so these lines check that the values go
    // out as strings as well as what they say.
    EXPECT_EQ(std::get<std::string>(analytics->events.back().second.at("missionID")), "order2");
    EXPECT_EQ(std::get<std::string>(analytics->events.back().second.at("netstate")), "fasle");
    EXPECT_EQ(m_log.count("missionID: order2"), 1);

    // A port where nothing listens: no reply, but neither a time-out nor a host.
    loop.WriteSettings({{"credit_base_url", "http://127.0.0.1:1"}, {"credit_retry_delay_seconds", "0"}});
    // The same mission again, without clearing replies: the second "none" is added to the first,
    // and the list must then hold exactly two.
    credit->MissionSubmit("order2", 0, heard.Callback(), false);
    ASSERT_TRUE(loop.Settle(30));
    EXPECT_EQ(heard.replies, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(timeouts.count(static_cast<int>(CreditEventID::OnCreditRequestTimeout)), 1);
    EXPECT_EQ(Balance(), 0);
}

TEST(CreditLocalInfoMgrTest, ServerCoinsAreWrittenAsYuanWithTwoDecimalsAndGroups) {
    // The sum is in hundredths: 5 needs padding to "0.05", and 123456789 splits into 1234567 and
    // 89, giving "1,234,567.89".
    struct Case {
        int sum;
        const char* text;
    };
    // The last case is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal. Its positive counterpart does not fit an int either, so a formatter that
    // simply flipped the sign would overflow.
    for (const Case c : {Case{150, "1.50"}, Case{0, "0.00"}, Case{5, "0.05"}, Case{99999, "999.99"},
                         Case{100000, "1,000.00"}, Case{123456, "1,234.56"}, Case{123456789, "1,234,567.89"},
                         Case{99999999, "999,999.99"}, Case{-150, "-1.50"}, Case{-2147483647 - 1, "-21,474,836.48"}})
        EXPECT_EQ(Morvik::CreditLocalInfoMgr::GetFormatServerCoin(c.sum), c.text) << c.sum;
}

}  // namespace
