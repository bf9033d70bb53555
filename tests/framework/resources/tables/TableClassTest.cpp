/*
 * Exercises the generic table template with a small fruit row that covers text, integer, float,
 * 64-bit and vector columns. Text is turned into bytes, parsed into the static table, and then
 * read back through the map, the list and the hook counters. The later tests are about reloading:
 * which rows survive a failed parse, and what happens to a row that a caller still holds. As the
 * table is static, the fixture clears it and zeroes the counters around each test.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/resources/tables/TDTable.h"
#include "tests/support/TestSupport.h"

using engine::LogKind;
using Morvik::TableBytes;
using testing_support::LogCapture;

namespace {

TableBytes Bytes(std::string_view text) { return TableBytes(text.begin(), text.end()); }

// A row with a derived value and a table that counts its accepted rows.
class TDFruit : public Morvik::TableRow<TDFruit> {
public:
    static constexpr std::string_view NAME = "TDFruit";
    const std::string& id() const { return m_Id; }
    int weight() const { return m_Weight; }
    int doubled() const { return m_Doubled; }
    double ratio() const { return m_Ratio; }
    std::int64_t big() const { return m_Big; }
    engine::Vec3 at() const { return m_At; }
    // Binds header names to members. The member's type decides how a cell is read, so Big holds 64
    // bits although the header line calls it int.
    static const Morvik::TableColumns<TDFruit>& Columns() {
        static const Morvik::TableColumns<TDFruit> columns{
            {"Id", &TDFruit::m_Id},   {"Weight", &TDFruit::m_Weight}, {"Ratio", &TDFruit::m_Ratio},
            {"Big", &TDFruit::m_Big}, {"At", &TDFruit::m_At},
        };
        return columns;
    }
    // Derives a value from the parsed columns, so it has to run after they are filled: weight 3
    // gives doubled 6.
    void Reset() { m_Doubled = m_Weight * 2; }

private:
    std::string m_Id;
    int m_Weight = 0;
    double m_Ratio = 0;
    std::int64_t m_Big = 0;
    engine::Vec3 m_At;
    int m_Doubled = 0;
};

// The third template argument names the getter that supplies the key, here the text id.
class TDFruitTable : public Morvik::TDTable<TDFruitTable, TDFruit, &TDFruit::id> {
public:
    static constexpr std::string_view FILE_NAME = "fruit";
    static inline int s_Completed = 0;
    static inline int s_Installs = 0;
    // Counts accepted rows; a row refused for a duplicate key does not get here.
    static void CompleteRowAdd(TDFruit&) { ++s_Completed; }
    // Runs once per installed set of rows, however many rows it holds.
    static void OnRowsInstalled() { ++s_Installs; }
};

// Descriptions, types and column names, one line each. Every data row must supply all five cells,
// so a row with no position still ends in a tab.
const char* const kHeader =
    "名称\t重量\t比例\t大数\t位置\nstring\tint\tfloat\tint\tstring\nId\tWeight\tRatio\tBig\tAt\n";

class TableClassTest : public ::testing::Test {
protected:
    TableClassTest() {
        TDFruitTable::Clear();
        TDFruitTable::s_Completed = 0;
        TDFruitTable::s_Installs = 0;
    }
    ~TableClassTest() override { TDFruitTable::Clear(); }

    static Morvik::TableParseResult ParseRows(std::string rows) {
        TableBytes data = Bytes(kHeader + rows);
        return TDFruitTable::Parse(&data);
    }
    LogCapture m_log;
};

TEST_F(TableClassTest, ParseFillsTheMapTheListAndTheHooks) {
    // The third row repeats the key apple: it is dropped with an error, yet the parse as a whole
    // still succeeds with 2 rows.
    ASSERT_TRUE(ParseRows("apple\t3\t0.25\t9000000000\t1,2,3\npear\t5\t1e-3\t-1\t\napple\t9\t0\t0\t\n").ok);
    EXPECT_EQ(TDFruitTable::count(), 2);
    ASSERT_EQ(TDFruitTable::dataList().size(), 2u);
    EXPECT_EQ(TDFruitTable::dataList()[1]->id(), "pear");
    auto apple = TDFruitTable::GetData(std::string_view("apple"));
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->weight(), 3);  // the first row of a key wins
    EXPECT_EQ(apple->doubled(), 6);
    EXPECT_DOUBLE_EQ(apple->ratio(), 0.25);
    // 9000000000 does not fit in 32 bits, so this fails if the cell is ever read through a plain
    // int.
    EXPECT_EQ(apple->big(), 9000000000LL);
    EXPECT_EQ(apple->at(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(TDFruitTable::s_Completed, 2);
    EXPECT_EQ(TDFruitTable::s_Installs, 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDFruitTable Id already exists apple"), 1);
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success TDFruit"), 1);

    // FindData() is the silent lookup and GetData() the one that warns; the counts before and
    // after the second call show the difference.
    EXPECT_EQ(TDFruitTable::FindData("plum"), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key"), 0);
    EXPECT_EQ(TDFruitTable::GetData("plum"), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Warning, "Can't find key plum in TDFruit"), 1);
}

TEST_F(TableClassTest, MetaDataCarriesTheFileNameAndTheParseEntry) {
    const Morvik::TDTableMetaData& meta = TDFruitTable::metaData();
    EXPECT_EQ(meta.tableName(), "fruit");
    TableBytes data = Bytes(std::string(kHeader) + "kiwi\t1\t0\t0\t\n");
    EXPECT_TRUE(meta.onParse()(&data).ok);
    EXPECT_TRUE(TDFruitTable::FindData("kiwi"));
    EXPECT_EQ(TDFruitTable::TableClassName(), "TDFruitTable");
}

// No rows is a valid result, both for zero bytes and for a header with nothing below it.
TEST_F(TableClassTest, EmptyAndHeaderOnlyFilesGiveNoRowsWithoutError) {
    for (std::string_view text : {std::string_view(""), std::string_view(kHeader)}) {
        TableBytes data = Bytes(text);
        EXPECT_TRUE(TDFruitTable::Parse(&data).ok);
        EXPECT_EQ(TDFruitTable::count(), 0);
    }
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(TableClassTest, AFailedReloadKeepsTheRowsOfTheLastLoad) {
    ASSERT_TRUE(ParseRows("apple\t3\t0\t0\t\npear\t5\t0\t0\t\n").ok);
    auto held = TDFruitTable::GetData("apple");
    m_log.clear();

    EXPECT_FALSE(TDFruitTable::Parse(nullptr).ok);            // the file went missing
    // plum is complete and would parse, but fig has two cells of five. On a reload the whole new
    // set is thrown away, plum included.
    EXPECT_FALSE(ParseRows("plum\t1\t0\t0\t\nfig\t2\n").ok);  // a short row
    EXPECT_EQ(TDFruitTable::count(), 2);
    // Pointer equality shows that the old rows were left alone, not parsed again into equal
    // copies.
    EXPECT_EQ(TDFruitTable::GetData("apple"), held);
    EXPECT_EQ(TDFruitTable::FindData("plum"), nullptr);
    EXPECT_EQ(m_log.count(LogKind::Error, "TDFruitTable keeps the 2 rows of its last load"), 2);
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success"), 0);
}

TEST_F(TableClassTest, AFirstLoadThatFailsKeepsWhatParsed) {
    // fig has four cells of five and stops the parse, so plum before it is kept and lime after it
    // is never read. With no earlier good load there is nothing better to keep.
    EXPECT_FALSE(ParseRows("plum\t1\t0\t0\t\nfig\t2\t0\t0\nlime\t3\t0\t0\t\n").ok);
    EXPECT_EQ(TDFruitTable::count(), 1);
    EXPECT_TRUE(TDFruitTable::FindData("plum"));
    // Still not a successful load: the next failing one replaces it too.
    EXPECT_FALSE(ParseRows("lime\t3\t0\t0\t\nfig\n").ok);
    EXPECT_TRUE(TDFruitTable::FindData("lime"));
    EXPECT_FALSE(TDFruitTable::FindData("plum"));
}

// A reload builds new row objects instead of rewriting the old ones, so a holder keeps a
// consistent old row (weight 3) while new lookups see 8.
TEST_F(TableClassTest, ARowHeldAcrossAReloadStaysValid) {
    ASSERT_TRUE(ParseRows("apple\t3\t0\t0\t\n").ok);
    auto held = TDFruitTable::GetData("apple");
    ASSERT_TRUE(ParseRows("apple\t8\t0\t0\t\n").ok);
    EXPECT_EQ(held->weight(), 3);
    EXPECT_EQ(TDFruitTable::GetData("apple")->weight(), 8);
}

}  // namespace
