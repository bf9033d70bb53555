/*
 * Rotates UV coordinates, wraps textures as sprites, finds the layer under the pointer and edits
 * images in memory. The image edits share one path: GetPixels turns a surface into a row-major
 * vector of colours, the edit changes or picks entries, and MakeTexture packs them into a new
 * texture under the old name. The source texture is only read, so a caller has to use the returned
 * one. Rectangles are cut by Clip before the pixels are visited, while lines and triangles check
 * their bounds as they draw.
 */
#include "framework/core/helpers/GGlobalFun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>

#include "engine/render/scene/Mesh.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiEventSystem.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// Pi / 180, because angles arrive in degrees and std::cos and std::sin take radians.
constexpr float kDegToRad = 0.017453292f;

// The rectangle cut to a width × height image; false when nothing is left.
bool Clip(RectInt& rect, int width, int height) {
    // A negative width or height counts as zero and so ends in false. For a 4 × 4 image, {-2, 1,
    // 5, 4} gives x from 0 to 3 and y from 1 to 4, so the rectangle becomes {0, 1, 3, 3}. On false
    // the rectangle keeps its old values.
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + std::max(rect.width, 0), width);
    const int y1 = std::min(rect.y + std::max(rect.height, 0), height);
    if (x1 <= x0 || y1 <= y0) return false;
    rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

std::string PointText(Vector2Int p) {
    std::string text(1, '(');
    text.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).push_back(')');
    return text;
}

}  // namespace

float GGlobalFun::Distance(float a, float b) { return std::fabs(a) - std::fabs(b); }

Matrix4x4 GGlobalFun::Rotate2D(const Matrix4x4& mat, float angle) {
    // Only the upper left 2 × 2 block is replaced; the other entries come from mat. At 90 degrees
    // the block is about (0, 1) over (-1, 0).
    const float a = angle * kDegToRad;
    Matrix4x4 out = mat;
    out.m[0][0] = std::cos(a);
    out.m[0][1] = std::sin(a);
    out.m[1][0] = -std::sin(a);
    out.m[1][1] = std::cos(a);
    return out;
}

std::vector<engine::Vec2> GGlobalFun::RotateUV(const std::vector<engine::Vec2>& uv, float angle) {
    // Starting from the zero matrix leaves nothing but the rotation block, so no offset or depth
    // gets into the result.
    const Matrix4x4 rotation = Rotate2D(Matrix4x4::zero(), angle);
    std::vector<engine::Vec2> out;
    out.reserve(uv.size());
    for (engine::Vec2 p : uv) {
        // The matrix turns about the origin, so each point is moved until Vector2Center lies
        // there, turned, and moved back. Without the two shifts the coordinates would swing around
        // the corner of the UV space.
        const engine::Vec2 centred = p - Vector2Center;
        const std::array<float, 4> turned = rotation.MultiplyVector4(centred.x, centred.y, 0, 0);
        out.push_back(engine::Vec2(turned[0], turned[1]) + Vector2Center);
    }
    return out;
}

engine::Mesh* GGlobalFun::RotateUV(engine::Mesh* mesh, float angle, int channelIndex) {
    if (!mesh) return nullptr;
    // The mesh is changed in place and the same pointer is handed back. The source is what uv()
    // returns without a channel, and channelIndex only selects where the result is written.
    mesh->set_uv(channelIndex, RotateUV(mesh->uv(), angle));
    return mesh;
}

bool GGlobalFun::IsPointerOverLayer(int layer) {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return false;
    engine::EventSystem* system = engine::EventSystem::current();
    engine::PointerEventData data(system);
    data.position = runtime->input().pointer_position();
    std::vector<engine::RaycastResult> hits;
    // With an event system the ray goes through it; without one the graphic raycaster is asked
    // directly, so the query also works in a scene that has no event system.
    if (system)
        system->raycast_all(data, hits);
    else
        engine::GraphicRaycaster::raycast_all(data.position, hits);
    // Only the first hit counts. An object on the wanted layer that lies behind another hit gives
    // false, and so does a first hit without a game object.
    return !hits.empty() && hits.front().game_object && hits.front().game_object->layer() == layer;
}

