/*
 * Turns guide parameters into scene lookups. SetParam only stores a path and, for scene objects, a
 * child index; each find call searches the scene again, so the answer follows objects that appear
 * or vanish between calls.
 */
#include "game/tutorial/GuideFinders.h"

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

void SceneObjectFinder::SetParam(const Morvik::EventParams& pv) {
    if (pv.empty()) {
        Morvik::Log::w("SceneObjectFinder Init With Invalid Param.");
        return;
    }
    const std::string* path = Morvik::guide_param::Text(pv, 0);
    m_Path = path ? *path : std::string();
    if (pv.size() > 1) {
        const std::string* index = Morvik::guide_param::Text(pv, 1);
        if (!index) {
            Morvik::Log::w("SceneObjectFinder Invalid Child Index.");
            return;
        }
        int parsed = 0;
        // An index that does not parse leaves m_ChildIndex as it was, at first -1, which makes
        // Find answer with the object itself.
        if (Morvik::Helper::TryParseInt(*index, parsed))
            m_ChildIndex = parsed;
        else
            Morvik::Log::w("SceneObjectFinder Invalid Child Index:" + *index);
    }
}

engine::GameObject* SceneObjectFinder::Find() const {
    engine::GameObject* object = m_Path.empty() ? nullptr : engine::GameObject::find(m_Path);
    // With three children, index 2 gives child(2), 3 gives null, and 0 or -1 gives the object.
    if (!object || m_ChildIndex < 1) return object;
    // Beyond the last child there is nothing to answer.
    return m_ChildIndex < object->child_count() ? object->child(m_ChildIndex) : nullptr;
}

void CustomUINodeFinder::SetParam(const Morvik::EventParams& pv) {
    if (pv.empty()) {
        Morvik::Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    if (const std::string* path = Morvik::guide_param::Text(pv, 0)) m_TargetUINode = *path;
}

engine::GameObject* CustomUINodeFinder::FindNode(bool) {
    engine::GameObject* node = m_TargetUINode.empty() ? nullptr : engine::GameObject::find(m_TargetUINode);
    // An object without a rect transform is no UI node and counts as not found.
    if (node && !node->rect_transform()) node = nullptr;
    m_Result = node;
    return node;
}

}  // namespace Tallowin::Game
