// The cash roads of the composed game against the server it starts for
// itself, as a new player meets them: the floating coins of one show pay
// exactly what they showed and the hub's video its price; a watched video
// makes an apprentice star; a code with a pop-up of its own opens the
// credit pop-up; and deleting the account resets the game's records, so the
// next start has a new farm.
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CreditServerStart.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/panels/CreditCommonPanels.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/services/exit/AppExit.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/FarmData.h"
#include "game/tips/TipsMgr.h"
#include "servers/credit/CreditServer.h"
#include "tests/app/CreditGameFixture.h"

namespace {

using namespace Tallowin::Game;
using Morvik::CreditHttpApiPath;
using Morvik::CreditUI;

// Leaving the game from inside it, kept from ending the test's process.
class HeldExit final : public Morvik::IProcessControl {
public:
    void RequestEngineQuit() override { ++quits; }
    void EndProcess(int code) override { ends.push_back(code); }
    int quits = 0;
    std::vector<int> ends;
};

class CreditRewardsGameTest : public credit_game_test::CreditGameFixture {
protected:
    ~CreditRewardsGameTest() override { Stop(); }

    // The game as tallowin starts it, with its own credit server: up to the
    // main screen, and the player's credit account unless told otherwise.
    bool Start(bool withAccount = true) {
        credit = Tallowin::App::EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
        if (!credit) return false;
        PlatformServices platform = Tallowin::App::platform_services(desktop);
        credit->AddTo(platform);
        if (withAccount) return Compose(platform);
        composition = compose(runtime(), platform);
        TipsMgr::ResetInstance();
        return pump_until(
            [] {
                Morvik::UIMgr* ui = Morvik::UIMgr::Live();
                return ui && ui->FindPanel(UIID::MainPanel);
            },
            30, 1.0 / 30);
    }
    void Stop() {
        composition.Undo();  // before its server stops
        credit.reset();
        TableModule::ClearReaders();
    }
    // Real seconds of play in frames of 1/10 s, the mediation stand-in's answers arriving between them.
    void Play(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) {
            advance(0.1, 0.1);
            desktop.mediation->Flush();
        }
        step(2);
    }
    template <typename P>
    P* Find(CreditUI id) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        return ui ? dynamic_cast<P*>(ui->FindPanel(id)) : nullptr;
    }
    servers::CreditServer& server() { return credit->server(); }
    std::int64_t UserId() { return std::stoll(Morvik::CreditServerMgr::S()->userId()); }
    std::int64_t Ledger() {
        auto work = server().store().Begin();
        auto user = work->UserById(UserId());
        return user ? user->coin : -1;
    }
    // One number the server's store holds for this player (the query's one "?").
    std::int64_t Number(const std::string& sql) {
        auto work = server().store().Begin();
        const auto rows = work->Rows(sql, {UserId()});
        return rows.empty() ? -1 : servers::IntAt(rows[0], 0);
    }

    std::unique_ptr<Tallowin::App::EmbeddedCreditServer> credit;
};

TEST_F(CreditRewardsGameTest, OneShowOfFloatingCoinsPaysWhatItShowedAndTheHubVideoItsPrice) {
    ASSERT_TRUE(Start());
    Play(6);  // the rewarded unit loads
    ASSERT_TRUE(Morvik::CustomExtensions::IsAdReady("Reward0"));
    const std::int64_t start = Ledger();
    Morvik::UIMgr::Live()->OpenTopPanel(CreditUI::CreditMainPanel);
    Play(1.5);  // the hub brings the day's coins; their banner scatters them
    auto* prize = Find<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel);
    ASSERT_NE(prize, nullptr);
    std::int64_t shown = 0;
    for (const auto& coin : prize->coins()) {  // a tap a frame, as a finger taps
        ASSERT_TRUE(coin && coin->isShowing());
        shown += coin->reward();
        coin->btnCoin()->on_click().invoke();
        advance(0.2, 0.1);
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Ledger() - start, shown);
    EXPECT_EQ(Number("SELECT SUM(bonus) FROM mission_records WHERE user_id = ? AND mission_id = 'daily_popcoin'"),
              shown);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM mission_records WHERE user_id = ? AND mission_id = 'daily_popcoin'"),
              static_cast<std::int64_t>(prize->coins().size()));
    for (const auto& coin : prize->coins()) EXPECT_FALSE(coin->isShowing());
    EXPECT_EQ(Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel), nullptr) << "nothing refused";

    // The hub's bonus video: bonus 0 sent, the server's price paid.
    Morvik::UIMgr::Live()->ClosePanelAsUIID(CreditUI::CreditPopPrizePanel);
    auto* hub = Find<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    const std::int64_t beforeVideo = Ledger();
    hub->m_BtnMoreAd->on_click().invoke();
    ASSERT_TRUE(pump_until(
        [&] {
            desktop.mediation->Flush();
            return Number(
                       "SELECT COUNT(*) FROM mission_records WHERE user_id = ? AND mission_id = "
                       "'daily_videoreward'") == 1;
        },
        10, 1.0 / 30));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Number("SELECT bonus FROM mission_records WHERE user_id = ? AND mission_id = 'daily_videoreward'"), 10);
    EXPECT_EQ(Ledger() - beforeVideo, 10);
}

