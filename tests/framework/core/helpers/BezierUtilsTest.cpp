/*
 * Checks the quadratic and cubic Bezier samplers against values worked out by hand. Samples are
 * evenly spaced in t and end exactly at t = 1, so n points never include the start.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/helpers/BezierUtils.h"

using engine::Vec3;
using Morvik::BezierUtils;

namespace {
// Compares per component with a tolerance, since the sampler and the expected formula may round
// differently.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
}  // namespace

TEST(BezierUtilsTest, QuadraticSamplesLeaveOutTheStart) {
    const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 4);
    const std::vector<Vec3> points = BezierUtils::Get2OrderPoints(p0, p1, p2, 4);
    ASSERT_EQ(points.size(), 4u);
    // Four samples fall at t = (i + 1) / 4. At t = 0.5 the point is (1, 1, 1).
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        const float t = ts[i], u = 1 - t;
        // Worked out per component: x = 2t, y = 4ut, z = 4t^2.
        ExpectNear(points[static_cast<std::size_t>(i)], Vec3(2 * t, 4 * u * t, 4 * t * t));
    }
    ExpectNear(points.back(), p2);

    std::vector<Vec3> filled(4);
    // This overload takes the sample count from the vector's size, so the caller must size it
    // first; an empty one stays empty.
    BezierUtils::Get2OrderPoints(p0, p1, p2, filled);
    for (std::size_t i = 0; i < 4; ++i) ExpectNear(filled[i], points[i]);
    std::vector<Vec3> empty;
    BezierUtils::Get2OrderPoints(p0, p1, p2, empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(BezierUtils::Get2OrderPoints(p0, p1, p2, 0).empty());
    EXPECT_TRUE(BezierUtils::Get2OrderPoints(p0, p1, p2, -3).empty());
}

TEST(BezierUtilsTest, CubicPassesThroughItsEnds) {
    const Vec3 p0(0, 0, 0), p1(0, 3, 0), p2(3, 3, 0), p3(3, 0, 0);
    ExpectNear(BezierUtils::Calculate3OrderPoint(0, p0, p1, p2, p3), p0);
    ExpectNear(BezierUtils::Calculate3OrderPoint(1, p0, p1, p2, p3), p3);
    // Symmetric control points: the middle is (1.5, 2.25).
    ExpectNear(BezierUtils::Calculate3OrderPoint(0.5f, p0, p1, p2, p3), Vec3(1.5f, 2.25f, 0));
    const std::vector<Vec3> points = BezierUtils::Get3OrderPoints(p0, p1, p2, p3, 2);
    ASSERT_EQ(points.size(), 2u);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8, so x = 9/8 + 3/8 = 1.5 and y = 9/8 + 9/8 =
    // 2.25.
    ExpectNear(points[0], Vec3(1.5f, 2.25f, 0));
    ExpectNear(points[1], p3);
}
