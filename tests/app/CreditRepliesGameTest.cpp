// The credit client's answers in the composed game, against our credit
// server: the first requests of a start signed in lower-case hex, the tips
// the game's listener shows for a real mission and real withdrawals, and
// the developer key's red packet paid through its video.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CreditServerStart.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "servers/credit/CreditServer.h"
#include "tests/app/CreditGameFixture.h"

namespace {

using namespace Tallowin::Game;
using Morvik::CreditHttpApiPath;

class CreditRepliesGameTest : public credit_game_test::CreditGameFixture {
protected:
    ~CreditRepliesGameTest() override {
        composition.Undo();  // before its server stops
        credit.reset();
    }
    // The game with its own credit server, as tallowin starts it.
    bool Start() {
        credit = Tallowin::App::EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
        if (!credit) return false;
        PlatformServices platform = Tallowin::App::platform_services(desktop);
        credit->AddTo(platform);
        return Compose(platform);
    }
    servers::CreditServer& server() { return credit->server(); }

    std::unique_ptr<Tallowin::App::EmbeddedCreditServer> credit;
};

TEST_F(CreditRepliesGameTest, TheFirstRequestsOfAStartCarryLowerCaseSigns) {
    ASSERT_TRUE(Start());
    const std::vector<servers::ReceivedRequest> seen = server().requests().Requests();
    ASSERT_FALSE(seen.empty());
    int signedCount = 0;
    for (const servers::ReceivedRequest& request : seen) {
        if (request.path.starts_with("/v1/kv/") || request.path == CreditHttpApiPath::HEALTH_CHECK) continue;
        const auto sign = std::find_if(request.pairs.begin(), request.pairs.end(),
                                       [](const auto& pair) { return pair.first == "sign"; });
        ASSERT_NE(sign, request.pairs.end()) << request.path;
        EXPECT_EQ(sign->second.size(), 32u) << request.path;
        EXPECT_TRUE(std::all_of(sign->second.begin(), sign->second.end(),
                                [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            << request.path << ": " << sign->second;
        EXPECT_NE(request.code, -3) << request.path;
        ++signedCount;
    }
    EXPECT_GT(signedCount, 0);
    EXPECT_EQ(server().requests().Requests(CreditHttpApiPath::REGISTER_GUEST).at(0).code, 0);
}

TEST_F(CreditRepliesGameTest, AMissionAndWithdrawalsAnsweredByTheServerShowTheirTips) {
    ASSERT_TRUE(Start());
    Morvik::CreditServerMgr* credits = Morvik::CreditServerMgr::S();
    const int cashTips = Shown(TipsType::Cash);

    // A floating coin of 40: the server pays 40 and the Cash tip shows it.
    credits->MissionSubmit("daily_popcoin", 40, 0, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(TipsType::Cash), cashTips + 1);
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin, 40);

    // A WeChat-pay withdrawal of 0.3元 the server accepts: the success tip,
    // and the withdrawal list asked for again.
    const int infos = server().requests().Count(CreditHttpApiPath::GET_WITHDRAW_INFO);
    const int common = Shown(TipsType::Common);
    const std::string comment = "提现_" + credits->userId();
    credits->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", comment, 0.3, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().requests().Requests(CreditHttpApiPath::REQUEST_WX_WITHDRAW).back().code, 0);
    EXPECT_EQ(Shown(TipsType::Common), common + 1);
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin, 10);
    EXPECT_GT(server().requests().Count(CreditHttpApiPath::GET_WITHDRAW_INFO), infos);

    // One the server refuses with -8: the withdrawal warning, no success.
    server().faults().Set(CreditHttpApiPath::REQUEST_WX_WITHDRAW, servers::Fault::Code(-8, 1));
    const int warnings = Shown(TipsType::WithdrawWarning);
    credits->WithdrawRequest_WXPay("see_ads_1", "晴禾小筑", comment, 0.3, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(TipsType::WithdrawWarning), warnings + 1);
    EXPECT_EQ(Shown(TipsType::Common), common + 1);
    EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin, 10);
}

TEST_F(CreditRepliesGameTest, TheDeveloperRedPacketPaysThroughItsVideoOutsideReleaseMode) {
    Morvik::AppConfig::RequestDebugMode(true);
    Morvik::AppConfig::Reset();  // loaded again, in debug mode, as tallowin --debug loads it
    ASSERT_TRUE(Start());
    const int submits = server().requests().Count(CreditHttpApiPath::MISSION_SUBMIT);
    runtime().input().queue_key(engine::Key::F6, true);
    step(2);
    runtime().input().queue_key(engine::Key::F6, false);
    ASSERT_TRUE(pump_until(
        [] {
            Morvik::UIMgr* ui = Morvik::UIMgr::Live();
            return ui && ui->FindPanel(UIID::RedPacketPanel);
        },
        10, 1.0 / 30));
    auto* packet = dynamic_cast<RedPacketPanel*>(Morvik::UIMgr::Live()->FindPanel(UIID::RedPacketPanel));
    ASSERT_TRUE(packet);
    advance(1, 1.0 / 30);
    // The video loads first: the stand-in answers on its own thread a second of
    // real time after it was asked, and a tap before its answer reached the game
    // only shows the loading toast.
    ASSERT_TRUE(pump_until(
        [&] {
            desktop.mediation->Flush();
            return Morvik::CustomExtensions::IsAdReady("Reward0");
        },
        30, 1.0 / 30));
    packet->OnClickGet();
    // The video plays and closes; then the task is paid.
    EXPECT_TRUE(pump_until(
        [&] {
            desktop.mediation->Flush();
            return server().requests().Count(CreditHttpApiPath::MISSION_SUBMIT) > submits;
        },
        30, 0.1));
    ASSERT_TRUE(Settle());
    const std::vector<servers::ReceivedRequest> paid = server().requests().Requests(CreditHttpApiPath::MISSION_SUBMIT);
    ASSERT_GT(paid.size(), static_cast<std::size_t>(submits));
    EXPECT_EQ(paid.back().code, 0);
    EXPECT_GE(Shown(TipsType::Cash), 1);
}

TEST_F(CreditRepliesGameTest, InReleaseModeTheDeveloperKeyDoesNothing) {
    ASSERT_TRUE(Start());
    runtime().input().queue_key(engine::Key::F6, true);
    step(2);
    runtime().input().queue_key(engine::Key::F6, false);
    advance(1, 1.0 / 30);
    EXPECT_FALSE(Morvik::UIMgr::Live()->FindPanel(UIID::RedPacketPanel));
}

}  // namespace
