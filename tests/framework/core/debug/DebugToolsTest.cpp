/*
 * Runs the debug helpers inside a test runtime: log output to a file and to the screen, stack
 * dumps, timed sections, memory warnings, objects that hide themselves and the search for the
 * scene root. The fixture writes a small package of configuration files and resets the cached
 * configurations, so that tests begin with known settings. Log records reach the file and the
 * screen lines with a frame step, which is why checks on them come after step(). The screen lines
 * are read through a static function, so tests compare with an earlier count or look from the end
 * of the list.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/scene/ImmediateText.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/debug/AutoDisableBehaviour.h"
#include "framework/core/debug/DebugLogger.h"
#include "framework/core/debug/DebugTools.h"
#include "framework/core/debug/MemoryMgr.h"
#include "framework/core/debug/TimeDebugger.h"
#include "framework/core/debug/WorldMgr.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::DebugLogger;

engine::ImmediateText* runtime_pass() {
    // Null without a current runtime or without the service; the caller takes both as no text on
    // screen.
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->find_service<engine::ImmediateText>() : nullptr;
}

class DebugToolsTest : public testing_support::RuntimeTest {
protected:
    DebugToolsTest() {
        package = data_dir() / "package";
        runtime().application().set_package_path(package);
        resource_test::write_file(package / "Resources/Config/ProjectConfig.json", "{}");
        resource_test::write_file(package / "Resources/Config/AppConfig.json", R"({"asset": "AppConfig"})");
        // Reset after the files are written, so that the next request for a configuration loads
        // these and not one kept from before.
        Morvik::ProjectPathConfig::Reset();
        Morvik::AppConfig::Reset();
    }
    ~DebugToolsTest() override {
        Morvik::AppConfig::Reset();
        // The slot outlives the fixture, so a test's readings would otherwise stay installed for
        // the next one.
        Morvik::MemoryReadingsSlot::Install(nullptr);
    }
    std::vector<std::string> FileLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path package;
};

TEST_F(DebugToolsTest, DebugLoggerCopiesEveryRecordToItsFileInOrder) {
    const auto path = data_dir() / "logs/outLog.txt";
    // Leftovers of an earlier run: initialisation has to remove them, or the old line would come
    // before the new ones.
    resource_test::write_file(path, "old content\n");
    DebugLogger* logger = DebugLogger::S();
    // The first flag turns on the file and the second the screen, here only the file.
    logger->InitDebuggerLog((data_dir() / "logs").string(), true, false);
    EXPECT_FALSE(std::filesystem::exists(path));  // deleted at initialisation
    Morvik::Log::i("first");
    Morvik::Log::w("second");
    Morvik::Log::e("third");
    step();
    EXPECT_EQ(FileLines(path), (std::vector<std::string>{"first", "second", "third"}));
    Morvik::Log::i("fourth");
    step();
    // The second frame adds to the file: three lines and one more make four.
    EXPECT_EQ(FileLines(path).size(), 4u);
}

TEST_F(DebugToolsTest, AWarningOrErrorGetsTwoScreenLinesTheMessageThenItsStack) {
    DebugLogger* logger = DebugLogger::S();
    logger->InitDebuggerLog("", false, true);
    // An empty directory falls back to the persistent data path.
    EXPECT_EQ(logger->outPath(), runtime().application().persistent_data_path().string() + "/outLog.txt");
    const std::size_t before = DebugLogger::Lines().size();
    Morvik::Log::i("info only");
    step();
    // Plain information never reaches the screen lines, so the count stands still.
    EXPECT_EQ(DebugLogger::Lines().size(), before);
    Morvik::Log::e("broken");
    step();
    // A reference to the live list, so the checks after the next step see its new content.
    const std::vector<std::string>& lines = DebugLogger::Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "broken");
    // The frames of the code that wrote it, none of them the logging path.
    const std::string& stack = lines.back();
    // The marker is part of a frame's form, as in main.cpp: main() :[0x10].
    EXPECT_NE(stack.find("() :["), std::string::npos) << stack;
    EXPECT_EQ(stack.find("LogSink"), std::string::npos) << stack;
    EXPECT_LE(std::count(stack.begin(), stack.end(), '\n'), DebugLogger::MAX_DUMP_STACK_LINE - 2);

    for (int i = 0; i < 30; ++i) Morvik::Log::w("warning {0}", i);
    step();
    // 30 warnings at two lines each would make 60, but 21 are kept. Index 20 is the stack of
    // warning 29 and index 19 its message; going back two at a time, index 1 is the message of
    // warning 20, and index 0 the stack left over from warning 19.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "warning 20");
    EXPECT_EQ(lines[19], "warning 29");
    for (const std::string& line : lines) EXPECT_FALSE(line.empty() || line.ends_with(", ")) << line;
    // Joins its arguments with a comma and a space and adds the line at once, without waiting for
    // a step.
    DebugLogger::SaveLog("a", 1, 2.5);
    EXPECT_EQ(lines.back(), "a, 1, 2.5");
}

TEST_F(DebugToolsTest, WithoutAStackTheWarningKeepsOneLine) {
    DebugLogger* logger = DebugLogger::S();
    logger->InitDebuggerLog("", false, true);
    // Called directly so that the test chooses the stack text. An empty one must not add an empty
    // second line.
    logger->HandleLog("no stack here", "", engine::LogKind::Warning);
    EXPECT_EQ(DebugLogger::Lines().back(), "no stack here");
    logger->HandleLog("with stack", "main.cpp: main() :[0x10]", engine::LogKind::Exception);
    EXPECT_EQ(DebugLogger::Lines()[DebugLogger::Lines().size() - 2], "with stack");
    EXPECT_EQ(DebugLogger::Lines().back(), "main.cpp: main() :[0x10]");
}

TEST_F(DebugToolsTest, TheScreenPassShowsTheLogLinesAndTheMemoryLinesOnlyInDebugMode) {
    struct Fixed final : Morvik::IMemoryReadings {
        Morvik::MemoryReadings Read() override {
            constexpr std::int64_t MB = 1048576;
            // Readings are in bytes and are shown in whole megabytes, so 150 * 1048576 appears as
            // 150M.
            return Morvik::MemoryReadings{150 * MB, 120 * MB, 40 * MB, 30 * MB};
        }
    };
    Morvik::MemoryReadingsSlot::Install(std::make_shared<Fixed>());
    auto texts = [] {
        std::vector<std::string> out;
        if (auto* pass = runtime_pass())
            for (const auto& label : pass->labels()) out.push_back(label.text);
        return out;
    };
    // The shipped configuration is a release one: nothing is started, nothing is drawn.
    resource_test::write_file(package / "Resources/Config/AppConfig.json",
                              R"({"asset": "AppConfig", "m_AppMode": "ReleaseMode"})");
    Morvik::StartDebugTools(*Morvik::AppConfig::S());
    Morvik::Log::e("unseen");
    step();
    EXPECT_TRUE(texts().empty());

    // The file still says ReleaseMode, so debug mode has to come from the request. The reset drops
    // the cached release configuration, the request must be on while S() loads a new one, and it
    // is withdrawn straight after so that later loads are not affected.
    Morvik::AppConfig::Reset();
    Morvik::AppConfig::RequestDebugMode(true);
    Morvik::AppConfig* debug = Morvik::AppConfig::S();
    Morvik::AppConfig::RequestDebugMode(false);
    ASSERT_TRUE(debug && debug->dumpToScreen());
    Morvik::StartDebugTools(*debug);
    step();
    Morvik::Log::w("seen");
    step();
    const std::vector<std::string> shown = texts();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "seen"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Reserved：150M, TotalAllocated:120M"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ResLoader:0, Res:0, AB:0"), shown.end());
    // Written while the tools were off, and not shown afterwards when they start.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "unseen"), shown.end());

    // Switched off, the memory lines go.
    Morvik::MemoryMgr::S()->m_DisplayOnGUI = false;
    // Read without another step, so the switch has to act on the labels at once.
    for (const std::string& text : texts()) EXPECT_EQ(text.find("Reserved"), std::string::npos);
}

TEST_F(DebugToolsTest, DebugLoggerStaysOffInReleaseMode) {
    resource_test::write_file(package / "Resources/Config/AppConfig.json",
                              R"({"asset": "AppConfig", "m_AppMode": "ReleaseMode"})");
    DebugLogger* logger = DebugLogger::S();
    // Both outputs are asked for, but the release mode of the configuration overrules the flags.
    logger->InitDebuggerLog(data_dir().string(), true, true);
    EXPECT_FALSE(logger->isListening());
    Morvik::Log::e("secret-ish");
    step();
    EXPECT_FALSE(std::filesystem::exists(data_dir() / "outLog.txt"));
}

TEST_F(DebugToolsTest, DumpStackWritesItsFrames) {
    DebugLogger::DumpStack();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "********** BEGIN STACK **********"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "**********  END STACK **********"), 1);
    // The number of frames depends on the build, so just one is required.
    EXPECT_GE(m_log.count(engine::LogKind::Warning, "() :["), 1);
}

TEST_F(DebugToolsTest, TimeDebuggerClosesInnerSectionsFirst) {
    Morvik::TimeDebugger timer("load");
    // Sections nest like a stack. B is open from 2 to 7 ms and closes first with 5; A is open from
    // 0 to 8 ms and closes with 2 + 5 + 1 = 8. The finished list is in the order of closing.
    timer.Begin("A");
    clock().advance(0.002);
    timer.Begin("B");
    clock().advance(0.005);
    timer.End();
    clock().advance(0.001);
    timer.End();
    timer.End();  // nothing open: nothing happens
    ASSERT_EQ(timer.endTimeLists().size(), 2u);
    EXPECT_EQ(timer.endTimeLists()[0].name, "B");
    EXPECT_EQ(timer.endTimeLists()[0].passTime(), 5);
    EXPECT_EQ(timer.endTimeLists()[1].passTime(), 8);
    // The argument is a lower limit in milliseconds: 0 lists both sections, 1000 neither, and 6
    // further down only A. One millisecond is 10000 ticks, so 5 gives 50000.
    EXPECT_EQ(timer.DumpText(0),
              "Begin Dump Time Debugger :load\n\n"
              "#      B: [PassTime:5, PassTicks:50000]\n"
              "#      A: [PassTime:8, PassTicks:80000]\n"
              "\nEnd Dump Time Debugger :load");
    EXPECT_EQ(timer.DumpText(1000), "Begin Dump Time Debugger :load\n\n\nEnd Dump Time Debugger :load");
    timer.Dump(6);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "#      A: [PassTime:8"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "#      B:"), 0);
    timer.Reset();
    EXPECT_TRUE(timer.endTimeLists().empty());
}

TEST_F(DebugToolsTest, MemoryWarningsOncePerExcursion) {
    struct Source final : Morvik::IMemoryReadings {
        Morvik::MemoryReadings now;
        Morvik::MemoryReadings Read() override { return now; }
    };
    auto source = std::make_shared<Source>();
    Morvik::MemoryReadingsSlot::Install(source);
    // Refers into the installed source, so assigning to it changes what the next Read returns.
    Morvik::MemoryMgr::Readings& now = source->now;
    Morvik::MemoryMgr* memory = Morvik::MemoryMgr::S();
    constexpr std::int64_t MB = 1048576;
    struct Phase {
        std::int64_t reserved, heapSize, heapUsed;
        int totalWarnings, heapWarnings;
    };
    // Limits 170 MB (total) and 50 MB (heap).
    for (const Phase& p : {Phase{100, 100, 10, 0, 0}, Phase{150, 180, 60, 1, 1}, Phase{160, 190, 70, 1, 1},
                           Phase{150, 100, 40, 1, 1}, Phase{150, 200, 55, 2, 2}}) {
        now = {p.reserved * MB, 120 * MB, p.heapSize * MB, p.heapUsed * MB};
        memory->MonitorMemorySize();
        // The log counts from the start of the test, so the expected numbers are running totals.
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "总内存超标告警 ！当前总内存使用量： 120M"), p.totalWarnings);
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "堆内存超标告警"), p.heapWarnings);
    }
    EXPECT_TRUE(Morvik::MemoryMgr::s_isFreeMemory);
    auto lines = memory->ScreenLines();
    ASSERT_EQ(lines.size(), 3u);
    // These are the readings of the last phase, 150 reserved with the constant 120 allocated.
    EXPECT_EQ(lines[0], "Reserved：150M, TotalAllocated:120M");
    EXPECT_EQ(lines[2], "ResLoader:0, Res:0, AB:0");
}

TEST_F(DebugToolsTest, AutoDisableHidesAfterTheDelayOfTheLastShowing) {
    engine::GameObject* object = engine::GameObject::create("Tip");
    // Switched off before the component is added, so the first showing comes after the delay has
    // been set.
    object->set_active(false);
    auto* hide = object->add_component<Morvik::AutoDisableBehaviour>();
    hide->set_delayTime(2);
    object->set_active(true);
    advance(1.0);
    object->set_active(false);  // hidden early: the pending hide is cancelled
    // 0 stands for no timer pending.
    EXPECT_EQ(hide->pendingTimerId(), 0);
    object->set_active(true);
    advance(1.5);
    EXPECT_TRUE(object->active_self());  // 2.5 s after the first showing, 1.5 s after the second
    // 1.5 + 0.6 = 2.1 s since the second showing, just past the delay of 2.
    advance(0.6);
    EXPECT_FALSE(object->active_self());
}

TEST_F(DebugToolsTest, WorldMgrFindsTheSceneRootOrSaysSo) {
    EXPECT_EQ(Morvik::WorldMgr::S()->worldRoot(), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Find WorldRoot!"), 1);
    // Fetching the instance again must not repeat the error, so the count stays at 1.
    Morvik::WorldMgr::S();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Find WorldRoot!"), 1);
}

}  // namespace
