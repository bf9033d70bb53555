#pragma once
// The UI event system of a scene: the selected object, and the input module
// that turns this frame's pointer events from Input into UI events. One
// enabled event system is current; it runs its module in the frame's
// EarlyUpdate step, before any component's Update.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventData.h"

namespace engine {

class GameObject;
class PointerInputModule;

class EventSystem : public Component {
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The first enabled event system, or null.
    static EventSystem* current();

    GameObject* current_selected_game_object() const { return m_selected.get(); }
    // Deselects the old object and selects the new one (null clears the selection).
    void set_selected_game_object(GameObject* object);

    // Movement in screen pixels after which a press becomes a drag and no longer clicks.
    int pixel_drag_threshold() const { return m_drag_threshold; }
    void set_pixel_drag_threshold(int pixels) { m_drag_threshold = pixels < 0 ? 0 : pixels; }

    // Whether the pointer (any pointer for -1) is, at its last known position,
    // over a UI graphic that takes hits. False before any pointer event.
    bool is_pointer_over_game_object(int pointer_id = -1) const;
    // Whether a screen point is over a UI graphic that takes hits (through the enabled ray casters).
    static bool is_screen_point_over_ui(Vec2 screen_point);

    // The hits of every enabled ray caster at the event's position, topmost first.
    void raycast_all(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // Runs the input module over this frame's input events; the frame hook calls it.
    void process_input();
    // A scroll (mouse wheel) at a screen point, to the nearest scroll handler under it.
    void send_scroll(Vec2 screen_point, Vec2 delta);

    // The state of a pointer the module has seen; null for one it has not.
    const PointerEventData* pointer_data(int pointer_id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<PointerInputModule> m_module;
    Ref<GameObject> m_selected;
    bool m_selecting = false;
    int m_drag_threshold = 10;
    int m_hook = 0;
};

}  // namespace engine
