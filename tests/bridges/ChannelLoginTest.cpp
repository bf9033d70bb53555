// The channel login: the adapter against the desktop SDK (answers from the
// SDK's own thread), the logo and login screens with their skip list, the
// two exits, and a screenshot of the login screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "bridges/login/DesktopChannelLoginSdk.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "framework/ads/AdServices.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/login/PlatformLoginMgr.h"
#include "framework/services/login/ZindoSdkAdapter.h"
#include "tests/framework/services/realname/RealNameTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Morvik::ChannelLoginResult;
using Morvik::IChannelLoginSdk;
using Morvik::PlatformLoginMgr;
using Morvik::ZindoSdkAdapter;

// Base fixture for the login tests. Each test gets its own copy of the shipped ChsPanel templates
// in the test package and three desktop services installed in their slots. It then drives the
// adapter or login manager singleton and reads the outcome from the services, the log and the
// recorder.
class ChannelLoginTest : public realname_test::RealNameTest {
protected:
    // Members are initialised before this body runs, so the three shared pointers already hold
    // their objects when they are installed.
    ChannelLoginTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();
        Morvik::ThreadMgr::S()->Init();
        Morvik::ChannelLoginSdk::Install(m_Sdk);
        Morvik::AdDisplayService::Install(m_Display);
        Morvik::MediationSdkSlot::Install(m_Ads);
        const auto shipped = fs::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels/ChsPanel";
        // Both options matter: recursive brings in the folder's content, and overwrite_existing
        // replaces a template already in the test package, where fs::copy would otherwise throw.
        fs::copy(shipped, m_Package / "Resources/UI/Panels/ChsPanel",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The file manager is reset after the package changes on disk, here and in later steps, so
        // lookups do not go through an instance made before the change.
        Morvik::FileMgr::ResetInstance();
        step();
    }
    // Each slot is cleared by the address of the object that was installed. The members are
    // destroyed only after this body, so the pointers are still valid here.
    ~ChannelLoginTest() override {
        Morvik::ChannelLoginSdk::Uninstall(m_Sdk.get());
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::MediationSdkSlot::Uninstall(m_Ads.get());
    }

    // Lets the SDK answer, then runs the main-thread queue.
    void Deliver() {
        // The flush has to come first. Stepping before the answer is out would leave the following
        // expectations reading the state from before it.
        m_Sdk->Flush();
        step(2);
    }
    // Call this before InitPlatformLogin. The logo file decides whether PlatformPanel is shown
    // first; without it the flow goes straight on to the login decision.
    void WriteLogo() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 140, 60, 255));
        EXPECT_EQ(IMG_SavePNG(surface, (m_Package / PlatformLoginMgr::LOGO_FILE).c_str()), 0);
        SDL_FreeSurface(surface);
        Morvik::FileMgr::ResetInstance();
    }
    // Null means either that there is no root panel or that the root has no child of that name, so
    // a null check accepts both. Look the screen up again after each step that may close it.
    engine::GameObject* Screen(const char* name) {
        engine::GameObject* root = PlatformLoginMgr::S()->panelRoot();
        return root ? root->find_child(name) : nullptr;
    }

    std::shared_ptr<bridges::DesktopChannelLoginSdk> m_Sdk = std::make_shared<bridges::DesktopChannelLoginSdk>();
    std::shared_ptr<bridges::DesktopMediationSdk> m_Ads = std::make_shared<bridges::DesktopMediationSdk>();
    std::shared_ptr<Morvik::AdsDisplayService> m_Display = std::make_shared<Morvik::AdsDisplayService>();
};

