// Input scripts: parsing, and what the runner feeds the input frame by frame.
#include <fstream>

#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/scene/Runtime.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace std::string_literals;
using Tallowin::App::parse_script;
using Tallowin::App::ScriptCommandKind;

// Eleven lines give nine commands. The comment line and the blank line yield nothing but still
// count towards line numbers, and the last line must parse without a newline after it.
TEST(ScriptParseTest, ReadsEveryCommandAndSkipsComments) {
    const auto script = parse_script(
        "# a demo\n"
        "tap 10 20\n"
        "  down 1.5 2   # finger down\n"
        "up 3 4\n"
        "move 5 6\n"
        "\n"
        "key Escape\n"
        "wait 0.25\n"
        "frames 3\n"
        "screenshot out.png\n"
        "quit");
    ASSERT_TRUE(script.ok()) << script.error;
    // Fatal on purpose: the checks below index up to commands[8], which a shorter list would not
    // have.
    ASSERT_EQ(script.commands.size(), 9u);
    const ScriptCommandKind kinds[] = {
        ScriptCommandKind::Tap,    ScriptCommandKind::Down,       ScriptCommandKind::Up,
        ScriptCommandKind::Move,   ScriptCommandKind::Key,        ScriptCommandKind::Wait,
        ScriptCommandKind::Frames, ScriptCommandKind::Screenshot, ScriptCommandKind::Quit};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(script.commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.commands[0].line, 2);
    // The point is stored as written in the script. Turning it into the engine's coordinates is
    // left to the run, as the tap test below shows.
    EXPECT_EQ(script.commands[1].point, engine::Vec2(1.5f, 2));
    EXPECT_EQ(script.commands[4].key, engine::Key::Escape);
    EXPECT_DOUBLE_EQ(script.commands[5].seconds, 0.25);
    EXPECT_EQ(script.commands[6].frames, 3);
    EXPECT_EQ(script.commands[7].file, "out.png");
    EXPECT_EQ(script.commands[8].line, 11);
}

TEST(ScriptParseTest, NamesTheFirstBadLine) {
    // Entries that expect only "1: " pin the line number and leave the wording free. They cover
    // too few and too many arguments, words where numbers belong, a negative wait, a decimal comma
    // and a fractional frame count. The last entry shows that command names are case-sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"tap 1 2\n\njump 3 4\n", "3: unknown command 'jump'"},
        {"tap 1\n", "1: "},
        {"tap 1 2 3\n", "1: "},
        {"tap a b\n", "1: "},
        {"key nosuchkey\n", "1: unknown key"},
        {"wait -1\n", "1: "},
        {"wait 1,5\n", "1: "},
        {"frames 2.5\n", "1: "},
        {"screenshot\n", "1: "},
        {"quit now\n", "1: "},
        {"# fine\nTAP 1 2\n", "2: unknown command"},
    };
    for (auto [text, error] : cases) {
        const auto script = parse_script(text);
        EXPECT_FALSE(script.ok()) << text;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(script.error.rfind(error, 0), 0u) << text << " gave " << script.error;
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ScriptParseTest, ErrorsShowWordsEscapedAndCut) {
    // Sent raw to a terminal, ESC [2J would clear the screen, so the message has to spell the byte
    // out as text.
    const auto control = parse_script("ta\x1b[2Jp 1 2\n");
    EXPECT_EQ(control.error, "1: unknown command 'ta\\x1b[2Jp'");
    // A UTF-16 file's byte order mark, a lone continuation byte, a cut sequence and the
    // C1 control CSI are escaped; whole characters pass.
    const std::pair<std::string, std::string> words[] = {
        {"\xFF\xFEt\x01"s, "\\xff\\xfet\\x01"},
        {"a\x80"
         "b",
         "a\\x80b"},
        {"\xE5\xB0", "\\xe5\\xb0"},
        {"\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J"},
        {"收获\xC2\xA0é", "收获\xC2\xA0é"},
    };
    // Each word is tried as a key name and as the command itself, because both messages quote what
    // the script contained.
    for (const auto& [word, shown] : words) {
        EXPECT_EQ(parse_script("key " + word + "\n").error, "1: unknown key '" + shown + "'") << shown;
        const std::string error = parse_script(word + " 1\n").error;
        EXPECT_EQ(error, "1: unknown command '" + shown + "'");
    }
    // The cut never splits a character.
    EXPECT_EQ(parse_script("key " + std::string(39, 'a') + "麦\n").error,
              "1: unknown key '" + std::string(39, 'a') + "...'");
    // Forty bytes is the limit the case above runs into: 39 letters and a three-byte character
    // make 42, so the character goes entirely and 39 letters remain. Plain letters fill all 40.
    const auto long_word = parse_script("key " + std::string(1000, 'a') + "\n");
    EXPECT_EQ(long_word.error, "1: unknown key '" + std::string(40, 'a') + "...'");
    // One byte over the limit, with no newline after it. The valid first line shows that the error
    // carries the long line's own number.
    const auto long_line = parse_script("tap 1 2\n" + std::string(Tallowin::App::kMaxScriptLine + 1, 'x'));
    EXPECT_EQ(long_line.error, "2: line longer than 4096 bytes");
}

