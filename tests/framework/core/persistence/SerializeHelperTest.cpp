/*
 * Exercises SerializeHelper through JSON text, files, streams, relative paths, binary and XML,
 * including the refusals and what they log. Most tests fill a record, write it into a temporary
 * folder, load it and compare the JSON text of both, because the records have no equality
 * operator. LogCapture objects count the messages of the calls made while they exist. The last
 * test changes the settings file and the process environment, so its steps depend on their order.
 */
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/ports/ServiceSlot.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SerializeHelper;
using testing_support::LogCapture;
using testing_support::TempDir;

enum class Kind { Seed = 1, Crop = 2 };

struct Item {
    int m_Id = 0;
    std::string m_Name;
    float m_Weight = 0;
    static const Morvik::FieldTable<Item>& Fields() {
        static const Morvik::FieldTable<Item> table{
            {"m_Id", &Item::m_Id},
            {"m_Name", &Item::m_Name},
            {"m_Weight", &Item::m_Weight},
        };
        return table;
    }
};

// Mixes scalars, an enum, containers, a pointer and an optional. The unique_ptr makes the type
// movable but not copyable.
struct Record {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Test.Record";
    bool m_Flag = false;
    std::int64_t m_Big = 0;
    double m_Ratio = 0;
    Kind m_Kind = Kind::Seed;
    int m_Start = 5;  // a constructor value that a file without it must keep
    std::vector<Item> m_Items;
    std::map<int, std::string> m_Names;
    std::unique_ptr<Item> m_Best;
    std::optional<int> m_Maybe;
    std::vector<std::vector<int>> m_Grid;
    static const Morvik::FieldTable<Record>& Fields() {
        static const Morvik::FieldTable<Record> table{
            {"m_Flag", &Record::m_Flag},   {"m_Big", &Record::m_Big},     {"m_Ratio", &Record::m_Ratio},
            {"m_Kind", &Record::m_Kind},   {"m_Start", &Record::m_Start}, {"m_Items", &Record::m_Items},
            {"m_Names", &Record::m_Names}, {"m_Best", &Record::m_Best},   {"m_Maybe", &Record::m_Maybe},
            {"m_Grid", &Record::m_Grid},
        };
        return table;
    }
};

Record FilledRecord() {
    Record r;
    r.m_Flag = true;
    // One past 2 to the 53rd in size, so a trip through a double would change the last digit.
    r.m_Big = -9007199254740993;
    r.m_Ratio = 0.1;
    r.m_Kind = Kind::Crop;
    r.m_Start = -1;
    r.m_Items = {{1, "小麦", 0.25f}, {2, "quote\" back\\ tab\t", 1e-7f}};
    r.m_Names = {{3, "three"}, {-1, ""}};
    r.m_Best = std::make_unique<Item>(Item{9, "best", 2.5f});
    r.m_Maybe = 42;
    r.m_Grid = {{1, 2}, {}, {3}};
    return r;
}

std::string ReadAll(const std::filesystem::path& path) { return engine::AtomicFile::read(path).value_or("<missing>"); }

// The temporary stream is flushed and closed at the end of the statement, so the bytes are on file
// before the next call reads them. Opening this way discards earlier content, and binary mode
// keeps line ends as they are.
void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SerializeHelperTest, JsonTextIsCompactInTableOrder) {
    Item item{7, "a\"b", 0.1f};
    EXPECT_EQ(SerializeHelper::ToJsonText(item), R"({"m_Id":7,"m_Name":"a\"b","m_Weight":0.1})");
    Record empty;
    // Empty values are written out rather than left out: containers as [] or {}, a null pointer
    // and an empty optional as null. m_Kind shows 1 because an enum is written as its number and
    // the default is Seed.
    EXPECT_EQ(SerializeHelper::ToJsonText(empty),
              R"({"m_Flag":false,"m_Big":0,"m_Ratio":0,"m_Kind":1,"m_Start":5,"m_Items":[],"m_Names":{},)"
              R"("m_Best":null,"m_Maybe":null,"m_Grid":[]})");
}

