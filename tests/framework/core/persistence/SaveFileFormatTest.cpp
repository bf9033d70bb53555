// Save files written by an earlier build (fixtures/) must load unchanged and
// be written again byte for byte: players keep their saves across updates,
// and the save-file name and cipher leave no room for a second format.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "tests/framework/core/persistence/SaveFileRecords.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SerializeHelper;
using namespace save_fixtures;
namespace fs = std::filesystem;

// The folder comes from the path the compiler was given for this source, so the source tree must
// still be reachable there when the test runs.
fs::path Fixture(const char* name) { return fs::path(__FILE__).parent_path() / "fixtures" / name; }

// A file that cannot be read turns into a marker text instead of an exception, and ExpectSameBytes
// tests for that marker.
std::string Bytes(const fs::path& path) { return engine::AtomicFile::read(path).value_or("<missing>"); }

// Picks the matching pair of calls in Load and Save. A fixture must be named together with the
// form it was written in, since nothing here detects the form from the file.
enum class Form { Plain, Enciphered, Binary, Xml };

struct Case {
    const char* file;
    Form form;
};

// Each enumerator returns from inside the switch; the null at the end is reached only by a value
// outside the enum. A null result is also how the callers see a failed load.
template <typename T>
std::unique_ptr<T> Load(const fs::path& path, Form form) {
    switch (form) {
        case Form::Plain: return SerializeHelper::DeserializeJson<T>(path.string(), false);
        case Form::Enciphered: return SerializeHelper::DeserializeJson<T>(path.string(), true);
        case Form::Binary: return SerializeHelper::DeserializeBinary<T>(path.string());
        case Form::Xml: return SerializeHelper::DeserializeXML<T>(path.string());
    }
    return nullptr;
}

// Mirrors Load case by case. The JSON calls take the record by reference, the binary and XML calls
// by pointer.
template <typename T>
bool Save(const fs::path& path, const T& record, Form form) {
    switch (form) {
        case Form::Plain: return SerializeHelper::SerializeJson(path.string(), record, false);
        case Form::Enciphered: return SerializeHelper::SerializeJson(path.string(), record, true);
        case Form::Binary: return SerializeHelper::SerializeBinary(path.string(), &record);
        case Form::Xml: return SerializeHelper::SerializeXML(path.string(), &record);
    }
    return false;
}

// The same record written now gives the fixture's bytes, and the fixture
// loaded and written again gives them too.
template <typename T>
void ExpectSameBytes(const T& record, const Case& c) {
    // Names the fixture in each failure message, as one test runs several cases through this
    // function.
    SCOPED_TRACE(c.file);
    testing_support::TempDir dir;
    const std::string expected = Bytes(Fixture(c.file));
    // Without this stop, a missing fixture and an unreadable new file would both give the marker
    // and compare as equal. A failed ASSERT leaves only this function, so the caller's loop goes
    // on to the next fixture.
    ASSERT_NE(expected, "<missing>");
    ASSERT_TRUE(Save(dir.path() / "fresh", record, c.form));
    EXPECT_EQ(Bytes(dir.path() / "fresh"), expected);
    auto loaded = Load<T>(Fixture(c.file), c.form);
    ASSERT_TRUE(loaded);
    // The first comparison exercises only the writer. This one sends the fixture through the
    // loader as well, so a value lost or altered in loading shows up as different bytes.
    ASSERT_TRUE(Save(dir.path() / "again", *loaded, c.form));
    EXPECT_EQ(Bytes(dir.path() / "again"), expected);
}

TEST(SaveFileFormatTest, EveryNumberFormTextAndContainerIsWrittenAsBefore) {
    const FormsRecord forms = FilledForms();
    for (const Case& c :
         {Case{"forms.json", Form::Plain}, Case{"forms.enc", Form::Enciphered}, Case{"forms.cbor", Form::Binary}})
        ExpectSameBytes(forms, c);
}

TEST(SaveFileFormatTest, AFarmSaveIsWrittenAsBeforeInEveryForm) {
    const FarmRecord farm = FilledFarm();
    for (const Case& c : {Case{"farm.json", Form::Plain}, Case{"farm.enc", Form::Enciphered},
                          Case{"farm.cbor", Form::Binary}, Case{"farm.xml", Form::Xml}})
        ExpectSameBytes(farm, c);
}

// Compares values rather than bytes, because a load and a save that err in matching ways could
// still reproduce the file.
TEST(SaveFileFormatTest, OldFilesLoadTheValuesThatWereSaved) {
    for (const Case& c :
         {Case{"forms.json", Form::Plain}, Case{"forms.enc", Form::Enciphered}, Case{"forms.cbor", Form::Binary}}) {
        SCOPED_TRACE(c.file);
        auto loaded = Load<FormsRecord>(Fixture(c.file), c.form);
        ASSERT_TRUE(loaded);
        const FormsRecord expected = FilledForms();
        EXPECT_EQ(loaded->m_Floats, expected.m_Floats);
        EXPECT_EQ(loaded->m_Doubles, expected.m_Doubles);
        EXPECT_EQ(loaded->m_Longs, expected.m_Longs);
        EXPECT_EQ(loaded->m_Unsigned, expected.m_Unsigned);
        EXPECT_EQ(loaded->m_Small, expected.m_Small);
        EXPECT_EQ(loaded->m_Stage, Stage::Ripe);
        EXPECT_EQ(loaded->m_Texts, expected.m_Texts);
        EXPECT_EQ(loaded->m_ById, expected.m_ById);
        EXPECT_EQ(loaded->m_ByName, expected.m_ByName);
        EXPECT_EQ(loaded->m_Lists, expected.m_Lists);
        // An empty optional and a null pointer must come back empty, not as a default value or a
        // default Slot.
        EXPECT_FALSE(loaded->m_NoFloat);
        EXPECT_EQ(loaded->m_SomeText, "present");
        EXPECT_FALSE(loaded->m_NoSlot);
        // Stops here on a null pointer, since the next checks dereference it.
        ASSERT_TRUE(loaded->m_Slot);
        EXPECT_EQ(loaded->m_Slot->m_Name, "最好的");
        EXPECT_EQ(loaded->m_Slot->m_PlantTime, 1767225600123LL);
        // The middle row is empty and still counts, so the third row stays at index 2.
        ASSERT_EQ(loaded->m_Rows.size(), 3u);
        EXPECT_EQ(loaded->m_Rows[2][0].m_Speed, 9.9f);
    }
}

}  // namespace
