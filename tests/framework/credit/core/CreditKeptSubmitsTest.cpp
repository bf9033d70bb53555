// Submissions nobody waits on, against the loopback credit server: one that
// meets no answer is kept and sent again as it was signed, and paid once; it
// survives a restart of the game; past the server's window it is given up
// with one word to the player; and the player hears once that the server
// cannot be reached.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/log/TextFormat.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditKeptSubmits.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditKeptSubmits;
using Morvik::CreditServerMgr;
using servers::Fault;
using servers::FaultKind;
using Loopback = testing_support::CreditLoopback;
using Answer = Morvik::CreditHttpPortData::Mission_Submit::DataReceive;

struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
    int Count(const std::string& text) const { return static_cast<int>(std::count(shown.begin(), shown.end(), text)); }
};

class CreditKeptSubmitsTest : public testing_support::RuntimeTest {
protected:
    CreditKeptSubmitsTest() {
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::ToastService::Install(toasts);
    }
    ~CreditKeptSubmitsTest() override {
        loop.Settle();
        CreditServerMgr::ResetInstance();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }
    int Shown() { return Morvik::CreditLocalInfoMgr::S()->ServerCoin(); }
    const CreditKeptSubmits& Kept() { return *credit->keptSubmits(); }
    // Frames with the clock moving a tenth of a second each, until done. The
    // clock stands still while a request is in flight: its answer, or its
    // failure, comes in real time, and a clock running on meanwhile would set
    // apart in game time what happens together.
    bool Play(const std::function<bool()>& done, double realSeconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0 || !loop.Settle(left)) return false;
            if (!done()) advance(0.1, 0.1);
        }
        return true;
    }
    // Until nothing is kept or in flight.
    bool Delivered() {
        return Play([&] { return Kept().waiting() == 0 && engine::WebClient::get().pending() == 0; });
    }
    std::set<std::string> Signs() {
        std::set<std::string> signs;
        for (const auto& r : loop.Received(CreditHttpApiPath::MISSION_SUBMIT))
            signs.insert(*Loopback::Value(r, "sign"));
        return signs;
    }

    Loopback loop{runtime(), data_dir(), {{"credit_timeout_seconds", "0.3"}, {"credit_retry_delay_seconds", "0"}}};
    CreditServerMgr* credit = CreditServerMgr::ResetInstance();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

TEST_F(CreditKeptSubmitsTest, ASubmissionWithoutAnAnswerIsSentAgainAsSignedAndPaidOnce) {
    const struct {
        const char* name;
        Fault fault;
        int attempts;       // requests the server saw before the resends
        bool servedBefore;  // the server paid before its answer was lost
    } cases[] = {
        {"the connection closed, twice", Fault::Of(FaultKind::CloseConnection, 2), 2, false},
        {"a server error", Fault::Status(502, 1), 1, false},
        {"answered after the client gave up, twice", Fault::Delay(0.8, 2), 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loop.requests().Clear();
        credit = CreditServerMgr::ResetInstance();
        const std::string id = loop.NewGuest();
        const int before = Shown();
        loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, c.fault);
        credit->MissionSingleSubmit("shouhuo_red", true);
        // The clock stands still until the server has seen every attempt and
        // answered the delayed ones: the resend comes after.
        ASSERT_TRUE(loop.Pump([&] {
            return Kept().counts().kept == 1 && loop.Submits() == c.attempts && engine::WebClient::get().pending() == 0;
        }));
        EXPECT_EQ(Shown(), before) << "nothing stored without an answer";
        ASSERT_TRUE(Delivered());
        EXPECT_EQ(loop.Balance(id), 5) << "paid once";
        EXPECT_EQ(Shown(), 5);
        EXPECT_EQ(Signs().size(), 1u) << "every attempt is the one signed request";
        const auto sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT);
        ASSERT_GT(sent.size(), static_cast<std::size_t>(c.attempts));
        EXPECT_EQ(sent.back().replayed, c.servedBefore) << "the repeat of a paid request gets the kept answer";
        const CreditKeptSubmits::Counts counts = Kept().counts();
        EXPECT_EQ(counts.sent, 1);
        EXPECT_EQ(counts.kept, 1);
        EXPECT_GE(counts.resent, 1);
        EXPECT_EQ(counts.paid, 1);
        EXPECT_EQ(counts.lost, 0);
    }
}

TEST_F(CreditKeptSubmitsTest, AKeptSubmissionSurvivesARestartOfTheGame) {
    const std::string id = loop.RegisterGuest();
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Of(FaultKind::CloseConnection));
    credit->MissionSubmit("daily_popcoin", 5, 0, 1);
    ASSERT_TRUE(loop.Pump([&] { return Kept().counts().kept == 1 && engine::WebClient::get().pending() == 0; }));
    EXPECT_TRUE(std::filesystem::exists(Morvik::DataClassFiles::SaveFolder() + CreditKeptSubmits::FILE_NAME));

    // The game ends before the server is back, and starts again once it is.
    credit = CreditServerMgr::ResetInstance();
    loop.faults().Clear(CreditHttpApiPath::MISSION_SUBMIT);
    credit->Init();
    EXPECT_EQ(Kept().waiting(), 1u);
    ASSERT_TRUE(Delivered());
    EXPECT_EQ(loop.Balance(id), 5);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(Signs().size(), 1u);
    EXPECT_EQ(Kept().counts().paid, 1);

    // Delivered, it is gone from the file too.
    credit = CreditServerMgr::ResetInstance();
    credit->Init();
    EXPECT_EQ(Kept().waiting(), 0u);
}

