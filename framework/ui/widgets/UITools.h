#pragma once
// Whole-subtree switches the panel manager applies when it shows, parks or
// blocks a panel. Inactive objects below are included.
namespace engine {
class GameObject;
}

namespace Morvik {

class UITools {
public:
    static void SetSceneObjectLayer(engine::GameObject* obj, int layer);
    // The ray casters let a canvas take pointer input.
    static void SetRaycasterState(engine::GameObject* obj, bool state);
    static void SetCanvasState(engine::GameObject* obj, bool state);
};

}  // namespace Morvik
