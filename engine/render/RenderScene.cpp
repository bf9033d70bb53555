/*
 * Draws a frame by handing the renderer to the runtime's draw list.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace engine {

void render_scene(Runtime& runtime, Renderer& renderer) { runtime.draw_list().draw(renderer); }

}  // namespace engine
