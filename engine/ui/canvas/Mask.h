#pragma once
// Clipping of a UI subtree to a rectangle. Both kinds clip everything below
// their object, drawing and pointer hits, to the screen-aligned bounds of the
// object's rectangle (a rotated mask clips to its bounding box). Mask clips
// by the rectangle, not by the shape of its graphic, and can hide its own
// graphic; RectMask2D draws no graphic of its own.
#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    // When off, the graphic on the mask's own object is not drawn (it still takes hits).
    bool show_mask_graphic() const { return m_show_mask_graphic; }
    void set_show_mask_graphic(bool on) { m_show_mask_graphic = on; }

private:
    bool m_show_mask_graphic = true;
};

class RectMask2D : public Component {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
};

}  // namespace engine
