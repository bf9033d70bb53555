#include "framework/core/singletons/SceneObjectHelper.h"

#include "engine/scene/GameObject.h"

namespace Morvik {

engine::GameObject* SceneObjectHelper::FindSceneObject(engine::GameObject* root, std::string_view path, bool build,
                                                       bool dontDestroy) {
    if (path.empty()) return nullptr;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        segments.emplace_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return FindSceneObject(root, segments, 0, build, dontDestroy);
}

engine::GameObject* SceneObjectHelper::FindSceneObject(engine::GameObject* root,
                                                       const std::vector<std::string>& subPath, int index, bool build,
                                                       bool dontDestroy) {
    for (; index >= 0 && index < static_cast<int>(subPath.size()); ++index) {
        const std::string& name = subPath[index];
        engine::GameObject* found = nullptr;
        if (!root) {
            found = engine::GameObject::find(name);
        } else {
            for (int i = 0; i < root->child_count() && !found; ++i)
                if (root->child(i)->name() == name) found = root->child(i);
        }
        if (!found && build) {
            found = engine::GameObject::create(name, root);
            // Only a root can outlive its scene; a child goes with its parent.
            if (index == 0 && dontDestroy && !root) engine::GameObject::dont_destroy_on_load(found);
        }
        if (!found) return nullptr;
        if (index == static_cast<int>(subPath.size()) - 1) return found;
        root = found;
    }
    return nullptr;
}

}  // namespace Morvik
