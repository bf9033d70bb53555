#include "framework/core/helpers/BezierUtils.h"

namespace Morvik {

BezierUtils::Vector3 BezierUtils::Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

BezierUtils::Vector3 BezierUtils::Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<BezierUtils::Vector3> BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum) {
    std::vector<Vector3> points(segmentNum > 0 ? static_cast<std::size_t>(segmentNum) : 0);
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

void BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData) {
    const auto count = static_cast<float>(outData.size());
    for (std::size_t i = 0; i < outData.size(); ++i)
        outData[i] = Calculate2OrderPoint(static_cast<float>(i + 1) / count, p0, p1, p2);
}

std::vector<BezierUtils::Vector3> BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                               int segmentNum) {
    std::vector<Vector3> points(segmentNum > 0 ? static_cast<std::size_t>(segmentNum) : 0);
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData) {
    const auto count = static_cast<float>(outData.size());
    for (std::size_t i = 0; i < outData.size(); ++i)
        outData[i] = Calculate3OrderPoint(static_cast<float>(i + 1) / count, p0, p1, p2, p3);
}

}  // namespace Morvik
