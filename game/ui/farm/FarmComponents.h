#pragma once
// What the composition root calls for the farm: the farm's components for
// templates, the farm panels in the panel registry, and the farm scene.
#include <string_view>

namespace engine {
class GameObject;
}

namespace Tallowin::Game {

class FarmMgr;

// The components the farm scene, the farm panels and the effects name.
void RegisterFarmComponents();
// The crops panel and the warehouse in the panel registry (after the components).
void RegisterFarmPanels();
// Instantiates the farm scene ("Resources/Farm/FarmScene") and sets the farm
// manager up; null (logged) when the template is missing or has no manager.
FarmMgr* LoadFarmScene();

inline constexpr std::string_view kFarmScenePath = "Farm/FarmScene";

}  // namespace Tallowin::Game
