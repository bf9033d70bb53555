// "Withdraw_Count" sets the day's withdrawal limit from the answers it takes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/base/Define.h"
#include "game/features/welfare/WithdrawCountHandler.h"
#include "tests/support/TestSupport.h"

namespace {

using Tallowin::Game::Define;
using Tallowin::Game::WithdrawCountHandler;

// Builds answers in the server's JSON form and feeds them to one handler, checking the daily limit
// after each. The count travels as JSON text inside the "v" field, so it is encoded twice, and
// either layer can be wrong by itself. The limit is a static value that outlives a test, so the
// fixture saves it and puts it back.
engine::WebResponse Reply(long status, const std::string& value, bool success = true) {
    engine::WebResponse reply;
    reply.status = status;
    const std::string body =
        nlohmann::json{{"success", success},
                       {"msg", ""},
                       {"data", {{"app", "farm"}, {"k", "Withdraw_Count"}, {"ns", "all"}, {"v", value}}}}
            .dump();
    reply.body.assign(body.begin(), body.end());
    return reply;
}

class WithdrawCountHandlerTest : public testing_support::RuntimeTest {
protected:
    // Restored here so that a failed assertion cannot leave a changed limit to later tests.
    ~WithdrawCountHandlerTest() override { Define::WITHDRAW_COUNT = m_Before; }
    int m_Before = Define::WITHDRAW_COUNT;
};

TEST_F(WithdrawCountHandlerTest, ATakenValueSetsTheDailyLimitAndAnythingElseKeepsIt) {
    struct Case {
        const char* what;
        engine::WebResponse reply;
        int limit;
        bool taken;
    };
    auto handler = std::make_shared<WithdrawCountHandler>();
    EXPECT_EQ(handler->key(), "Withdraw_Count");
    // 10 appears in no case, so the 5 of the first case must come from its answer.
    Define::WITHDRAW_COUNT = 10;
    // The order matters, since the cases share one handler and one limit. The first sets 5, the
    // next four are refused and have to leave that 5 alone, and the last is taken and sets 1, the
    // count used when totalCount is absent.
    const std::vector<Case> cases = {
        {"a count", Reply(200, R"({"totalCount": 5})"), 5, true},
        {"a status other than 200", Reply(500, R"({"totalCount": 7})"), 5, false},
        {"an unsuccessful answer", Reply(200, R"({"totalCount": 7})", false), 5, false},
        {"an empty value", Reply(200, ""), 5, false},
        {"a value that is not an object", Reply(200, "seven"), 5, false},
        {"an object without the key", Reply(200, "{}"), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler->HandleReply(c.reply);
        EXPECT_EQ(Define::WITHDRAW_COUNT, c.limit);
        // Data() is compared just for taken answers; for a refused one the unchanged limit is the
        // whole check.
        if (c.taken) {
            ASSERT_TRUE(handler->Data());
            EXPECT_EQ(handler->Data()->totalCount, c.limit);
        }
    }
}

}  // namespace
