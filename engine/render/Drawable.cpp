/*
 * Takes the four corners of a local rectangle one by one through the object's world matrix and the
 * view, so a rotated object yields a tilted quad, not an upright box.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Transform.h"
#include "engine/render/WorldView.h"

namespace engine {

std::array<Vec2, 4> Drawable::screen_corners(const Rect& local, const WorldView& view) const {
    const Affine2D m = transform().world_matrix();
    const Vec2 lo = local.min(), hi = local.max();
    return {view.to_pixels(m.apply({lo.x, lo.y, 0})), view.to_pixels(m.apply({hi.x, lo.y, 0})),
            view.to_pixels(m.apply({hi.x, hi.y, 0})), view.to_pixels(m.apply({lo.x, hi.y, 0}))};
}

}  // namespace engine
