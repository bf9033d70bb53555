#include "app/App.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <system_error>

#include "app/AppOptions.h"
#include "app/Script.h"
#include "engine/GameObject.h"
#include "engine/LogSink.h"
#include "engine/Runtime.h"
#include "bridges/DesktopBridges.h"
#include "engine/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/ui/TestPanel.h"
#include "framework/ui/widgets/ListDemoPanel.h"
#include "framework/core/app/Settings.h"
#include "framework/resources/res/StartupApplication.h"

namespace Tallowin::App {
namespace {

constexpr const char* kNoDisplayAdvice = "; run with --headless to play without a window";

std::atomic<bool> s_stop_requested{false};

extern "C" void request_stop(int) { s_stop_requested.store(true); }

// A headless run has no SDL event loop to turn Ctrl-C into a quit; this lets
// it end its frame and quit cleanly instead of dying mid-frame.
class StopSignals {
public:
    StopSignals() {
        s_stop_requested.store(false);
        m_int = std::signal(SIGINT, request_stop);
        m_term = std::signal(SIGTERM, request_stop);
    }
    ~StopSignals() {
        std::signal(SIGINT, m_int);
        std::signal(SIGTERM, m_term);
    }

private:
    void (*m_int)(int);
    void (*m_term)(int);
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

int run_game(const AppOptions& options, std::vector<ScriptCommand> commands, std::ostream& err) {
    engine::RuntimeOptions runtime_options;
    // A headless run of a fixed length steps a fixed 1/60 s so it repeats exactly.
    if (options.headless && options.frames > 0) runtime_options.clock = std::make_unique<engine::ManualClock>();
    runtime_options.data_dir = options.data_dir;
    runtime_options.screen_width = options.width;
    runtime_options.screen_height = options.height;
    if (!options.settings.empty()) Morvik::Settings::SetFile(options.settings);
    // Sound only in a window: a headless run (tests, CI) never needs a sound card.
    engine::AudioSystem::set_use_real_device(!options.headless);
    engine::Runtime runtime(std::move(runtime_options));
    runtime.clock().set_time_scale(options.time_scale);

    std::unique_ptr<engine::SdlRenderer> made = options.headless
                                                    ? engine::SdlRenderer::create_headless(options.width, options.height)
                                                    : engine::SdlRenderer::create_window(options.width, options.height);
    if (!made) {
        err << "tallowin: cannot create the renderer" << (options.headless ? "" : kNoDisplayAdvice) << "\n";
        return 1;
    }
    engine::SdlRenderer* renderer = made.get();
    // A window forgets a frame once shown; keep copies when one will be saved.
    if (!renderer->headless() && (!options.screenshot.empty() || script_takes_screenshots(commands)))
        renderer->set_capture_frames(true);
    runtime.set_renderer(std::move(made));

    engine::register_engine_components();
    const bridges::DesktopBridges installed = bridges::InstallDesktopBridges();
    build_first_scene(runtime);
    if (options.panel_demo) Morvik::TestPanel::ShowDemo();
    if (options.list_demo) Morvik::ListDemoPanel::ShowDemo();

    StopSignals signals;
    ScriptRunner script(std::move(commands));
    engine::SdlEventPump pump;
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [&] {
        if (!renderer->headless()) pass_window_changes(runtime, pump.pump(runtime.input(), options.height));
        if (s_stop_requested.load()) runtime.application().quit();
        script.step(runtime, renderer);
    });

    runtime.run(options.frames, !options.headless);

    int code = script.failed_screenshots() > 0 ? 1 : 0;
    if (!options.screenshot.empty() && !renderer->save_png(options.screenshot)) {
        err << "tallowin: cannot write the screenshot '" << options.screenshot.string() << "'\n";
        code = 1;
    }
    runtime.send_application_quit();
    bridges::UninstallDesktopBridges(installed);
    return code;
}

}  // namespace

void build_first_scene(engine::Runtime& runtime) {
    (void)runtime;
    Morvik::StartupApplicationMgr::S();  // the framework's start-up: application base and start process
    engine::GameObject* title = engine::GameObject::create("Title");
    auto* text = title->add_component<engine::TextRenderer>();
    text->set_text("Tallowin Farm");
    text->set_font_size(64);
    text->set_color(engine::Color(1.0f, 0.96f, 0.82f, 1));
    text->set_alignment(engine::TextAlign::Center);
}

int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        ParsedScript script = load_script(options.script);
        if (!script.ok()) {
            err << "tallowin: " << options.script.string() << ":" << script.error << "\n";
            return 2;
        }
        commands = std::move(script.commands);
    }

    if (!options.headless) {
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
        err << "tallowin: cannot create the data folder '" << options.data_dir.string() << "': " << ec.message() << "\n";
        return 1;
    }

    const int code = run_game(options, std::move(commands), err);
    // Lets SDL's helpers (D-Bus and the like) shut down before the process ends.
    if (!options.headless) SDL_Quit();
    return code;
}

}  // namespace Tallowin::App
