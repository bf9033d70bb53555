/*
 * Pins down how tab-separated table text becomes lines, cells and typed values. The TxtReader
 * tests parse a whole text first and then look cells up by position or by column name. The
 * DataStreamReader tests walk similar text with a cursor: MoreFieldOnRow picks the next column,
 * one typed read or SkipField consumes it, and -1 ends the row. Reads therefore have to follow the
 * column order of the header, which is three lines long. The texts are inline, so a failure points
 * at the parsing and not at a fixture on disk.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/resources/tables/DataStreamReader.h"
#include "framework/resources/tables/TableHelper.h"
#include "framework/resources/tables/TxtReader.h"
#include "tests/support/TestSupport.h"

using Morvik::DataStreamReader;
using Morvik::TxtReader;
using FieldType = Morvik::DataStreamReader::FieldType;
using testing_support::LogCapture;

namespace {

// Copies the cells into owned strings so that they compare with literals. The local keeps one
// sequence alive for both iterators; calling GetARow twice could pair a begin and an end from
// different objects.
std::vector<std::string> cells_of(const TxtReader& reader, int row) {
    auto cells = reader.GetARow(row);
    return {cells.begin(), cells.end()};
}

TEST(TxtReaderTest, SplitsLinesAndCells) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<std::string>> lines;
    };
    const std::vector<Case> cases = {
        {"CR before LF is dropped", "a\tb\r\n", {{"a", "b"}}},
        {"CR elsewhere stays", "a\r\tb\n", {{"a\r", "b"}}},
        {"last line without LF is not a line", "a\nb", {{"a"}}},
        {"leading LF is an empty line", "\na\n", {{""}, {"a"}}},
        {"two LFs make an empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"trailing TAB gives an empty cell", "a\t\n", {{"a", ""}}},
        {"blanks stay in cells", " a \t\tb\n", {{" a ", "", "b"}}},
        {"lone CR line", "\r\n", {{""}}},
        {"no LF at all", "abc\tdef", {}},
        {"byte-order mark stays in the first cell", "\xEF\xBB\xBFx\ty\n", {{"\xEF\xBB\xBFx", "y"}}},
    };
    for (const Case& c : cases) {
        TxtReader reader;
        ASSERT_TRUE(reader.ParseData(c.text, 0, 2)) << c.name;
        ASSERT_EQ(reader.GetRows(), static_cast<int>(c.lines.size())) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(cells_of(reader, static_cast<int>(i)), c.lines[i]) << c.name;
        if (!c.lines.empty()) {
            EXPECT_EQ(reader.GetCols(), static_cast<int>(c.lines[0].size())) << c.name;
        }
    }
}

TEST(TxtReaderTest, AbsentTextFailsAndStartLineSkipsLines) {
    TxtReader reader;
    EXPECT_FALSE(reader.ParseData(std::nullopt, 0, 2));
    EXPECT_EQ(reader.GetRows(), 0);

    ASSERT_TRUE(reader.ParseData("skip\tme\nx\ny\tz\n", 2, 2));
    ASSERT_EQ(reader.GetRows(), 2);
    EXPECT_EQ(cells_of(reader, 0), (std::vector<std::string>{"x"}));
    EXPECT_EQ(reader.GetCols(), 1);  // the first accepted line
    auto names = reader.GetColName();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string>{"y", "z"}));
}

TEST(TxtReaderTest, ReadsCellsByColumnName) {
    TxtReader reader;
    // Row numbers include the three header lines, so 3 and 4 are the data rows. "Id" heads two
    // columns, and a lookup by name finds column 0.
    ASSERT_TRUE(reader.ParseData("d\td\td\nint\tstring\tint\nId\tList\tId\n 12 \t1|2|x\t9\n12a\t-1\n", 0, 2));
    EXPECT_EQ(reader.GetColIndex("Id"), 0);
    EXPECT_EQ(reader.GetColIndex("Nope"), -1);
    EXPECT_EQ(reader.GetColIndex(""), -1);
    EXPECT_EQ(reader.ReadInt(3, "Id"), 12);
    // Blanks around a number are dropped, but "12a" is not read as 12: a partly numeric cell gives
    // 0.
    EXPECT_EQ(reader.ReadInt(4, "Id"), 0);
    // A list element that is no number becomes 0 and keeps its place, so "1|2|x" still has three
    // elements.
    EXPECT_EQ(reader.ReadIntArray(3, "List", '|'), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(reader.ReadStringArray(3, "List", '|'), (std::vector<std::string>{"1", "2", "x"}));
    EXPECT_TRUE(reader.ReadIntArray(4, "List", '|').empty());  // "-1" marks an empty list
    EXPECT_EQ(reader.ReadInt64Array(3, "List", '|'), (std::vector<std::int64_t>{1, 2, 0}));

    // Past the last line or under an unknown name: defaults, no error.
    LogCapture log;
    EXPECT_FALSE(reader.GetData(9, "Id").has_value());
    EXPECT_FALSE(reader.GetData(3, "Nope").has_value());
    EXPECT_EQ(reader.ReadString(9, "List"), "");
    EXPECT_TRUE(reader.ReadIntArray(3, "Nope", '|').empty());
    EXPECT_EQ(log.errors(), 0);
    // Outside the lines by position is an error.
    EXPECT_TRUE(reader.GetARow(7).empty());
    EXPECT_FALSE(reader.GetField(4, 5).has_value());
    EXPECT_EQ(log.errors(), 2);
}

TEST(DataStreamReaderTest, HeaderRowsAndFieldIndex) {
    DataStreamReader reader(
        std::string_view("desc\td\td\td\nint\tbool\tVector3\tfloat\nId\tOn\tPos\tId\n1\t1\t1,2\t5\n"));
    ASSERT_FALSE(reader.failed()) << reader.error();
    EXPECT_EQ(reader.GetRowCount(), 1);
    // A type word the reader does not know, here Vector3, is kept as Unkown and does not fail the
    // header.
    EXPECT_EQ(reader.fieldTypes(),
              (std::vector<FieldType>{FieldType::Int, FieldType::Bool, FieldType::Unkown, FieldType::Float}));
    EXPECT_EQ(reader.NextFiledType(), FieldType::Int);
    Morvik::FieldHeadIndex map{{"Id", 0}, {"Pos", 1}, {"Gone", 2}};
    // One entry per file column, holding the field number: "On" has no field and gives -1, both
    // "Id" columns give 0, and "Gone" has no column to appear under.
    EXPECT_EQ(reader.GetFieldIndex(map), (std::vector<int>{0, -1, 1, 0}));

    LogCapture log;
    reader.CheckFieldMatch(map, "sample");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "Found a new Field :On In sample"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "Field :Gone  removed In sample"), 1);
}

TEST(DataStreamReaderTest, TypedReadsFollowTheCellRules) {
    // A duplicated name reads the first column of that name; cells past the
    // column count are never read.
    DataStreamReader reader(
        std::string_view("d\td\td\td\td\td\nint\tbool\tfloat\tstring\tint\tstring\nA\tB\tF\tS\tA\tV\n"
                         " 12 \t2\t1.5\t x \t99\t1.5,2\textra\n"
                         "12a\t-1\tabc\t\t7\t\n"));
    ASSERT_FALSE(reader.failed());
    struct Read {
        int a1, a2;
        bool b;
        float f;
        std::string s;
        engine::Vec3 v;
    };
    // Reads one row in header order. The last MoreFieldOnRow must return -1 after six columns,
    // even though the first row has a seventh cell, and it also moves the cursor to the next row.
    auto read_row = [&] {
        Read r{};
        EXPECT_EQ(reader.MoreFieldOnRow(), 0);
        r.a1 = reader.ReadInt();
        reader.MoreFieldOnRow();
        r.b = reader.ReadBool();
        reader.MoreFieldOnRow();
        r.f = reader.ReadFloat();
        reader.MoreFieldOnRow();
        r.s = reader.ReadString();
        reader.MoreFieldOnRow();
        r.a2 = reader.ReadInt();
        reader.MoreFieldOnRow();
        r.v = reader.ReadVector3();
        EXPECT_EQ(reader.MoreFieldOnRow(), -1);
        return r;
    };
    Read first = read_row();
    EXPECT_EQ(first.a1, 12);
    EXPECT_EQ(first.a2, 12);  // the first "A" again
    EXPECT_TRUE(first.b);
    EXPECT_FLOAT_EQ(first.f, 1.5f);
    EXPECT_EQ(first.s, " x ");
    EXPECT_EQ(first.v, engine::Vec3(1.5f, 2, 0));
    // Unusable cells give defaults: "12a" and "abc" read as 0, the empty cells as an empty string
    // and a default vector. None of them fails the reader.
    Read second = read_row();
    EXPECT_EQ(second.a1, 0);
    EXPECT_FALSE(second.b);
    EXPECT_FLOAT_EQ(second.f, 0);
    EXPECT_EQ(second.s, "");
    EXPECT_EQ(second.v, engine::Vec3());
    EXPECT_FALSE(reader.failed());
}

TEST(DataStreamReaderTest, MalformedFilesFailAtTheRightPoint) {
    struct Case {
        const char* name;
        std::optional<std::string_view> text;
        bool fails_at_start;
        // Lines minus the three header lines, so one line gives 1 - 3 = -2. A missing and an empty
        // file both give -3, and only failed() tells them apart.
        int rows;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, true, -3},
        {"empty file", "", false, -3},
        {"one line", "d\td\n", true, -2},
        {"two lines", "d\td\nint\tint\n", true, -1},
        {"short type row", "d\td\nint\nA\tB\n", true, 0},
        {"short name row", "d\td\nint\tint\nA\n", true, 0},
        {"three lines", "d\td\nint\tint\nA\tB\n", false, 0},
    };
    for (const Case& c : cases) {
        DataStreamReader reader(c.text);
        EXPECT_EQ(reader.failed(), c.fails_at_start) << c.name;
        EXPECT_EQ(reader.GetRowCount(), c.rows) << c.name;
    }
}

TEST(DataStreamReaderTest, AShortRowFailsTheReadButSkippedCellsDoNot) {
    DataStreamReader reader(std::string_view("d\td\td\nint\tint\tint\nA\tB\tC\n1\t2\n3\n"));
    Morvik::FieldHeadIndex map{{"A", 0}, {"B", 1}};
    auto index = reader.GetFieldIndex(map);
    ASSERT_EQ(index, (std::vector<int>{0, 1, -1}));
    // Row 1 lacks column C, which nobody reads.
    for (int pos = reader.MoreFieldOnRow(); pos != -1; pos = reader.MoreFieldOnRow()) {
        // SkipField passes over a column without needing its cell, so the missing C in "1\t2" is
        // no failure.
        if (index[static_cast<std::size_t>(pos)] >= 0)
            reader.ReadInt();
        else
            reader.SkipField();
    }
    EXPECT_FALSE(reader.failed());
    // Row 2 lacks column B.
    EXPECT_EQ(reader.MoreFieldOnRow(), 0);
    EXPECT_EQ(reader.ReadInt(), 3);
    // The missing column is still offered; the failure comes with the read, which returns 0. From
    // then on MoreFieldOnRow gives -1, so a read loop ends.
    EXPECT_EQ(reader.MoreFieldOnRow(), 1);
    EXPECT_EQ(reader.ReadInt(), 0);
    EXPECT_TRUE(reader.failed());
    EXPECT_NE(reader.error().find("line 5"), std::string::npos) << reader.error();
    EXPECT_EQ(reader.MoreFieldOnRow(), -1);
}

TEST(DataStreamReaderTest, InvalidUtf8IsReplacedAsADecoderWould) {
    // A stray continuation byte, a truncated three-byte sequence and an
    // over-long form; valid CJK text is kept.
    DataStreamReader reader(std::string_view("d\nstring\nS\na\x80z\n\xE4\xBD\n\xC0\xAF\n\xE4\xBD\xA0\n"));
    ASSERT_FALSE(reader.failed());
    std::vector<std::string> cells;
    for (int i = 0; i < reader.GetRowCount(); ++i) {
        reader.MoreFieldOnRow();
        cells.push_back(reader.ReadString());
        reader.MoreFieldOnRow();
    }
    // The truncated sequence yields one replacement character for both bytes, the over-long form
    // one for each byte.
    EXPECT_EQ(cells,
              (std::vector<std::string>{"a\xEF\xBF\xBDz", "\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xE4\xBD\xA0"}));
}

TEST(TableHelperTest, FilePath) { EXPECT_EQ(Morvik::TableHelper::GetTableFilePath("const"), "config/const.txt"); }

TEST(TDUniversallySchemeHeaderTest, UnknownNameIsZero) {
    Morvik::TDUniversallySchemeHeader header;
    header.fieldTypeIndex["Id"] = 3;
    EXPECT_EQ(header.GetFieldTypeIndex("Id"), 3);
    // A name stored with index 0 would give the same answer, so the result alone does not show
    // that a name is unknown.
    EXPECT_EQ(header.GetFieldTypeIndex("Nope"), 0);
}

}  // namespace