TEST_F(ChannelLoginTest, LogInOutAndExchangeKeepTheUserRecord) {
    ZindoSdkAdapter& adapter = *ZindoSdkAdapter::S();
    // Checked before either explicit Init below, so the message must already have been logged by
    // now.
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "ZindoSdkAdapter Init Success"), 1);
    EXPECT_EQ(adapter.getUserID(), "");
    adapter.Init(false);
    adapter.Init(true);  // initialises again, subscribes once
    EXPECT_EQ(m_Sdk->Calls(), (std::vector<std::string>{"init", "init:bind"}));

    std::vector<bool> results;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    // Keeps every result in order, so a doubled callback shows up as an extra entry. The onMain
    // flag is sticky: one call from another thread leaves it false for good.
    auto record = [&](bool ok) {
        results.push_back(ok);
        onMain = onMain && std::this_thread::get_id() == mainThread;
    };
    adapter.Login(record);
    Deliver();
    EXPECT_EQ(results, std::vector<bool>{true});  // one call, not two
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(m_Sdk->AnsweredOffMainThread());
    EXPECT_EQ(adapter.getUserID(), "desktop-guest");
    EXPECT_EQ(adapter.getUserToken(), "desktop-token");
    // Runs after the login, so the lines logged during it are searched too. The token may be
    // handed out by the getter but must not appear in the log.
    for (const auto& line : m_log.records()) EXPECT_EQ(line.text.find("desktop-token"), std::string::npos);

    // The scripted answers carry a different user on purpose. An adapter that stored the record
    // without looking at the code would report "other" below.
    for (int code : {IChannelLoginSdk::LOGIN_FAILED, IChannelLoginSdk::LOGIN_CANCEL}) {
        m_Sdk->ScriptLogin(code, ChannelLoginResult{"other", "别人", "t2", ""});
        adapter.Login(record);
        Deliver();
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(adapter.getUserID(), "desktop-guest");  // kept

    // The SDK raises this one by itself, with no Login call pending, and the new record still has
    // to replace the old one.
    m_Sdk->RaiseExchange(true, ChannelLoginResult{"swapped", "换号", "t3", "ext"});
    Deliver();
    EXPECT_EQ(adapter.getUserID(), "swapped");
    EXPECT_EQ(adapter.getUserExt(), "ext");

    bool loggedOut = false;
    adapter.Logout([&](bool ok) { loggedOut = ok; });
    Deliver();
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(adapter.getUserName(), "");
}

TEST_F(ChannelLoginTest, TheGameExitSubmitsTheRoleAndTheChannelExitSavesThenEnds) {
    ZindoSdkAdapter& adapter = *ZindoSdkAdapter::S();
    adapter.Init(false);
    // Cleared first, so that the 1 read below can only come from this exit.
    engine::Preferences::set_int(ZindoSdkAdapter::CHANNEL_EXIT_KEY, 0);
    adapter.ExitGame([](bool) {});
    Deliver();
    EXPECT_EQ(engine::Preferences::get_int(ZindoSdkAdapter::CHANNEL_EXIT_KEY), 1);
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(m_Sdk->SubmittedRoles().size(), 1u);
    const nlohmann::json role = nlohmann::json::parse(m_Sdk->SubmittedRoles()[0]);
    EXPECT_EQ(role["sub_type"], "createRole");
    EXPECT_EQ(role["role_id"], 123456);
    EXPECT_EQ(role["role_name"], "冷雨夜风");
    EXPECT_EQ(role["service_id_name"], "测试服");
    // Only four fields are compared by value. The size check catches a field that is added or
    // dropped among the 13.
    EXPECT_EQ(role.size(), 13u);
    EXPECT_TRUE(m_Recorder->lines.empty());  // the game goes on

    m_Sdk->SetExitType(IChannelLoginSdk::EXIT_CHANNEL);
    // The listener writes to the same recorder as the quit and process-end hooks, so a single list
    // proves the order: listener, engine quit, end of process.
    adapter.ExitGame([this](bool ok) { m_Recorder->lines.push_back(ok ? "exit-listener" : "exit-listener:false"); });
    Deliver();
    EXPECT_EQ(m_Recorder->lines, (std::vector<std::string>{"exit-listener", "engine-quit", "end-process:0"}));
}

TEST_F(ChannelLoginTest, TheLogoShowsForASecondThenTheLoginPanelWaitsForALogIn) {
    WriteLogo();
    m_Ads->SetChannel("huawei");
    // A script covers one login only. The first tap is cancelled, and the second gets the SDK's
    // default answer, desktop-guest.
    m_Sdk->ScriptLogin(IChannelLoginSdk::LOGIN_CANCEL, std::nullopt);
    int done = 0;
    PlatformLoginMgr::S()->InitPlatformLogin(Morvik::Run<>([&] { ++done; }));
    // Both events are read before any step, so they must be recorded before InitPlatformLogin
    // returns.
    EXPECT_EQ(m_Recorder->lines[0], "event:InitPlatform:start");
    EXPECT_EQ(m_Recorder->lines[1], "event:InitPlatform:end");
    step();
    EXPECT_NE(Screen("PlatformPanel"), nullptr);
    EXPECT_EQ(Screen("LoginPanel"), nullptr);
    // The two advances bracket the one-second limit: after 0.9 the logo is still up, and after 1.1
    // in total it is gone.
    advance(0.9);
    EXPECT_NE(Screen("PlatformPanel"), nullptr);
    advance(0.2);
    EXPECT_EQ(Screen("PlatformPanel"), nullptr);
    engine::GameObject* login = Screen("LoginPanel");
    ASSERT_NE(login, nullptr);
    step();
    // The pointer is used for both taps, which works only because a cancelled login leaves the
    // panel in place.
    engine::Button* button = login->find_child("Card/LoginBtn")->get_component<engine::Button>();
    Tap(button);
    Deliver();
    EXPECT_EQ(done, 0);  // cancelled: the panel stays for another try
    EXPECT_NE(Screen("LoginPanel"), nullptr);
    Tap(button);
    Deliver();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Screen("LoginPanel"), nullptr);
    EXPECT_EQ(ZindoSdkAdapter::S()->getUserID(), "desktop-guest");
}

