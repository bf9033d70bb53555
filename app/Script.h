#pragma once
// Input scripts for demos and end-to-end runs: one command per line, "#"
// starts a comment. Positions are screen pixels with the origin at the
// top-left, as a person reads a screenshot.
//
//   tap X Y | down X Y | up X Y | move X Y
//   key NAME          pressed, released in the next frame
//   wait SECONDS      real seconds of the frame clock
//   frames N          N frames
//   screenshot FILE   the last finished frame as a PNG
//   quit
//
// The runner takes one step per frame and runs one command a step; a tap or
// key takes two steps (press, then release). A wait takes no step of its
// own: the command after "frames N" runs N frames after the one before it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Math.h"

namespace engine {
class Renderer;
class Runtime;
}  // namespace engine

namespace Tallowin::App {

enum class ScriptCommandKind { Tap, Down, Up, Move, Key, Wait, Frames, Screenshot, Quit };

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Quit;
    int line = 0;
    engine::Vec2 point;  // top-left origin, as written
    engine::Key key = engine::Key::None;
    double seconds = 0;
    std::int64_t frames = 0;
    std::filesystem::path file;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "LINE: reason" for the first bad line; empty when good
    bool ok() const { return error.empty(); }
};

// Scripts are small: anything longer is a mistake (a device, a binary).
constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxScriptLine = 4096;

ParsedScript parse_script(std::string_view text);
// Reads and parses a file; a file that cannot be read, a folder, or one over
// kMaxScriptBytes is an error too.
ParsedScript load_script(const std::filesystem::path& path);
// A word of the script as it may be shown on a terminal: control codes and
// bytes that are not UTF-8 as \xNN, and cut after 40 bytes.
std::string printable_word(std::string_view word);

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptCommand> commands) : m_commands(std::move(commands)) {}

    // One frame's step; call once per frame, before the frame's updates.
    // Screenshots go to renderer (when there is one).
    void step(engine::Runtime& runtime, engine::Renderer* renderer);
    bool finished() const { return m_next >= m_commands.size() && !m_release && !m_waiting; }
    // Screenshots the script could not write.
    int failed_screenshots() const { return m_failed_screenshots; }

private:
    void start(const ScriptCommand& command, engine::Runtime& runtime, engine::Renderer* renderer);
    bool wait_over(engine::Runtime& runtime);

    std::vector<ScriptCommand> m_commands;
    std::size_t m_next = 0;
    // The release half of a tap or key, due in the next step.
    bool m_release = false;
    ScriptCommand m_release_of;
    bool m_waiting = false;
    double m_wait_until = 0;
    std::int64_t m_frames_left = 0;
    int m_failed_screenshots = 0;
};

}  // namespace Tallowin::App
