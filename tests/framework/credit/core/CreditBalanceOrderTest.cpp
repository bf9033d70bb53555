// The balance shown is the newest the server committed, against a transport
// double that answers from a hand-written table: two submissions in flight
// together whose answers arrive crossed (the one committed last arrives
// first) leave the balance to the account's re-read, and a lone answer sets
// it at once.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "framework/core/app/Settings.h"
#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/core/ports/CreditServerPort.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using testing_support::LoopbackReply;
using testing_support::LoopbackRequest;

// Builds the answer to a submission. The figure is both the committed balance and part of the
// record id, so the answers for 150 and 155 carry different records, r150 and r155.
std::string SubmitAnswer(int currentCoin) {
    return R"({"code":0,"msg":"","data":{"record":{"id":"r)" + std::to_string(currentCoin) +
           R"(","mission_id":"daily_popcoin","bonus":5,"multiply":1},"coin_delta":5,"cash_delta":0,"current_coin":)" +
           std::to_string(currentCoin) + R"(,"current_cash":0,"rest_count":9}})";
}

// The account as the re-read returns it. A test can give it a figure of its own to tell a re-read
// from a submission's answer.
std::string UserAnswer(int coin) {
    return R"({"code":0,"msg":"","data":{"id":"7","name":"guest","coin":)" + std::to_string(coin) +
           R"(,"cash":0,"is_enabled":true}})";
}

// Matches the id written in UserAnswer, so the account read back belongs to the user the fixture
// signs in.
constexpr const char* kUser = "7";

class Endpoint final : public Morvik::ICreditServerEndpoint {
public:
    explicit Endpoint(std::string url) : m_Url(std::move(url)) {}
    std::string BaseUrl() const override { return m_Url; }
    std::string SignKey() const override { return "Lp1Cb7Hh7Ir8Ey3X"; }

private:
    std::string m_Url;
};

class CreditBalanceOrderTest : public testing_support::RuntimeTest {
protected:
    CreditBalanceOrderTest() {
        Morvik::Settings::SetFile({});
        Morvik::CreditHttpConfig::Reset();
        Morvik::CreditServerEndpointSlot::Install(endpoint);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        // A starting balance that no answer contains, so a change to 150 or 155 can be seen. It is
        // set before a test registers its listener and therefore does not appear among the
        // recorded events.
        Morvik::CreditLocalInfoMgr::S()->SetPtCount(145);
        credit = Morvik::CreditServerMgr::ResetInstance();
        credit->set_userId(std::string(kUser));
    }
    ~CreditBalanceOrderTest() override {
        server.release();
        // Lets requests still in flight finish while the managers and the endpoint exist, since
        // their answers are handled by the objects torn down next.
        pump_until([] { return engine::WebClient::get().pending() == 0; });
        Morvik::CreditServerMgr::ResetInstance();
        Morvik::CreditLocalInfoMgr::Unload();
        Morvik::CreditServerEndpointSlot::Uninstall(endpoint.get());
        Morvik::CreditHttpConfig::Reset();
    }
    int Shown() { return Morvik::CreditLocalInfoMgr::S()->ServerCoin(); }
    int Count(const std::string& path) { return server.count_path(path); }

    // Must stay ahead of endpoint: members are initialised in the order they are declared, and
    // endpoint asks the server for its URL.
    testing_support::LoopbackServer server;
    std::shared_ptr<Endpoint> endpoint = std::make_shared<Endpoint>(server.url());
    Morvik::CreditServerMgr* credit = nullptr;
};

TEST_F(CreditBalanceOrderTest, CrossedAnswersLeaveTheBalanceToTheReRead) {
    // The server commits the first submission (150), then the second (155);
    // the first's answer is held until the second's has gone out.
    std::mutex mutex;
    std::condition_variable answered;
    int submits = 0;
    bool secondOut = false;
    // The two submissions are handled at the same time, since the first waits inside its call for
    // the second; the mutex guards submits and secondOut between them. The account request touches
    // neither and is answered before the lock.
    server.set_handler([&](const LoopbackRequest& request) {
        if (request.path == CreditHttpApiPath::GET_USER_INFO)
            return testing_support::loopback_reply(200, UserAnswer(155));
        std::unique_lock lock(mutex);
        if (++submits == 1) {
            // The wait ends after 5 s at the latest, so a second submission that never comes makes
            // the test fail instead of hang.
            answered.wait_for(lock, std::chrono::seconds(5), [&] { return secondOut; });
            lock.unlock();
            // secondOut is set just before the second reply is returned, not once the client has
            // it. The extra 100 ms give that reply time to arrive first.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return testing_support::loopback_reply(200, SubmitAnswer(150));
        }
        secondOut = true;
        answered.notify_all();
        return testing_support::loopback_reply(200, SubmitAnswer(155));
    });
    // What the main panel would show at each balance event.
    std::vector<int> shown;
    const int key = static_cast<int>(Morvik::CreditEventID::OnCreditPtUpdate);
    const Morvik::OnEvent listener(Morvik::CallableToken(&shown),
                                   [&](int, const Morvik::EventParams&) { shown.push_back(Shown()); });
    Morvik::EventSystem::S()->Register(key, listener);
    credit->MissionSubmit("daily_popcoin", 5, 0, 1);
    credit->MissionSubmit("daily_popcoin", 5, 0, 1);
    // Needs both conditions: the count shows that the two submissions reached the server, the
    // empty pending list that no answer is still awaited.
    const bool settled = pump_until(
        [&] { return Count(CreditHttpApiPath::MISSION_SUBMIT) == 2 && engine::WebClient::get().pending() == 0; });
    // Comes before the assertion, which returns from the test on failure and would leave a
    // listener registered that refers to local variables.
    Morvik::EventSystem::S()->UnRegister(key, listener);
    ASSERT_TRUE(settled);
    // Storing answers as they arrive would show 155 and then 150, ending on the older balance.
    EXPECT_EQ(Shown(), 155);
    // The second answer and the re-read both say 155, so the figure alone does not tell them
    // apart; the single event and the one GET_USER_INFO request do.
    EXPECT_EQ(shown, std::vector<int>{155}) << "neither crossed answer was shown; the re-read was";
    EXPECT_EQ(Count(CreditHttpApiPath::MISSION_SUBMIT), 2);
    EXPECT_EQ(Count(CreditHttpApiPath::GET_USER_INFO), 1);
}

TEST_F(CreditBalanceOrderTest, ALoneAnswerSetsTheBalanceWithoutAReRead) {
    server.set_handler([](const LoopbackRequest& request) {
        // 999 could only come from a re-read, so a balance of 150 shows that the submission's own
        // answer was used.
        if (request.path == CreditHttpApiPath::GET_USER_INFO)
            return testing_support::loopback_reply(200, UserAnswer(999));
        return testing_support::loopback_reply(200, SubmitAnswer(150));
    });
    credit->MissionSubmit("daily_popcoin", 5, 0, 1);
    ASSERT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }));
    EXPECT_EQ(Shown(), 150);
    EXPECT_EQ(Count(CreditHttpApiPath::GET_USER_INFO), 0);
}

}  // namespace
