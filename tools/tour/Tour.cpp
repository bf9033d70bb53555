/*
 * Runs the game headless on a clock moved by hand, plays a list of steps on it and gives a
 * verdict. Start builds the runtime, renderer, bridges, credit server and game in that order, Play
 * runs the steps until one fails, and Finish takes all of it down again and judges the errors
 * logged on the way. Time passes through Frame, which the waits and taps call; after each frame
 * WatchPanels brings m_Seen up to date. That list is what IsOpen and the waits for panels read,
 * while Find and the taps look at the live UI. Failures gather in m_Failures, and one entry is
 * enough to fail the tour.
 */
#include "tools/tour/Tour.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "app/App.h"
#include "app/AssetsFolder.h"
#include "app/CreditServerStart.h"
#include "bridges/DesktopBridges.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/SaveGuard.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/farm/FarmMgr.h"
#include "game/start/GameComposition.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"
#include "game/ui/farm/LandCtrl.h"

namespace Tallowin::Tour {
namespace {

constexpr std::int64_t kFirstDayMs = 1767225600000;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// Midnight UTC is therefore 08:00 of the same day for the server, and its day turns at 16:00 UTC.
constexpr int kServerUtcOffsetSeconds = 8 * 3600;  // the credit server's days are UTC+8

// Seconds on a steady clock, unmoved by changes to the system time; only the difference of two
// readings means something.
double RealNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// This name is what steps pass to Tap, Find and the waits, and what picture files are called. An
// id the table does not know still gets a usable name: 12 becomes "Panel12".
std::string NameOf(int uiID) {
    if (const Morvik::UIData* data = Morvik::UIDataTable::Get(uiID)) return data->shortName();
    return "Panel" + std::to_string(uiID);
}

// The root counts as under itself, and a null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// A panel can be in the manager's active list and still fail here, while its object is inactive or
// its state is another than these two.
bool Visible(const Morvik::UIMgr::PanelInfo& info) {
    const Morvik::AbstractPanel* panel = info.panel();
    const Morvik::ePanelState state = info.panelState();
    return panel && panel->game_object() && panel->game_object()->active_in_hierarchy() &&
           (state == Morvik::ePanelState::OnlyVisible || state == Morvik::ePanelState::Interactive);
}

// Where a screen-space rectangle (origin bottom-left) lies in the picture (origin top-left).
PixelBox ToPixels(float minX, float minY, float maxX, float maxY, int height) {
    // The box grows outward to whole pixels so that no partly covered pixel is lost, and y is
    // flipped. In a picture 100 high, minY 10.5 and maxY 20.2 give y0 = 100 - 21 = 79 and y1 = 100
    // - 10 = 90, a box 11 high.
    const int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
    const int y0 = height - static_cast<int>(std::ceil(maxY)), y1 = height - static_cast<int>(std::floor(minY));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen box of an object's rectangle, through the camera of a world-space canvas.
engine::Rect ScreenRect(const engine::GameObject& object, const engine::Camera* worldCamera) {
    // The extremes of all the corners are taken because a rotated or mirrored rectangle has no
    // fixed lowest corner. Without a camera the corners are used as screen points as they stand.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec3 corner : object.transform().world_corners()) {
        const engine::Vec3 p = worldCamera ? worldCamera->world_to_screen_point(corner) : corner;
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Where the panel's own visible graphics are drawn: the box of every graphic
// under it that the UI walk draws, at an alpha that shows, cut to its masks.
// A translucent backdrop over nearly the whole screen (the dimming behind a
// window) is left out: a panel that only dims the farm has drawn nothing.
// A text's box narrowed to its lines as laid out, by its alignment.
engine::Rect TextBox(const engine::Text& text, engine::Rect r) {
    // The preferred size is in the text's own units, so it is scaled by the ratio of the screen
    // box to the local one. A text with no area has no such ratio and keeps its box.
    const engine::Rect local = text.rect();
    if (local.width <= 0 || local.height <= 0) return r;
    const float sx = r.width / local.width, sy = r.height / local.height;
    const float w = std::min(r.width, text.preferred_width() * sx);
    const float h = std::min(r.height, text.preferred_height() * sy);
    const int anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3, row = anchor / 3;  // upper rows first
    const float x = r.x + (r.width - w) * (column * 0.5f);
    const float y = r.y + (r.height - h) * ((2 - row) * 0.5f);
    return {x, y, w, h};
}

// The result is in picture pixels and stays empty when nothing under the panel counts as drawn,
// which Photograph relies on. The flag shrinks each text to its lines instead of taking its whole
// rectangle.
PixelBox PanelBox(engine::Runtime& runtime, const engine::GameObject* panel, int width, int height,
                  bool textsAsLaidOut = false) {
    const float screenArea = static_cast<float>(width) * static_cast<float>(height);
    PixelBox box;
    for (const engine::UiCanvasUnit& unit : engine::collect_ui_canvases(runtime))
        for (const engine::UiGraphicEntry& entry : unit.graphics) {
            if (!entry.graphic || !entry.drawn || !IsUnder(entry.graphic->game_object(), panel)) continue;
            // Both alphas count together: a graphic at 0.1 in a group at 0.1 comes to 0.01 and is
            // taken as unseen.
            if (entry.alpha * entry.graphic->drawn_color().a < 0.02f) continue;
            engine::Rect r = ScreenRect(*entry.graphic->game_object(), unit.world_camera);
            if (const auto* text = dynamic_cast<const engine::Text*>(entry.graphic); text && textsAsLaidOut)
                r = TextBox(*text, r);
            if (entry.clip) {
                const float x0 = std::max(r.x, entry.clip->x), y0 = std::max(r.y, entry.clip->y);
                const float x1 = std::min(r.x + r.width, entry.clip->x + entry.clip->width);
                const float y1 = std::min(r.y + r.height, entry.clip->y + entry.clip->height);
                // Wholly outside its mask, so none of it reaches the screen.
                if (x1 <= x0 || y1 <= y0) continue;
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            if (r.width < 1 || r.height < 1) continue;
            const float alpha = entry.alpha * entry.graphic->drawn_color().a;
            // On a screen of 1000 by 2000 a graphic of 1,900,000 square pixels at alpha 0.6 is
            // passed over as dimming, while the same one at full alpha counts as the panel's own
            // drawing.
            if (alpha < 0.99f && r.width * r.height >= 0.9f * screenArea) continue;
            box = Union(box, ToPixels(r.x, r.y, r.x + r.width, r.y + r.height, height));
        }
    return box;
}

}  // namespace

// Keeps the text of every toast and hands it on to the game's toasts.
class Tour::ToastRecorder final : public Morvik::IToastService {
public:
    explicit ToastRecorder(std::shared_ptr<Morvik::IToastService> inner) : m_Inner(std::move(inner)) {}
    void ShowToast(const std::string& text) override {
        {
            // The lock covers only the list and is released before the toast is passed on, so the
            // inner service never runs while it is held.
            std::lock_guard lock(m_Mutex);
            m_Texts.push_back(text);
        }
        if (m_Inner) m_Inner->ShowToast(text);
    }
    // Returns a copy, since another toast may be added as soon as the lock is gone.
    std::vector<std::string> Texts() const {
        std::lock_guard lock(m_Mutex);
        return m_Texts;
    }
    const std::shared_ptr<Morvik::IToastService>& inner() const { return m_Inner; }

private:
    std::shared_ptr<Morvik::IToastService> m_Inner;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Texts;
};

Tour::Tour(TourOptions options) : m_Options(std::move(options)) {}

// A tour that was started but not finished is still taken down here, so the log listener, which
// holds this object's address, cannot outlive it. The report and the verdict are dropped.
Tour::~Tour() {
    if (m_Started) {
        std::ostringstream ignored;
        (void)Finish(ignored);
    }
}

// The order matters: the log is caught before anything can write to it, the settings are read
// before the clock and the credit server are chosen, and the game is composed last over all the
// rest. On false the reason is already in m_Failures.
bool Tour::Start() {
    m_RealStart = RealNow();
    // Set before anything can fail, so that a start broken off halfway is still cleaned up by
    // Finish, which tests each part before using it.
    m_Started = true;
    // Every line of the run goes to the log file as it comes; the errors are kept and judged at the end.
    m_PreviousEcho = engine::LogSink::echo();
    // The echo is a setting of the whole process, so its former value is kept and put back in
    // Finish.
    engine::LogSink::set_echo(false);
    std::error_code ec;
    std::filesystem::create_directories(m_Options.out, ec);
    if (ec) return Fail("cannot make the folder '" + m_Options.out.string() + "': " + ec.message());
    m_LogFile.open(m_Options.out / m_Options.log_name);
    // Each line is tagged with the step running when it came; the step is 0 until Play begins,
    // which is how errors of the start are told apart.
    m_LogListener = engine::LogSink::add_listener([this](engine::LogKind kind, std::string_view text) {
        Keep(kind == engine::LogKind::Error || kind == engine::LogKind::Exception, text, m_Step.load());
    });
    // A new player: a data folder of our own, removed at the end; a later
    // day: the player's folder, kept.
    std::random_device random;
    // The process id and a random number keep tours running side by side out of each other's
    // folders.
    m_KeepData = !m_Options.data_dir.empty();
    m_DataDir = m_KeepData ? m_Options.data_dir
                           : std::filesystem::temp_directory_path() /
                                 ("tallowin-tour-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(m_DataDir, ec);
    if (ec) return Fail("cannot make the data folder '" + m_DataDir.string() + "': " + ec.message());

    // As tallowin starts a headless run of a fixed length with --fixed-clock.
    Morvik::Settings::SetFile(m_Options.settings);
    // The file is checked only when one was named, and only after SetFile, as FileProblem speaks
    // of the file now set.
    if (!m_Options.settings.empty())
        if (std::string problem = Morvik::Settings::FileProblem(); !problem.empty())
            return Fail("bad --settings: " + problem);
    engine::RuntimeOptions runtimeOptions;
    // Against a credit server of the settings' the day starts now, inside the
    // server's window for request time stamps; the embedded one follows the
    // game's clock, so the day starts on the fixed date.
    m_OtherServer = !Morvik::Settings::Get("credit_base_url", "").empty();
    if (!m_OtherServer) {
        // Day 1 adds nothing and day 3 adds two whole days, so the days of a week played one by
        // one follow on from each other.
        auto clock = std::make_unique<engine::ManualClock>(kFirstDayMs + std::int64_t{m_Options.day - 1} * kDayMs);
        // The game's days turn when the server's do.
        clock->set_fixed_utc_offset(kServerUtcOffsetSeconds);
        runtimeOptions.clock = std::move(clock);
    } else {
        // The real time is cut to whole seconds and then turned into the milliseconds the clock
        // takes. From here on it moves only with the frames.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        runtimeOptions.clock =
            std::make_unique<engine::ManualClock>(std::chrono::duration_cast<std::chrono::seconds>(now).count() * 1000);
    }
    runtimeOptions.data_dir = m_DataDir;
    runtimeOptions.screen_width = m_Options.width;
    runtimeOptions.screen_height = m_Options.height;
    engine::AudioSystem::set_use_real_device(false);
    m_Runtime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
    (void)Morvik::SaveGuard::RecordsUsable();
    const App::AssetsFolder assets = App::find_assets_folder(m_Options.assets_dir);
    if (!assets.ok()) return Fail(assets.error);
    m_Runtime->application().set_package_path(assets.path);
    Morvik::AppConfig::RequestDebugMode(false);
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::create_headless(m_Options.width, m_Options.height);
    if (!renderer) return Fail("cannot create the headless renderer");
    // The plain pointer is taken before ownership goes to the runtime, so m_Renderer may be used
    // only while m_Runtime lives.
    m_Renderer = renderer.get();
    m_Runtime->set_renderer(std::move(renderer));

    m_Desktop =
        std::make_unique<bridges::DesktopBridges>(bridges::MakeDesktopBridges(m_DataDir / "policy_consent.txt"));
    // The consent is given before the game is composed, so the answer is in place when the game
    // asks for it.
    m_Desktop->policy->SetAnswer(bridges::PolicyAnswer::Agree);
    // The mediation stand-in loads every video a second after it is asked
    // and plays it to its reward, as a phone on a network would.
    Game::PlatformServices platform = App::platform_services(*m_Desktop);
    // The server has to be added to the platform before compose receives it. When none is started
    // the platform services stay as the bridges made them.
    m_Credit = App::EmbeddedCreditServer::StartUnlessConfigured(*m_Runtime, m_DataDir, assets.path);
    if (m_Credit) m_Credit->AddTo(platform);
    m_Composition = std::make_unique<Game::Composition>(Game::compose(*m_Runtime, platform));
    // Wrapped after compose, so the recorder stands before the service the game itself has put
    // into the slot; earlier there would be nothing of the game's to pass toasts on to.
    m_Toasts = std::make_shared<ToastRecorder>(Morvik::ServiceSlot<Morvik::IToastService>::Get());
    Morvik::ToastService::Install(m_Toasts);
    return true;
}

// Runs the steps in order and stops at the first that fails, since later ones build on the state
// it should have left. Without a runtime, after a failed Start, it does nothing.
bool Tour::Play(const std::vector<TourStep>& steps) {
    if (!m_Runtime) return false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TourStep& step = steps[i];
        // Steps count from 1, because 0 marks the time before the first and -1 the quit.
        m_Step = static_cast<int>(i + 1);
        // A skipped step is listed in the report but does not fail the tour.
        if (step.needsDayTurn && m_OtherServer) {
            std::printf("tour: step %zu: %s: skipped, the settings' credit server keeps its own day\n", i + 1,
                        step.what.c_str());
            // Flushed at once so that the last line printed names the step even if the process
            // dies or hangs in it.
            std::fflush(stdout);
            m_Skipped.push_back("step " + std::to_string(i + 1) + " (" + step.what + ")");
            continue;
        }
        std::printf("tour: step %zu: %s\n", i + 1, step.what.c_str());
        // One image is shared by all the panels first seen during the step, so holding it in each
        // entry costs no copy.
        std::fflush(stdout);
        // What the screen showed before the step: the panels it opens are compared with it.
        m_Before.reset();
        if (m_Frames > 0 && m_Options.pictures)
            if (std::optional<engine::FrameImage> frame = m_Renderer->last_frame())
                m_Before = std::make_shared<const engine::FrameImage>(std::move(*frame));
        // A step may return false without saying why. The count shows whether it did, and the
        // general message then makes sure there is an entry to put the step's name on.
        const std::size_t failuresBefore = m_Failures.size();
        if (!step.run(*this)) {
            if (m_Failures.size() == failuresBefore) Fail("it did not finish");
            // What the screen showed when it failed.
            if (m_Frames > 0) (void)Screenshot("Failed");
            m_Failures.back() = "step " + std::to_string(i + 1) + " (" + step.what + "): " + m_Failures.back();
            return false;
        }
    }
    return true;
}

// Only the first call after Start does the work; a later one just repeats the verdict. The log
// listener stays on through the teardown, so errors logged while the game goes down are judged as
// well.
int Tour::Finish(std::ostream& out) {
    if (!m_Started) return m_Failures.empty() ? 0 : 1;
    m_Started = false;
    m_Step = -1;  // the quit work
    for (const PanelSeen& seen : m_Seen)
        if (!seen.photographed && m_Options.pictures)
            m_Notes.push_back(seen.name + " (opened " + std::to_string(seen.order) + ") closed or was hidden before " +
                              "it settled: no picture");
    // The game's own toasts back in their slot, for the composition to take out.
    if (m_Toasts) {
        Morvik::ToastService::Uninstall(m_Toasts.get());
        if (m_Toasts->inner()) Morvik::ToastService::Install(m_Toasts->inner());
    }
    if (m_Composition && m_Runtime) {
        // The quit work as tallowin does it, so what it logs is checked too.
        if (!m_Composition->endedWithoutQuitWork()) m_Runtime->send_application_quit();
        m_Composition->Undo();
    }
    // Taken down against the order of building: the game first, then the server it talked to, then
    // the runtime, and the bridges last, as the game's platform services were made from them.
    m_Composition.reset();
    m_Credit.reset();
    // The settings file is shared by the whole process, so it is cleared for whatever runs next.
    Morvik::Settings::SetFile({});
    m_Runtime.reset();
    // The writer is finished before the verdict, since a picture that could not be written is a
    // failure too.
    for (const std::filesystem::path& unwritten : m_Writer.finish())
        Fail("cannot write " + unwritten.filename().string());
    m_Desktop.reset();
    engine::LogSink::remove_listener(m_LogListener);
    engine::LogSink::set_echo(m_PreviousEcho);
    std::error_code ec;
    // Only a folder made for this run is removed, and an error in removing it is ignored. A data
    // folder given in the options is the player's and is needed for the next day.
    if (!m_DataDir.empty() && !m_KeepData) std::filesystem::remove_all(m_DataDir, ec);

    std::lock_guard lock(m_LogMutex);
    m_LogFile.close();
    for (const Logged& line : m_Errors) {
        const std::string when = line.step > 0   ? " (in step " + std::to_string(line.step) + ")"
                                 : line.step < 0 ? " (at the quit)"
                                                 : " (before the first step)";
        // The common list is asked first. The second list applies only against a server from the
        // settings, so the same line fails a tour with the embedded one.
        const Allowance* allowed = FindAllowance(line.text, m_Options.known_errors);
        if (!allowed && m_OtherServer) allowed = FindAllowance(line.text, m_Options.other_server_errors);
        if (allowed) {
            m_Notes.push_back("allowed error: " + line.text + when + ": " + std::string(allowed->reason));
            continue;
        }
        m_Failures.push_back(
            (IsLoadFailure(line.text) ? "a template or resource failed to load: " : "an error was logged: ") +
            line.text + when);
    }

    out << "tour: " << m_Pictures.size() << " pictures in " << m_Options.out.string() << " (" << m_Frames << " frames, "
        << static_cast<int>(RealNow() - m_RealStart) << " s)\n";
    // Notes, refusals and skipped steps are for the reader only; the result depends on m_Failures
    // alone.
    for (const std::string& note : m_Notes) out << "tour: note: " << note << "\n";
    // The credit server's refusals, apart from the game's own error lines: against another
    // server they are its content and manners, not the game's faults.
    for (const std::string& refusal : RefusalSummary(m_Refusals)) out << "tour: refusal: " << refusal << "\n";
    for (const std::string& skipped : m_Skipped) out << "tour: skipped: " << skipped << "\n";
    for (const std::string& failure : m_Failures) out << "tour: FAILED: " << failure << "\n";
    out << (m_Failures.empty() ? "tour: passed\n" : "tour: failed; the whole log is in " + m_Options.log_name + "\n");
    return m_Failures.empty() ? 0 : 1;
}

// The log listener and WritePicture both come through here. The lock guards the file and the lists
// together, so lines from different threads do not mix.
void Tour::Keep(bool error, std::string_view text, int step) {
    std::lock_guard lock(m_LogMutex);
    m_LogBytes += text.size() + 1;
    // Errors are marked "E " and other lines indented by the same width, so the texts line up.
    // Before the file is open a line is still counted, and kept if it is an error.
    if (m_LogFile.is_open()) m_LogFile << (error ? "E " : "  ") << text << "\n";
    if (error) m_Errors.push_back({std::string(text), step});
    // The credit server's refusals are summed up at the end.
    if (text.find(": refused, code ") != std::string_view::npos) m_Refusals.emplace_back(text);
}

// Empty until Start has installed the recorder.
std::vector<std::string> Tour::Toasts() const { return m_Toasts ? m_Toasts->Texts() : std::vector<std::string>(); }

// Closes the panel through the manager, without a tap on any button, and then waits until it is
// gone. It returns straight after the first match, because closing may change the list being
// walked.
bool Tour::Close(std::string_view panel) {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    if (ui)
        for (const Morvik::UIMgr::PanelInfo* info : ui->activePanelInfoList())
            if (info && info->panel() && NameOf(info->uiID()) == panel) {
                ui->ClosePanel(info->panel());
                return WaitClosed(panel);
            }
    return Fail("close " + std::string(panel) + ": it is not open");
}

// Always returns false, so a step can record its reason and give up in one statement.
bool Tour::Fail(std::string message) {
    m_Failures.push_back(std::move(message));
    return false;
}

// Seconds of the game's clock, which stand still between frames. The runtime must exist.
double Tour::Now() const { return m_Runtime->clock().time(); }

// Counted from Start over the whole tour, not from the wait that asks.
bool Tour::OutOfRealTime() { return RealNow() - m_RealStart > m_Options.real_seconds_limit; }

// The clock moves first so that the frame sees its new time. The panels are looked at after the
// frame has run, and the hook comes last, so it finds m_Seen up to date.
void Tour::Frame(double seconds) {
    m_Runtime->manual_clock()->advance(seconds);
    m_Runtime->step_frame();
    ++m_Frames;
    // The worker threads (table loading, the bridges) get the time a real frame would leave them.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    WatchPanels();
    if (m_FrameHook) m_FrameHook();
}

// Compares what is open now with m_Seen, in three passes: list the panels and tips on show, match
// or add each one, then mark those not found as closed. An entry once closed is never matched
// again, so a panel opened a second time gets a new number and a new picture.
void Tour::WatchPanels() {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    if (!ui) return;
    struct Target {
        int panelID;
        // Serves only as an identity to compare, never to reach the tip, as the entry in m_Seen
        // may outlast it. It is null for panels.
        const void* tip;
        std::string name;
        engine::GameObject* object;
        bool visible;
    };
    std::vector<Target> targets;
    for (const Morvik::UIMgr::PanelInfo* info : ui->activePanelInfoList()) {
        if (!info) continue;
        // A hidden panel is still listed, without an object, so its entry stays open instead of
        // being marked closed.
        const bool visible = Visible(*info);
        engine::GameObject* object = visible ? info->panel()->game_object() : nullptr;
        targets.push_back({info->panelID(), nullptr, NameOf(info->uiID()), object, visible});
        // The tips show inside the tips panel, each kind from its own template: each is photographed too.
        if (visible && info->uiID() == Game::TipsMgr::TIPS_PANEL_ID)
            for (Game::TipsBase* tip : object->get_components_in_children<Game::TipsBase>())
                targets.push_back(
                    {-1, tip, Game::TipsMgr::GetNameByType(tip->TipsItemType()), tip->game_object(), true});
    }
    // Runs parallel to m_Seen, so each entry added below needs its own flag here at the same
    // index.
    std::vector<bool> live(m_Seen.size(), false);
    for (const Target& target : targets) {
        std::size_t i = 0;
        // Passes over closed entries and those of another panel or tip. Tips all carry the panel
        // id -1, so it is the pointer that tells them apart.
        while (i < m_Seen.size() &&
               (m_Seen[i].closed || m_Seen[i].panelID != target.panelID || m_Seen[i].tip != target.tip))
            ++i;
        if (i == m_Seen.size()) {
            PanelSeen seen;
            seen.panelID = target.panelID;
            seen.tip = target.tip;
            seen.order = ++m_NextOrder;
            seen.name = target.name;
            seen.before = m_Before;
            m_Seen.push_back(std::move(seen));
            live.push_back(false);
        }
        live[i] = true;
        PanelSeen& seen = m_Seen[i];
        // Hiding starts the settling time over: a panel must stay visible for the whole of it
        // without a break.
        if (!target.visible) {
            seen.visibleSince.reset();
            continue;
        }
        if (!seen.visibleSince) seen.visibleSince = Now();
        // The small allowance covers rounding in summed frames: ten steps of 0.1 can add up to
        // just under 1 and would otherwise cost a further frame.
        if (!seen.photographed && Now() - *seen.visibleSince >= m_Options.settle_seconds - 1e-9) {
            if (m_Options.pictures)
                Photograph(seen, target.object);
            else
                seen.photographed = true;  // settled
        }
    }
    for (std::size_t i = 0; i < m_Seen.size(); ++i)
        if (!live[i]) m_Seen[i].closed = true;
    // Without pictures a closed entry has no more use. With them it is kept, as Finish names the
    // panels that went before they settled.
    if (!m_Options.pictures) std::erase_if(m_Seen, [](const PanelSeen& seen) { return seen.closed; });
}

// Order 7 and the name "Failed" give "07_Failed.png". The leading zero keeps files listed by name
// in the order taken, up to 99; from 100 on the number just grows wider.
std::filesystem::path Tour::PicturePath(int order, std::string_view name) const {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d_", order);
    return m_Options.out / (prefix + std::string(name) + ".png");
}

// Takes the one picture of a settled panel and checks that the panel really drew something. A
// failure here does not stop the running step, but it counts in the final verdict.
void Tour::Photograph(PanelSeen& seen, engine::GameObject* panel) {
    // Set before anything can go wrong, so a panel is tried once only, and the waits for it to
    // open go on even when its picture fails.
    seen.photographed = true;
    const std::filesystem::path path = PicturePath(seen.order, seen.name);
    const PixelBox box = PanelBox(*m_Runtime, panel, m_Options.width, m_Options.height);
    // A panel that draws nothing of its own on purpose has no picture: the
    // panel it serves has its own under its own name.
    for (const Allowance& allowed : m_Options.draw_nothing)
        if (allowed.contains == seen.name && box.empty()) {
            // Reached only when the panel is listed and its box is empty; a listed panel that does
            // draw something is photographed and checked like the others.
            m_Notes.push_back(path.filename().string() + ": nothing of its own on screen (" +
                              std::string(allowed.reason) + "): no picture");
            return;
        }
    std::optional<engine::FrameImage> shot = m_Renderer->last_frame();
    if (!shot || !WritePicture(path)) {
        Fail("cannot write " + path.filename().string());
        return;
    }
    // The check also runs when WritePicture left the file out as a repeat. The image from before
    // the step is null when no frame had been drawn by then.
    if (std::optional<std::string> reason = BlankReason(*shot, box, seen.before.get()))
        Fail(path.filename().string() + ": " + seen.name + " draws blank: " + *reason + " (in step " +
             std::to_string(m_Step.load()) + ")");
}

// Runs n frames at sixty to the second of game time, with no look at the limit of real time, so it
// is meant for short stretches.
bool Tour::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame(1.0 / 60.0);
    return true;
}

// The last frame is cut to what remains: 1 second in frames of 0.3 runs 0.3, 0.3, 0.3 and 0.1. The
// small allowance keeps a rounding rest from making one more frame.
bool Tour::Advance(double seconds, double frame) {
    double done = 0;
    while (done + 1e-9 < seconds) {
        if (OutOfRealTime()) return Fail("the tour ran out of real time");
        const double dt = std::min(frame, seconds - done);
        Frame(dt);
        done += dt;
    }
    return true;
}

// The timeout is in game seconds, and the limit of real time guards against frames that run too
// slowly. The condition is tested before the first frame, so one that already holds costs no time.
bool Tour::WaitUntil(std::string_view what, const std::function<bool()>& done, double timeout, double frame) {
    const double start = Now();
    while (!done()) {
        if (Now() - start > timeout)
            return Fail("timed out after " + std::to_string(static_cast<int>(timeout)) + " s waiting for " +
                        std::string(what));
        if (OutOfRealTime()) return Fail("the tour ran out of real time waiting for " + std::string(what));
        Frame(frame);
    }
    return true;
}

// For things that finish at the pace of the real world, such as a server or another thread. Game
// time is held back to real time, where WaitUntil would run through its timeout in a moment.
bool Tour::WaitReal(std::string_view what, const std::function<bool()>& done, double real_seconds) {
    const double realStart = RealNow();
    const double gameStart = Now();
    constexpr double kFrame = 1.0 / 60.0;
    while (!done()) {
        const double real = RealNow() - realStart;
        if (real > real_seconds)
            return Fail("no end after " + std::to_string(static_cast<int>(real_seconds)) +
                        " s of real time waiting for " + std::string(what));
        if (OutOfRealTime()) return Fail("the tour ran out of real time waiting for " + std::string(what));
        // A loaded machine runs the other threads late: the game's clock waits for them.
        const double ahead = Now() - gameStart + kFrame - real;
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
        Frame(kFrame);
    }
    return true;
}

// The same condition as WaitOpen with a limit in real seconds. The frames WaitReal runs also bring
// the game time the panel needs to settle.
bool Tour::WaitOpenReal(std::string_view panel, double real_seconds) {
    return WaitReal(
        std::string(panel) + " to open",
        [&] {
            for (const PanelSeen& seen : m_Seen)
                if (seen.name == panel && !seen.closed && seen.photographed) return true;
            return false;
        },
        real_seconds);
}

// Answers as of the last frame, and is true for a panel that is hidden or has not settled yet.
bool Tour::IsOpen(std::string_view panel) const {
    for (const PanelSeen& seen : m_Seen)
        if (seen.name == panel && !seen.closed) return true;
    return false;
}

// Open means settled here, which is later than IsOpen: the photographed mark is set once the
// settling time has passed, with or without pictures. A panel that closes sooner does not satisfy
// the wait.
bool Tour::WaitOpen(std::string_view panel, double timeout) {
    const std::string what = std::string(panel) + " to open";
    return WaitUntil(
        what,
        [&] {
            for (const PanelSeen& seen : m_Seen)
                if (seen.name == panel && !seen.closed && seen.photographed) return true;
            return false;
        },
        timeout);
}

// Gone from the manager's active list; a panel that is merely hidden keeps this waiting.
bool Tour::WaitClosed(std::string_view panel, double timeout) {
    return WaitUntil(
        std::string(panel) + " to close", [&] { return !IsOpen(panel); }, timeout);
}

// Looks at the live UI and returns only what is visible, so a panel that IsOpen reports may still
// give null. Panels are matched before tips, and tips are searched only while their own panel
// shows.
engine::GameObject* Tour::Find(std::string_view name) const {
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    if (!ui) return nullptr;
    engine::GameObject* tips = nullptr;
    for (const Morvik::UIMgr::PanelInfo* info : ui->activePanelInfoList()) {
        if (!info || !Visible(*info)) continue;
        if (NameOf(info->uiID()) == name) return info->panel()->game_object();
        if (info->uiID() == Game::TipsMgr::TIPS_PANEL_ID) tips = info->panel()->game_object();
    }
    if (tips)
        for (Game::TipsBase* tip : tips->get_components_in_children<Game::TipsBase>())
            if (Game::TipsMgr::GetNameByType(tip->TipsItemType()) == name) return tip->game_object();
    return nullptr;
}

// The tip pointer divides the entries between this list and OpenTips. Names come in the order
// first seen, and one appears twice when two such entries are open.
std::vector<std::string> Tour::OpenPanels() const {
    std::vector<std::string> names;
    for (const PanelSeen& seen : m_Seen)
        if (!seen.tip && !seen.closed) names.push_back(seen.name);
    return names;
}

std::vector<std::string> Tour::OpenTips() const {
    std::vector<std::string> names;
    for (const PanelSeen& seen : m_Seen)
        if (seen.tip && !seen.closed) names.push_back(seen.name);
    return names;
}

// Splits at the first slash: "MainPanel/Root/Bottom" looks for "Root/Bottom" inside MainPanel. A
// name without a slash taps the panel or tip itself.
bool Tour::Tap(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view inside = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::GameObject* root = Find(rootName);
    if (!root) return Fail("tap on " + std::string(path) + ": " + std::string(rootName) + " is not open");
    engine::GameObject* node = inside.empty() ? root : root->find_child(inside);
    if (!node) return Fail("tap on " + std::string(path) + ": no such node");
    return TapNode(node, path);
}

namespace {

// Where a tap on the node lands, and why it would miss (empty: it lands on the node).
std::string TapMiss(const engine::GameObject& node, engine::Vec2& point) {
    // The checks go from cheap to dear, and the first that fails gives the text. The point is not
    // set when the node is hidden.
    if (!node.active_in_hierarchy()) return "the node is hidden";
    const engine::Canvas* canvas = node.get_component_in_parent<engine::Canvas>();
    // A canvas in the world is seen through its own camera, else the main one.
    const engine::Camera* camera =
        canvas && canvas->render_mode() == engine::Canvas::RenderMode::WorldSpace ? canvas->view_camera() : nullptr;
    point = ScreenRect(node, camera).center();
    const engine::Application& app = engine::Runtime::get().application();
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(app.screen_width()) ||
        point.y >= static_cast<float>(app.screen_height()))
        return "its centre is off the screen";
    // The graphic on top takes the tap: when it is not the node's, the tap would miss.
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all(point, hits);
    if (hits.empty()) return "nothing takes a tap at its centre";
    // A hit on a child counts as the node's own, so a button whose label or icon lies on top can
    // still be tapped.
    if (!IsUnder(hits.front().game_object.get(), &node)) return hits.front().game_object->path() + " lies over it";
    return {};
}

}  // namespace

// Asks what TapNode would find without tapping or recording a failure, so it can be used as the
// condition of a wait.
bool Tour::Tappable(const engine::GameObject* node) const {
    engine::Vec2 point;
    return node && TapMiss(*node, point).empty();
}

// A tap that would miss is refused with the reason, rather than sent to whatever lies on top.
bool Tour::TapNode(engine::GameObject* node, std::string_view what) {
    if (!node) return Fail("tap on " + std::string(what) + ": no such node");
    engine::Vec2 point;
    if (const std::string miss = TapMiss(*node, point); !miss.empty())
        return Fail("tap on " + std::string(what) + ": " + miss);
    // The tap is only queued; the frames after it let the game act on it before the step looks at
    // the result. The node may be gone by then, so it should be looked up again.
    m_Runtime->input().queue_tap(point);
    Frames(3);
    return true;
}

// Turns the name of a farm object into the screen point where a tap would meet it. The reason for
// a failure goes to why, which may be null when the caller has no use for it.
std::optional<engine::Vec2> Tour::WorldPoint(std::string_view id, std::string* why) const {
    auto fail = [&](std::string text) -> std::optional<engine::Vec2> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    Game::FarmMgr* farm = engine::GameObject::find_object_of_type<Game::FarmMgr>();
    if (!farm || !farm->isInit()) return fail("the farm has not started");
    engine::Vec3 world;
    if (id == "house") {
        world = farm->HousePos();
    } else if (id.starts_with("plot:")) {
        const int index = std::atoi(std::string(id.substr(5)).c_str());
        Game::IFarmPlotView* land = farm->GetPlot(index);
        if (!land) return fail("no such plot");
        world = land->plotTransform().position();
    } else {
        return fail("not a world object (plot:N or house)");
    }
    // The farm is seen through the game's own camera, not through that of a UI canvas.
    engine::Camera* camera = Game::GameCamMgr::S()->gamingCamera();
    if (!camera) return fail("the farm has no camera");
    const engine::Vec3 screen = camera->world_to_screen_point(world);
    return engine::Vec2{screen.x, screen.y};
}

// Unlike the check of a picture, texts are narrowed to their lines here, so an empty margin around
// a label does not count as drawn. A null object gives an empty box.
PixelBox Tour::DrawnBox(const engine::GameObject* object) const {
    return object ? PanelBox(*m_Runtime, object, m_Options.width, m_Options.height, true) : PixelBox{};
}

// The house is measured by its collider, not by its picture. The box is empty when the house, its
// collider or the camera is missing, or when the object found does not carry the house's tag.
PixelBox Tour::HouseBox() const {
    engine::GameObject* house = engine::GameObject::find("House");
    engine::Camera* camera = Game::GameCamMgr::S()->gamingCamera();
    auto* area = house ? house->get_component<engine::BoxCollider2D>() : nullptr;
    if (!camera || !area || house->tag() != "FarmHouse") return {};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner : area->world_corners()) {
        const engine::Vec3 p = camera->world_to_screen_point({corner.x, corner.y, 0});
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return ToPixels(minX, minY, maxX, maxY, m_Options.height);
}

// The path of the topmost UI graphic at the object's point. Empty means nothing lies there, but
// also that the point could not be found.
std::string Tour::Over(std::string_view id) const {
    const std::optional<engine::Vec2> point = WorldPoint(id, nullptr);
    if (!point) return {};
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all(*point, hits);
    return hits.empty() ? std::string() : hits.front().game_object->path();
}

// Without through, the tap must reach the farm freely and any UI in the way is a failure. With it,
// the named panel or tip must be on top at that point and take the tap.
bool Tour::TapWorld(std::string_view id, std::string_view through) {
    std::string why;
    const std::optional<engine::Vec2> point = WorldPoint(id, &why);
    if (!point) return Fail("tap on " + std::string(id) + ": " + why);
    // A panel or tip over the farm takes the tap before the plot could.
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::raycast_all(*point, hits);
    if (through.empty() && !hits.empty())
        return Fail("tap on " + std::string(id) + ": " + hits.front().game_object->path() + " lies over it");
    if (!through.empty()) {
        const engine::GameObject* taker = Find(through);
        if (!taker) return Fail("tap on " + std::string(id) + " through " + std::string(through) + ": it is not open");
        if (hits.empty() || !IsUnder(hits.front().game_object.get(), taker))
            return Fail("tap on " + std::string(id) + " through " + std::string(through) + ": " +
                        (hits.empty() ? std::string("nothing") : hits.front().game_object->path()) + " takes it");
    }
    // Queued at the point worked out above, followed by the same three frames as in TapNode.
    m_Runtime->input().queue_tap(*point);
    Frames(3);
    return true;
}

// The number comes from the same count as the panels' pictures, so both sort into one sequence.
// With pictures turned off it succeeds and does nothing.
bool Tour::Screenshot(std::string_view name) {
    if (!m_Options.pictures) return true;
    const std::filesystem::path path = PicturePath(++m_NextOrder, name);
    if (!WritePicture(path)) return Fail("cannot write " + path.filename().string());
    return true;
}

bool Tour::WritePicture(const std::filesystem::path& path) {
    std::optional<engine::FrameImage> frame = m_Renderer->last_frame();
    // Compared pixel by pixel with the last picture written. A repeat is noted and counts as
    // success, so a number in the sequence of files can be missing.
    const bool same = frame && m_LastPicture && frame->width == m_LastPicture->width &&
                      frame->height == m_LastPicture->height && frame->rgba == m_LastPicture->rgba;
    if (same && !m_Pictures.empty()) {
        const std::string note = path.filename().string() + ": draws nothing new since " +
                                 m_Pictures.back().filename().string() + ": no picture";
        m_Notes.push_back(note);
        Keep(false, "tour: " + note, m_Step.load());
        return true;
    }
    if (!frame) return false;
    // The writer gets the frame before it is moved away into m_LastPicture. Whether the file was
    // really written is learned only from the writer's finish, at the end of the tour.
    m_Writer.write(path, *frame);
    m_Pictures.push_back(path);
    m_LastPicture = std::move(frame);
    return true;
}

}  // namespace Tallowin::Tour
