#pragma once
// The tour driver: the real game, composed as tallowin composes it (headless,
// a manual clock from 2026-01-01 (from now when the settings name a credit
// server), a fresh data folder, the privacy policy agreed), driven frame by
// frame by a script of steps. Every panel that opens
// on the way is photographed once it has settled, into one folder, and
// checked for drawing blank; every error line of the log is kept and, unless
// the allow-list accepts it, fails the run.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/backend/PictureWriter.h"
#include "engine/render/backend/SdlRenderer.h"
#include "tools/tour/TourChecks.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
namespace bridges {
struct DesktopBridges;
}
namespace Tallowin::App {
class EmbeddedCreditServer;
}
namespace Tallowin::Game {
class Composition;
}

namespace Tallowin::Tour {

struct TourOptions {
    std::filesystem::path out;         // the screenshots' folder, made when missing
    std::filesystem::path assets_dir;  // empty: found as the game finds it
    // The settings file, as tallowin's --settings (empty: none). When it names
    // a credit server (credit_base_url) the tour plays against that one;
    // otherwise against the server it starts as tallowin does.
    std::filesystem::path settings;
    int width = 720;
    int height = 1280;
    // Game time a panel is left to finish its opening animation before its picture.
    double settle_seconds = 0.6;
    // The longest real time the whole tour may take; a hung step ends it.
    double real_seconds_limit = 600;
    // Error lines expected today: each is reported, none fails the run.
    std::vector<Allowance> known_errors;
    // Error lines expected only against a credit server of the settings'
    // (the client's own lines for that server's refusals).
    std::vector<Allowance> other_server_errors;
    // Panels and tips (by exact name) that draw nothing of their own on purpose.
    std::vector<Allowance> draw_nothing;
    // The player's data folder (saves, the embedded server's database), kept
    // for the next start; empty: a new player's, removed at the end.
    std::filesystem::path data_dir;
    // The day of the week played (1: the first); on the manual clock day N
    // starts N - 1 days after the first.
    int day = 1;
    // False: no pictures (nor their blank checks), and nothing kept of a
    // panel once it has closed, for runs of hours whose memory is measured.
    bool pictures = true;
    // The whole log's file in out, written as the lines come.
    std::string log_name = "tour.log";
};

class Tour;

// One line of a tour: what it does, in words, and how. run answers false
// after recording why through Tour::Fail.
struct TourStep {
    std::string what;
    std::function<bool(Tour&)> run;
    // The step needs the server's day to turn: against a credit server of the
    // settings', whose clock the tour cannot move, it is reported skipped.
    bool needsDayTurn = false;
};

class Tour {
public:
    explicit Tour(TourOptions options);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    // Makes the data folder, the renderer and the game; false (with a failure) when it cannot run.
    bool Start();
    // Runs the steps in order and stops at the first that fails.
    bool Play(const std::vector<TourStep>& steps);
    // The quit work, the last checks and the summary; the exit code (0: clean).
    int Finish(std::ostream& out);

    // Script API. Times are game seconds on the manual clock.
    // n frames of 1/60 s.
    bool Frames(int n);
    // seconds of game time in frames of frame seconds (longer frames for long waits).
    bool Advance(double seconds, double frame = 1.0 / 60.0);
    // Until the panel (by its UI id's name, "CropsPanel") is open, settled and photographed.
    bool WaitOpen(std::string_view panel, double timeout = 10);
    // Waits for work that runs in real time (HTTP, the stand-ins' threads):
    // frames of 1/60 s whose game time never runs ahead of the real time
    // waited, failing after real_seconds of real time.
    bool WaitReal(std::string_view what, const std::function<bool()>& done, double real_seconds = 30);
    // WaitOpen for a panel that opens on such work.
    bool WaitOpenReal(std::string_view panel, double real_seconds = 30);
    bool WaitClosed(std::string_view panel, double timeout = 10);
    // Until done holds; what names the wait in the failure.
    bool WaitUntil(std::string_view what, const std::function<bool()>& done, double timeout = 10,
                   double frame = 1.0 / 60.0);
    // A tap at the centre of a UI node: "PanelName/child/path" inside an open panel,
    // or "TipsKind/child/path" inside a tip on show ("TipsWorm/Window/BtnFree").
    // Fails when the node is missing, hidden, or another graphic would take the tap.
    bool Tap(std::string_view path);
    // A tap at the centre of a node found by the script; what names it in a failure.
    bool TapNode(engine::GameObject* node, std::string_view what);
    // Whether a tap at the node's centre would land on it now.
    bool Tappable(const engine::GameObject* node) const;
    // A tap on a world object: "plot:N" (a plot of the farm), "house" (the warehouse).
    // Fails when a graphic lies over it, unless it belongs to the panel named by
    // through, which takes the tap and hands it on (the tutorial's mask, whose hole
    // lets the highlighted object be tapped).
    bool TapWorld(std::string_view id, std::string_view through = {});
    // The path of the graphic a tap on the world object would land on first; empty when none.
    std::string Over(std::string_view id) const;
    // Where the UI graphics under an object are drawn on the screen (texts by their lines); empty when none shows.
    PixelBox DrawnBox(const engine::GameObject* object) const;
    // Where a tap on the screen reaches the farm's barn; empty before the farm starts.
    PixelBox HouseBox() const;
    // An extra picture of the current frame, numbered with the panels' pictures.
    bool Screenshot(std::string_view name);

