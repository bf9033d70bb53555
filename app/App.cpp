#include "app/App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <system_error>
#include <thread>

#include <SDL2/SDL.h>

#include "app/AppOptions.h"
#include "app/AssetsFolder.h"
#include "app/CreditServerStart.h"
#include "app/DesktopDevice.h"
#include "app/Script.h"
#include "app/StartupApplication.h"
#include "app/demo/ListDemoPanel.h"
#include "app/demo/TestPanel.h"
#include "app/demo/UiKitDemo.h"
#include "bridges/AnalyticsBridges.h"
#include "bridges/DesktopBridges.h"
#include "bridges/ad_mediation/DesktopAdOverlay.h"
#include "bridges/login/DesktopChannelLoginSdk.h"
#include "bridges/privacy/DesktopPrivacyHelper.h"
#include "bridges/purchase/DesktopIapPlugin.h"
#include "bridges/store/DesktopOppoHelper.h"
#include "bridges/telephony/DesktopTelephony.h"
#include "bridges/udesk/DesktopUdeskHelper.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/WorkerJobs.h"
#include "engine/render/backend/SdlEvents.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/scene/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/app/Settings.h"
#include "framework/core/input/KeyCodeTracker.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveGuard.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/credit/ports/CreditLoginPorts.h"
#include "framework/services/startup/StartupServiceAdapters.h"
#include "game/start/GameComposition.h"

