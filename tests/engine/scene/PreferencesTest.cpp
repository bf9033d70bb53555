/*
 * Drives the preference store through its static calls and checks what reaches prefs.json and what
 * comes back when a new runtime opens the same data folder. The store reads its file on first use,
 * not when the runtime starts, so a test can plant a file or folder and then trigger the load with
 * a call such as has_key. From there a load takes one of three paths: values are used, damaged
 * text is moved aside under a timestamped name, or an unreadable path is left alone and saving is
 * refused. Results are observed through the getters, the captured log, the files on disk and the
 * run's save ledger.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/SaveLedger.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::LogKind;
using engine::Preferences;

class PreferencesTest : public testing_support::RuntimeTest {
protected:
    // Ends the runtime (which saves) and starts a new one on the same data folder.
    void reopen() {
        // The old runtime has to be gone before the new one is built, because its end writes the
        // store. Assigning the new pointer directly would construct the second runtime while the
        // first still held unsaved values.
        m_runtime.reset();
        engine::RuntimeOptions options;
        // A new manual clock begins at the same instant again, so files set aside before and after
        // a reopen get the same timestamp.
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = data_dir();
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    }
    fs::path prefs_file() const { return data_dir() / "prefs.json"; }
    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns. Binary mode keeps the bytes exact for later comparison. Call it before the current
    // runtime first touches Preferences, or the load will already have happened.
    void put_file(const std::string& text) { std::ofstream(prefs_file(), std::ios::binary) << text; }
};

// Compares representations because == treats -0.0f and 0.0f as equal and would hide a lost sign.
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PreferencesTest, ValuesAndTheirTypesSurviveReopen) {
    // These are values a text format easily loses: the sign of zero, the limits of the normal
    // range, a subnormal, and infinities and NaN, which JSON numbers cannot express. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the array already contains the rounded 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.17549435e-38f,
                            1e-45f,  // smallest subnormal
                            3.40282347e38f,
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (std::size_t i = 0; i < std::size(floats); ++i)
        Preferences::set_float(std::string("f").append(std::to_string(i)), floats[i]);
    Preferences::set_int("min", std::numeric_limits<int>::min());
    Preferences::set_int("max", std::numeric_limits<int>::max());
    // The s suffix keeps the literal's full length. Built from a plain char pointer, the string
    // would end at the \0 and the byte after it would go untested.
    const std::string text = "中文 \"quoted\"\n\ttab \\ and a \0 byte"s;
    Preferences::set_string("text", text);
    Preferences::set_string("empty", "");
    Preferences::set_int("retyped", 5);
    Preferences::set_string("retyped", "now a string");

    reopen();  // no explicit save: the end of the runtime writes the store

    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default 42 is not among the stored values, so a lost key cannot pass. NaN needs only
        // to come back as some NaN; its bits may differ.
        float read = Preferences::get_float(std::string("f").append(std::to_string(i)), 42);
        EXPECT_TRUE(same_bits(read, floats[i]) || (std::isnan(read) && std::isnan(floats[i])))
            << "f" << i << ": " << read;
    }
    EXPECT_EQ(Preferences::get_int("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::get_int("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::get_string("text"), text);
    EXPECT_TRUE(Preferences::has_key("empty"));
    // A stored empty string is a value, not an absence: the getter must return it instead of the
    // default.
    EXPECT_EQ(Preferences::get_string("empty", "default"), "");
    EXPECT_EQ(Preferences::get_string("retyped"), "now a string");
    EXPECT_EQ(m_log.errors(), 0);
}

// A value answers only to the getter of its stored type: the int 3 is not widened to a float and
// the string "7" is not parsed. The last check shows that the mismatched reads left the entry
// intact.
TEST_F(PreferencesTest, GetterOfAnotherTypeAnswersDefault) {
    Preferences::set_int("i", 3);
    Preferences::set_float("f", 2.5f);
    Preferences::set_string("s", "7");
    EXPECT_EQ(Preferences::get_float("i", -1), -1);
    EXPECT_EQ(Preferences::get_string("i", "d"), "d");
    EXPECT_EQ(Preferences::get_int("f", -1), -1);
    EXPECT_EQ(Preferences::get_int("s", -1), -1);
    EXPECT_EQ(Preferences::get_int("missing", -1), -1);
    EXPECT_EQ(Preferences::get_int("i", -1), 3);
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterReopen) {
    Preferences::set_int("a", 1);
    Preferences::set_int("b", 2);
    // Puts both keys on disk first. The absence of "a" after reopening then proves that the
    // deletion itself was written, not just that "a" never reached the file.
    ASSERT_TRUE(Preferences::save());
    Preferences::delete_key("a");
    Preferences::delete_key("never-set");
    EXPECT_FALSE(Preferences::has_key("a"));
    EXPECT_TRUE(Preferences::has_key("b"));

    reopen();
    EXPECT_FALSE(Preferences::has_key("a"));
    EXPECT_EQ(Preferences::get_int("b"), 2);

    Preferences::delete_all();
    ASSERT_TRUE(Preferences::save());
    reopen();
    EXPECT_FALSE(Preferences::has_key("b"));
}

class DamagedPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedPreferencesTest, FileIsSetAsideWithOneErrorAndFreshStoreStarts) {
    put_file(GetParam());

    // This harmless query is what makes the store load the file and discover the damage.
    EXPECT_FALSE(Preferences::has_key("anything"));
    EXPECT_EQ(m_log.errors(), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "damaged"), 1);
    // The manual clock starts at 2026-01-01 00:00 UTC.
    fs::path aside = data_dir() / "prefs.json.damaged-20260101-000000-000";
    EXPECT_EQ(engine::AtomicFile::read(aside), GetParam());
    EXPECT_FALSE(fs::exists(prefs_file()));

    Preferences::set_int("fresh", 1);
    ASSERT_TRUE(Preferences::save());
    reopen();
    EXPECT_EQ(Preferences::get_int("fresh"), 1);
    // The copy must survive later saves, and the error count stays at 1 because the second runtime
    // finds a valid file.
    EXPECT_EQ(engine::AtomicFile::read(aside), GetParam());
    EXPECT_EQ(m_log.errors(), 1);
}

// The contents cover JSON cut off midway, an empty file, a root that is not an object, missing
// values, and values of the wrong kind.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferencesTest,
                         ::testing::Values("{\"format\":1,\"values\":{\"a\":", "", "[1,2]", "{\"format\":1}",
                                           "{\"values\":[]}"));

// Both runtimes see the same clock time, so the second copy's name collides with the first and
// gets the suffix -001.
TEST_F(PreferencesTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
    put_file("garbage one");
    EXPECT_FALSE(Preferences::has_key("x"));
    reopen();
    put_file("garbage two");
    EXPECT_FALSE(Preferences::has_key("x"));
    EXPECT_EQ(engine::AtomicFile::read(data_dir() / "prefs.json.damaged-20260101-000000-000"), "garbage one");
    EXPECT_EQ(engine::AtomicFile::read(data_dir() / "prefs.json.damaged-20260101-000000-000-001"), "garbage two");
}

// Six damaged files are planted in turn; of the copies, 1 and 2 are dropped while 0 and 3 to 5
// remain.
TEST_F(PreferencesTest, DamagedCopiesKeepTheOldestAndTheLastThree) {
    for (int i = 0; i < 6; ++i) {
        put_file("garbage " + std::to_string(i));
        EXPECT_FALSE(Preferences::has_key("x"));
        reopen();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(data_dir()))
        if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
            kept.push_back(*engine::AtomicFile::read(entry.path()));
    // Directory iteration has no defined order, so the contents are sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage 0", "garbage 3", "garbage 4", "garbage 5"}));
}

// A failed read differs from damaged content: nothing is moved aside, and save() refuses, since
// writing would replace data the store never saw. The folder must exist before set_int, which
// triggers the load.
TEST_F(PreferencesTest, AFileThatCannotBeReadStaysAndIsNotSavedOver) {
    fs::create_directories(prefs_file() / "inside");  // a folder in its place
    reopen();
    Preferences::set_int("coins", 10);
    EXPECT_FALSE(Preferences::save());
    EXPECT_EQ(m_log.count(LogKind::Error, "not a regular file; it stays as it is"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "damaged"), 0);
    EXPECT_TRUE(fs::is_directory(prefs_file() / "inside"));
    EXPECT_EQ(engine::SaveLedger::current()->summary(),
              "the preferences (" + prefs_file().string() + " could not be read)");
}

TEST_F(PreferencesTest, UnreadableEntryIsSkippedAndTheRestLoads) {
    // 4294967296 is 2^32, beyond an int's range; a careless narrowing would turn it into 0.
    // Together with the unsupported bool type it accounts for the two warnings.
    put_file(R"({"format":1,"values":{
        "good":{"type":"int","value":4},
        "too_big":{"type":"int","value":4294967296},
        "odd":{"type":"bool","value":true},
        "name":{"type":"string","value":"ok"}}})");
    EXPECT_EQ(Preferences::get_int("good"), 4);
    EXPECT_EQ(Preferences::get_string("name"), "ok");
    EXPECT_FALSE(Preferences::has_key("too_big"));
    EXPECT_FALSE(Preferences::has_key("odd"));
    EXPECT_EQ(m_log.count(LogKind::Warning, "skipped"), 2);
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(PreferencesTest, FailedSaveKeepsValuesDirtyForTheNextTry) {
    // Setting the value first makes the store load while no file exists. The folder created next
    // therefore breaks the write, not the read.
    Preferences::set_int("coins", 10);
    fs::create_directory(prefs_file());  // the file's place is taken by a folder

    EXPECT_FALSE(Preferences::save());
    EXPECT_EQ(m_log.count(LogKind::Error, "save failed"), 1);
    EXPECT_EQ(Preferences::get_int("coins"), 10);
    // The run's ledger holds what was not kept and why, until a save goes through.
    engine::SaveLedger& ledger = *engine::SaveLedger::current();
    EXPECT_EQ(ledger.summary(), "the preferences (" + data_dir().string() + ": " + std::strerror(EISDIR) + ")");

    // fs::remove deletes a folder only when it is empty, which this one is. No value is set again
    // before the retry, so the 10 read after reopening shows that the failed save had kept it
    // pending.
    fs::remove(prefs_file());
    EXPECT_TRUE(Preferences::save());
    EXPECT_EQ(ledger.summary(), "");
    reopen();
    EXPECT_EQ(Preferences::get_int("coins"), 10);
}

TEST_F(PreferencesTest, EachRuntimeReadsItsOwnDataFolder) {
    Preferences::set_int("here", 1);
    ASSERT_TRUE(Preferences::save());
    testing_support::TempDir other;
    // reopen() would return to the fixture's own folder, so the runtime is replaced by hand, again
    // ending the old one first.
    m_runtime.reset();
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = other.path();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    EXPECT_FALSE(Preferences::has_key("here"));
    EXPECT_EQ(Preferences::store().file_path(), other.path() / "prefs.json");
}

}  // namespace
