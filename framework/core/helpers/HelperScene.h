#pragma once
// The scene-tree, layer, collision-shape and angle operations of `Helper`
// (Helper derives from this class, so they read as Helper::SetParent and so
// on). Every operation does nothing, or answers none, when its object or
// placement is missing. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/resources/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Morvik {

class HelperScene {
public:
    using Vector3 = engine::Vec3;

    // Placement and parenting.
    static void SetLocalPosition(engine::Transform* placement, float x, float y, float z);
    static void SetLocalPosition(engine::Transform* placement, Vector3 position);
    // Position 0, scale 1, no rotation.
    static void ResetTransform(engine::Transform* placement);
    // Keeps the world position (a null parent makes it a root), then resets
    // the local placement when asked.
    static void SetParent(engine::Transform* placement, engine::Transform* parent, bool resetPosition);
    static void SetParent(engine::GameObject* object, engine::GameObject* parentObject);
    static void SetParent(engine::GameObject* object, engine::Transform* parentPlacement);
    // Deferred, from the last child to the first.
    static void DestroyChildren(engine::GameObject* object);
    // parent is a proper ancestor of child.
    static bool IsMyChild(const engine::Transform* parent, const engine::Transform* child);

    // Finding. Names compare exactly; inactive objects are searched too.
    // Depth first: a matching child is taken before its own subtree is searched.
    static engine::Transform* FindChildRecursively(engine::Transform* parent, std::string_view name);
    // Every match in the subtree, parent itself included, in depth-first order.
    static std::vector<engine::Transform*> FindChildrenRecursively(engine::Transform* parent, std::string_view name);
    template <typename T>
    static std::vector<T*> FindChildrenRecursively(engine::Transform* parent, std::string_view name) {
        std::vector<T*> found;
        for (engine::Transform* match : FindChildrenRecursively(parent, name))
            if (T* component = match->game_object().template get_component<T>()) found.push_back(component);
        return found;
    }
    // The component of the object at the "/"-separated path below parent.
    template <typename T>
    static T* FindChildComponent(engine::Transform* parent, std::string_view childName) {
        if (!parent) return nullptr;
        engine::GameObject* child = parent->game_object().find_child(childName);
        return child ? child->template get_component<T>() : nullptr;
    }
    template <typename T>
    static T* AddComponent(engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->template get_component<T>()) return existing;
        return object->template add_component<T>();
    }

    // Layers and collision shapes.
    static void SetLayerRecursively(engine::Transform* placement, int layer);
    static void PassLayer(engine::GameObject* layerTemplate, engine::GameObject* object);
    // Only when the root is on originalLayer: moves it and every descendant
    // on originalLayer to newLayer.
    static void SwitchLayerRecursively(engine::Transform* placement, int newLayer, int originalLayer);
    // Every collision shape on an active object of the subtree.
    static void SetCollider(engine::GameObject* object, bool enabled);
    // The shader of every renderer's material in the subtree (inactive
    // objects too), except on objects that draw particles; a null shader changes nothing.
    static void SetShaderRecursively(engine::Transform* placement, const std::shared_ptr<engine::Shader>& shader);

    // Distances and angles (degrees).
    static float Distance(Vector3 a, Vector3 b);
    // On the ground plane: height (y) ignored.
    static float Distance2D(Vector3 a, Vector3 b);
    // Strictly longer than distance.
    static bool IsDistanceLonger(Vector3 a, Vector3 b, float distance);
    static Vector3 IgnoreHeight(Vector3 p);
    // Into [-180, 180).
    static float AngleFit(float angle);
    // Into [0, 360).
    static float AngleFit2(float angle);
    static Vector3 EulerFit(Vector3 angles);
    // The destination angles nearest to begin.
    static Vector3 GetSmoothEulerDest(Vector3 begin, Vector3 dest);
    static float Angle2Radian(float angle);
    static float Radian2Angle(float radian);
};

}  // namespace Morvik
