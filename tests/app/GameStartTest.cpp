// The game's start-up through the composition root, with the desktop
// bridges: the logo and the start nodes finishing in either order, the
// privacy gate, the services started once in their order, the join into
// gameplay with and without a stored credit account, and the quit.
#include <atomic>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CreditServerStart.h"
#include "bridges/DesktopBridges.h"
#include "bridges/share/DesktopShareSheet.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/WebClient.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/ads/AdsMgr.h"
#include "framework/cash_reward/OXScenePanels.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/app/Settings.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/resources/audio/AudioUnit.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/startup/TGCenterMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/FarmMgr.h"
#include "game/features/share/ShareMgr.h"
#include "game/features/welfare/ladder/LadderPanels.h"
#include "game/orders/OrdersData.h"
#include "game/start/CreditGate.h"
#include "game/start/GameComposition.h"
#include "game/start/GameMgr.h"
#include "game/start/GameplayMgr.h"
#include "game/start/GlobalListener.h"
#include "game/start/LogoPanel.h"
#include "game/tutorial/TutorialPanels.h"
#include "game/ui/farm/LandBtnTips.h"
#include "game/ui/farm/LandCtrl.h"
#include "game/ui/main/MainChatCtrl.h"
#include "game/ui/main/MainPanel.h"
#include "servers/credit/CreditServer.h"
#include "tests/support/PlayingSounds.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

class GameStartTest : public testing_support::RuntimeTest {
protected:
    GameStartTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
        Morvik::AppConfig::RequestDebugMode(true);  // full logging: the tests read the start-up's lines
    }
    ~GameStartTest() override {
        composition.Undo();
        creditServer.reset();
        TableModule::ClearReaders();
        Morvik::AppConfig::RequestDebugMode(false);
    }
    // The game as the executable starts it: with its own credit server
    // unless the settings name one.
    void Start() {
        creditServer =
            Tallowin::App::EmbeddedCreditServer::StartUnlessConfigured(runtime(), data_dir(), TALLOWIN_ASSETS_DIR);
        PlatformServices platform = Tallowin::App::platform_services(desktop);
        if (creditServer) creditServer->AddTo(platform);
        composition = compose(runtime(), platform);
    }
    // Steps frames until the credit account has its user id from the server.
    std::string CreditUser() {
        pump_until([] { return !Morvik::CreditServerMgr::S()->userId().empty(); }, 20, 0);
        return Morvik::CreditServerMgr::S()->userId();
    }
    // How often the farm's own start ran.
    int FarmStarts() { return m_log.count("Init[FarmMgr]"); }
    template <typename Id>
    bool PanelOpen(Id id) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        return ui && ui->FindPanel(id) != nullptr;
    }
    bool NodesDone() { return m_log.count("#BaseStartProcess: OnAllExecuteNodeEnd") > 0; }
    // Steps frames (and clock time) until the main panel is open.
    bool ReachMainScreen() {
        return pump_until([&] { return PanelOpen(UIID::MainPanel); }, 20, 1.0 / 30);
    }
    // Steps frames until the start's credit requests were answered: the
    // player's details come in real time, and in a debug run the cash-reward
    // developer panel opens with them.
    bool CreditAnswered() {
        return pump_until([] { return engine::WebClient::get().pending() == 0; }, 30);
    }

    bridges::DesktopBridges desktop;
    std::unique_ptr<Tallowin::App::EmbeddedCreditServer> creditServer;
    Composition composition;
};

