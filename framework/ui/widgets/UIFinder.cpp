/*
 * Resolves a child path to that child's transform; a null parent returns quietly, while a failed
 * lookup logs the path first.
 */
#include "framework/ui/widgets/UIFinder.h"

namespace Morvik {

engine::Transform* UIFinder::FindTransform(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    engine::GameObject* node = parent->game_object().find_child(name);
    if (!node) {
        Log::e("Error Not Find Obj:" + std::string(name));
        return nullptr;
    }
    return &node->transform();
}

}  // namespace Morvik
