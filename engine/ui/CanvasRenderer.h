#pragma once
// Draws the UI canvases of the loaded scenes over what is already drawn:
// canvases by ascending sorting order (equal orders in scene order), each
// canvas's graphics in hierarchy order, with canvas-group alpha and mask
// clipping. Called after the world in the frame's render step.
namespace engine {

class Renderer;
class Runtime;

void draw_canvases(Runtime& runtime, Renderer& renderer);

}  // namespace engine
