#pragma once
// Finds, or builds, a scene object by a "/"-separated path of names.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Morvik {

class SceneObjectHelper {
public:
    // Null for an empty path. Without a root the first segment is looked up
    // anywhere in the loaded scenes; built roots survive scene changes when
    // dontDestroy is set.
    static engine::GameObject* FindSceneObject(engine::GameObject* root, std::string_view path, bool build,
                                               bool dontDestroy);
    static engine::GameObject* FindSceneObject(engine::GameObject* root, const std::vector<std::string>& subPath,
                                               int index, bool build, bool dontDestroy);
};

}  // namespace Morvik