TEST_F(CreditKeptSubmitsTest, PastTheWindowThePlayerIsToldOnceAndTheLinesHoldNoQuery) {
    loop.WriteSettings({{"credit_timeout_seconds", "0.3"},
                        {"credit_retry_delay_seconds", "0"},
                        {"credit_resend_window_seconds", "12"}});
    const std::string id = loop.RegisterGuest();
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Of(FaultKind::CloseConnection));
    credit->MissionSingleSubmit("shouhuo_red", true);
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(Play([&] { return Kept().counts().lost == 2 && Kept().waiting() == 0; }));
    ASSERT_TRUE(Play([&] { return toasts->Count(Morvik::Format(CreditKeptSubmits::LOST_TEXT, 2)) == 1; }));
    advance(3);
    EXPECT_EQ(toasts->Count(Morvik::Format(CreditKeptSubmits::LOST_TEXT, 2)), 1) << "one word for both";
    EXPECT_EQ(toasts->Count(Morvik::Format(CreditKeptSubmits::LOST_TEXT, 1)), 0);
    EXPECT_GE(Kept().counts().resent, 2);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "mission shouhuo_red got no answer within the server's window"), 2);
    for (const testing_support::LogRecord& line : m_log.records()) {
        EXPECT_EQ(line.text.find("sign="), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("user_id="), std::string::npos) << line.text;
    }
    EXPECT_EQ(loop.Balance(id), 0);
}

// A won prize whose caller reads only the codes: kept like the others, and
// its caller hears the answer that comes at last, or null once given up.
TEST_F(CreditKeptSubmitsTest, ACallerThatAsksToKeepItHearsTheLastAnswerOnce) {
    loop.WriteSettings({{"credit_timeout_seconds", "0.3"},
                        {"credit_retry_delay_seconds", "0"},
                        {"credit_resend_window_seconds", "12"}});
    const std::string id = loop.RegisterGuest();
    std::vector<std::string> heard;
    const auto submit = [&] {
        credit->MissionSubmit(
            "daily_roulette", 7,
            [&](const Answer* answer) { heard.push_back(answer ? std::to_string(answer->code) : "none"); }, true, true);
    };
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Of(FaultKind::CloseConnection, 2));
    submit();
    ASSERT_TRUE(loop.Pump([&] { return Kept().counts().kept == 1 && engine::WebClient::get().pending() == 0; }));
    EXPECT_TRUE(heard.empty()) << "nothing yet: it goes again";
    ASSERT_TRUE(Delivered());
    EXPECT_EQ(heard, std::vector<std::string>{"0"});
    EXPECT_EQ(loop.Balance(id), 7);

    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Of(FaultKind::CloseConnection));
    submit();
    ASSERT_TRUE(Play([&] { return Kept().waiting() == 0; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "none"}));
    EXPECT_EQ(Kept().counts().lost, 1);
    EXPECT_EQ(loop.Balance(id), 7);
}

TEST_F(CreditKeptSubmitsTest, TwoSubmissionsSignedInOneMillisecondAreTwoRequests) {
    const std::string id = loop.RegisterGuest();
    credit->MissionSingleSubmit("shouhuo_red", true);
    credit->MissionSingleSubmit("shouhuo_red", true);
    ASSERT_TRUE(Delivered());
    EXPECT_EQ(Signs().size(), 2u);
    EXPECT_EQ(loop.Balance(id), 10);
    EXPECT_EQ(Shown(), 10);
}

TEST_F(CreditKeptSubmitsTest, AServerOutOfReachIsToldOnceUntilItAnswersAgain) {
    loop.RegisterGuest();
    const auto claim = [&] {
        clock().advance(0.001);
        credit->MissionSubmit(
            "order1", 0, [](const Answer*) {}, false);
        ASSERT_TRUE(loop.Settle(20));
    };
    const std::string refused = CreditServerMgr::OFFLINE_TEXT;
    const std::string timedOut = CreditServerMgr::TIMEOUT_TEXT;
    loop.WriteSettings({{"credit_base_url", "http://127.0.0.1:1"}, {"credit_retry_delay_seconds", "0"}});
    claim();
    claim();
    EXPECT_EQ(toasts->Count(refused), 1) << "once for the spell";
    loop.WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    claim();  // answered: the spell ends
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, Fault::Delay(0.6, 2));
    claim();
    EXPECT_EQ(toasts->Count(timedOut), 1);
    // No server at all: nothing can be sent.
    claim();
    Morvik::CreditServerEndpointSlot::Uninstall(Morvik::CreditServerEndpointSlot::Get().get());
    Morvik::CreditHttpConfig::Reset();
    claim();
    claim();
    EXPECT_EQ(toasts->Count(refused), 2);
    EXPECT_EQ(toasts->shown.size(), 3u) << testing::PrintToString(toasts->shown);
}

}  // namespace