TEST_F(GameStartTest, FromTheFirstSceneToTheMainScreenWithoutAStoredAccount) {
    Start();
    // The logo goes before the credit login panel opens.
    ASSERT_TRUE(pump_until([&] { return PanelOpen(Morvik::CreditUI::CreditLoginPanel); }, 20, 1.0 / 30));
    EXPECT_FALSE(PanelOpen(UIID::LogoPanel));
    EXPECT_EQ(m_log.count("Init[FarmMgr]"), 0) << "gameplay waits for the answer";
    ASSERT_TRUE(ReachMainScreen());
    EXPECT_TRUE(PanelOpen(UIID::WorldUIPanel));
    EXPECT_TRUE(PanelOpen(UIID::TipsPanel));
    EXPECT_FALSE(PanelOpen(UIID::LogoPanel));
    for (const char* line : {"Init[GameMgr]", "ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
                             "ExecuteNode:InitModuleNode", "ExecuteNode:LoginNode", "Init[SDKMgr] After Permission"})
        EXPECT_EQ(m_log.count(line), 1) << line;
    EXPECT_EQ(desktop.policy->dialogCount(), 1);
    EXPECT_EQ(desktop.permissions->Requests().size(), 1u);
    // The device services start once, through their managers; the ad layer's stand-ins after them.
    for (const char* line : {"Init[SocialMgr]", "NotificationMgr init", "JPushMgr init"})
        EXPECT_EQ(m_log.count(line), 1) << line;
    EXPECT_EQ(desktop.notifications->Channels().size(), 1u);
    // The game's tweens run linear unless they ask otherwise, and one finger plays.
    EXPECT_EQ(runtime().service<engine::TweenManager>().default_ease(), engine::Ease::Linear);
    EXPECT_FALSE(runtime().input().multi_touch_enabled());
    // The ad manager started the mediation SDK; the first launch shows no splash.
    EXPECT_EQ(m_log.count("Init[AdsMgr]"), 1);
    EXPECT_EQ(desktop.mediation->Count("consent:true"), 1);
    EXPECT_NE(Morvik::AdsMgr::S()->GetAdInterface("Reward0"), nullptr);
    EXPECT_EQ(engine::Preferences::get_int("game_show_splash"), 1);
    EXPECT_EQ(desktop.mediation->Count("splash:zd-sp-001:1"), 0);
    // The guest road: the login continuation, then the farm in the same step as the panels.
    EXPECT_EQ(FarmStarts(), 1);
    EXPECT_EQ(m_log.count("wechatCode none"), 1);
    // The guest was chosen at the credit login panel, which closed with the start.
    EXPECT_TRUE(Morvik::CreditMgr::S()->inited());
    EXPECT_FALSE(PanelOpen(Morvik::CreditUI::CreditLoginPanel));
    // The dialog is not asked again: the policy SDK keeps the consent.
    EXPECT_TRUE(bridges::DesktopPolicySdk(data_dir() / "policy_consent.txt").HasAgreedPolicy());
}

// The start nodes one after the other, then the gameplay steps, each once
// and in the order the start-up gives them.
TEST_F(GameStartTest, TheStartStepsRunOnceInTheirOrder) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    std::vector<std::string> steps;
    for (const testing_support::LogRecord& line : m_log.records())
        if (line.text.starts_with("ExecuteNode:") || line.text.starts_with("StartStep:")) steps.push_back(line.text);
    const std::vector<std::string> expected = {"ExecuteNode:InitEnvironmentNode",
                                               "ExecuteNode:LoadTableNode",
                                               "ExecuteNode:InitModuleNode",
                                               "ExecuteNode:LoginNode",
                                               "StartStep:DataAnalysisMgr.AddWhiteListEvent",
                                               "StartStep:AdsMgr.RequestSplashAD",
                                               "StartStep:BuglyInitHandler.Init",
                                               "StartStep:GameplayMgr.InitGameplay",
                                               "StartStep:GuideModule.StartGuide",
                                               "StartStep:DataAnalysisMgr.CustomEvent channel"};
    EXPECT_EQ(steps, expected);
}

// The login panel's first answer starts the game; one more before the panel
// closes (a second tap, the run's own guest choice) is dropped.
TEST_F(GameStartTest, OnlyTheFirstLoginAnswerStartsTheGame) {
    Start();
    ASSERT_TRUE(pump_until([&] { return PanelOpen(Morvik::CreditUI::CreditLoginPanel); }, 20, 0));
    Morvik::CreditLoginPanel::OnLoginCallBack(std::nullopt);
    Morvik::CreditLoginPanel::OnLoginCallBack(std::nullopt);
    ASSERT_TRUE(ReachMainScreen());
    step(30);
    EXPECT_EQ(m_log.count("wechatCode none"), 1);
    EXPECT_EQ(FarmStarts(), 1);
    EXPECT_FALSE(PanelOpen(Morvik::CreditUI::CreditLoginPanel));
}

