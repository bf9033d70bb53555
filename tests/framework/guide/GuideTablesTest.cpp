// The guide tables: rows by id, steps by guide in file order, key steps.
#include <gtest/gtest.h>

#include "framework/guide/tables/TDGuide.h"
#include "tests/framework/guide/GuideTableText.h"
#include "tests/support/TestSupport.h"

namespace guide_test {
namespace {

using engine::LogKind;
using Morvik::TDGuideStepTable;
using Morvik::TDGuideTable;

// Both tables are static and outlive a test, so the destructor empties them; otherwise rows of one
// test would be found by the next. The tables are parsed from text alone, without a runtime.
class GuideTablesTest : public ::testing::Test {
protected:
    ~GuideTablesTest() override {
        TDGuideTable::Clear();
        TDGuideStepTable::Clear();
    }
    testing_support::LogCapture m_log;
};

TEST_F(GuideTablesTest, RowsReadByColumnNameAndTheFirstOfTwoIdsStays) {
    // The step rows carry id 10 twice: first for guide 1 with key cell "1", later for guide 2 with
    // trigger "Dup". Key cells come as "1", "true", "0" and empty.
    LoadGuideTables("1\tEmptyTrigger\tUINodeFinder:A,B\t0\t\n2\tEventTrigger:X,Y\t\t1\tEmptyTrigger\n",
                    "10\t1\tEmptyTrigger\tDelayCommand:1\t\t0\t1\n11\t1\t\tButtonCommand:#0\tx\t10\ttrue\n"
                    "20\t2\t\t\t\t0\t0\n10\t2\tDup\t\t\t0\t0\n12\t1\t\t\t\t0\t\n");
    EXPECT_EQ(m_log.count(LogKind::Info, "Parse Success TDGuide"), 2);  // TDGuide and TDGuideStep
    // A repeated id is logged and its row dropped, yet Parse still answers ok, as LoadGuideTables
    // expects.
    EXPECT_EQ(m_log.count(LogKind::Error, "Invaild,  TDGuideStepTable Id already exists 10"), 1);

    auto guide = TDGuideTable::GetData(2);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->trigger(), "EventTrigger:X,Y");
    EXPECT_EQ(guide->requireGuideId(), 1);
    EXPECT_EQ(guide->jumpTrigger(), "EmptyTrigger");
    // True although the cell of guide 2 is empty: the answer depends on the column being in the
    // table, not on a value in the row.
    EXPECT_TRUE(guide->hasCommonParam());

    auto first = TDGuideStepTable::GetData(10);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->guideID(), 1);  // the dropped duplicate belonged to guide 2
    EXPECT_TRUE(first->keyFrame());
    EXPECT_TRUE(TDGuideStepTable::GetData(11)->keyFrame());   // "true"
    EXPECT_FALSE(TDGuideStepTable::GetData(12)->keyFrame());  // empty
    EXPECT_EQ(TDGuideStepTable::GetData(11)->requireStepId(), 10);
    EXPECT_EQ(TDGuideStepTable::GetData(11)->commonParam(), "x");
}

TEST_F(GuideTablesTest, StepsOfAGuideFollowTheFileOrderEvenWhenTheyAreNotTogether) {
    // The rows of the two guides alternate as 11, 20, 10, 21, so guide 1 must give 11 then 10.
    // Sorting by id would turn that round.
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t0\t\n",
                    "11\t1\t\t\t\t0\t0\n20\t2\t\t\t\t0\t0\n10\t1\t\t\t\t0\t0\n21\t2\t\t\t\t0\t0\n");
    std::vector<int> ids;
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(1)) ids.push_back(row->id());
    EXPECT_EQ(ids, (std::vector<int>{11, 10}));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->id(), 11);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->id(), 10);  // last in the file, whatever its id
    EXPECT_TRUE(TDGuideStepTable::GetDataAsGuideID(3).empty());
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(3), nullptr);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(3), nullptr);
}

TEST_F(GuideTablesTest, MissingRowsAreErrorsAndATableWithoutTheColumnHasNoCommonParameters) {
    // Header lines without rows still parse as ok and leave the tables empty.
    LoadGuideTables("", "");
    EXPECT_EQ(TDGuideTable::count(), 0);
    EXPECT_EQ(TDGuideTable::GetData(7), nullptr);
    EXPECT_EQ(TDGuideStepTable::GetData(8), nullptr);
    // Each failed lookup by id logs one error besides returning null, so a second GetData(7) in
    // this test would break the count.
    EXPECT_EQ(m_log.count(LogKind::Error, "Can't find key 7 in TDGuide"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "Can't find key 8 in TDGuideStep"), 1);

    // This table has only three of the seven columns and must still parse. ASSERT guards the next
    // line, which dereferences the row.
    Morvik::TableBytes steps =
        Bytes("编号\t引导\t命令\nint\tint\tstring\nId\tGuideID\tCommand\n5\t1\tDelayCommand:#0\n");
    ASSERT_TRUE(TDGuideStepTable::Parse(&steps).ok);
    EXPECT_FALSE(TDGuideStepTable::GetData(5)->hasCommonParam());
    EXPECT_EQ(TDGuideStepTable::metaData().tableName(), "guide_step");
    EXPECT_EQ(TDGuideTable::metaData().tableName(), "guide");
}

}  // namespace
}  // namespace guide_test
