#pragma once
// The general helpers of GGlobalFun: text clean-up, scene-tree paths,
// creation by name, a pointer test for UI layers, rotation of texture
// coordinates, and pixel drawing into textures. The path and platform
// operations come from the base. Stateless; main thread only.
//
// Pixel coordinates are the engine's: origin at the top-left pixel, y
// growing downwards. Drawing never changes the texture it reads (loaded
// textures are shared); it answers a new one.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/HelperScene.h"
#include "framework/core/helpers/Vector2Int.h"
#include "framework/core/persistence/GGlobalFunPaths.h"

namespace engine {
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

namespace Morvik {

// Row-major: m[row][column].
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity() {
        Matrix4x4 out;
        for (int i = 0; i < 4; ++i) out.m[i][i] = 1;
        return out;
    }
    // The matrix times the column vector (x, y, z, w).
    std::array<float, 4> MultiplyVector4(float x, float y, float z, float w) const {
        std::array<float, 4> out{};
        for (int r = 0; r < 4; ++r) out[r] = m[r][0] * x + m[r][1] * y + m[r][2] * z + m[r][3] * w;
        return out;
    }
    bool operator==(const Matrix4x4&) const = default;
};

// An integer pixel rectangle: x, y is its top-left pixel.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
};

class GGlobalFun : public GGlobalFunPaths {
public:
    static constexpr std::array<char, 3> replaceChars{' ', '(', ')'};
    static constexpr engine::Vec2 Vector2Center{0.5f, 0.5f};
    static constexpr engine::Vec3 Vector3Center{0.5f, 0.5f, 0.5f};

    // Text and hierarchy (GGlobalFun_Text.cpp)

    static bool IsLengthZero(std::string_view target) { return target.empty(); }
    // Every space, "(" and ")" as "_".
    static std::string GetString(std::string_view value);
    // The first letter upper-cased when it is an ASCII letter.
    static std::string GetFirstUpper(std::string_view value);
    // Pieces of max characters (UTF-8 sequences are never cut), each followed
    // by "\n", and a last piece with the rest (empty when nothing is left).
    // A text shorter than max, or a max below 1, stays whole.
    static std::vector<std::string> GetStringList(std::string_view target, int max);

    // "Transform", "GameObject", then the class name of every component;
    // empty without an object.
    static std::vector<std::string> GetComponentsName(engine::Transform* transform);
    // The names from the root down to the object, "/"-separated.
    static std::string GetFind(engine::Transform* transform);
    // "/name" for every object below parent down to target ("" when target is
    // parent); from the root without a parent. A parent that is not an
    // ancestor of target is logged and answered with "".
    static std::string GetFindPath(engine::Transform* target, engine::Transform* parent);
    // GetFindPath without its leading "/".
    static std::string GetSceneObjectPath(engine::Transform* target, engine::Transform* parent);
    // The object at the path with its last "/" segment removed; none
    // (logged) for a path without "/".
    static engine::Transform* GetParent(std::string_view value);
    // Every descendant, depth first: each child, then its own descendants.
    static std::vector<engine::Transform*> GetTransforms(engine::Transform* transform);

    // The object's T, added first when missing.
    template <typename T>
    static T* IsComponent(engine::GameObject* object) {
        return HelperScene::AddComponent<T>(object);
    }
    template <typename T>
    static T* IsComponent(engine::Transform* transform) {
        return transform ? IsComponent<T>(&transform->game_object()) : nullptr;
    }

    // The classes GetInstance<T> may make, by simple class name. Filled by
    // explicit registration at start-up; nothing else is ever created.
    template <typename T>
    static engine::ClassRegistry<T>& InstanceRegistry() {
        static auto* registry = new engine::ClassRegistry<T>("Instance");
        return *registry;
    }
    // A new instance of the registered class; none (logged) for an unknown name.
    template <typename T>
    static std::unique_ptr<T> GetInstance(std::string_view instanceName) {
        return InstanceRegistry<T>().create(instanceName);
    }

    template <typename T>
    static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }

    // Geometry, input and pixels (GGlobalFun_Pixels.cpp)

    // |a| − |b|.
    static float Distance(float a, float b);
    // mat with its upper-left 2×2 block set to the rotation by angle degrees:
    // row 0 (cos, sin), row 1 (−sin, cos).
    static Matrix4x4 Rotate2D(const Matrix4x4& mat, float angle);
    // Texture coordinates turned by angle degrees about the centre (0.5, 0.5).
    static std::vector<engine::Vec2> RotateUV(const std::vector<engine::Vec2>& uv, float angle);
    // The mesh's first channel turned so, stored into its channel channelIndex;
    // answers the mesh (unchanged, logged, for a channel it does not have).
    static engine::Mesh* RotateUV(engine::Mesh* mesh, float angle, int channelIndex);
    // The first UI hit under the pointer lies on layer.
    static bool IsPointerOverLayer(int layer);
    // The whole texture, pivot (0, 0), one pixel per unit.
    static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture> texture);

    // The pixels of rect cut to the texture; none (logged) when nothing is left.
    static std::shared_ptr<engine::Texture> TextureClipRect(const engine::Texture* texture, RectInt rect);
    // A copy with every pixel of rect (cut to the texture) set to color.
    static std::shared_ptr<engine::Texture> DrawRect(const engine::Texture* target, RectInt rect, engine::Color color);
    // A copy with red, green and blue of every pixel of rect multiplied by coefficient.
    static std::shared_ptr<engine::Texture> DrawRect(const engine::Texture* target, RectInt rect, float coefficient);
    // The points of the line, both ends included, by Bresenham's algorithm.
    static std::vector<Vector2Int> GetBLinePoints(int x0, int y0, int x1, int y1);
    // The line's pixels in a pixel array of rows of width pixels; points
    // outside the array are skipped.
    static void DrawBLine(std::vector<engine::Color>& pixels, int width, engine::Color color, engine::Vec2 p0,
                          engine::Vec2 p1);
    // A copy with the right triangle filled whose legs run along the axes;
    // none (logged) when the points form no such triangle.
    static std::shared_ptr<engine::Texture> DrawRightAngleTriangle(const engine::Texture* target, engine::Color color,
                                                                   Vector2Int p1, Vector2Int p2, Vector2Int p3);

    // The pixels of a texture, rows top to bottom; empty without one.
    static std::vector<engine::Color> GetPixels(const engine::Texture* texture);
    static std::shared_ptr<engine::Texture> MakeTexture(std::string name, int width, int height,
                                                        const std::vector<engine::Color>& pixels);
};

}  // namespace Morvik