TEST(SerializeHelperTest, FilesRoundTripEncipheredAndPlain) {
    TempDir dir;
    // The order of both loops matters after they end: the last pass writes the filled record in
    // plain form, and that is the file the checks below the loop read.
    for (bool encry : {true, false}) {
        for (bool filled : {false, true}) {
            SCOPED_TRACE(testing::Message() << "encry " << encry << " filled " << filled);
            Record original = filled ? FilledRecord() : Record{};
            std::string path = (dir.path() / "record").string();
            ASSERT_TRUE(SerializeHelper::SerializeJson(path, original, encry));
            std::string content = ReadAll(path);
            if (encry) {
                // Plain JSON of a record starts with a brace, so finding none shows that the text
                // did not reach the file unenciphered. This relies on the enciphered form not
                // using that character.
                EXPECT_EQ(content.find('{'), std::string::npos);
                EXPECT_EQ(SerializeHelper::DecodeContent(content, true), SerializeHelper::ToJsonText(original));
            } else {
                EXPECT_EQ(content, SerializeHelper::ToJsonText(original));
            }
            auto loaded = SerializeHelper::DeserializeJson<Record>(path, encry);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(SerializeHelper::ToJsonText(*loaded), SerializeHelper::ToJsonText(original));
        }
    }
    // Looks at single values, because the comparison of JSON texts above would miss an error made
    // alike in both texts.
    auto loaded = SerializeHelper::DeserializeJson<Record>((dir.path() / "record").string(), false);
    ASSERT_TRUE(loaded && loaded->m_Best);
    EXPECT_EQ(loaded->m_Items[0].m_Name, "小麦");
    EXPECT_EQ(loaded->m_Big, -9007199254740993);
    EXPECT_EQ(loaded->m_Kind, Kind::Crop);
    EXPECT_EQ(loaded->m_Names.at(3), "three");
}

TEST(SerializeHelperTest, ReadingSkipsUnknownMembersAndKeepsMissingOnes) {
    // "m_Removed" has no entry in the table and is passed over with its whole array. The integer 3
    // is accepted for a double member, and m_Start keeps its initial 5.
    auto record = SerializeHelper::FromJsonText<Record>(R"({"m_Flag":true,"m_Removed":[1,2],"m_Ratio":3})");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->m_Flag);
    EXPECT_EQ(record->m_Ratio, 3.0);
    EXPECT_EQ(record->m_Start, 5);

    // A member that does not fit is a text of another shape: no record at all.
    const std::pair<const char*, const char*> misfits[] = {
        {R"({"m_Flag":1,"m_Ratio":2})", "m_Flag: expected true or false"},
        {R"({"m_Items":[{"m_Id":"x","m_Name":"hoe"}]})", "m_Items: [0]: m_Id: expected an integer"},
        {R"({"m_Start":3000000000})", "m_Start: integer out of range"},
    };
    for (const auto& [text, named] : misfits) {
        // Created inside the loop, so each text is checked against its own messages only.
        LogCapture log;
        EXPECT_FALSE(SerializeHelper::FromJsonText<Record>(text)) << text;
        EXPECT_EQ(log.count(engine::LogKind::Error, named), 1) << text;
    }

    LogCapture log;
    // One text is valid JSON with an array at the root, the other breaks off after a colon. Each
    // must log exactly one error, which makes the two counted below.
    for (const char* bad : {R"([1])", R"({"m_Flag":)"}) {
        EXPECT_FALSE(SerializeHelper::FromJsonText<Record>(bad)) << bad;
    }
    EXPECT_EQ(log.errors(), 2);
}

