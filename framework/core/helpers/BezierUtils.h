#pragma once
// Samples of quadratic and cubic Bezier curves.
#include <span>
#include <vector>

#include "engine/platform/Math.h"

namespace Morvik {

class BezierUtils {
public:
    using Vector3 = engine::Vec3;

    static Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    // The points at t = i / segmentNum for i = 1 .. segmentNum: p0 is left
    // out and the last point is the end point. Empty for segmentNum <= 0.
    static std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum);
    // Fills outData the same way, its length being the segment count.
    static void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData);
    static std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum);
    static void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData);
};

}  // namespace Morvik
