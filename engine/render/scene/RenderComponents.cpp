/*
 * Makes five drawing component types known to the component registry, each under a string name
 * with a table of properties bound to setters. The "sprite" property alone goes through a custom
 * handler, because its value is an image path that must be resolved and loaded. All of it runs
 * under one process-wide once flag, so repeated calls add nothing.
 */
#include "engine/render/scene/RenderComponents.h"

#include <mutex>

#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ShapeRenderer.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/scene/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// A sprite field names an image file; a relative path is inside the package.
bool set_sprite_path(SpriteRenderer& renderer, const nlohmann::json& value, std::string& error) {
    // A JSON null clears the sprite and counts as success; it returns before read_asset_path sees
    // the value.
    if (value.is_null()) {
        renderer.set_sprite(nullptr);
        return true;
    }
    std::string relative;
    if (!fields::read_asset_path(value, relative, error)) return false;
    std::filesystem::path path = relative;
    // Without a current runtime the path is left as read, so a relative one resolves against the
    // working directory.
    if (Runtime* runtime = Runtime::current()) path = runtime->application().package_path() / path;
    // A failed load does not reach error: load_sprite puts a placeholder in place and the property
    // still counts as set.
    renderer.load_sprite(path);
    return true;
}

}  // namespace

void register_render_components() {
    static std::once_flag once;
    std::call_once(once, [] {
        // "size" and "pivot" change more than one field: the first also switches to the Sized
        // mode, the second overrides the sprite's own pivot.
        ComponentRegistry::register_type<SpriteRenderer>(
            "SpriteRenderer",
            {custom<SpriteRenderer>("sprite", set_sprite_path), property("color", &SpriteRenderer::set_color),
             property("flip_x", &SpriteRenderer::set_flip_x), property("flip_y", &SpriteRenderer::set_flip_y),
             property("size", &SpriteRenderer::set_size), property("pivot", &SpriteRenderer::set_pivot),
             property("sorting_order", &Drawable::set_sorting_order)});
        ComponentRegistry::register_type<ShapeRenderer>(
            "ShapeRenderer",
            {property("size", &ShapeRenderer::set_size), property("color", &ShapeRenderer::set_color),
             property("pivot", &ShapeRenderer::set_pivot), property("sorting_order", &Drawable::set_sorting_order)});
        ComponentRegistry::register_type<MeshFilter>("MeshFilter");
        ComponentRegistry::register_type<MeshRenderer>("MeshRenderer",
                                                       {property("sorting_order", &Drawable::set_sorting_order)});
        ComponentRegistry::register_type<TextRenderer>(
            "TextRenderer",
            {property("text", &TextRenderer::set_text), property("font_size", &TextRenderer::set_font_size),
             property("color", &TextRenderer::set_color), property("alignment", &TextRenderer::set_alignment),
             property("sorting_order", &Drawable::set_sorting_order)});
    });
}

}  // namespace engine