TEST(SerializeHelperTest, BrokenTextStillSavesAsValidJson) {
    // The length 3 keeps the lone byte C3, the start of a two-byte UTF-8 sequence without its
    // second byte. The writer puts U+FFFD (EF BF BD) in its place, so the saved text can be parsed
    // again.
    Item item{1, std::string("ok\xC3", 3), 0};
    auto back = SerializeHelper::FromJsonText<Item>(SerializeHelper::ToJsonText(item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_Name, "ok\xEF\xBF\xBD");
}

TEST(SerializeHelperTest, UnreadableFilesAnswerNullWithTheirLogLines) {
    TempDir dir;
    std::string path = (dir.path() / "record").string();
    // Each case gives the raw file content and the number of errors and failure warnings expected
    // when it is read as enciphered. The third case is enciphered with the texts that CipherKey
    // and CipherIV return by default, so it deciphers and fails only at the JSON step. An empty
    // file gives null without either kind of message.
    struct Case {
        const char* name;
        std::string content;
        int errors;
        int failed_warnings;
    } cases[] = {
        {"another key", *Morvik::EncryptUtil::AesStr(R"({"m_Flag":true})", "otherkeytext", "pmrtqhlvbgo"), 1, 1},
        {"plain JSON read enciphered", R"({"m_Flag":true})", 1, 1},
        {"enciphered non-JSON", *Morvik::EncryptUtil::AesStr("not json", "nulfrabdetq", "pmrtqhlvbgo"), 1, 1},
        {"empty file", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(path, c.content);
        LogCapture log;
        EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>(path, true));
        EXPECT_EQ(log.errors(), c.errors);
        EXPECT_EQ(log.count(engine::LogKind::Warning, "DeserializeJson Failed!"), c.failed_warnings);
    }
    LogCapture log;
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>((dir.path() / "missing").string(), true));
    // A missing file is a normal outcome and logs nothing at all. This must be checked before the
    // next calls, which do log.
    EXPECT_EQ(log.records().size(), 0u);
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>("", true));
    EXPECT_FALSE(SerializeHelper::SerializeJson<Record>("", Record{}, true));
    // The pointer form accepts null, reports it and answers false, even though the path is valid.
    EXPECT_FALSE(SerializeHelper::SerializeJson<Record>(path, nullptr, true));
    EXPECT_EQ(log.count("DeserializeJson Without Valid Path."), 1);
    EXPECT_EQ(log.count("SerializeJson Without Valid Path."), 1);
    EXPECT_EQ(log.count("SerializeJson obj is Null."), 1);
}

TEST(SerializeHelperTest, WritesReplaceWholeFilesAndFailuresAreReported) {
    TempDir dir;
    std::string path = (dir.path() / "record").string();
    // The old content is far longer than the new, so a write that did not replace the whole file
    // would leave a tail of x and fail the exact comparison.
    WriteRaw(path, std::string(10000, 'x'));
    ASSERT_TRUE(SerializeHelper::SerializeJson(path, Item{1, "a", 0}, false));
    EXPECT_EQ(ReadAll(path), R"({"m_Id":1,"m_Name":"a","m_Weight":0})");

    LogCapture log;
    // Saving does not create the missing parent folder: the call answers false and logs one error.
    EXPECT_FALSE(SerializeHelper::SerializeJson((dir.path() / "no-folder" / "record").string(), Item{}, true));
    EXPECT_EQ(log.errors(), 1);
}

TEST(SerializeHelperTest, StreamsAndRelativePaths) {
    // The stream is handed over by unique_ptr, so the helper owns it and the test cannot use it
    // afterwards.
    auto stream = std::make_unique<std::istringstream>(*SerializeHelper::EncodeContent(R"({"m_Id":4})", true));
    auto item = SerializeHelper::DeserializeJson<Item>(std::move(stream), true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_Id, 4);
    {
        LogCapture log;
        // A null stream is refused with a warning instead of being dereferenced. The empty stream
        // below also gives null.
        EXPECT_FALSE(SerializeHelper::DeserializeJson<Item>(std::unique_ptr<std::istream>(), true));
        EXPECT_EQ(log.count("DeserializeJson Failed!"), 1);
        EXPECT_FALSE(SerializeHelper::DeserializeJson<Item>(std::make_unique<std::istringstream>(""), true));
    }

    // Stands in for the reader service: it remembers the path it was asked for and answers with
    // fixed plain JSON, so no file is involved.
    struct Reader final : Morvik::IRelativeFileReader {
        std::string asked;
        std::optional<std::vector<std::uint8_t>> ReadRelative(const std::string& path) override {
            asked = path;
            std::string text = R"({"m_Id":8})";
            return std::vector<std::uint8_t>(text.begin(), text.end());
        }
    };
    auto reader = std::make_shared<Reader>();
    // The slot is reached without an object and so is shared by the whole process. The reader is
    // removed right after the call and before the assertions, because a failed ASSERT would leave
    // the test with the reader still installed.
    Morvik::ServiceSlot<Morvik::IRelativeFileReader>::Install(reader);
    auto relative = SerializeHelper::DeserializeJsonRelativePath<Item>("Config/item.json", false);
    Morvik::ServiceSlot<Morvik::IRelativeFileReader>::Uninstall(reader.get());
    // The shared pointer held here keeps the reader alive after it has left the slot.
    const std::string asked = reader->asked;
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->m_Id, 8);
    EXPECT_EQ(asked, "Config/item.json");
}

