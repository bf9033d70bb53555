// Number formatters: Chinese numerals both ways, coin amounts, shortened big
// numbers, and the four-level stored count with carry and borrow.
#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/resources/tables/DataStreamReader.h"
#include "game/core/tables/GameTables.h"
#include "game/core/util/NumberFormatters.h"
#include "tests/support/TestSupport.h"

using namespace Tallowin::Game;

namespace {

// Zero gives an empty text. A leading 一 is dropped for 10 to 19 but kept in 一十万, and a run of
// zeros inside a number gives a single 零, as in 10005.
TEST(CNConvertorTest, WritesNumbersAsChineseNumerals) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, ""},
        {5, "五"},
        {10, "十"},
        {15, "十五"},
        {19, "十九"},
        {20, "二十"},
        {21, "二十一"},
        {100, "一百"},
        {101, "一百零一"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {1010, "一千零一十"},
        {10000, "一万"},
        {10005, "一万零五"},
        {20500, "二万零五百"},
        {100000, "一十万"},
        {120000, "一十二万"},
        {12345678, "一千二百三十四万五千六百七十八"},
        {100000001, "一亿零一"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(CNConvertor::UnProcess(num), text) << num;
}

// The parser is stricter than the writer above: a unit needs a digit before it, so 十五 is refused
// although 15 is written that way. Input that is empty or only zeros succeeds but leaves no node.
TEST(CNConvertorTest, ParsesNumeralsIntoAValueTree) {
    struct Case {
        const char* input;
        bool ok;
        std::int64_t value;  // -1: no node
    };
    const Case cases[] = {
        {"五", true, 5},  {"三千五百", true, 3500}, {"一十三万", true, 130000}, {"五百零", true, 500},
        {"", true, -1},   {"零零", true, -1},       {"十五", false, 0},         {"三千零五", false, 0},
        {"万", false, 0}, {"十", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Fresh for each case, so a tree from the case before can't hide a missing node.
        std::unique_ptr<UumNode> node;
        std::string error;
        EXPECT_EQ(CNConvertor::Process(node, c.input, error), c.ok);
        if (!c.ok) {
            // Finding the prefix at position 0 means the message starts with it.
            EXPECT_EQ(error.rfind("input:", 0), 0u);
            continue;
        }
        if (c.value < 0) {
            EXPECT_EQ(node, nullptr);
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->CalcVal(), c.value);
        }
    }
    std::unique_ptr<UumNode> node;
    std::string error;
    ASSERT_TRUE(CNConvertor::Process(node, "三千五百", error));
    // The root holds the largest unit and the rest of the number hangs off Right: 千 for 3000, then
    // 百 for 500.
    EXPECT_EQ(node->Unit, "千");
    ASSERT_NE(node->Right, nullptr);
    EXPECT_EQ(node->Right->Unit, "百");
    // The message quotes the input with its outer spaces trimmed.
    EXPECT_FALSE(CNConvertor::Process(node, " 十五 ", error));
    EXPECT_EQ(error, "input:十五");
}

// The limit itself stays plain: 1000 is unchanged and 1001 is the first to be shortened. Decimals
// are cut, not rounded, so 2345678 gives 2.34M. The separator appears before Thousand and Quin but
// not before the single letters K and M.
TEST(BigIntToShortHelperTest, ShortensAboveAThousand) {
    using Morvik::BigInteger;
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(1000), false, ""), "1000");
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(1001), false, ""), "1.00K");
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(1500), false, " "), "1.50K");
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(1500), true, " "), "1.50 Thousand");
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(2345678), false, "-"), "2.34M");
    const BigInteger quintillions = *BigInteger::Parse("7250000000000000000");
    EXPECT_EQ(BigIntToShortHelper::BigToShortString(quintillions, false, "_"), "7.25_Quin");
}

class StoredFormattersTest : public testing_support::RuntimeTest {
protected:
    // Unit rows are static and would otherwise supply suffixes to later tests.
    ~StoredFormattersTest() override { TDUnitTable::Clear(); }
};

TEST_F(StoredFormattersTest, CoinsAboveNineHundredNinetyNineTakeTheUnitTablesSuffix) {
    // Row 0 has an empty suffix, so amounts in the thousands show none; rows 1 and 2 give U and K.
    // The row is the exponent divided by three, less one: E+6 gives 6 / 3 - 1 = 1.
    const std::string_view text =
        "编号\t单位前缀\t单位\nint\tstring\tstring\nId\tFirst_part\tSecond_part\n0\t\t\n1\t\tU\n2\t千\tK\n";
    Morvik::TableBytes unit(text.begin(), text.end());
    ASSERT_TRUE(TDUnitTable::Parse(&unit).ok);
    // Up to 999 the fraction is cut, so 998.7 does not become 999.
    EXPECT_EQ(DoubleFormater::FormatCoin(998.7), "998");
    EXPECT_EQ(DoubleFormater::FormatCoin(999.9), "999.9");          // above 999: E+2, no row -1
    EXPECT_EQ(DoubleFormater::FormatCoin(12345), "12.35");          // 1.235E+4: row 0
    EXPECT_EQ(DoubleFormater::FormatCoin(1234567), "1.235U");       // E+6: row 1
    EXPECT_EQ(DoubleFormater::FormatCoin(1234567890.0), "1.235K");  // E+9: row 2
    EXPECT_EQ(DoubleFormater::GetUnit(998), "");
}

// The arguments run from billions down to the rest below a thousand. The steps build on each
// other's stored count, so their order matters.
TEST_F(StoredFormattersTest, CountCarriesAndBorrowsBetweenLevels) {
    EXPECT_FALSE(MeasureUnitHelper::AddCount(0, 0, 0, -1));                          // nothing to borrow from
    // Reading back the default of -7 proves the key was never written, which a stored 0 would not
    // show.
    EXPECT_EQ(engine::Preferences::get_int(MeasureUnitHelper::NORMAL_KEY, -7), -7);  // nothing saved

    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 0, 1, 0));
    // 0 - 1 borrows the only thousand: 1000 - 1 leaves 999 and no thousands.
    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 0, 0, -1));
    EXPECT_EQ(MeasureUnitHelper::thousands(), 0);
    EXPECT_EQ(MeasureUnitHelper::rest(), 999);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "999");

    // The rest becomes 1001, so 1 stays and 1 carries; the thousands become 0 + 999 + 1 = 1000,
    // which carries into the millions.
    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 0, 999, 2));  // 999 + 2 carries into the thousands, which carry on
    EXPECT_EQ(MeasureUnitHelper::millions(), 1);
    EXPECT_EQ(MeasureUnitHelper::thousands(), 0);
    EXPECT_EQ(MeasureUnitHelper::rest(), 1);
    // The text leaves out the single unit still stored in the rest.
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "1M");

    // 1,000,001 - 2 = 999,999: the rest borrows from thousands that are 0, so they borrow from the
    // million in turn.
    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 0, 0, -2));  // borrows across the empty thousands
    EXPECT_EQ(MeasureUnitHelper::millions(), 0);
    EXPECT_EQ(MeasureUnitHelper::thousands(), 999);
    EXPECT_EQ(MeasureUnitHelper::rest(), 999);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "999.999K");

    EXPECT_FALSE(MeasureUnitHelper::AddCount(-1, 0, 0, 0));  // billions below 0: nothing saved
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "999.999K");
    // An amount equal to the stored total passes; one million against 999,999 does not.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(0, 0, 999, 999));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(0, 1, 0, 0));
}

}  // namespace
