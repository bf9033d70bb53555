/*
 * Checks that Rect2D derives its edges from centre and size, borders included, and that Line
 * converts characters to vertex indices.
 */
#include <gtest/gtest.h>

#include "framework/core/helpers/Line.h"
#include "framework/core/helpers/Rect2D.h"

using Morvik::Line;
using Morvik::Rect2D;

TEST(Rect2DTest, EdgesFollowTheCentreAndSize) {
    Rect2D rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.IsInRect(1, 1));
    EXPECT_TRUE(rect.IsInRect(-1, -1));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    EXPECT_FALSE(rect.IsInRect(0, -1.01f));

    rect.set_x(10);
    rect.set_height(6);
    // The edges follow later changes: centre 10 and width 2 give 9 to 11.
    EXPECT_FLOAT_EQ(rect.xMin(), 9);
    EXPECT_FLOAT_EQ(rect.xMax(), 11);
    EXPECT_FLOAT_EQ(rect.yMin(), -3);
    EXPECT_FLOAT_EQ(rect.yMax(), 3);
    EXPECT_FALSE(rect.IsInRect(0, 0));
    EXPECT_TRUE(rect.IsInRect(10.5f, 2.9f));
}

TEST(Rect2DTest, LineCountsSixVerticesPerCharacter) {
    const Line line(10, 3);
    EXPECT_EQ(line.StartVertexIndex(), 10);
    EXPECT_EQ(line.VertexCount(), 18);
    // The end index is inclusive: 10 + 18 - 1 = 27.
    EXPECT_EQ(line.EndVertexIndex(), 27);
    EXPECT_EQ(Line(0, 1).EndVertexIndex(), 5);
}