    // Records why the step fails; answers false for "return t.Fail(...)".
    bool Fail(std::string message);
    // A line for the summary ("tour: note: ...").
    void Note(std::string message) { m_Notes.push_back(std::move(message)); }
    // Called after every frame the tour steps (null: nothing).
    void SetFrameHook(std::function<void()> hook) { m_FrameHook = std::move(hook); }
    // Bytes logged so far.
    std::uint64_t logBytes() const { return m_LogBytes.load(); }
    // The desktop stand-ins the game was composed with; null before Start.
    bridges::DesktopBridges* desktop() { return m_Desktop.get(); }
    bool IsOpen(std::string_view panel) const;
    // The names of the panels open now (tips aside), oldest first.
    std::vector<std::string> OpenPanels() const;
    // The names of the tips on show now, oldest first ("TipsRipePack").
    std::vector<std::string> OpenTips() const;
    // The root of an open panel or of a tip on show, by name; null when neither.
    engine::GameObject* Find(std::string_view name) const;
    engine::Runtime& runtime() { return *m_Runtime; }
    // The credit server the tour started beside the game; null when the settings name one.
    App::EmbeddedCreditServer* credit() { return m_Credit.get(); }
    const TourOptions& options() const { return m_Options; }
    // Closes an open panel (by name) through the panel manager, as the back key does.
    bool Close(std::string_view panel);
    // The texts of the toasts shown so far, oldest first.
    std::vector<std::string> Toasts() const;
    const std::vector<std::filesystem::path>& pictures() const { return m_Pictures; }

private:
    // A panel, or a tip shown inside the tips panel, from its opening to its closing.
    struct PanelSeen {
        int panelID = -1;           // a panel's id, which never repeats
        const void* tip = nullptr;  // or the tip's view
        int order = 0;
        std::string name;
        std::optional<double> visibleSince;
        bool photographed = false;
        bool closed = false;
        // The frame from before the step that opened it.
        std::shared_ptr<const engine::FrameImage> before;
    };

    // Where a world object ("plot:N", "house") lies on the screen; null with why.
    std::optional<engine::Vec2> WorldPoint(std::string_view id, std::string* why) const;
    void Frame(double seconds);
    // Writes the current frame unless it is the last picture over again (then
    // noted, and no file). False when the file cannot be written.
    bool WritePicture(const std::filesystem::path& path);
    void WatchPanels();
    void Photograph(PanelSeen& seen, engine::GameObject* panel);
    std::filesystem::path PicturePath(int order, std::string_view name) const;
    double Now() const;
    bool OutOfRealTime();

    TourOptions m_Options;
    std::unique_ptr<engine::Runtime> m_Runtime;
    engine::SdlRenderer* m_Renderer = nullptr;
    std::unique_ptr<bridges::DesktopBridges> m_Desktop;
    std::unique_ptr<Game::Composition> m_Composition;
    std::unique_ptr<App::EmbeddedCreditServer> m_Credit;
    std::filesystem::path m_DataDir;
    bool m_KeepData = false;
    class ToastRecorder;
    std::shared_ptr<ToastRecorder> m_Toasts;
    int m_LogListener = 0;
    bool m_PreviousEcho = true;
    struct Logged {
        std::string text;
        int step;  // the step running when it was logged; 0 before the first
    };
    // A line for the log file (an error marked), and kept when it is an error.
    void Keep(bool error, std::string_view text, int step);
    std::mutex m_LogMutex;    // lines come from worker threads too
    std::ofstream m_LogFile;  // every line, in order
    std::vector<Logged> m_Errors;
    std::vector<std::string> m_Refusals;  // the lines of the credit server's refusals
    std::atomic<std::uint64_t> m_LogBytes{0};
    std::vector<PanelSeen> m_Seen;                       // in the order they opened
    std::shared_ptr<const engine::FrameImage> m_Before;  // the frame when the current step began
    std::vector<std::filesystem::path> m_Pictures;
    std::optional<engine::FrameImage> m_LastPicture;  // what the last written picture shows
    std::vector<std::string> m_Failures;
    std::vector<std::string> m_Notes;
    std::vector<std::string> m_Skipped;  // the steps not played against another server
    bool m_OtherServer = false;          // the settings name the credit server
    int m_NextOrder = 0;
    std::int64_t m_Frames = 0;
    double m_RealStart = 0;
    bool m_Started = false;
    std::atomic<int> m_Step{0};  // read by the log listener on any thread
    std::function<void()> m_FrameHook;

    engine::PictureWriter m_Writer;  // the pictures, written off the frame loop
};

}  // namespace Tallowin::Tour