// One pointer at a time: the farm's idle hint marks plot 0 and the chat
// button's finger the waiting order, but both stay off the screen while the
// tutorial's own hand points at the plot, and come back after.
// A tap on a button of the main screen clicks and counts for the tap-paced
// interstitials; a panel's button clicks and counts nothing.
TEST_F(GameStartTest, ButtonsClickAndTheMainScreensCountTaps) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    step(3);
    ASSERT_TRUE(CreditAnswered());
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    for (UIID id : {UIID::HighlightWorldMaskPanel, UIID::GuideWordWorldPanel})
        if (PanelOpen(id)) ui->ClosePanelAsUIID(id);
    if (PanelOpen(Morvik::OXUI::RichOXDemo)) ui->ClosePanelAsUIID(Morvik::OXUI::RichOXDemo);
    advance(1, 1.0 / 30);
    const std::string click = "Resources/Sounds/Sound_Button";
    auto tap = [&](engine::Vec2 at) {
        runtime().input().queue_pointer(engine::PointerPhase::Down, at);
        step();
        runtime().input().queue_pointer(engine::PointerPhase::Up, at);
        step(3);
    };
    // From the fifth order on the taps are counted (below it the count stays 0).
    ASSERT_NE(OrdersDataMgr::data(), nullptr);
    OrdersDataMgr::data()->targetOrderLevel = 5;
    GlobalListener* listener = GlobalListener::S();
    ASSERT_NE(listener, nullptr);
    const int before = listener->triggerCount();
    tap({76, 1200});  // the avatar: the personal centre
    EXPECT_EQ(testing_support::PlayingSounds().count(click), 1u);
    EXPECT_EQ(listener->triggerCount(), before + 1);
    ASSERT_TRUE(pump_until([&] { return PanelOpen(UIID::PersonalCenterPanel); }, 5, 1.0 / 30));
    advance(1, 1.0 / 30);
    EXPECT_EQ(testing_support::PlayingSounds().count(click), 0u) << "the click is short";
    tap({620, 1082});  // its close button
    EXPECT_EQ(testing_support::PlayingSounds().count(click), 1u);
    EXPECT_EQ(listener->triggerCount(), before + 1) << "a panel's button is no tap on the main screen";
    advance(1, 1.0 / 30);
    EXPECT_FALSE(PanelOpen(UIID::PersonalCenterPanel));
}

TEST_F(GameStartTest, TheFarmsIdleHintWaitsWhileTheTutorialPointsAtThePlot) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    step(3);
    ASSERT_NE(FarmMgr::S(), nullptr);
    LandCtrl* plot = AsLandCtrl(FarmMgr::S()->GetPlot(0));
    ASSERT_NE(plot, nullptr);
    LandBtnTips* hint = plot->landBtnTips();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(PanelOpen(UIID::HighlightWorldMaskPanel));
    EXPECT_TRUE(hint->fingerShown()) << "plot 0 is the one the next planting fills";
    EXPECT_FALSE(hint->fingerOnScreen());
    auto* chat = engine::GameObject::find_object_of_type<MainChatCtrl>();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->m_ObjFinger.get(), nullptr);
    EXPECT_FALSE(chat->m_ObjFinger->active_self());
    ASSERT_TRUE(CreditAnswered());
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    for (UIID id : {UIID::HighlightWorldMaskPanel, UIID::GuideWordWorldPanel})
        if (PanelOpen(id)) ui->ClosePanelAsUIID(id);
    // The debug run's cash-reward developer panel, opened at the credit login.
    if (PanelOpen(Morvik::OXUI::RichOXDemo)) ui->ClosePanelAsUIID(Morvik::OXUI::RichOXDemo);
    step(3);
    EXPECT_TRUE(hint->fingerOnScreen()) << "with only the main screen up, the hint shows";
    EXPECT_TRUE(chat->m_ObjFinger->active_self()) << "an order waits in the chat";
}

// A new install's start to the main screen (the debug log: every line) says
// nothing is wrong: no panel registered twice, no duplicate listener, the
// tables still to come and an empty analytics address as one info line each.
// The one warning is the credit account's own note that it starts empty.
TEST_F(GameStartTest, ANewInstallStartsWithoutAWarningOrAnError) {
    // The credit server the game plays against, as the application starts it beside the game.
    std::string error;
    servers::CreditServerOptions options;
    options.database = data_dir() / "credit.db";
    options.signKey = "Q8wErT5yUi0pAs3D";
    options.threads = 2;
    auto server = servers::CreditServer::Start(options, error);
    ASSERT_TRUE(server) << error;
    server->clock().set_now_ms(clock().utc_now_ms());
    const auto settings = data_dir() / "settings.json";
    // A deployment names the server's key/value service too (without it the game warns that the
    // key/value settings keep their defaults).
    std::ofstream(settings) << R"({"credit_base_url":")" << server->url() << R"(","credit_kv_url":")" << server->url()
                            << R"(","credit_sign_key":"Q8wErT5yUi0pAs3D"})";
    Morvik::Settings::SetFile(settings);
    Morvik::CreditHttpConfig::Reset();
    Start();
    ASSERT_TRUE(ReachMainScreen());
    step(60);
    std::vector<std::string> bad;
    for (const testing_support::LogRecord& line : m_log.records())
        if (line.kind != engine::LogKind::Info) bad.push_back(line.text);
    EXPECT_EQ(bad, std::vector<std::string>{"InitWithEmptyData"});
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "TableModule: no reader yet, not loaded:"), 0)
        << "every start-up table is read";
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "DataAnalysis云配地址为空"), 1);
    // The guest registered with the server.
    EXPECT_TRUE(pump_until([] { return engine::WebClient::get().pending() == 0; }));
    EXPECT_FALSE(Morvik::CreditServerMgr::S()->userId().empty());
    server->Stop();
    Morvik::Settings::SetFile({});
    Morvik::CreditHttpConfig::Reset();
}

