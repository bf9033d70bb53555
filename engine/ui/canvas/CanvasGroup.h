#pragma once
// Alpha and input settings for a whole UI subtree. Groups multiply their
// alphas and combine their flags down the hierarchy; a group with
// ignore_parent_groups starts afresh.
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return m_alpha; }
    void set_alpha(float alpha);
    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    bool blocks_raycasts() const { return m_blocks_raycasts; }
    void set_blocks_raycasts(bool on) { m_blocks_raycasts = on; }
    bool ignore_parent_groups() const { return m_ignore_parent_groups; }
    void set_ignore_parent_groups(bool on) { m_ignore_parent_groups = on; }

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocks_raycasts = true;
    };
    // The state a group on an object adds to the state coming from above.
    State apply(State above) const;
    // The combined state of the active, enabled groups on object and above it.
    static State state_for(const GameObject& object);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocks_raycasts = true;
    bool m_ignore_parent_groups = false;
};

}  // namespace engine
