/*
 * Edits the scene tree, searches subtrees and does angle arithmetic, all as stateless functions
 * over engine objects. The layer, shader and find-all operations share one parent-first walk that
 * hands each object to a callback, while the find-first search has its own recursion so that it
 * can stop at a match. The object overloads of the parenting call check for null and then go
 * through the transform overload. The angle functions build on one another: a smooth turn folds
 * each axis difference into half a turn and adds it to the start angles.
 */
#include "framework/core/helpers/HelperScene.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Material.h"

namespace Morvik {

namespace {

constexpr float kPi = 3.1415927f;

engine::Transform* TransformOf(engine::GameObject* object) { return object ? &object->transform() : nullptr; }

// Visits the object first, then each child's subtree in index order. The child count is read again
// at each step, so a visit may change an object's own state but must not add, remove or reorder
// children, or some could be skipped or visited twice.
template <typename Visit>
void ForEachInSubtree(engine::GameObject& object, const Visit& visit) {
    visit(object);
    for (int i = 0; i < object.child_count(); ++i)
        if (engine::GameObject* child = object.child(i)) ForEachInSubtree(*child, visit);
}

// Tests descendants only; the name of parent itself is not compared. If the first child A holds a
// grandchild named B and the second child is also named B, a search for B returns the grandchild.
engine::Transform* FindFirst(engine::GameObject& parent, std::string_view name) {
    for (int i = 0; i < parent.child_count(); ++i) {
        engine::GameObject* child = parent.child(i);
        if (!child) continue;
        if (child->name() == name) return &child->transform();
        if (engine::Transform* found = FindFirst(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void HelperScene::SetLocalPosition(engine::Transform* placement, float x, float y, float z) {
    SetLocalPosition(placement, Vector3(x, y, z));
}

void HelperScene::SetLocalPosition(engine::Transform* placement, Vector3 position) {
    if (placement) placement->set_local_position(position);
}

void HelperScene::ResetTransform(engine::Transform* placement) {
    if (!placement) return;
    placement->set_local_position(Vector3());
    placement->set_local_scale(Vector3::one());
    placement->set_local_rotation(0);
}

void HelperScene::SetParent(engine::Transform* placement, engine::Transform* parent, bool resetPosition) {
    if (!placement) return;
    placement->game_object().set_parent(parent ? &parent->game_object() : nullptr, true);
    // The reset has to follow the reparenting: it writes local values, and the move above
    // recomputes those to keep the world position.
    if (resetPosition) ResetTransform(placement);
}

void HelperScene::SetParent(engine::GameObject* object, engine::GameObject* parentObject) {
    // A missing parent leaves the object where it is, whereas the overload below turns it into a
    // root.
    if (!object || !parentObject) return;
    SetParent(&object->transform(), &parentObject->transform(), true);
}

void HelperScene::SetParent(engine::GameObject* object, engine::Transform* parentPlacement) {
    if (!object) return;
    SetParent(&object->transform(), parentPlacement, true);
}

void HelperScene::DestroyChildren(engine::GameObject* object) {
    if (!object) return;
    // Counting down keeps the remaining indexes valid even if a child leaves the list when it is
    // destroyed.
    for (int i = object->child_count() - 1; i >= 0; --i) engine::GameObject::destroy(object->child(i));
}

bool HelperScene::IsMyChild(const engine::Transform* parent, const engine::Transform* child) {
    if (!parent || !child) return false;
    // Starts one level above child, so the same transform given twice answers false. The cost is
    // the depth of child, not the size of the subtree.
    for (const engine::Transform* walk = child->parent(); walk; walk = walk->parent())
        if (&walk->game_object() == &parent->game_object()) return true;
    return false;
}

engine::Transform* HelperScene::FindChildRecursively(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    return FindFirst(parent->game_object(), name);
}

std::vector<engine::Transform*> HelperScene::FindChildrenRecursively(engine::Transform* parent, std::string_view name) {
    std::vector<engine::Transform*> found;
    if (!parent) return found;
    ForEachInSubtree(parent->game_object(), [&](engine::GameObject& object) {
        if (object.name() == name) found.push_back(&object.transform());
    });
    return found;
}

void HelperScene::SetLayerRecursively(engine::Transform* placement, int layer) {
    if (!placement) return;
    ForEachInSubtree(placement->game_object(), [layer](engine::GameObject& object) { object.set_layer(layer); });
}

void HelperScene::PassLayer(engine::GameObject* layerTemplate, engine::GameObject* object) {
    if (!layerTemplate || !object) return;
    SetLayerRecursively(TransformOf(object), layerTemplate->layer());
}

void HelperScene::SwitchLayerRecursively(engine::Transform* placement, int newLayer, int originalLayer) {
    if (!placement || newLayer == originalLayer) return;
    if (placement->game_object().layer() != originalLayer) return;
    ForEachInSubtree(placement->game_object(), [=](engine::GameObject& object) {
        // An object on another layer keeps it, but the walk still goes on below it: a chain on
        // layers 5, 8, 5 switched from 5 to 9 ends as 9, 8, 9.
        if (object.layer() == originalLayer) object.set_layer(newLayer);
    });
}

void HelperScene::SetShaderRecursively(engine::Transform* placement, const std::shared_ptr<engine::Shader>& shader) {
    if (!placement || !shader) return;
    ForEachInSubtree(placement->game_object(), [&shader](engine::GameObject& object) {
        const std::vector<engine::Drawable*> renderers = object.get_components<engine::Drawable>();
        // One particle renderer exempts all renderers of its object, so this check runs in full
        // before any shader is set. The return ends only this visit; the children are still
        // walked.
        for (const engine::Drawable* r : renderers)
            if (r->is_particle_system()) return;
        for (engine::Drawable* r : renderers)
            if (r->material()) r->material()->set_shader_name(shader->shader_name());
    });
}

void HelperScene::SetCollider(engine::GameObject* object, bool enabled) {
    if (!object) return;
    // The false argument leaves out inactive objects; their shapes keep the enabled state they
    // had, and nothing here applies the new one later.
    for (engine::Collider2D* shape : object->get_components_in_children<engine::Collider2D>(false))
        shape->set_enabled(enabled);
}

float HelperScene::Distance(Vector3 a, Vector3 b) { return (a - b).length(); }

float HelperScene::Distance2D(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool HelperScene::IsDistanceLonger(Vector3 a, Vector3 b, float distance) {
    const Vector3 d = a - b;
    // Comparing squares avoids a square root and holds for a distance of zero or more. For d = (3,
    // 0, 4) and distance 5 this is 25 > 25, so not longer.
    return d.x * d.x + d.y * d.y + d.z * d.z > distance * distance;
}

HelperScene::Vector3 HelperScene::IgnoreHeight(Vector3 p) { return {p.x, 0, p.z}; }

float HelperScene::AngleFit(float angle) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one step of 360 is enough:
    // 540 gives 180 and then -180, and -190 gives 170.
    float r = std::fmod(angle, 360.0f);
    if (r < -180.0f) r += 360.0f;
    if (r >= 180.0f) r -= 360.0f;
    return r;
}

float HelperScene::AngleFit2(float angle) {
    float r = std::fmod(angle, 360.0f);
    if (r < 0) r += 360.0f;
    return r;
}

HelperScene::Vector3 HelperScene::EulerFit(Vector3 angles) {
    return {AngleFit(angles.x), AngleFit(angles.y), AngleFit(angles.z)};
}

HelperScene::Vector3 HelperScene::GetSmoothEulerDest(Vector3 begin, Vector3 dest) {
    // From 350 to 10 the difference of -340 folds to 20, so the result is 370. It may lie outside
    // one turn, but interpolating from begin to it takes the short way round.
    return begin + EulerFit(dest - begin);
}

float HelperScene::Angle2Radian(float angle) { return angle * kPi / 180.0f; }

float HelperScene::Radian2Angle(float radian) { return radian * 180.0f / kPi; }

}  // namespace Morvik
