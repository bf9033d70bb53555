/*
 * Turns a vector or a pair of points into an angle in degrees, using x and y only, and sorts an
 * angle into a sprite direction by a chain of range tests.
 */
#include "framework/core/helpers/MathHelper.h"

#include <cmath>

namespace Morvik {

float MathHelper::AngleOfVector(engine::Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

float MathHelper::AngleFrom2Position(engine::Vec3 from, engine::Vec3 to) {
    return AngleOfVector(engine::Vec2(to.x - from.x, to.y - from.y));
}

eMovingDir MathHelper::Angle2AnimDir(float angle) {
    if (angle >= -45.0f && angle <= 30.0f) return eMovingDir::kRight;
    if (angle > 30.0f && angle <= 90.0f) return eMovingDir::kUp_Right;
    if (angle > 90.0f && angle <= 150.0f) return eMovingDir::kUp_Left;
    // Left straddles the seam at 180 degrees and so needs two tests: 170 is caught here, -170 by
    // the last one.
    if (angle > 150.0f) return eMovingDir::kLeft;
    if (angle >= -90.0f && angle < -45.0f) return eMovingDir::kDown_Right;
    if (angle >= -135.0f && angle < -90.0f) return eMovingDir::kDown_Left;
    if (angle < -135.0f) return eMovingDir::kLeft;
    return eMovingDir::kNull;  // not a number
}

}  // namespace Morvik
