#pragma once
// Small operations on UI nodes: re-parenting without changing the layout,
// tinting a subtree, and whether a finger is on a UI element.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/ui/events/EventData.h"

namespace engine {
class GameObject;
}

namespace Morvik {

class UIHelper {
public:
    // Under parent, keeping anchored position, size, local scale and world rotation.
    static void AttachUI(engine::GameObject* obj, engine::GameObject* parent);
    // The images and texts of the object and of everything below it, active or not.
    static void SetUINodeColor(engine::GameObject* obj, engine::Color color);
    static void SetUINodeGrey(engine::GameObject* obj) { SetUINodeColor(obj, engine::Color(0.5f, 0.5f, 0.5f, 1)); }
    static void SetUINodeNormal(engine::GameObject* obj) { SetUINodeColor(obj, engine::Color(1, 1, 1, 1)); }
    static bool IsPointOverSceneObject() { return IsPointOverSceneObjectMobile(); }
    // Whether the first touch is over a UI element; a mouse that only hovers is not a touch.
    static bool IsPointOverSceneObjectMobile();

private:
    static inline std::vector<engine::RaycastResult> m_TestCache;
};

}  // namespace Morvik
