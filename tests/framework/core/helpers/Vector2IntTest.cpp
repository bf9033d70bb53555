/*
 * Checks the integer vectors: componentwise arithmetic, equality, and access by component number.
 */
#include <gtest/gtest.h>

#include "framework/core/helpers/Vector2Int.h"

using Morvik::Vector2Int;
using Morvik::Vector3Int;

TEST(Vector2IntTest, ArithmeticTruncatesTowardZero) {
    // Division drops the fraction, so -7 / 2 is -3; rounding down would give -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector3Int(7, -7, 1) / 2, Vector3Int(3, -3, 0));
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(1, 2) - Vector2Int(3, 4), Vector2Int(-2, -2));
    EXPECT_EQ(-Vector2Int(1, -2), Vector2Int(-1, 2));
    EXPECT_EQ(3 * Vector2Int(1, -2), Vector2Int(1, -2) * 3);
    EXPECT_EQ(2 * Vector3Int(1, 2, 3) - Vector3Int(1, 1, 1), Vector3Int(1, 3, 5));
    EXPECT_EQ(Vector2Int::zero, Vector2Int());
    EXPECT_EQ(Vector3Int::zero, Vector3Int(0, 0, 0));
}

// A number outside the vector reads as 0 and a write to it is dropped, without an exception or a
// change to the neighbouring components.
TEST(Vector2IntTest, IndexerIgnoresOtherComponentNumbers) {
    Vector3Int v(1, 2, 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(v[-1], 0);
    v.set_item(1, 9);
    v.set_item(3, 9);
    v.set_item(-1, 9);
    EXPECT_EQ(v, Vector3Int(1, 9, 3));

    Vector2Int w(4, 5);
    EXPECT_EQ(w[2], 0);
    w.set_item(2, 7);
    EXPECT_EQ(w, Vector2Int(4, 5));
    w.Set(-1, -2);
    EXPECT_EQ(w, Vector2Int(-1, -2));
}