TEST_F(GameStartTest, AStoredAccountClosesTheLogoAfterADelayAndStartsTheFarmFirst) {
    Morvik::CreditServerMgr::S()->set_userId("10000001");
    Morvik::CreditLocalInfoMgr::Save(false);
    engine::Preferences::set_int("game_show_splash", 1);  // launched before
    Start();
    ASSERT_TRUE(pump_until([&] { return FarmStarts() == 1; }, 20, 1.0 / 30));
    EXPECT_TRUE(PanelOpen(UIID::LogoPanel)) << "the logo stays 0.8 s of real time";
    EXPECT_FALSE(PanelOpen(UIID::MainPanel));
    ASSERT_TRUE(ReachMainScreen());
    step(2);
    EXPECT_FALSE(PanelOpen(UIID::LogoPanel));
    EXPECT_EQ(m_log.count("wechatCode"), 0);
    EXPECT_EQ(Morvik::CreditServerMgr::S()->userId(), "10000001");
    // A later launch shows the splash unit of the shipped configuration, upright.
    EXPECT_EQ(desktop.mediation->Count("splash:zd-sp-001:1"), 1);
    EXPECT_EQ(desktop.mediation->Count("init:zd-app-tallowin"), 1);
}

TEST_F(GameStartTest, StartNodesFirstThenTheLogo) {
    Start();
    // The clock stands still: the logo's second never passes while the nodes run.
    ASSERT_TRUE(pump_until([&] { return NodesDone(); }, 20, 0));
    step(3);
    EXPECT_EQ(desktop.policy->dialogCount(), 0) << "the gate waits for the logo";
    ASSERT_TRUE(ReachMainScreen());
    EXPECT_EQ(desktop.policy->dialogCount(), 1);
}

TEST_F(GameStartTest, TheLogoFirstThenTheStartNodes) {
    // A table whose reading waits holds the table node back.
    static std::atomic<bool> release{false};
    release = false;
    struct Release {
        ~Release() { release = true; }  // never leaves the worker waiting
    } guard;
    ASSERT_TRUE(TableModule::RegisterReader(Morvik::TDTableMetaData(
        [](const Morvik::TableBytes*) {
            while (!release.load()) std::this_thread::yield();
            return Morvik::TableParseResult::Success();
        },
        "Wheel")));
    Start();
    ASSERT_TRUE(pump_until([&] { return m_log.count("ExecuteNode:LoadTableNode") > 0; }, 20, 0));
    advance(1.5);
    EXPECT_FALSE(NodesDone());
    EXPECT_EQ(desktop.policy->dialogCount(), 0) << "the gate waits for the nodes";
    release = true;
    ASSERT_TRUE(ReachMainScreen());
    EXPECT_EQ(desktop.policy->dialogCount(), 1);
    EXPECT_EQ(m_log.count("Init[SDKMgr] After Permission"), 1);
}

TEST_F(GameStartTest, QuitRecordsThePlayTimeSavesAndSchedulesThreeReminders) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    for (int enabled : {1, 0}) {
        engine::Preferences::set_int(GameMgr::PUSH_ENABLED_KEY, enabled);
        const std::size_t before = desktop.notifications->Pending().size();
        PlayerInfoMgr::data()->lastPlayTime = "0";
        GameMgr::Live()->SendRandomNotification(7);
        GameMgr::Live()->SendRandomNotification(11);
        GameMgr::Live()->SendRandomNotification(19);
        EXPECT_EQ(desktop.notifications->Pending().size() - before, enabled ? 3u : 0u);
    }
    auto scheduled = desktop.notifications->Pending();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].notification.fireTime.Hour(), 7);
    EXPECT_EQ(scheduled[2].notification.fireTime.Hour(), 19);
    ASSERT_TRUE(scheduled[1].notification.repeatInterval.has_value());
    EXPECT_EQ(scheduled[1].notification.repeatInterval->Ticks(), Morvik::TimeSpan::FromDays(1).Ticks());
    EXPECT_FALSE(scheduled[0].notification.title.empty());

    engine::Preferences::set_int(GameMgr::PUSH_ENABLED_KEY, 1);
    runtime().send_application_quit();
    EXPECT_NE(PlayerInfoMgr::data()->lastPlayTime, "0");
    EXPECT_EQ(desktop.notifications->Pending().size(), 6u);
}

