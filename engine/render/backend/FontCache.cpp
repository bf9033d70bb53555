/*
 * Opens fonts and renders glyphs on first use, then answers from two maps. metrics() and glyph()
 * share entry(), which gets the font from font(), measures a new glyph once and adds its texture
 * only when glyph() asks for it. Sizes are clamped before they become part of a key, so
 * out-of-range sizes share the entry of the nearest limit. The SDL renderer must outlive the
 * cache, which destroys its textures itself.
 */
#include "engine/render/backend/FontCache.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/platform/LogSink.h"

namespace engine {

FontCache::FontCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> font_path)
    : m_renderer(renderer), m_font_path(std::move(font_path)) {
    if (TTF_Init() != 0) {
        LogSink::write(LogKind::Error, std::string("Cannot start the font library: ") + TTF_GetError());
        m_open_failed = true;
    } else {
        m_ttf_started = true;
    }
}

FontCache::~FontCache() {
    drop_glyphs();
    // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    if (m_ttf_started) TTF_Quit();  // reference counted by the library
}

void FontCache::drop_glyphs() {
    for (auto& [key, cached] : m_glyphs)
        if (cached.glyph.texture) SDL_DestroyTexture(cached.glyph.texture);
    m_glyphs.clear();
}

int FontCache::clamp_size(int size) { return std::clamp(size, 1, 512); }

TTF_Font* FontCache::font(int size, GlyphStyle style) {
    if (!has_font()) return nullptr;
    size = clamp_size(size);
    auto it = m_fonts.find({size, style});
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(m_font_path->c_str(), size, 0);
    if (!font) {
        LogSink::write(LogKind::Error, "Cannot open font '" + m_font_path->string() + "': " + TTF_GetError());
        // One failed open turns has_font() false for every size and style, so the file is not
        // tried again and the error is not repeated.
        m_open_failed = true;
        return nullptr;
    }
    int ttf_style = TTF_STYLE_NORMAL;
    if (style == GlyphStyle::Bold || style == GlyphStyle::BoldItalic) ttf_style |= TTF_STYLE_BOLD;
    if (style == GlyphStyle::Italic || style == GlyphStyle::BoldItalic) ttf_style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttf_style);
    m_fonts.emplace(std::make_pair(size, style), font);
    return font;
}

namespace {

// A memory frame draws glyphs from their alpha alone, tinted as they are drawn.
void keep_coverage(FontCache::Glyph& glyph, SDL_Surface* surface) {
    // Any other pixel layout leaves coverage empty and its stride 0.
    if (surface->format->BytesPerPixel != 4 || !surface->format->Amask) return;
    // Rounds the width up to a multiple of 4: 10 becomes 12, and 12 stays 12. The padding bytes
    // keep the 0 they are assigned below.
    glyph.coverage_stride = (surface->w + 3) & ~3;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.coverage_stride) * surface->h, 0);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the row's pixels, so the row is found in bytes
        // before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            glyph.coverage[static_cast<std::size_t>(y) * glyph.coverage_stride + x] =
                static_cast<std::uint8_t>((row[x] & surface->format->Amask) >> surface->format->Ashift);
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

FontCache::Glyph* FontCache::entry(char32_t code_point, int size, GlyphStyle style, bool need_texture) {
    size = clamp_size(size);
    TTF_Font* f = font(size, style);
    if (!f) return nullptr;
    // The code point fills the low 32 bits, the style starts at bit 32 and the size at bit 34.
    // With sizes up to 512 the sum stays far inside 64 bits.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(size) << 34) | (static_cast<std::uint64_t>(style) << 32) | code_point;
    // A long session with many sizes would grow without end; start over instead.
    if (m_glyphs.size() >= kMaxGlyphs && !m_glyphs.contains(key)) drop_glyphs();
    auto [it, inserted] = m_glyphs.try_emplace(key);
    Cached& cached = it->second;
    if (inserted) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A glyph that cannot be measured gets advance 0 and stays cached that way.
        if (TTF_GlyphMetrics32(f, code_point, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
        cached.glyph.advance = static_cast<float>(advance);
        // Negative when the outline reaches left of the pen: a minx of -2 gives -2, while a minx
        // of 3 gives 0.
        cached.glyph.offset_x = std::min(0, minx);
    }
    // An entry made by metrics() has no texture yet; the first glyph() call for it adds one here.
    if (need_texture && !cached.rendered) {
        // Set before the attempt, so that a glyph that fails to render is not rendered again on
        // each call.
        cached.rendered = true;
        // Spaces, the ideographic space U+3000 and control codes have an advance but nothing to
        // draw.
        const bool blank = code_point == ' ' || code_point == '\t' || code_point == 0x3000 || code_point < 0x20;
        if (!blank) {
            SDL_Surface* surface = TTF_RenderGlyph32_Blended(f, code_point, SDL_Color{255, 255, 255, 255});
            if (surface) {
                cached.glyph.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
                cached.glyph.width = surface->w;
                cached.glyph.height = surface->h;
                keep_coverage(cached.glyph, surface);
                SDL_FreeSurface(surface);
                if (cached.glyph.texture) SDL_SetTextureBlendMode(cached.glyph.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    return &cached.glyph;
}

const FontCache::Glyph* FontCache::metrics(char32_t code_point, int size, GlyphStyle style) {
    return entry(code_point, size, style, false);
}
const FontCache::Glyph* FontCache::glyph(char32_t code_point, int size, GlyphStyle style) {
    return entry(code_point, size, style, true);
}

float FontCache::font_height(int size) {
    TTF_Font* f = font(size);
    return f ? static_cast<float>(TTF_FontHeight(f)) : 0.0f;
}

float FontCache::line_skip(int size) {
    TTF_Font* f = font(size);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.0f;
}

}  // namespace engine
