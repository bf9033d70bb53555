/*
 * Checks the constant table, whose rows are read as text, integer or float and can also be reached
 * through an enumeration. Lookup by enumeration goes through an index that InitArrays builds from
 * the parsed rows and the member list of the enumeration. Parsing and indexing are separate steps,
 * so rows must be parsed first and the index rebuilt after every reload.
 */
#include <array>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/tables/TDConst.h"
#include "tests/support/TestSupport.h"

using engine::LogKind;
using Morvik::TableBytes;
using Morvik::TDConstTable;
using testing_support::LogCapture;

namespace const_test {

// The gap from 2 to 4 is deliberate: the index must cope with values that belong to no member.
enum class Sparse { A = 0, B = 1, F = 5 };
inline constexpr std::array<Morvik::EnumMember<Sparse>, 3> kSparse{
    {{Sparse::A, "A"}, {Sparse::B, "B"}, {Sparse::F, "F"}}};
// The argument is unused and only selects the overload by type. The function sits in the
// enumeration's namespace so that argument-dependent lookup finds it from template code elsewhere.
constexpr std::span<const Morvik::EnumMember<Sparse>> EnumMembers(Sparse) { return kSparse; }

// Its value 40 lies far beyond the largest Sparse value, 5, so it falls outside an index built for
// Sparse.
enum class Other { Far = 40 };
inline constexpr std::array<Morvik::EnumMember<Other>, 1> kOther{{{Other::Far, "Far"}}};
constexpr std::span<const Morvik::EnumMember<Other>> EnumMembers(Other) { return kOther; }

}  // namespace const_test

namespace {

using const_test::Other;
using const_test::Sparse;

void ParseConst(std::string rows) {
    std::string text = "编号\t键\t值\nint\tstring\tstring\nId\tKey\tValue\n" + rows;
    TableBytes data(text.begin(), text.end());
    (void)TDConstTable::Parse(&data);
}

class TableConstTest : public ::testing::Test {
protected:
    ~TableConstTest() override { TDConstTable::Clear(); }
    LogCapture m_log;
};

TEST_F(TableConstTest, ValuesReadAsTextIntegerAndFloat) {
    ParseConst("1\tA\t12\n2\tB\t0.5\n3\tF\tabc\n");
    struct Case {
        const char* key;
        int i;
        float f;
        const char* s;
    };
    // Text that is no number reads as 0 in both numeric forms, and 0.5 reads as integer 0, while
    // the text form stays untouched.
    for (const Case& c : {Case{"A", 12, 12.0f, "12"}, Case{"B", 0, 0.5f, "0.5"}, Case{"F", 0, 0.0f, "abc"}}) {
        auto row = TDConstTable::GetData(c.key);
        ASSERT_TRUE(row) << c.key;
        EXPECT_EQ(row->IntVal(), c.i) << c.key;
        EXPECT_FLOAT_EQ(row->FloatVal(), c.f) << c.key;
        EXPECT_EQ(row->StringVal(), c.s) << c.key;
    }
}

TEST_F(TableConstTest, TheFirstRowOfAKeyWins) {
    ParseConst("1\tA\tfirst\n2\tA\tsecond\n");
    EXPECT_EQ(TDConstTable::count(), 1);
    EXPECT_EQ(TDConstTable::GetData("A")->value(), "first");
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDConstTable Id already exists A"), 1);
}

TEST_F(TableConstTest, TheIndexFollowsTheEnumerationValues) {
    ParseConst("1\tA\t1\n2\tF\t6\n");
    TDConstTable::InitArrays<Sparse>();
    // B has no row, so anything logged while building the index is dropped here and the error
    // check below concerns the queries alone.
    m_log.clear();
    EXPECT_EQ(TDConstTable::QueryInt(Sparse::A, -1), 1);
    EXPECT_EQ(TDConstTable::QueryInt(Sparse::F, -1), 6);
    EXPECT_EQ(TDConstTable::QueryInt(Sparse::B, -1), -1);  // a member without a row
    // Values inside the range 0 to 5 give the default silently, whether they are a member without
    // a row or a gap.
    for (int gap = 2; gap <= 4; ++gap) EXPECT_EQ(TDConstTable::QueryString(static_cast<Sparse>(gap), "d"), "d");
    EXPECT_EQ(m_log.errors(), 0);

    // Outside the index: another enumeration, a negative value.
    EXPECT_FLOAT_EQ(TDConstTable::QueryFloat(Other::Far, 2.5f), 2.5f);
    EXPECT_EQ(TDConstTable::QueryInt(static_cast<Sparse>(-1), 3), 3);
    // 6 is the first value past the end, which pins the upper bound. Out of range also gives the
    // default, but logs an error with the value.
    EXPECT_EQ(TDConstTable::QueryInt(6, 4), 4);
    EXPECT_EQ(m_log.count(LogKind::Error, "Can't find key 40 in TDConst"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Can't find key -1 in TDConst"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Can't find key 6 in TDConst"), 1);
}

TEST_F(TableConstTest, AReloadKeepsTheOldIndexUntilItIsRebuilt) {
    ParseConst("1\tA\told\n");
    TDConstTable::InitArrays<Sparse>();
    ParseConst("1\tA\tnew\n");
    // The table already holds the new row, but the index still refers to the old one, which must
    // stay readable until InitArrays runs again.
    EXPECT_EQ(TDConstTable::QueryString(Sparse::A, ""), "old");
    TDConstTable::InitArrays<Sparse>();
    EXPECT_EQ(TDConstTable::QueryString(Sparse::A, ""), "new");
}

}  // namespace