// A quit marks the whole process as quitting; a game composed after it in the same process
// (a benchmark's next repetition) is a new run and gets its managers again.
TEST_F(GameStartTest, AGameComposedAfterAnEarlierOnesQuitReachesItsMainScreen) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    runtime().send_application_quit();
    ASSERT_TRUE(Morvik::MonoSingleton::isApplicationQuit());
    composition.Undo();
    creditServer.reset();
    TableModule::ClearReaders();

    m_runtime.reset();
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
    desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
    desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
    // The record slots the first game's modules filled went with it.
    std::vector<std::string> slotErrors;
    const int listener = engine::LogSink::add_listener([&slotErrors](engine::LogKind, std::string_view text) {
        if (text.find("is already filled") != std::string_view::npos) slotErrors.emplace_back(text);
    });
    Start();
    EXPECT_FALSE(Morvik::MonoSingleton::isApplicationQuit());
    const bool reached = ReachMainScreen();
    engine::LogSink::remove_listener(listener);
    ASSERT_TRUE(reached);
    EXPECT_NE(Morvik::UIMgr::S(), nullptr);
    EXPECT_TRUE(slotErrors.empty()) << slotErrors.front();
}

TEST_F(GameStartTest, RefusingThePrivacyPolicyEndsWithoutTheQuitWork) {
    desktop.policy->SetAnswer(bridges::PolicyAnswer::Ask);
    Start();
    ASSERT_TRUE(pump_until([&] { return desktop.policy->dialogCount() == 1; }, 20, 1.0 / 30));
    // Behind the dialog the logo's counter runs on to 99 over two seconds.
    auto* logo = dynamic_cast<LogoPanel*>(Morvik::UIMgr::Live()->FindPanel(UIID::LogoPanel));
    ASSERT_NE(logo, nullptr);
    advance(2.5);
    EXPECT_EQ(logo->percentText()->text(), "99%   loading ... ... ...");
    EXPECT_FLOAT_EQ(logo->progressImage()->fill_amount(), 0.99f);
    engine::Preferences::set_int("changed_before_the_answer", 1);
    desktop.policy->Answer(false);  // the dialog's "不同意"
    ASSERT_TRUE(pump_until([&] { return composition.endedWithoutQuitWork(); }, 20, 1.0 / 30));
    EXPECT_TRUE(runtime().application().quit_requested());
    EXPECT_EQ(m_log.count("Init[AdsMgr]"), 0);  // no service started
    EXPECT_FALSE(PanelOpen(UIID::MainPanel));
    EXPECT_FALSE(bridges::DesktopPolicySdk(data_dir() / "policy_consent.txt").HasAgreedPolicy());
    // The run ends as the executable ends it: no quit event, nothing more written.
    composition.Undo();
    creditServer.reset();
    m_runtime.reset();
    EXPECT_EQ(engine::AtomicFile::read(data_dir() / "prefs.json").value_or("").find("changed_before_the_answer"),
              std::string::npos);
    EXPECT_EQ(desktop.notifications->Pending().size(), 0u);
}

TEST_F(GameStartTest, TheFirstGuideStepReachesTheAnalyticsHub) {
    Start();
    auto hub = std::make_shared<Morvik::RecordingAnalyticsAdapter>();
    ASSERT_TRUE(Morvik::DataAnalysisMgr::S()->RegisterAdapter(hub));
    ASSERT_TRUE(ReachMainScreen());
    // The tutorial's first step shows the hole over plot 0; a tap inside ends it.
    ASSERT_TRUE(pump_until([&] { return PanelOpen(UIID::HighlightWorldMaskPanel); }, 20, 1.0 / 30));
    auto* mask =
        dynamic_cast<HighlightWorldMaskPanel*>(Morvik::UIMgr::Live()->FindPanel(UIID::HighlightWorldMaskPanel));
    ASSERT_NE(mask, nullptr);
    runtime().input().queue_tap({mask->m_V3LT.x, mask->m_V3LT.y});
    step(2);
    std::vector<std::pair<std::int64_t, std::string>> guide;
    for (const Morvik::RecordedAnalyticsEvent& event : hub->events()) {
        if (event.eventId != "w_guide") continue;
        guide.emplace_back(std::get<std::int64_t>(event.params.at("item_id")),
                           std::get<std::string>(event.params.at("type")));
    }
    const std::vector<std::pair<std::int64_t, std::string>> expected = {
        {101, "start"}, {101, "finish"}, {102, "start"}};
    EXPECT_EQ(guide, expected);
}

