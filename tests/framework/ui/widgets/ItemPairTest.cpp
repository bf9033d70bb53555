// Item pairs: counts by id, the dirty flag on every change, the lookup after
// loading (a later duplicate wins) and the saved JSON.
#include <gtest/gtest.h>

#include "framework/core/persistence/SerializeHelper.h"
#include "framework/ui/widgets/ItemPair.h"

namespace {

using Morvik::ItemPairHandler;

struct Bag : Morvik::DataDirtyHandler {
    ItemPairHandler m_Items;
    // The table ties the JSON name to the member and is built once, on first use. A member left
    // out of it would be neither loaded nor saved.
    static const Morvik::FieldTable<Bag>& Fields() {
        static const Morvik::FieldTable<Bag> table{{"m_Items", &Bag::m_Items}};
        return table;
    }
};

TEST(ItemPairTest, CountsByIdMarkTheRecordDirty) {
    Morvik::DataDirtyRecorder recorder;
    ItemPairHandler handler;
    handler.SetDirtyRecorder(&recorder);
    EXPECT_EQ(handler.GetItemCount(7), 0);
    EXPECT_TRUE(handler.a.empty()) << "a lookup creates nothing";
    EXPECT_FALSE(recorder.GetIsDirty());

    handler.AddItemCount(7, 3);
    handler.AddItemCount(7, 3);
    // Two adds to the same id share one pair, so the counts sum to 6 instead of making a second
    // entry.
    ASSERT_EQ(handler.a.size(), 1u);
    EXPECT_EQ(handler.GetItemCount(7), 6);
    EXPECT_TRUE(recorder.GetIsDirty());

    // Clearing the flag first makes sure that the next mark comes from the pair itself and not
    // from the adds above.
    recorder.SetIsDirty(false);
    handler.GetItemPair(7)->AddItemCount(-10);
    EXPECT_TRUE(recorder.GetIsDirty()) << "a pair shares the handler's recorder";
    EXPECT_EQ(handler.GetItemCount(7), -4);
    // Empty means zero or less, not just zero. Counts are not held at 0 either: 6 minus 10 was
    // stored as -4.
    for (int count : {0, -4}) {
        handler.GetItemPair(7)->SetItemCount(count);
        EXPECT_TRUE(handler.GetItemPair(7)->GetIsEmpty()) << count;
    }
    handler.GetItemPair(7)->SetItemCount(1);
    EXPECT_FALSE(handler.GetItemPair(7)->GetIsEmpty());
}

TEST(ItemPairTest, LoadedPairsAreFoundAndTheLaterDuplicateWins) {
    auto bag =
        Morvik::SerializeHelper::FromJsonText<Bag>(R"({"m_Items":{"a":[{"a":5,"b":1},{"a":9,"b":2},{"a":5,"b":4}]}})");
    ASSERT_NE(bag, nullptr);
    Morvik::DataDirtyRecorder recorder;
    bag->m_Items.SetDirtyRecorder(&recorder);
    // Id 5 was loaded twice, with counts 1 and 4, and the lookup answers the later 4. Both pairs
    // stay in the list, though.
    EXPECT_EQ(bag->m_Items.GetItemCount(5), 4);
    EXPECT_EQ(bag->m_Items.GetItemCount(9), 2);
    bag->m_Items.GetItemPair(9)->AddItemCount(1);
    EXPECT_TRUE(recorder.GetIsDirty()) << "loaded pairs get the recorder with the lookup";

    bag->m_Items.AddItemCount(11, 2);
    // Saving writes the list in its order, with both pairs of id 5 and the new id 11 at the end.
    // Just the count of id 9 differs from the loaded text, 3 instead of 2.
    EXPECT_EQ(Morvik::SerializeHelper::ToJsonText(*bag),
              R"({"m_Items":{"a":[{"a":5,"b":1},{"a":9,"b":3},{"a":5,"b":4},{"a":11,"b":2}]}})");
}

}  // namespace