TEST_F(CreditRewardsGameTest, AWatchedVideoMakesAnApprenticeStar) {
    ASSERT_TRUE(Start());
    Play(6);
    ASSERT_TRUE(Morvik::CustomExtensions::IsAdReady("Reward0"));
    const int before = server().requests().Count(CreditHttpApiPath::GEN_TONG_STAR);
    bool paid = false;
    Morvik::CustomExtensions::PlayAd("test_video", Morvik::Run<bool>([&](bool) { paid = true; }), Morvik::Run<>(),
                                     "Reward0", "MainReward");
    ASSERT_TRUE(pump_until(
        [&] {
            desktop.mediation->Flush();
            return paid;
        },
        10, 1.0 / 30));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().requests().Count(CreditHttpApiPath::GEN_TONG_STAR), before + 1);
    EXPECT_EQ(Number("SELECT star FROM tong_members WHERE user_id = ?"), 10);
}

TEST_F(CreditRewardsGameTest, ACodeWithAPopUpOfItsOwnOpensTheCreditPopUp) {
    ASSERT_TRUE(Start());
    server().faults().Set(CreditHttpApiPath::GET_USER_INFO, servers::Fault::Code(-21, 1));
    Morvik::CreditServerMgr::S()->GetUserInfo();
    ASSERT_TRUE(Settle());
    step(2);
    auto* pop = Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel);
    ASSERT_NE(pop, nullptr) << "not a plain toast";
    EXPECT_EQ(pop->txtWarning()->text(), "当前版本过低，请升级到最新版本");
}

TEST_F(CreditRewardsGameTest, DeletingTheAccountResetsTheGamesRecordsAndTheNextStartHasANewFarm) {
    ASSERT_TRUE(Start());
    // This player's farm and record, saved.
    FarmDataMgr::data()->SetFreeKillWorm();
    PlayerInfoMgr::data()->seeAdsCount = 42;
    PlayerInfoMgr::data()->SetDataDirty();
    GameDataMgr::S()->Save();
    const std::int64_t account = UserId();

    auto exit = std::make_shared<HeldExit>();
    Morvik::AppExit::Install(exit);
    Morvik::UIMgr::Live()->OpenTopPanel(CreditUI::CreditLogoutPanel);
    step(2);
    auto* logout = Find<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel);
    ASSERT_NE(logout, nullptr);
    logout->toggle()->set_is_on(true);
    m_log.clear();
    logout->OnClickAgree();
    ASSERT_TRUE(pump_until([&] { return !exit->ends.empty(); }, 10, 1.0 / 30));
    Morvik::AppExit::Uninstall(exit.get());
    EXPECT_EQ(exit->ends, std::vector<int>{0});
    EXPECT_EQ(m_log.count("no game records to reset"), 0);
    EXPECT_FALSE(FarmDataMgr::data()->isFreeKillWormToday) << "the game's records are a new player's";
    EXPECT_EQ(PlayerInfoMgr::data()->seeAdsCount, 0);
    EXPECT_FALSE(std::filesystem::exists(data_dir() / "cache"));
    {
        auto work = server().store().Begin();
        EXPECT_FALSE(work->UserById(account)->enabled);
    }

    // The process ends there, without its quit work; the next start, a new
    // process a minute later, is a new player's. Its clock goes on from this
    // one's: on the same instant its first request would be this start's
    // own, signed alike, and the server would answer it with the kept answer.
    const std::int64_t endedMs = clock().utc_now_ms();
    Stop();
    m_runtime.reset();
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>(endedMs + 60'000);
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
    desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
    desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
    Morvik::CreditLocalInfoMgr::Unload();  // a new process reads the account from its file
    Morvik::CreditLocalInfoMgr::ResetInstance();
    Morvik::CreditServerMgr::ResetInstance();
    ASSERT_TRUE(Start(false));
    EXPECT_FALSE(FarmDataMgr::data()->isFreeKillWormToday);
    EXPECT_EQ(PlayerInfoMgr::data()->seeAdsCount, 0);
    // The device's account stays deleted, and the player is told so.
    ASSERT_TRUE(Settle());
    step(2);
    auto* told = Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->txtWarning()->text().rfind("该设备的账号已注销", 0), 0u) << told->txtWarning()->text();
    EXPECT_TRUE(Morvik::CreditServerMgr::S()->userId().empty());
}

}  // namespace