TEST(ScriptLoadTest, FoldersDevicesAndHugeFilesAreErrors) {
    testing_support::TempDir dir;
    EXPECT_EQ(Tallowin::App::load_script(dir.path()).error, "0: is a folder, not a script");
    // A file without end stops at the cap instead of filling memory.
    EXPECT_EQ(Tallowin::App::load_script("/dev/zero").error, "0: larger than 1 MiB");
    const auto big = dir.path() / "big.txt";
    {
        // The inner scope closes the stream, so everything is on disk before the file is loaded.
        std::ofstream out(big);
        // Nine bytes, 200,000 times, is 1,800,000 bytes against a cap of 1,048,576. Each line is
        // valid by itself, so only the size can be refused.
        for (int i = 0; i < 200000; ++i) out << "frames 1\n";
    }
    EXPECT_EQ(Tallowin::App::load_script(big).error, "0: larger than 1 MiB");
    EXPECT_EQ(Tallowin::App::load_script(dir.path() / "missing.txt").error, "0: cannot read the file");
}

// Drives a script runner from a hook in the runtime's early update, so the script advances as the
// test steps frames.
class ScriptRunTest : public testing_support::RuntimeTest {
protected:
    // Runs the script for frames frames and answers each frame's input events.
    std::vector<std::vector<engine::InputEvent>> run(const char* text, int frames) {
        auto parsed = parse_script(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        Tallowin::App::ScriptRunner runner(parsed.commands);
        // The lambda holds the local runner by reference, so the hook has to be removed before run
        // returns. Otherwise a later step would call into a destroyed runner.
        const int hook =
            runtime().add_hook(engine::Runtime::Phase::EarlyUpdate, [&] { runner.step(runtime(), nullptr); });
        std::vector<std::vector<engine::InputEvent>> seen;
        for (int i = 0; i < frames; ++i) {
            step();
            // Stored frame by frame, so index i holds what the input reported after step i.
            seen.push_back(runtime().input().events());
        }
        runtime().remove_hook(hook);
        m_finished = runner.finished();
        return seen;
    }
    // Whether the script had ended when run returned, kept here because the runner itself is local
    // to run.
    bool m_finished = false;
};

// A tap and a key press each take two frames, one for the press and one for the release. With the
// one-frame delay the four events fall in frames 1 to 4.
TEST_F(ScriptRunTest, TapPressesThenReleasesWithTheOriginAtTheBottom) {
    const auto frames = run("tap 100 200\nkey space\n", 5);
    // Queued in frame 0's step, applied at the start of frame 1.
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].pointer.phase, engine::PointerPhase::Down);
    // Scripts measure y from the top and the engine from the bottom: on a screen 1280 high, 200
    // becomes 1080.
    EXPECT_EQ(frames[1][0].pointer.position, engine::Vec2(100, 1280 - 200));
    ASSERT_EQ(frames[2].size(), 1u);
    EXPECT_EQ(frames[2][0].pointer.phase, engine::PointerPhase::Up);
    ASSERT_EQ(frames[3].size(), 1u);
    EXPECT_EQ(frames[3][0].key.key, engine::Key::Space);
    EXPECT_TRUE(frames[3][0].key.down);
    ASSERT_EQ(frames[4].size(), 1u);
    EXPECT_FALSE(frames[4][0].key.down);
    EXPECT_TRUE(m_finished);
}

TEST_F(ScriptRunTest, WaitsFollowTheFrameClock) {
    // 1/60 s frames: half a second is 30 frames, then 2 more.
    auto parsed = parse_script("down 1 1\nwait 0.5\nmove 2 2\nframes 2\nup 3 3\nquit\n");
    ASSERT_TRUE(parsed.ok());
    Tallowin::App::ScriptRunner runner(parsed.commands);
    const int hook = runtime().add_hook(engine::Runtime::Phase::EarlyUpdate, [&] { runner.step(runtime(), nullptr); });
    std::vector<std::pair<int, engine::PointerPhase>> pointer_frames;
    // The script needs a little over 32 frames. The cap of 60 turns a runner that never quits into
    // a failed check instead of an endless loop.
    for (int frame = 0; frame < 60 && !runtime().application().quit_requested(); ++frame) {
        step();
        // Reading the pointer half of each event is enough, as this script presses no keys.
        for (const auto& e : runtime().input().events()) pointer_frames.emplace_back(frame, e.pointer.phase);
    }
    ASSERT_EQ(pointer_frames.size(), 3u);
    EXPECT_EQ(pointer_frames[0].second, engine::PointerPhase::Down);
    // Measured from event to event, so the frame between queueing and applying cancels out.
    const int waited = pointer_frames[1].first - pointer_frames[0].first;
    // Adding up 1/60 in floating point may end just short of 0.5, which costs one more frame, so
    // 31 is accepted too.
    EXPECT_GE(waited, 30);
    EXPECT_LE(waited, 31);
    // Frames are counted as whole numbers, so this gap has no tolerance.
    EXPECT_EQ(pointer_frames[2].first - pointer_frames[1].first, 2);
    runtime().remove_hook(hook);
    EXPECT_TRUE(runtime().application().quit_requested());
    EXPECT_TRUE(runner.finished());
}

}  // namespace
