/*
 * Pairs each reward component's name with its type and field table in the engine's registry; the
 * once flag lets the function be called again without registering anything twice.
 */
#include "game/ui/rewards/RewardComponents.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/rewards/FlotageCtrl.h"
#include "game/ui/rewards/FlowReward.h"
#include "game/ui/rewards/WinningTips.h"

namespace Tallowin::Game {

void RegisterRewardComponents() {
    // A second caller on another thread waits until the first has finished, so the names are in
    // place on return.
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<FlowCtrl>("FlowCtrl", FlowCtrl::Fields());
        ComponentRegistry::register_type<FlowGo>("FlowGo", FlowGo::Fields());
        ComponentRegistry::register_type<FlotageCtrl>("FlotageCtrl", FlotageCtrl::Fields());
        ComponentRegistry::register_type<WinningTips>("WinningTips", WinningTips::Fields());
        ComponentRegistry::register_type<WinningTipsItem>("WinningTipsItem", WinningTipsItem::Fields());
    });
}

}  // namespace Tallowin::Game