TEST_F(GameStartTest, TheMusicLoopsUnderTheGameAndTheMainPanelSwitchSilencesIt) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    EXPECT_EQ(m_log.count("Music_Bg"), 0) << "the music is among the assets";
    Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
    Morvik::AudioUnit* music = Morvik::AudioUnit::GetAudioUnitByID(audio->GetBGID());
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->audioName(), GameplayMgr::MUSIC_BG);
    engine::AudioSource* source = music->audioSource();
    ASSERT_TRUE(source && source->clip());
    advance(20);  // longer than the loop
    EXPECT_TRUE(source->is_playing());

    auto* main = dynamic_cast<MainPanel*>(Morvik::UIMgr::Live()->FindPanel(UIID::MainPanel));
    ASSERT_NE(main, nullptr);
    engine::Toggle* toggle = main->m_toggleMusic.get();
    ASSERT_NE(toggle, nullptr);
    ASSERT_FALSE(toggle->is_on());
    toggle->set_is_on(true);  // the player switches the music off
    EXPECT_FALSE(source->is_playing());
    EXPECT_FALSE(audio->isMusicEnable());
    EXPECT_EQ(engine::Preferences::get_int(Morvik::AudioMgr::MUSIC_STATE_RECORD_KEY, 1), 0);
    advance(1);
    EXPECT_FALSE(source->is_playing());
    toggle->set_is_on(false);
    EXPECT_TRUE(source->is_playing());
}

TEST_F(GameStartTest, EveryPanelIdIsRegisteredWithItsTemplate) {
    Start();
    ASSERT_TRUE(pump_until([&] { return NodesDone(); }, 20, 0));
    for (const UIIDPanel& panel : kUIIDPanels) {
        Morvik::UIData* data = Morvik::UIDataTable::Get(panel.id);
        ASSERT_NE(data, nullptr) << panel.path;
        EXPECT_EQ(data->isABMode(), panel.assetBundle) << panel.path;
        EXPECT_EQ(data->isSingleton(), panel.singleton) << panel.path;
        EXPECT_EQ(data->cacheCount(), panel.cacheCount) << panel.path;
    }
    EXPECT_EQ(Morvik::UIDataTable::Get(UIID::MainPanel)->fullPath(), "Resources/UI/Panels/MainPanel/MainPanel");
    EXPECT_EQ(Morvik::UIDataTable::Get(UIID::DailySignPanel)->name(), "DailySignPanel");
}

// The hub opens the ladder info by its id alone.
TEST_F(GameStartTest, TheLadderInfoOpensByItsId) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    Morvik::UIMgr::Live()->OpenPanel(Morvik::CreditUI::CreditLadderInfoPanel);
    ASSERT_TRUE(pump_until([&] { return PanelOpen(Morvik::CreditUI::CreditLadderInfoPanel); }, 5, 1.0 / 30));
    EXPECT_NE(
        dynamic_cast<CreditLadderInfoPanel*>(Morvik::UIMgr::Live()->FindPanel(Morvik::CreditUI::CreditLadderInfoPanel)),
        nullptr);
}

TEST_F(GameStartTest, TheInvitationShareReachesTheShareSheetWithTheAccountsCode) {
    Start();
    ASSERT_TRUE(ReachMainScreen());
    ASSERT_FALSE(CreditUser().empty());
    desktop.share->Clear();
    ASSERT_TRUE(ShareMgr::S()->DoShare());
    ASSERT_TRUE(pump_until([&] { return !desktop.share->Requests().empty(); }, 5, 0));
    std::string sent;
    const auto requests = desktop.share->Requests();
    for (const std::string& arg : requests.front().args) sent += arg + "\n";
    const std::string code = Morvik::CreditLocalInfoMgr::S()->localData().inviteCode;
    EXPECT_NE(sent.find("邀请码【" + code + "】"), std::string::npos) << sent;
}

}  // namespace
