// The purchase table: rows, duplicates, the key list and the key lookup.
#include <string>

#include <gtest/gtest.h>

#include "framework/services/purchase/TDPurchase.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::TableBytes;
using Morvik::TDPurchaseTable;

// The three head lines the table format starts with: captions, column types and column names. Each
// row in the tests must give its 11 cells in this order, tab-separated, with empty cells kept as
// bare tabs so that later columns do not shift.
const char* kHeader =
    "编号\t物品\t消耗\t价格\t数量\tiOS\t安卓\t服务\t状态\t图标\t备注\n"
    "string\tint\tbool\tint\tint\tstring\tstring\tstring\tint\tstring\tstring\n"
    "Id\tItemID\tIsConsume\tPrice\tItemNum\tIOSKey\tAndroidKey\tServiceKey\tPurchaseState\tItemIcon\tNote\n";

// A failed parse ends only this helper, since ASSERT returns from the function it stands in; the
// calling test then runs on and its own checks fail too.
void ParsePurchase(const std::string& rows) {
    std::string text = std::string(kHeader) + rows;
    TableBytes data(text.begin(), text.end());
    ASSERT_TRUE(TDPurchaseTable::Parse(&data));
}

class PurchaseTableTest : public ::testing::Test {
protected:
    // The table is static and outlives a test. Rows and key list are dropped separately because
    // the key list is not rebuilt by a reload.
    ~PurchaseTableTest() override {
        TDPurchaseTable::Clear();
        TDPurchaseTable::ResetKeyJson();
    }
    testing_support::LogCapture m_log;
};

TEST_F(PurchaseTableTest, RowsReadEveryColumnAndADuplicateIdIsDropped) {
    ParsePurchase(
        "gems_s\t7\ttrue\t199\t10\tios.gems.s\tand.gems.s\tsv.s\t2\ticon_s\tx\n"
        "gems_l\t8\tfalse\t999\t60\tios.gems.l\tand.shared\tsv.l\t4\ticon_l\ty\n"
        "gems_s\t9\tfalse\t1\t1\tdup\tand.dup\t\t0\t\t\n"
        "coins\t3\ttrue\t600\t1000\tios.coins\tand.shared\t\t0\t\t\n");
    // Four rows go in and three stay: the second gems_s, with item 9 and price 1, is dropped, so
    // the values below are those of the first.
    ASSERT_EQ(TDPurchaseTable::count(), 3);
    auto row = TDPurchaseTable::GetData("gems_s");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemID(), 7);
    EXPECT_TRUE(row->isConsume());
    EXPECT_EQ(row->price(), 199);
    EXPECT_EQ(row->itemNum(), 10);
    EXPECT_EQ(row->iOSKey(), "ios.gems.s");
    EXPECT_EQ(row->androidKey(), "and.gems.s");
    EXPECT_EQ(row->serviceKey(), "sv.s");
    EXPECT_EQ(row->GetPurchaseState(), Morvik::PurchaseState::HOT);
    EXPECT_EQ(row->itemIcon(), "icon_s");
    EXPECT_EQ(row->localPriceString(), "");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invaild,  TDPurchaseTable Id already exists gems_s"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Parse Success TDPurchase"), 1);

    // The key list holds the kept rows only, and stays as first built over a reload.
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), R"(["and.gems.s","and.shared","and.shared"])");
    // A rebuilt list would now read ["and.solo"].
    ParsePurchase("solo\t1\ttrue\t1\t1\t\tand.solo\t\t0\t\t\n");
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), R"(["and.gems.s","and.shared","and.shared"])");
}

TEST_F(PurchaseTableTest, KeyLookupTakesTheFirstRowInFileOrder) {
    ParsePurchase(
        "gems_l\t8\tfalse\t999\t60\t\tand.shared\t\t0\t\t\n"
        "coins\t3\ttrue\t600\t1000\t\tand.shared\t\t0\t\t\n");
    // Both rows carry this key, so the answer shows which one wins: gems_l, the earlier line.
    auto row = TDPurchaseTable::GetPurchaseDataByKey("and.shared");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id(), "gems_l");
    EXPECT_EQ(TDPurchaseTable::GetConfigKey(*row), "and.shared");
    // The lookup is case-sensitive.
    EXPECT_FALSE(TDPurchaseTable::GetPurchaseDataByKey("AND.SHARED"));
    EXPECT_FALSE(TDPurchaseTable::GetData("missing"));
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Can't find key missing in TDPurchase"), 1);
}

}  // namespace