std::shared_ptr<engine::Sprite> GGlobalFun::ToSprite(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The name and the size are read before the pointer is moved into create. Arguments are
    // evaluated in no fixed order, so reading the name inside the call could meet a texture that
    // is already moved from.
    const std::string name = texture->name();
    return engine::Sprite::create(std::move(texture), whole, {0, 0}, 1, name);
}

std::vector<engine::Color> GGlobalFun::GetPixels(const engine::Texture* texture) {
    if (!texture || !texture->surface()) return {};
    SDL_Surface* surface = texture->surface();
    std::vector<engine::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()));
    // SDL allows direct access to the pixels of some surfaces only between lock and unlock. A
    // failed lock gives an empty vector, the same result as a missing texture or surface.
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0) return {};
    // Textures keep RGBA32: red, green, blue and alpha bytes in that order.
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found through pitch, the length of a row in bytes, because a surface may pad
        // its rows beyond w * 4 bytes.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Bytes 0 to 255 become 0 to 1, for example 51 becomes 0.2.
            pixels.emplace_back(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
        }
    }
    if (lock) SDL_UnlockSurface(surface);
    return pixels;
}

std::shared_ptr<engine::Texture> GGlobalFun::MakeTexture(std::string name, int width, int height,
                                                         const std::vector<engine::Color>& pixels) {
    // The sign test comes first because the casts would turn a negative size into a huge unsigned
    // one. The vector must hold exactly width * height colours, row after row: a 3 × 2 image needs
    // 6.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const engine::Color& c : pixels) {
        rgba.push_back(engine::Color::to_byte(c.r));
        rgba.push_back(engine::Color::to_byte(c.g));
        rgba.push_back(engine::Color::to_byte(c.b));
        rgba.push_back(engine::Color::to_byte(c.a));
    }
    return engine::Texture::from_rgba(std::move(name), width, height, rgba);
}

std::shared_ptr<engine::Texture> GGlobalFun::TextureClipRect(const engine::Texture* texture, RectInt rect) {
    if (!texture) return nullptr;
    // Clip changes the local copy of rect, so from here on it lies within the texture and its size
    // is the size of the new image.
    if (!Clip(rect, texture->width(), texture->height())) {
        Log::w("TextureClipRect: the rectangle misses " + texture->name());
        return nullptr;
    }
    const std::vector<engine::Color> pixels = GetPixels(texture);
    std::vector<engine::Color> clipped;
    clipped.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    // Row by row, to match the order MakeTexture expects. The index uses the width of the source,
    // not of the rectangle: x 1, y 2 in a texture 10 wide is entry 21.
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            clipped.push_back(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width()) +
                                     static_cast<std::size_t>(x)]);
    return MakeTexture(texture->name(), rect.width, rect.height, clipped);
}

namespace {

// Shared body of both DrawRect forms: change is called once for each pixel inside the clipped
// rectangle and edits it by reference.
template <typename Change>
std::shared_ptr<engine::Texture> ChangeRect(const engine::Texture* target, RectInt rect, Change change) {
    if (!target) return nullptr;
    std::vector<engine::Color> pixels = GGlobalFun::GetPixels(target);
    // A rectangle that misses the texture still yields a new texture with unchanged pixels, where
    // TextureClipRect returns null.
    if (Clip(rect, target->width(), target->height())) {
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x)
                change(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(target->width()) +
                              static_cast<std::size_t>(x)]);
    }
    return GGlobalFun::MakeTexture(target->name(), target->width(), target->height(), pixels);
}

}  // namespace

std::shared_ptr<engine::Texture> GGlobalFun::DrawRect(const engine::Texture* target, RectInt rect,
                                                      engine::Color color) {
    return ChangeRect(target, rect, [color](engine::Color& pixel) { pixel = color; });
}

std::shared_ptr<engine::Texture> GGlobalFun::DrawRect(const engine::Texture* target, RectInt rect, float coefficient) {
    // Alpha is left alone, so the area gets darker below 1 and brighter above 1 without becoming
    // more or less transparent. Products above 1 are not limited here; they reach Color::to_byte
    // in MakeTexture as they are.
    return ChangeRect(target, rect, [coefficient](engine::Color& pixel) {
        pixel.r *= coefficient;
        pixel.g *= coefficient;
        pixel.b *= coefficient;
    });
}

