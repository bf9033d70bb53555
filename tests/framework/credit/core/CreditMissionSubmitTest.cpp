// The credit facade's mission submission with a reply, as a recording
// stand-in, and the yuan text of server coins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/MissionPayouts.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditServerMgr;
using Reply = CreditServerMgr::MissionSubmitReply;

// What the callbacks heard: a code per reply, "none" for no reply.
struct Heard {
    std::vector<std::string> replies;
    CreditServerMgr::MissionSubmitCallback Callback() {
        return [this](const Reply* reply) {
            std::string line = reply ? std::to_string(reply->code) : std::string("none");
            if (reply && reply->data) line.append(1, ':').append(std::to_string(reply->data->coin_delta));
            replies.push_back(std::move(line));
        };
    }
};

class CreditMissionSubmitTest : public testing_support::RuntimeTest {
protected:
    CreditMissionSubmitTest() {
        unsetenv("TALLOWIN_CREDIT_STUB_MISSION_REPLY");
        Morvik::CreditLocalInfoMgr::ResetInstance();
    }
    ~CreditMissionSubmitTest() override {
        unsetenv("TALLOWIN_CREDIT_STUB_MISSION_REPLY");
        Morvik::CreditLocalInfoMgr::Unload();
    }
    CreditServerMgr* credit = CreditServerMgr::ResetInstance();
    Heard heard;
};

TEST_F(CreditMissionSubmitTest, WithoutAUserNothingGoesOutAndNoReplyComes) {
    credit->MissionSubmit("order3", 0, heard.Callback(), false);
    ASSERT_EQ(credit->Calls().size(), 1u);
    EXPECT_FALSE(credit->Calls()[0].sent);
    EXPECT_TRUE(heard.replies.empty());
    EXPECT_EQ(credit->heldSubmits(), 0u);
}

TEST_F(CreditMissionSubmitTest, ScriptedRepliesReachTheCallbackAndAPaidOneStoresTheBalance) {
    credit->set_userId("u1");
    credit->ScriptSubmitReply(Reply{0, "", CreditServerMgr::MissionSubmitData{150, 2150}});
    credit->ScriptSubmitReply(Reply{-8, "daily count", std::nullopt});
    credit->ScriptSubmitReply(std::nullopt);
    credit->ScriptSubmitReply(Reply{-4, "", CreditServerMgr::MissionSubmitData{99, 9999}});
    for (int i = 0; i < 4; ++i) credit->MissionSubmit("order3", 0, heard.Callback(), false);
    EXPECT_EQ(heard.replies, (std::vector<std::string>{"0:150", "-8", "none", "-4:99"}));
    EXPECT_EQ(credit->serverCoin(), 2150) << "only a paying reply stores its balance";
    const auto& call = credit->Calls()[0];
    EXPECT_TRUE(call.sent);
    EXPECT_EQ(call.missionId, "order3");
    EXPECT_EQ(call.bonus, 0);
    EXPECT_EQ(call.cost, 0);
    EXPECT_EQ(call.multiple, 1);
}

TEST_F(CreditMissionSubmitTest, HeldSubmissionsAreAnsweredInOrderWhenReleased) {
    credit->set_userId("u1");
    credit->set_holdSubmits(true);
    credit->ScriptSubmitReply(Reply{-7, "", std::nullopt});
    credit->ScriptSubmitReply(std::nullopt);
    credit->MissionSubmit("order1", 0, heard.Callback(), false);
    credit->MissionSubmit("order2", 0, heard.Callback(), false);
    EXPECT_TRUE(heard.replies.empty());
    EXPECT_EQ(credit->heldSubmits(), 2u);
    EXPECT_TRUE(credit->ReleaseSubmit());
    EXPECT_EQ(heard.replies, std::vector<std::string>{"-7"});
    EXPECT_TRUE(credit->ReleaseSubmit());
    EXPECT_FALSE(credit->ReleaseSubmit());
    EXPECT_EQ(heard.replies, (std::vector<std::string>{"-7", "none"}));
}

// The missions' payouts as a game would fill them: order1 pays 3.00元, nothing else is known.
class OrderOnePays300 final : public Morvik::IMissionPayouts {
public:
    std::optional<int> Payout(const std::string& missionId) const override {
        return missionId == "order1" ? std::optional<int>(300) : std::nullopt;
    }
};

TEST_F(CreditMissionSubmitTest, WithoutAScriptTheSettingAnswersAndPaysWhatTheMissionPromises) {
    credit->set_userId("u1");
    struct Case {
        const char* setting;  // null: not set
        const char* mission;
        bool payouts;  // the payouts slot is filled
        const char* heard;
    };
    for (const Case c : {Case{nullptr, "order1", true, "0:300"}, Case{"0", "order1", true, "0:300"},
                         Case{nullptr, "order2", true, "0:0"}, Case{nullptr, "order1", false, "0:0"},
                         Case{"0:275", "order1", true, "0:275"}, Case{"-8", "order1", true, "-8"},
                         Case{"none", "order1", true, "none"}, Case{"-4x", "order1", true, "none"},
                         Case{"0:abc", "order1", true, "none"}}) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "unset") + " " + c.mission + (c.payouts ? "" : " no payouts"));
        if (c.setting)
            setenv("TALLOWIN_CREDIT_STUB_MISSION_REPLY", c.setting, 1);
        else
            unsetenv("TALLOWIN_CREDIT_STUB_MISSION_REPLY");
        auto payouts = std::make_shared<OrderOnePays300>();
        if (c.payouts) Morvik::MissionPayoutsSlot::Install(payouts);
        heard.replies.clear();
        credit->MissionSubmit(c.mission, 0, heard.Callback(), false);
        Morvik::MissionPayoutsSlot::Uninstall(payouts.get());
        EXPECT_EQ(heard.replies, std::vector<std::string>{c.heard});
    }
    unsetenv("TALLOWIN_CREDIT_STUB_MISSION_REPLY");
}

TEST(CreditLocalInfoMgrTest, ServerCoinsAreWrittenAsYuanWithTwoDecimalsAndGroups) {
    struct Case {
        int sum;
        const char* text;
    };
    for (const Case c :
         {Case{150, "1.50"}, Case{0, "0.00"}, Case{5, "0.05"}, Case{99999, "999.99"}, Case{100000, "1,000.00"},
          Case{123456789, "1,234,567.89"}, Case{-150, "-1.50"}, Case{-2147483647 - 1, "-21,474,836.48"}})
        EXPECT_EQ(Morvik::CreditLocalInfoMgr::GetFormatServerCoin(c.sum), c.text) << c.sum;
}

}  // namespace
