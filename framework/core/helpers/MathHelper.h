#pragma once
// Directions from angles: the eight movement directions of walking sprites.
#include "engine/platform/Math.h"

namespace Morvik {

enum class eMovingDir {
    kNull = 0,
    kUp = 1,
    kDown = 2,
    kLeft = 3,
    kRight = 4,
    kUp_Right = 5,
    kUp_Left = 6,
    kDown_Right = 7,
    kDown_Left = 8,
};

class MathHelper {
public:
    // Degrees from the x axis, counter-clockwise, in (-180, 180].
    static float AngleOfVector(engine::Vec2 v);
    static float AngleOfVector(engine::Vec3 v) { return AngleOfVector(v.xy()); }
    static float AngleFrom2Position(engine::Vec3 from, engine::Vec3 to);
    // Up and down are split between the diagonals; the right range is
    // narrower above the axis (30 degrees) than below it (45). Never kNull,
    // kUp or kDown for a real angle.
    static eMovingDir Angle2AnimDir(float angle);
};

}  // namespace Morvik
