#pragma once
// Fonts by pixel size and style, and white glyph textures by (size, style,
// code point) for one SDL renderer. Glyphs are tinted at draw time, so one
// texture serves every colour. Bold and italic are asked of the font library,
// which embolden or slant the outlines when the face has no such style.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for blank glyphs (spaces)
        int width = 0;
        int height = 0;
        int offset_x = 0;  // where the texture starts relative to the pen
        float advance = 0;
        // The glyph's alpha, one byte a pixel, rows coverage_stride apart (a multiple of 4).
        std::vector<std::uint8_t> coverage;
        int coverage_stride = 0;
    };

    FontCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> font_path);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // False when no font file was found or it cannot be opened.
    bool has_font() const { return m_font_path.has_value() && !m_open_failed; }
    const std::optional<std::filesystem::path>& font_path() const { return m_font_path; }

    // Null when there is no font; sizes are clamped to a sane range.
    TTF_Font* font(int size, GlyphStyle style = GlyphStyle::Normal);
    // Metrics only (no texture is made); null without a font. A pointer is
    // good until the next call.
    const Glyph* metrics(char32_t code_point, int size, GlyphStyle style = GlyphStyle::Normal);
    // Metrics and texture.
    const Glyph* glyph(char32_t code_point, int size, GlyphStyle style = GlyphStyle::Normal);
    float font_height(int size);
    float line_skip(int size);

    static int clamp_size(int size);

private:
    Glyph* entry(char32_t code_point, int size, GlyphStyle style, bool need_texture);
    void drop_glyphs();

    static constexpr std::size_t kMaxGlyphs = 8192;

    SDL_Renderer* m_renderer;
    std::optional<std::filesystem::path> m_font_path;
    bool m_open_failed = false;
    bool m_ttf_started = false;
    std::map<std::pair<int, GlyphStyle>, TTF_Font*> m_fonts;
    struct Cached {
        Glyph glyph;
        bool rendered = false;
    };
    std::unordered_map<std::uint64_t, Cached> m_glyphs;
};

}  // namespace engine