TEST_F(ChannelLoginTest, ChannelsWithTheirOwnAccountsSkipTheLoginPanel) {
    for (std::string_view channel : PlatformLoginMgr::SKIP_LOGIN_CHANNELS) {
        m_Ads->SetChannel(std::string(channel));
        // Reset on each pass, or the 1 left by the previous channel would satisfy the check for
        // this one.
        engine::Preferences::set_int(ZindoSdkAdapter::CHANNEL_EXIT_KEY, 0);
        int done = 0;
        PlatformLoginMgr::S()->InitPlatformLogin(Morvik::Run<>([&] { ++done; }));
        EXPECT_EQ(done, 1) << channel;  // at once, without a logo in the package
        step();
        EXPECT_EQ(Screen("LoginPanel"), nullptr) << channel;
        EXPECT_EQ(engine::Preferences::get_int(ZindoSdkAdapter::CHANNEL_EXIT_KEY), 1) << channel;
    }
    // A missing template counts as skipped too.
    m_Ads->SetChannel("oppo");
    // Removes the fixture's copy in the test package, so the shipped template stays untouched.
    fs::remove(m_Package / "Resources/UI/Panels/ChsPanel/LoginPanel.json");
    Morvik::FileMgr::ResetInstance();
    int done = 0;
    PlatformLoginMgr::S()->InitPlatformLogin(Morvik::Run<>([&] { ++done; }));
    EXPECT_EQ(done, 1);
}

TEST_F(ChannelLoginTest, ALogInWithoutACallbackLeavesThePanelAndTheScreenshotShowsIt) {
    m_Ads->SetChannel("vivo");
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // Ownership moves to the runtime on the next line. The raw pointer is kept to draw and read
    // the frame afterwards.
    engine::SdlRenderer* screen = renderer.get();
    runtime().set_renderer(std::move(renderer));
    PlatformLoginMgr::S()->InitPlatformLogin(Morvik::Run<>());
    step(2);
    engine::GameObject* login = Screen("LoginPanel");
    ASSERT_NE(login, nullptr);
    // With the action removed, a successful login has nothing to call, so the panel must remain
    // and can be drawn below.
    login->get_component<Morvik::BaseLoginPanel>()->callBackAction = nullptr;
    Tap(login->find_child("Card/LoginBtn")->get_component<engine::Button>());
    Deliver();
    EXPECT_NE(Screen("LoginPanel"), nullptr);

    // The white background differs from both expected colours by far more than the tolerance, so a
    // frame with nothing drawn fails the pixel checks.
    screen->begin_frame(engine::Color(1, 1, 1, 1));
    engine::draw_canvases(runtime(), *screen);
    screen->end_frame();
    const fs::path shot = fs::current_path() / "channel_login.png";
    EXPECT_TRUE(screen->save_png(shot)) << shot;
    ASSERT_TRUE(screen->last_frame());
    const engine::FrameImage frame = *screen->last_frame();
    // Compares red, green and blue and ignores alpha. Each may differ by up to 23, so an expected
    // 0x9E (158) accepts 135 to 181.
    auto near = [](std::array<std::uint8_t, 4> p, int r, int g, int b) {
        return std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
    };
    // The row is written as a distance from the bottom of the 1280-row frame: 200 up is row 1079,
    // and 1100 up is row 179.
    EXPECT_TRUE(near(frame.pixel(40, 1279 - 200), 0x9E, 0xD6, 0x7A)) << "the meadow";
    EXPECT_TRUE(near(frame.pixel(40, 1279 - 1100), 0x8F, 0xD3, 0xF4)) << "the sky";
}

}  // namespace