TEST(SerializeHelperTest, BinaryAndXmlRoundTrip) {
    TempDir dir;
    Record original = FilledRecord();
    std::string binary = (dir.path() / "record.bin").string();
    // Leaves 100000 bytes in place first, so the size limit below shows that the binary writer
    // also replaces the old content.
    WriteRaw(binary, std::string(100000, 'x'));
    ASSERT_TRUE(SerializeHelper::SerializeBinary(binary, &original));
    EXPECT_LT(std::filesystem::file_size(binary), 1000u);
    auto from_binary = SerializeHelper::DeserializeBinary<Record>(binary);
    ASSERT_TRUE(from_binary);
    EXPECT_EQ(SerializeHelper::ToJsonText(*from_binary), SerializeHelper::ToJsonText(original));

    std::string xml = (dir.path() / "record.xml").string();
    ASSERT_TRUE(SerializeHelper::SerializeXML(xml, &original));
    // The root element carries only Record, not the whole dotted TYPE_NAME.
    EXPECT_NE(ReadAll(xml).find("<Record>"), std::string::npos);
    auto from_xml = SerializeHelper::DeserializeXML<Record>(xml);
    ASSERT_TRUE(from_xml);
    EXPECT_EQ(SerializeHelper::ToJsonText(*from_xml), SerializeHelper::ToJsonText(original));

    // XML keeps the values without digits, which JSON writes as null.
    std::string item_xml = (dir.path() / "item.xml").string();
    const Item endless{1, "far", std::numeric_limits<float>::infinity()};
    ASSERT_TRUE(SerializeHelper::SerializeXML(item_xml, &endless));
    auto far = SerializeHelper::DeserializeXML<Item>(item_xml);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->m_Weight, std::numeric_limits<float>::infinity());

    // One capture covers the three failures below. Their texts differ, so each count still finds
    // only its own message.
    LogCapture log;
    EXPECT_FALSE(SerializeHelper::DeserializeBinary<Record>((dir.path() / "missing").string()));
    EXPECT_EQ(log.count("DeserializeBinary File Not Exit."), 1);
    WriteRaw(binary, "\xff\xff");
    EXPECT_FALSE(SerializeHelper::DeserializeBinary<Record>(binary));
    EXPECT_EQ(log.count("DeserializeBinary Failed:"), 1);
    // The XML is well formed, but "maybe" is no bool. As with JSON, one member that does not fit
    // refuses the whole record.
    WriteRaw(xml, "<Record><m_Flag>maybe</m_Flag></Record>");
    EXPECT_FALSE(SerializeHelper::DeserializeXML<Record>(xml));
    EXPECT_EQ(log.count("DeserializeXML Failed:"), 1);
}

class SerializeSettingsTest : public testing_support::RuntimeTest {};

TEST_F(SerializeSettingsTest, CipherTextsComeFromEnvironmentThenSettingsFile) {
    EXPECT_EQ(SerializeHelper::CipherKey(), "nulfrabdetq");
    EXPECT_EQ(SerializeHelper::CipherIV(), "pmrtqhlvbgo");
    // The setting takes effect on the next call without a restart, and the environment variable
    // set after it wins over the file.
    WriteRaw(data_dir() / "settings.json", R"({"save_cipher_key":"fromsettingsfile"})");
    EXPECT_EQ(SerializeHelper::CipherKey(), "fromsettingsfile");
    ::setenv("TALLOWIN_SAVE_CIPHER_KEY", "fromenvironment", 1);
    EXPECT_EQ(SerializeHelper::CipherKey(), "fromenvironment");

    // A file written under one key cannot be read under another.
    std::string path = (data_dir() / "record").string();
    // Written while the environment variable is set. Once that is removed, the key falls back to
    // the one in the settings file, and the load below must fail.
    ASSERT_TRUE(SerializeHelper::SerializeJson(path, Item{3, "", 0}, true));
    ::unsetenv("TALLOWIN_SAVE_CIPHER_KEY");
    {
        LogCapture log;
        EXPECT_FALSE(SerializeHelper::DeserializeJson<Item>(path, true));
        // The failed load may log, but the key in use must not appear in the log.
        EXPECT_EQ(log.count("fromsettingsfile"), 0);
    }
    ::setenv("TALLOWIN_SAVE_CIPHER_KEY", "fromenvironment", 1);
    // With the first key back, the same file loads, so the failed attempt did not change it. The
    // variable is removed afterwards so that later tests in this process do not see it.
    EXPECT_TRUE(SerializeHelper::DeserializeJson<Item>(path, true));
    ::unsetenv("TALLOWIN_SAVE_CIPHER_KEY");
}

}  // namespace
