#pragma once
// Draws UI canvases: each canvas's graphics in hierarchy order, with
// canvas-group alpha and mask clipping, and the world renderers (sprites,
// texts) under it in the canvas's own space and order. The scene's render
// step places the canvases that live among the world's renderers (camera and
// world space) in one order with them and draws the overlays last.
#include <vector>

#include "engine/ui/canvas/UiTree.h"

namespace engine {

class Renderer;
class Runtime;

// One canvas unit.
void draw_canvas_unit(Runtime& runtime, Renderer& renderer, const UiCanvasUnit& unit);
// Every canvas of the loaded scenes, lowest first, whatever its space.
void draw_canvases(Runtime& runtime, Renderer& renderer);

}  // namespace engine