namespace Tallowin::App {
namespace {

constexpr const char* kNoDisplayAdvice = "; run with --headless to play without a window";

std::atomic<bool> s_stop_requested{false};

extern "C" void request_stop(int) { s_stop_requested.store(true); }

// A headless run has no SDL event loop to turn Ctrl-C into a quit; this lets
// it end its frame and quit cleanly (saving) instead of dying mid-frame.
// Closing the terminal (SIGHUP) ends the game the same way.
class StopSignals {
public:
    StopSignals() {
        s_stop_requested.store(false);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) m_previous[i] = std::signal(kSignals[i], request_stop);
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) std::signal(kSignals[i], m_previous[i]);
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    void (*m_previous[std::size(kSignals)])(int);
};

// The answer to the credit login panel that the command line chose.
class LoginChoice final : public Morvik::ICreditLoginChooser {
public:
    explicit LoginChoice(Morvik::CreditLoginChoice choice) : m_Choice(choice) {}
    Morvik::CreditLoginChoice Choice() const override { return m_Choice; }

private:
    Morvik::CreditLoginChoice m_Choice;
};

bool has_display_variable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

bool script_takes_screenshots(const std::vector<ScriptCommand>& commands) {
    for (const auto& c : commands)
        if (c.kind == ScriptCommandKind::Screenshot) return true;
    return false;
}

void pass_window_changes(engine::Runtime& runtime, const engine::PumpResult& pumped) {
    for (engine::WindowChange change : pumped.changes) {
        switch (change) {
            case engine::WindowChange::FocusGained: runtime.send_application_focus(true); break;
            case engine::WindowChange::FocusLost: runtime.send_application_focus(false); break;
            case engine::WindowChange::Minimised: runtime.send_application_pause(true); break;
            case engine::WindowChange::Restored: runtime.send_application_pause(false); break;
        }
    }
    if (pumped.quit) runtime.application().quit();
}

// unkept: what the run could not keep on disk (the SaveLedger's line), empty when all was kept.
int run_game(const AppOptions& options, std::vector<ScriptCommand> commands, std::ostream& err, std::string& unkept) {
    engine::RuntimeOptions runtime_options;
    runtime_options.clock = clock_for(options);
    runtime_options.data_dir = options.data_dir;
    runtime_options.screen_width = options.width;
    runtime_options.screen_height = options.height;
    // Sound in a window; a headless run (tests, CI) plays only to a driver the environment names (SDL_AUDIODRIVER).
    engine::AudioSystem::set_use_real_device(!options.headless || std::getenv("SDL_AUDIODRIVER") != nullptr);
    engine::Runtime runtime(std::move(runtime_options));
    runtime.clock().set_time_scale(options.time_scale);

    // Says at start, once, when the settings keep the records off for this run
    // (first, so the settings' own reads do not say it again).
    (void)Morvik::SaveGuard::RecordsUsable();
    const AssetsFolder assets = find_assets_folder(options.assets_dir);
    if (!assets.ok()) {
        err << "tallowin: " << assets.error << "\n";
        return 1;
    }
    runtime.application().set_package_path(options.package.empty() ? assets.path : options.package);
    // Saves killed mid-write leave their temporary files behind; ours go now.
    for (const std::filesystem::path& folder : {options.data_dir, options.data_dir / "cache"})
        engine::AtomicFile::remove_stale_temporaries(folder);
    Morvik::AppConfig::RequestDebugMode(options.debug);

    engine::RendererOptions renderer_options;
    renderer_options.window_title = options.title;
    std::unique_ptr<engine::SdlRenderer> made =
        options.headless ? engine::SdlRenderer::create_headless(options.width, options.height, renderer_options)
                         : engine::SdlRenderer::create_window(options.width, options.height, renderer_options);
    if (!made) {
        err << "tallowin: cannot create the renderer" << (options.headless ? "" : kNoDisplayAdvice) << "\n";
        return 1;
    }
    engine::SdlRenderer* renderer = made.get();
    // A window forgets a frame once shown; keep copies when one will be saved.
    if (!renderer->headless() && (!options.screenshot.empty() || script_takes_screenshots(commands)))
        renderer->set_capture_frames(true);
    runtime.set_renderer(std::move(made));

    bridges::DesktopBridges desktop = bridges::MakeDesktopBridges(options.data_dir / "policy_consent.txt");
    // Each install its own device, so two installs on one credit server are two accounts.
    std::string device_problem;
    desktop.device->SetIdentifier(desktop_device_identifier(options.data_dir, device_problem));
    if (!device_problem.empty()) Morvik::Log::e(device_problem + "; this run plays as a new device");
    const std::string policy = options.policy.empty() ? (options.headless ? "agree" : "ask") : options.policy;
    desktop.policy->SetAnswer(policy == "agree"    ? bridges::PolicyAnswer::Agree
                              : policy == "refuse" ? bridges::PolicyAnswer::Refuse
                                                   : bridges::PolicyAnswer::Ask);
    // In the window a full-screen advert plays in an overlay until the player closes it; headless it closes at once.
    if (!options.headless) {
        desktop.mediation->SetPresenter(bridges::DesktopAdOverlay::Presenter());
        desktop.mediation->SetViewPresenter(bridges::DesktopAdOverlay::ViewPresenter());
    }
    std::function<void(engine::Runtime&)> demo_scene;
    if (options.demo())
        demo_scene = [&options](engine::Runtime& r) {
            build_first_scene(r);
            if (!options.ui_demo.empty()) start_ui_demo(r, options.ui_demo);
            if (options.list_demo) Morvik::ListDemoPanel::ShowDemo();
        };
    Game::PlatformServices platform = platform_services(desktop);
    const auto credit =
        options.demo() ? nullptr : EmbeddedCreditServer::StartUnlessConfigured(runtime, options.data_dir, assets.path);
    if (credit) credit->AddTo(platform);
    platform.push_back(Morvik::SlotFill::Of<Morvik::ICreditLoginChooser>(
        std::make_shared<LoginChoice>(options.login == "wechat"  ? Morvik::CreditLoginChoice::Wechat
                                      : options.login == "guest" ? Morvik::CreditLoginChoice::Guest
                                      : options.headless         ? Morvik::CreditLoginChoice::Guest
                                                                 : Morvik::CreditLoginChoice::Wait)));
    Game::Composition composition = Game::compose(runtime, platform, demo_scene);
    // The demo panel opens once the start-up has read the bundle index, so a packaged build finds it in its bundle.
    bool demo_pending = options.panel_demo;

    const bool unpaced = options.headless && options.frames > 0;
    StopSignals signals;
    ScriptRunner script(std::move(commands));
    engine::SdlEventPump pump;
    // First in the frame, so a tap or a key acts in the frame it arrives in.
    runtime.add_hook(engine::Runtime::Phase::Input, [&] {
        if (!renderer->headless()) pass_window_changes(runtime, pump.pump(runtime.input(), options.height));
        if (s_stop_requested.load()) runtime.application().quit();
        // An unpaced run (headless, fixed length) still leaves a worker with
        // a job (table loading, the bridges) the time a real frame would.
        if (unpaced) engine::worker_jobs::wait_idle(std::chrono::microseconds(500));
        script.step(runtime, renderer);
        if (demo_pending && Morvik::StartupApplicationMgr::S() &&
            Morvik::StartupApplicationMgr::S()->isStartFinished()) {
            demo_pending = false;
            Morvik::TestPanel::ShowDemo();
        }
    });
    // In the demos the back key reaches the panels here; the game's input module owns it otherwise.
    Morvik::KeyCodeTracker back_key;
    if (options.demo()) runtime.add_hook(engine::Runtime::Phase::PostLateUpdate, [&] { back_key.Tick(); });

    runtime.run(options.frames, !options.headless);

    int code = script.failed_screenshots() > 0 ? 1 : 0;
    if (!options.screenshot.empty() && !renderer->save_png(options.screenshot)) {
        err << "tallowin: cannot write the screenshot '" << options.screenshot.string() << "'\n";
        code = 1;
    }
    // A refused privacy policy ends the run without the quit work: nothing is saved.
    if (!composition.endedWithoutQuitWork()) runtime.send_application_quit();
    composition.Undo();
    (void)engine::Preferences::save();  // now, so that its outcome counts
    unkept = runtime.service<engine::SaveLedger>().summary();
    return code;
}

}  // namespace

