#pragma once
// Base of the components that draw into the world: sprites, shapes and
// world-space text. The scene draws them by (sorting_order, scene order).
#include <array>

#include "engine/scene/Component.h"
#include "engine/platform/Math.h"

namespace engine {

class Renderer;
class WorldView;

class Drawable : public Component {
public:
    int sorting_order() const { return m_sorting_order; }
    void set_sorting_order(int order);

    virtual void draw(Renderer& renderer, const WorldView& view) const = 0;

protected:
    // Registered for drawing while enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;

    // The corners of a local rectangle on the screen: bottom-left,
    // bottom-right, top-right, top-left (in the object's own space).
    std::array<Vec2, 4> screen_corners(const Rect& local, const WorldView& view) const;

private:
    int m_sorting_order = 0;
};

}  // namespace engine
