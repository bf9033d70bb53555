#pragma once
// Registers the drawing components (SpriteRenderer, ShapeRenderer,
// TextRenderer) with the component registry; safe to call more than once.
namespace engine {

void register_render_components();

}  // namespace engine
