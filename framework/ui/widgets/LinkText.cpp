/*
 * Polls the text's layout each frame and turns its lines into underline images. Start finds the
 * Text component, Update decides when to rebuild, GetUnderlinePropertys measures one record per
 * line, and CreateUnderLines replaces the child objects with images made from those records. The
 * press handlers then change the pixels of those same images through _lines, which holds plain
 * pointers and so must be emptied whenever the children are destroyed.
 */
#include "framework/ui/widgets/LinkText.h"

#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Morvik {
namespace {

using engine::TextAnchor;

bool centred(TextAnchor a) {
    return a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter;
}

bool right(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}

}  // namespace

// Without a Text component _text stays null and Update does nothing.
void LinkText::Start() { _text = game_object()->get_component<engine::Text>(); }

void LinkText::Update() {
    if (!_text) return;
    const engine::TextLayout& layout = _text->layout();
    // Waits for the first laid-out line. Once the underlines exist an empty layout passes through,
    // so that text which becomes empty loses its old underlines.
    if (layout.lines.empty() && !_isInitUnderline) return;
    const int count = static_cast<int>(layout.characters.size());
    if (!_isInitUnderline) {
        _isInitUnderline = true;
        _curCharacterCount = count;
        CreateUnderLines(GetUnderlinePropertys());
    }
    if (count != _curCharacterCount) {
        _curCharacterCount = count;
        CreateUnderLines(GetUnderlinePropertys());
    }
}

std::vector<UnderlineProperty> LinkText::GetUnderlinePropertys() const {
    std::vector<UnderlineProperty> out;
    if (!_text) return out;
    const engine::TextLayout& layout = _text->layout();
    for (const engine::TextLine& line : layout.lines) {
        if (line.start_char < 0 || line.start_char >= static_cast<int>(layout.characters.size())) continue;
        const engine::TextCharacter& c = layout.characters[static_cast<std::size_t>(line.start_char)];
        UnderlineProperty p;
        p._color = _text->color();
        // A tenth of the font size in whole pixels, at least 1: size 24 gives 2, size 8 gives 0
        // and is raised to 1.
        const int height = _text->font_size() / 10;
        p._height = static_cast<float>(height == 0 ? 1 : height);
        p._width = GetWidth(line.start_char, layout.characters);
        // The cursor's y less the line height puts the underline at the bottom of the line, with y
        // pointing up.
        p._position = {c.cursor.x, c.cursor.y - line.height, 0};
        p._privot = GetTextAnchorPivot(_text->alignment());
        out.push_back(p);
    }
    return out;
}

// Measures from the character at idx to the last cursor position of its line, found where x jumps
// back. With cursors at 0, 10, 20, 0, 10, index 0 gives 20 and index 3 gives 10. An index outside
// the list, or the last character, gives 0.
float LinkText::GetWidth(int idx, const std::vector<engine::TextCharacter>& chars) {
    const int count = static_cast<int>(chars.size());
    if (idx < 0 || idx >= count) return 0;
    const float x0 = chars[static_cast<std::size_t>(idx)].cursor.x;
    float width = 0;
    while (idx < count - 1) {
        const float here = chars[static_cast<std::size_t>(idx)].cursor.x;
        const float next = chars[static_cast<std::size_t>(idx) + 1].cursor.x;
        if (here > next) return here - x0;  // the next character starts a new line
        // The last line has no jump back to end it, so its width is taken at the final character.
        if (idx + 2 == count) width = next - x0;
        ++idx;
    }
    return width;
}

engine::Vec2 LinkText::GetTextAnchorPivot(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::UpperLeft: return {0, 1};
        case TextAnchor::UpperCenter: return {0.5f, 1};
        case TextAnchor::UpperRight: return {1, 1};
        case TextAnchor::MiddleLeft: return {0, 0.5f};
        case TextAnchor::MiddleCenter: return {0.5f, 0.5f};
        case TextAnchor::MiddleRight: return {1, 0.5f};
        case TextAnchor::LowerLeft: return {0, 0};
        case TextAnchor::LowerCenter: return {0.5f, 0};
        case TextAnchor::LowerRight: return {1, 0};
    }
    return {0, 0};
}

void LinkText::CreateUnderLines(const std::vector<UnderlineProperty>& list) {
    engine::GameObject* self = game_object();
    // The old underlines' textures go now, not when their objects do.
    for (engine::Image* image : _lines) image->set_sprite(nullptr);
    // Goes backwards so that removing a child cannot shift the ones still to be visited.
    for (int i = self->child_count() - 1; i >= 0; --i) engine::GameObject::destroy(self->child(i));
    _lines.clear();
    const TextAnchor alignment = _text ? _text->alignment() : TextAnchor::UpperLeft;
    const engine::Vec2 origin = self->transform().pivot();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const UnderlineProperty& p = list[i];
        // Sizes are cut to whole pixels, so a width of 0.8 becomes 0 and the line is skipped.
        const int w = static_cast<int>(p._width), h = static_cast<int>(p._height);
        if (w <= 0 || h <= 0) continue;  // a texture needs pixels
        auto texture = engine::Texture::create("underline", w, h, p._color);
        if (!texture) continue;
        texture->apply();
        engine::GameObject* line = engine::GameObject::create_ui("underline" + std::to_string(i), nullptr);
        line->set_parent(self, false);
        // Anchored at the text's pivot, where the layout's cursors are measured from.
        line->transform().set_anchor_min(origin);
        line->transform().set_anchor_max(origin);
        auto* image = line->add_component<engine::Image>();
        _lines.push_back(image);
        line->transform().set_pivot(p._privot);
        image->set_sprite(engine::Sprite::create(
            texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0, 0}, 100, "underline"));
        image->set_raycast_target(false);
        image->set_native_size();
        // The pivot matches the alignment, so x has to name the matching point of the underline: 0
        // for its centre, the cursor for its left edge.
        float x = centred(alignment) ? 0 : p._position.x;
        // A right-aligned underline is placed by its right edge: a cursor at -40 and a width of 40
        // give 0.
        if (right(alignment)) x += p._width;
        line->transform().set_anchored_position({x, p._position.y});
    }
}

// Rewrites the pixels in place. CreateUnderLines gives each underline its own texture, so no other
// image is dimmed with it.
void LinkText::ScaleAlpha(float factor) {
    for (engine::Image* image : _lines) {
        if (!image->sprite() || !image->sprite()->texture()) continue;
        engine::Texture& texture = *image->sprite()->texture();
        std::vector<engine::Color> pixels = texture.get_pixels();
        for (engine::Color& c : pixels) c.a *= factor;
        texture.set_pixels(pixels);
        texture.apply();
        image->mark_geometry_dirty();
    }
}

void LinkText::OnPointerDown(engine::PointerEventData&) { ScaleAlpha(0.7f); }

// Undoes the factor of OnPointerDown: an alpha of 1 goes to 0.7 and back to about 1.
void LinkText::OnPointerUp(engine::PointerEventData&) { ScaleAlpha(1 / 0.7f); }

}  // namespace Morvik