std::unique_ptr<engine::Clock> clock_for(const AppOptions& options) {
    if (!options.headless || options.frames <= 0) return std::make_unique<engine::SystemClock>();
    // A fixed 1/60 s per frame, so the run repeats; the date is today's unless asked otherwise.
    if (options.fixed_clock) return std::make_unique<engine::ManualClock>();
    return std::make_unique<engine::ManualClock>(engine::SystemClock().utc_now_ms());
}

Game::PlatformServices platform_services(const bridges::DesktopBridges& desktop) {
    using Morvik::SlotFill;
    const bridges::AnalyticsBridges analytics = bridges::MakeAnalyticsBridges();
    return {
        // The phone's services.
        SlotFill::Of<Morvik::IAndroidPermissionHelper>(desktop.permissions),
        SlotFill::Of<Morvik::IChannelReader>(desktop.channel),
        SlotFill::Of<Morvik::IVibrator>(desktop.vibrator),
        SlotFill::Of<Morvik::INativeToast>(desktop.toast),
        SlotFill::Of<Morvik::IMediationSdk>(desktop.mediation),
        SlotFill::Of<Morvik::IHostActivity>(desktop.host),
        SlotFill::Of<Morvik::ICrashReporter>(desktop.crash),
        SlotFill::Of<Morvik::IUpdateSdk>(desktop.update),
        SlotFill::Of<Morvik::IDeviceInfo>(desktop.device),
        SlotFill::Of<Morvik::IPolicySdk>(desktop.policy),
        // The services the SDK start-up starts: their managers, and the
        // cash-reward SDK.
        SlotFill::Of<Morvik::INotificationService>(Morvik::MakeNotificationService()),
        SlotFill::Of<Morvik::IPushService>(Morvik::MakePushService()),
        SlotFill::Of<Morvik::ISocialService>(Morvik::MakeSocialService()),
        SlotFill::Of<Morvik::ICustomerService>(Morvik::MakeCustomerService()),
        SlotFill::Of<Morvik::ICashRewardSdk>(desktop.cashReward),
        // Device services.
        SlotFill::Of<Morvik::ILocalNotificationCenter>(desktop.notifications),
        SlotFill::Of<Morvik::IPushSdk>(desktop.push),
        SlotFill::Of<Morvik::IAndroidShare>(desktop.share),
        SlotFill::Of<Morvik::IClipboardPlugin>(desktop.clipboard),
        SlotFill::Of<Morvik::ITressaHelper>(desktop.tressa),
        SlotFill::Of<Morvik::IDeepLinkSdk>(desktop.deepLink),
        SlotFill::Of<Morvik::ICameraDevice>(desktop.camera),
        SlotFill::Of<Morvik::IQRCodeReader>(desktop.qrReader),
        // Analytics SDKs.
        SlotFill::Of<Morvik::IAppsFlyerSdk>(analytics.appsflyer),
        SlotFill::Of<Morvik::IEmbedSdkClient>(analytics.embed),
        SlotFill::Of<Morvik::IGASdk>(analytics.gasdk),
        SlotFill::Of<Morvik::ITalkingDataSdk>(analytics.talkingdata),
        SlotFill::Of<Morvik::IUmengSdk>(analytics.umeng),
        SlotFill::Of<Morvik::IGDTActionInstance>(analytics.gdtAction),
        SlotFill::Of<Morvik::IGDTAdSdkInstance>(analytics.gdtAdSdk),
        SlotFill::Of<Morvik::IRangersClient>(analytics.rangers),
        // Store, telephony, customer service and the channel login.
        SlotFill::Of<Morvik::IIapPlugin>(std::make_shared<bridges::DesktopIapPlugin>()),
        SlotFill::Of<Morvik::ITelephony>(std::make_shared<bridges::DesktopTelephony>()),
        SlotFill::Of<Morvik::IUdeskHelper>(std::make_shared<bridges::DesktopUdeskHelper>()),
        SlotFill::Of<Morvik::IOppoHelperFactory>(std::make_shared<bridges::DesktopOppoHelperFactory>()),
        SlotFill::Of<Morvik::IPrivacyHelperClasses>(std::make_shared<bridges::DesktopPrivacyHelperClasses>()),
        SlotFill::Of<Morvik::IChannelLoginSdk>(std::make_shared<bridges::DesktopChannelLoginSdk>()),
    };
}

