/*
 * Combines group settings down the hierarchy. apply folds one group into the state from above, and
 * state_for repeats that for a single object by climbing its ancestors, for callers that are not
 * walking the tree.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::set_alpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::State CanvasGroup::apply(State above) const {
    // Reset first, so the group's own values still count: 0.5 from above and an own alpha of 0.8
    // give 0.4, or 0.8 when parents are ignored.
    if (m_ignore_parent_groups) above = State{};
    above.alpha *= m_alpha;
    above.interactable = above.interactable && m_interactable;
    above.blocks_raycasts = above.blocks_raycasts && m_blocks_raycasts;
    return above;
}

CanvasGroup::State CanvasGroup::state_for(const GameObject& object) {
    // Collect upwards, stopping at a group that ignores its parents, then apply downwards.
    std::vector<const CanvasGroup*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->get_components<CanvasGroup>()) {
            if (!g->is_active_and_enabled()) continue;
            chain.push_back(g);
            if (g->m_ignore_parent_groups) stop = true;
        }
        if (stop) break;
    }
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = (*it)->apply(state);
    return state;
}

}  // namespace engine