// Bresenham's line in whole numbers, both ends included; equal ends give a single point. From (0,
// 0) to (3, 1) the points are (0, 0), (1, 0), (2, 1) and (3, 1).
std::vector<Vector2Int> GGlobalFun::GetBLinePoints(int x0, int y0, int x1, int y1) {
    std::vector<Vector2Int> points;
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx - dy;
    while (true) {
        points.emplace_back(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        // Both tests below must use the same error value, so it is taken once before err changes.
        // When both hold, x and y step together and the line moves diagonally.
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x0 += sx;
        }
        if (e2 < dx) {
            err += dx;
            y0 += sy;
        }
    }
    return points;
}

void GGlobalFun::DrawBLine(std::vector<engine::Color>& pixels, int width, engine::Color color, engine::Vec2 p0,
                           engine::Vec2 p1) {
    if (width <= 0) return;
    // The casts cut towards zero, so 2.9 becomes 2 and -0.5 becomes 0.
    for (Vector2Int p : GetBLinePoints(static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x),
                                       static_cast<int>(p1.y))) {
        // An x outside the row has to be skipped here, since its index could still fall inside the
        // vector and colour a pixel of a neighbouring row. The height is not passed in, so the
        // vector's size sets the lower edge.
        if (p.x < 0 || p.x >= width || p.y < 0) continue;
        const std::size_t index =
            static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x);
        if (index < pixels.size()) pixels[index] = color;
    }
}

std::shared_ptr<engine::Texture> GGlobalFun::DrawRightAngleTriangle(const engine::Texture* target, engine::Color color,
                                                                    Vector2Int p1, Vector2Int p2, Vector2Int p3) {
    if (!target) return nullptr;
    Log::i("DrawRightAngleTriangle " + PointText(p1) + " " + PointText(p2) + " " + PointText(p3));
    // The right angle: the corner that shares x with one point and y with the other.
    const std::array<Vector2Int, 3> points{p1, p2, p3};
    // Stays -1 until a corner is found, which also ends the loop. For (0, 0), (4, 0) and (0, 3)
    // the first point qualifies: it shares y with the second and x with the third.
    int corner = -1;
    for (int i = 0; i < 3 && corner < 0; ++i) {
        const Vector2Int a = points[static_cast<std::size_t>((i + 1) % 3)];
        const Vector2Int b = points[static_cast<std::size_t>((i + 2) % 3)];
        const Vector2Int c = points[static_cast<std::size_t>(i)];
        const bool legs = (a.x == c.x && b.y == c.y) || (b.x == c.x && a.y == c.y);
        // Two equal points would pass the test for shared coordinates, so the corner must differ
        // from both others.
        if (legs && a != c && b != c) corner = i;
    }
    if (corner < 0) {
        Log::w("DrawRightAngleTriangle: the points form no right triangle along the axes");
        return nullptr;
    }
    const Vector2Int c = points[static_cast<std::size_t>(corner)];
    const Vector2Int a = points[static_cast<std::size_t>((corner + 1) % 3)];
    const Vector2Int b = points[static_cast<std::size_t>((corner + 2) % 3)];
    std::vector<engine::Color> pixels = GetPixels(target);
    const int width = target->width();
    const int height = target->height();
    // Each row from the hypotenuse to the vertical leg (x == corner.x).
    for (Vector2Int p : GetBLinePoints(a.x, a.y, b.x, b.y)) {
        // A flat hypotenuse has several points in one row. Each paints its own span to the leg,
        // and the longest covers the rest.
        if (p.y < 0 || p.y >= height) continue;
        // Limiting both ends to the image leaves from greater than to when the span lies wholly
        // outside, and then nothing is painted.
        const int from = std::max(std::min(p.x, c.x), 0);
        const int to = std::min(std::max(p.x, c.x), width - 1);
        for (int x = from; x <= to; ++x)
            pixels[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                color;
    }
    return MakeTexture(target->name(), width, height, pixels);
}

}  // namespace Morvik