void build_first_scene(engine::Runtime& runtime) {
    (void)runtime;
    Morvik::StartupApplicationMgr::S();  // the framework's start-up: application base and start process
    engine::GameObject* title = engine::GameObject::create("Title");
    auto* text = title->add_component<engine::TextRenderer>();
    text->set_text("晴禾小筑");
    text->set_font_size(64);
    text->set_color(engine::Color(1.0f, 0.96f, 0.82f, 1));
    text->set_alignment(engine::TextAlign::Center);
}

int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A write to a pipe or socket whose reader has gone (a closed terminal, a client gone mid-answer) fails
    // with an error to handle, never ending the game or its credit server.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (ulimit -f) is met like a full disk: the write fails
    // with EFBIG and the run says what it could not keep, instead of the
    // process dying of the signal without a line of its own.
    std::signal(SIGXFSZ, SIG_IGN);
    const ParsedOptions parsed = parse_options(args);
    if (!parsed.options) {
        err << "tallowin: " << parsed.error << "\n" << usage();
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        out << usage();
        return 0;
    }
    Morvik::Settings::SetFile(options.settings);
    if (!options.settings.empty()) {
        if (std::string problem = Morvik::Settings::FileProblem(); !problem.empty()) {
            err << "tallowin: bad --settings: " << problem << "\n";
            return 2;
        }
    }

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        ParsedScript script = load_script(options.script);
        if (!script.ok()) {
            err << "tallowin: " << options.script.string() << ":" << script.error << "\n";
            return 2;
        }
        commands = std::move(script.commands);
    }

    if (!options.headless && !options.credit_server_only) {
        std::string reason;
        if (!has_display_variable()) {
            err << "tallowin: no display found (DISPLAY and WAYLAND_DISPLAY are unset)" << kNoDisplayAdvice << "\n";
            return 1;
        }
        if (!engine::SdlRenderer::video_available(&reason)) {
            err << "tallowin: cannot open a display (" << reason << ")" << kNoDisplayAdvice << "\n";
            return 1;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(options.data_dir, ec);
    if (ec) {
        err << "tallowin: cannot create the data folder '" << options.data_dir.string() << "': " << ec.message()
            << "\n";
        return 1;
    }

    // Two games on one folder would overwrite each other's records.
    const engine::FolderLock lock(options.data_dir);
    if (lock.outcome() == engine::FolderLock::Outcome::InUse) {
        const std::string line = "another tallowin is using " + options.data_dir.string();
        err << "tallowin: " << line << "\n";
        if (!options.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options.title.c_str(), line.c_str(), nullptr);
        return kExitFolderInUse;
    }
    if (lock.outcome() == engine::FolderLock::Outcome::Unlockable)
        err << "tallowin: " << lock.problem() << "; running without the lock on the data folder\n";

    if (options.credit_server_only) {
        const AssetsFolder assets = find_assets_folder(options.assets_dir);
        if (!assets.ok()) {
            err << "tallowin: " << assets.error << "\n";
            return 1;
        }
        return run_credit_server_only(options, assets.path, out, err);
    }
    std::string unkept;
    int code = run_game(options, std::move(commands), err, unkept);
    // Lets SDL's helpers (D-Bus and the like) shut down before the process ends.
    if (!options.headless) SDL_Quit();
    if (!unkept.empty()) {
        err << "tallowin: not saved in this run: " << unkept << "\n";
        code = kExitNotKept;
    }
    return code;
}

}  // namespace Tallowin::App
