/*
 * Turns a text script into a list of commands and plays them into the engine's input, a step per
 * frame. Parsing is all or nothing: the first bad line empties the list and leaves an error that
 * begins with its line number. ScriptRunner::step then takes commands in order, holding back while
 * a press awaits its release or a wait is running. Pointer positions are written from the top left
 * and turned over only when they are queued.
 */
#include "app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/platform/LogSink.h"
#include "engine/render/backend/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "engine/text/Printable.h"

namespace Tallowin::App {
namespace {

using engine::parse_number;

// Splits at any white space, so the carriage return of a Windows line end disappears too. There is
// no quoting: a file name with a space becomes two words.
std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

struct CommandName {
    std::string_view name;
    ScriptCommandKind kind;
};

// A new command needs a row here, a case in parse_line and a case in ScriptRunner::start.
constexpr CommandName kCommands[] = {
    {"tap", ScriptCommandKind::Tap},       {"down", ScriptCommandKind::Down},
    {"up", ScriptCommandKind::Up},         {"move", ScriptCommandKind::Move},
    {"key", ScriptCommandKind::Key},       {"wait", ScriptCommandKind::Wait},
    {"frames", ScriptCommandKind::Frames}, {"screenshot", ScriptCommandKind::Screenshot},
    {"quit", ScriptCommandKind::Quit},
};

// Empty when the line is good.
std::string parse_line(const std::vector<std::string>& words, ScriptCommand& command) {
    // words must not be empty; parse_script skips blank lines before calling.
    const std::string& name = words[0];
    const CommandName* found = nullptr;
    for (const auto& c : kCommands)
        if (c.name == name) found = &c;
    auto quoted = [](std::string_view word) {
        std::string text(1, '\'');
        text.append(printable_word(word)).push_back('\'');
        return text;
    };
    if (!found) return "unknown command " + quoted(name);
    command.kind = found->kind;
    const std::size_t arguments = words.size() - 1;
    // Gives an empty string when the count is right, else the message: "tap 5" yields "tap takes X
    // Y".
    auto want = [&](std::size_t n, const char* form) -> std::string {
        return arguments == n ? std::string() : name + " takes " + form;
    };
    switch (command.kind) {
        case ScriptCommandKind::Tap:
        case ScriptCommandKind::Down:
        case ScriptCommandKind::Up:
        case ScriptCommandKind::Move: {
            if (auto e = want(2, "X Y"); !e.empty()) return e;
            if (!parse_number(words[1], command.point.x) || !parse_number(words[2], command.point.y) ||
                !std::isfinite(command.point.x) || !std::isfinite(command.point.y))
                return "bad position " + quoted(words[1] + " " + words[2]);
            return {};
        }
        case ScriptCommandKind::Key:
            if (auto e = want(1, "a key name"); !e.empty()) return e;
            command.key = engine::key_from_name(words[1]);
            if (command.key == engine::Key::None) return "unknown key " + quoted(words[1]);
            return {};
        case ScriptCommandKind::Wait:
            if (auto e = want(1, "SECONDS"); !e.empty()) return e;
            // Zero is allowed and waits for nothing; infinity would never end and NaN compares
            // false with everything, so both are refused.
            if (!parse_number(words[1], command.seconds) || !std::isfinite(command.seconds) || command.seconds < 0)
                return "bad seconds " + quoted(words[1]);
            return {};
        case ScriptCommandKind::Frames:
            if (auto e = want(1, "N"); !e.empty()) return e;
            if (!parse_number(words[1], command.frames) || command.frames < 0)
                return "bad frame count " + quoted(words[1]);
            return {};
        case ScriptCommandKind::Screenshot:
            if (auto e = want(1, "FILE"); !e.empty()) return e;
            command.file = words[1];
            return {};
        case ScriptCommandKind::Quit: return want(0, "nothing");
    }
    return {};
}

// The script's y runs down from the top, the engine's up from the bottom: on a screen 720 high, y
// 100 becomes 620. The height is read at the time of the call, so a resized window is followed.
engine::Vec2 to_screen(engine::Vec2 top_left, engine::Runtime& runtime) {
    return {top_left.x, static_cast<float>(runtime.application().screen_height()) - top_left.y};
}

}  // namespace

std::string printable_word(std::string_view word) { return engine::printable_text(word, 40); }

ParsedScript parse_script(std::string_view text) {
    ParsedScript script;
    int number = 0;
    std::size_t start = 0;
    // The test is <= so that text after the last newline, even none, is still taken as a line. For
    // "quit" (4 bytes) end is 4 and start becomes 5, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Measured before the comment is cut off, so a long comment counts as well.
        if (line.size() > kMaxScriptLine) {
            script.commands.clear();
            script.error = std::to_string(number) + ": line longer than " + std::to_string(kMaxScriptLine) + " bytes";
            return script;
        }
        // A '#' cuts the line wherever it stands, even inside a word: "screenshot a#1.png" writes
        // to "a".
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string> words = split_words(line);
        // The number has already been counted up, so blank and comment lines keep later error
        // numbers in step with the file.
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = number;
        if (std::string error = parse_line(words, command); !error.empty()) {
            script.commands.clear();
            script.error = std::to_string(number) + ": " + error;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

// Errors about the file as a whole carry line number 0, in the same "number: why" form as those of
// parse_script.
ParsedScript load_script(const std::filesystem::path& path) {
    auto failed = [](std::string why) {
        ParsedScript script;
        script.error = "0: " + std::move(why);
        return script;
    };
    std::error_code ec;
    // Tested first because on some systems a folder can be opened as a stream and fails only when
    // read.
    if (std::filesystem::is_directory(path, ec)) return failed("is a folder, not a script");
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed("cannot read the file");
    // Read one byte past the cap, so a file without end (a device) stops there.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the fail and end flags, which is the normal case; only
    // bad() tells of a real read error. gcount then gives the true length.
    if (in.bad()) return failed("cannot read the file");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return failed("larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
    return parse_script(text);
}

// Counts one frame down at each call, so it may be called only once a frame. After "frames 2" the
// first call leaves 1 and says no, the second leaves 0 and says yes. With no frames left to count,
// the clock decides.
bool ScriptRunner::wait_over(engine::Runtime& runtime) {
    if (m_frames_left > 0) return --m_frames_left == 0;
    return runtime.clock().realtime_since_startup() >= m_wait_until;
}

// Starts at most one input command a frame, then any waits that directly follow it. For "tap",
// "frames 2", "quit": frame 1 presses, frame 2 releases and starts the count, frame 3 leaves 1,
// frame 4 reaches 0 and quits.
void ScriptRunner::step(engine::Runtime& runtime, engine::Renderer* renderer) {
    engine::Input& input = runtime.input();
    // The release has a frame to itself, so the game sees the press and the release in separate
    // frames, and the next input command comes no sooner than the frame after.
    if (m_release) {
        m_release = false;
        if (m_release_of.kind == ScriptCommandKind::Key)
            input.queue_key(m_release_of.key, false);
        else
            input.queue_pointer(engine::PointerPhase::Up, to_screen(m_release_of.point, runtime));
    } else {
        if (m_waiting) {
            if (!wait_over(runtime)) return;
            m_waiting = false;  // the next command runs in this same frame
        }
        // m_next moves on before the command runs, so each command is started once; past the end,
        // step does nothing.
        if (m_next < m_commands.size()) start(m_commands[m_next++], runtime, renderer);
    }
    // Waits count from the frame of the command before them: "frames 2"
    // puts the next command two frames after the previous one.
    while (!m_release && !m_waiting && m_next < m_commands.size() &&
           (m_commands[m_next].kind == ScriptCommandKind::Wait || m_commands[m_next].kind == ScriptCommandKind::Frames))
        start(m_commands[m_next++], runtime, renderer);
}

void ScriptRunner::start(const ScriptCommand& command, engine::Runtime& runtime, engine::Renderer* renderer) {
    engine::Input& input = runtime.input();
    const engine::Vec2 point = to_screen(command.point, runtime);
    switch (command.kind) {
        case ScriptCommandKind::Tap:
            input.queue_pointer(engine::PointerPhase::Down, point);
            // Leaves the release to the next step, which takes the key or point from this copy of
            // the command.
            m_release = true;
            m_release_of = command;
            break;
        case ScriptCommandKind::Down: input.queue_pointer(engine::PointerPhase::Down, point); break;
        case ScriptCommandKind::Up: input.queue_pointer(engine::PointerPhase::Up, point); break;
        case ScriptCommandKind::Move: input.queue_pointer(engine::PointerPhase::Move, point); break;
        case ScriptCommandKind::Key:
            input.queue_key(command.key, true);
            m_release = true;
            m_release_of = command;
            break;
        case ScriptCommandKind::Wait:
            // With 0 seconds m_waiting stays false, and step goes straight on to a wait that
            // follows.
            m_waiting = command.seconds > 0;
            // Must be 0, or wait_over would count frames instead of asking the clock.
            m_frames_left = 0;
            m_wait_until = runtime.clock().realtime_since_startup() + command.seconds;
            break;
        case ScriptCommandKind::Frames:
            m_waiting = command.frames > 0;
            m_frames_left = command.frames;
            break;
        case ScriptCommandKind::Screenshot:
            // Having no renderer counts as a failed screenshot too. The failure is counted and
            // logged, and the script goes on.
            if (!renderer || !renderer->save_png(command.file)) {
                ++m_failed_screenshots;
                engine::LogSink::write(engine::LogKind::Error, "Script line " + std::to_string(command.line) +
                                                                   ": cannot write screenshot '" +
                                                                   command.file.string() + "'");
            }
            break;
        case ScriptCommandKind::Quit: runtime.application().quit(); break;
    }
}

}  // namespace Tallowin::App
