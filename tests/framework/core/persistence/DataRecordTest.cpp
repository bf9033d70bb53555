/*
 * Exercises a key/value store whose whole content is one string in the preferences, a run of
 * "|key:value" cells. The tests load a record from that string, read or change cells through typed
 * calls, and compare the resulting text. Changes stay in memory until Save, so the dirty flag and
 * the stored text are checked separately. A holder class keeps one shared record, covered by the
 * last test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/persistence/DataRecord.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::DataRecord;
using Morvik::DataRecord_Default;

class DataRecordTest : public testing_support::RuntimeTest {
protected:
    // A store loaded from the current preferences, as DataRecord.S makes it.
    static std::unique_ptr<DataRecord_Default> Loaded() {
        auto record = std::make_unique<DataRecord_Default>();
        // Init reads the preferences, so a test that wants given content must set the string
        // before it calls Loaded().
        record->Init();
        return record;
    }
    // The fallback tells a key that was never written from one saved as empty text, which is what
    // Reset followed by Save leaves.
    static std::string Stored() { return engine::Preferences::get_string("DataRecord", "<absent>"); }
};

TEST_F(DataRecordTest, GuideTextRoundTripsThroughThePreferences) {
    auto record = Loaded();
    record->SetBool("guide_1", true);
    record->SetInt("guidekey_2", 205);
    record->Save();
    EXPECT_EQ(Stored(), "|guide_1:1|guidekey_2:205");

    engine::Preferences::set_string("DataRecord", "|guide_1:1|guidekey_2:205");
    auto again = Loaded();
    EXPECT_TRUE(again->GetBool("guide_1", false));
    EXPECT_EQ(again->GetInt("guidekey_2", 0), 205);
    EXPECT_EQ(again->Serialise(), "|guide_1:1|guidekey_2:205");
}

TEST_F(DataRecordTest, SaveWritesOnlyWhenChangedAndReachesTheDisk) {
    auto record = Loaded();
    record->Save();
    EXPECT_EQ(Stored(), "<absent>");

    record->SetString("name", "a:b:c");  // a value may hold colons
    record->SetFloat("ratio", 0.1f);
    record->SetInt("name", 3);  // existing keys keep their place
    record->SetInt("later", -7);
    record->Save();
    EXPECT_FALSE(record->isDirty());
    EXPECT_EQ(Stored(), "|name:3|ratio:0.1|later:-7");
    // Save flushed the store: a fresh store over the same file sees it.
    engine::PreferencesStore fresh(runtime());
    EXPECT_EQ(fresh.get_string("DataRecord"), "|name:3|ratio:0.1|later:-7");

    // Clearing touches only the record in memory; the old text stays in the preferences until the
    // next Save writes the empty one.
    record->Reset();
    EXPECT_EQ(Stored(), "|name:3|ratio:0.1|later:-7");
    record->Save();
    EXPECT_EQ(Stored(), "");
}

TEST_F(DataRecordTest, TypedReadsFollowTheStoredText) {
    // The text also holds an empty cell from the doubled bar, a cell without a colon and a
    // repeated key. Loading drops the first two, as the Serialise() check below shows.
    engine::Preferences::set_string("DataRecord", "||b0:0|bt:true|e:|n:12|f:2.5|x:abc|big:1.5E+10|odd|d:1|d:2");
    auto r = Loaded();
    EXPECT_FALSE(r->GetBool("b0", true));  // the default is only for missing keys
    EXPECT_FALSE(r->GetBool("bt", true));  // only "1" is true
    EXPECT_EQ(r->GetInt("e", 7), 0);       // an empty value reads as 0
    EXPECT_EQ(r->GetInt("n", 0), 12);
    EXPECT_EQ(r->GetFloat("f", 0), 2.5f);
    EXPECT_EQ(r->GetFloat("big", 0), 1.5e10f);
    EXPECT_EQ(r->GetInt("x", 9), 9);  // not a number: the caller's default
    EXPECT_EQ(r->GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(r->GetInt("d", 0), 2);  // a doubled key: last value, first place
    EXPECT_EQ(r->Serialise(), "|b0:0|bt:true|e:|n:12|f:2.5|x:abc|big:1.5E+10|d:2");
    EXPECT_FALSE(r->isDirty());  // reads never create cells
}

TEST_F(DataRecordTest, AddIntAndFloatTexts) {
    auto r = Loaded();
    // A missing key counts as 0, so c becomes 0 + 5; an existing one is added to, so d becomes 1 -
    // 3 = -2.
    r->AddInt("c", 5);
    EXPECT_EQ(r->GetString("c", ""), "5");
    r->SetInt("d", 1);
    r->AddInt("d", -3);
    EXPECT_EQ(r->GetString("d", ""), "-2");
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {1e10f, "1E+10"}, {-2.5e-6f, "-2.5E-06"}, {100, "100"}};
    for (const auto& c : cases) {
        r->SetFloat("f", c.value);
        EXPECT_EQ(r->GetString("f", ""), c.text);
    }
}

TEST_F(DataRecordTest, KeysAndValuesThatWouldBreakTheTextAreRefused) {
    auto r = Loaded();
    r->SetInt("ok", 1);
    r->Save();
    testing_support::LogCapture log;
    // A bar in a key or value, or a colon in a key, would be cut into other cells on the next
    // load. Each of these four calls logs one error and changes neither the cells nor the dirty
    // flag.
    r->SetString("a|b", "v");
    r->SetInt("a:b", 1);
    r->SetString("k", "x|y");
    r->AddInt("p|", 1);
    EXPECT_EQ(log.errors(), 4);
    EXPECT_FALSE(r->isDirty());
    EXPECT_EQ(r->Serialise(), "|ok:1");
}

TEST_F(DataRecordTest, HolderMakesOneStoreAndIgnoresNull) {
    engine::Preferences::set_string("DataRecord", "|k:4");
    DataRecord::SetInstance(Loaded());
    Morvik::IDataRecord* first = DataRecord::S();
    EXPECT_EQ(first->GetInt("k", 0), 4);
    // The earlier instance survives a null, so the pointer taken above still refers to the live
    // store.
    DataRecord::SetInstance(nullptr);
    EXPECT_EQ(DataRecord::S(), first);
}

}  // namespace
