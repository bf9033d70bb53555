/*
 * Checks which log calls reach the log at each level, how their text is formatted, and how a list
 * of strings is written. A LogCapture collects the records while a test runs, and the tests count
 * them by kind and text. The level is state shared by the whole process, so the test that changes
 * it restores it through a guard.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/core/log/Log.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LogKind;
using Morvik::Log;
using Morvik::LogLevel;

// Remembers the level on construction and puts it back on destruction, also when the test returns
// early.
struct LevelGuard {
    LogLevel saved = Log::Level();
    ~LevelGuard() { Log::set_Level(saved); }
};

// Holds only while nothing earlier in the process has left another level behind.
TEST(LogTest, StartsAtNormal) { EXPECT_EQ(Log::Level(), LogLevel::Normal); }

TEST(LogTest, ThresholdDecidesWhatIsWritten) {
    struct Case {
        LogLevel level;
        int info, warning, error, exception;
    };
    // Each level adds one kind to those before it, from exceptions up to plain information; Max
    // writes no more than Normal here.
    const Case cases[] = {
        {LogLevel::None, 0, 0, 0, 0},    {LogLevel::Exception, 0, 0, 0, 1}, {LogLevel::Error, 0, 0, 1, 1},
        {LogLevel::Warning, 0, 1, 1, 1}, {LogLevel::Normal, 1, 1, 1, 1},    {LogLevel::Max, 1, 1, 1, 1},
    };
    LevelGuard guard;
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        Log::set_Level(c.level);
        Log::i("info");
        Log::w("warning {0}", 1);
        Log::e("error");
        Log::e(std::runtime_error("thrown"));
        int level = static_cast<int>(c.level);
        EXPECT_EQ(log.count(LogKind::Info, "info"), c.info) << level;
        EXPECT_EQ(log.count(LogKind::Warning, "warning 1"), c.warning) << level;
        EXPECT_EQ(log.count(LogKind::Error, "error"), c.error) << level;
        EXPECT_EQ(log.count(LogKind::Exception, "thrown"), c.exception) << level;
    }
}

// Formatting is skipped when no arguments are given, so braces in ready-made text survive.
TEST(LogTest, TextWithoutArgumentsIsWrittenUnchanged) {
    testing_support::LogCapture log;
    Log::w("keep {0} and {braces}");
    Log::i("{0}+{1}", 2, "x");
    EXPECT_EQ(log.count(LogKind::Warning, "keep {0} and {braces}"), 1);
    EXPECT_EQ(log.count(LogKind::Info, "2+x"), 1);
}

TEST(LogHelperTest, WritesEachStringInOrder) {
    testing_support::LogCapture log;
    Morvik::LogHelper::LogArray(std::vector<std::string>{});
    // A null list is accepted and, like an empty one, writes nothing.
    Morvik::LogHelper::LogArray(nullptr);
    EXPECT_TRUE(log.records().empty());
    Morvik::LogHelper::LogArray(std::vector<std::string>{"one", "two {0}", "three"});
    auto records = log.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "one");
    EXPECT_EQ(records[1].text, "two {0}");
    EXPECT_EQ(records[2].text, "three");
    for (const auto& r : records) EXPECT_EQ(r.kind, LogKind::Info);
}

}  // namespace
