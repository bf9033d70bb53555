/*
 * Draws the scene by passing the renderer to the runtime's own draw list.
 */
#include "engine/render/scene/DrawList.h"
#include "engine/render/backend/Renderer.h"
#include "engine/scene/Runtime.h"

namespace engine {

void render_scene(Runtime& runtime, Renderer& renderer) { runtime.draw_list().draw(renderer); }

}  // namespace engine
