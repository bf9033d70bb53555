#pragma once
// Where the tutorial's world things show on the canvas: a world point of the
// farm camera in canvas units from the canvas centre, the root canvas's
// reference resolution, the screen, and the pointer as a canvas world point.
#include "engine/platform/Math.h"

namespace Tallowin::Game::tutorial_geometry {

engine::Vec2 ScreenSize();
// The root canvas scaler's reference resolution; the screen without a scaler.
engine::Vec2 ReferenceResolution();
// The main camera's view of a world point, in canvas units from the canvas
// centre; zero without a main camera.
engine::Vec3 WorldToUI(engine::Vec3 world);
// The pointer where the screen-space canvases are laid out (screen pixels).
engine::Vec3 PointerWorldPoint();

}  // namespace Tallowin::Game::tutorial_geometry
