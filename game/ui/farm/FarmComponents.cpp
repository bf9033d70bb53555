/*
 * Sets the farm up for the program in three steps: component types are registered under the names
 * templates use, the two farm panels are entered in the panel table, and the farm scene is
 * instantiated from its template. The types must be registered before the scene is loaded, so that
 * the component names in its template can be resolved.
 */
#include "game/ui/farm/FarmComponents.h"

#include <mutex>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/UIID.h"
#include "game/effects/EffCtrl.h"
#include "game/farm/FarmMgr.h"
#include "game/ui/farm/CropsPanel.h"
#include "game/ui/farm/LandBtnTips.h"
#include "game/ui/farm/LandCtrl.h"
#include "game/ui/farm/SkeletonAnimCtrl.h"
#include "game/ui/farm/WareHousePanel.h"

namespace Tallowin::Game {

void RegisterFarmComponents() {
    static std::once_flag once;
    // Guards the farm's own types against being registered twice, even by calls from different
    // threads.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<LandCtrl>("LandCtrl", LandCtrl::Fields());
        ComponentRegistry::register_type<LandBtnTips>("LandBtnTips", LandBtnTips::Fields());
        ComponentRegistry::register_type<SkeletonAnimCtrl>("SkeletonAnimCtrl", SkeletonAnimCtrl::Fields());
        ComponentRegistry::register_type<PlaySkeletonAnim>("PlaySkeletonAnim", PlaySkeletonAnim::Fields());
        ComponentRegistry::register_type<FarmMgr>("FarmMgr", FarmMgr::Fields());
        ComponentRegistry::register_type<GameCamMgr>("GameCamMgr", GameCamMgr::Fields());
        ComponentRegistry::register_type<CropsPanel>("CropsPanel", CropsPanel::Fields());
        ComponentRegistry::register_type<CropItem>("CropItem", CropItem::Fields());
        ComponentRegistry::register_type<WareHousePanel>("WareHousePanel", WareHousePanel::Fields());
        ComponentRegistry::register_type<WareHouseItem>("WareHouseItem", WareHouseItem::Fields());
    });
    // Stands outside the once block, so it runs on each call.
    RegisterEffectComponents();
}

void RegisterFarmPanels() {
    // The default pattern fills an empty prefix only; one that was set earlier wins.
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    for (UIID id : {UIID::CropsPanel, UIID::WareHousePanel}) {
        // A panel already in the table keeps its entry, so a repeated call adds nothing.
        if (Morvik::UIDataTable::Get(id)) continue;
        const UIIDPanel& panel = UIIDPanelOf(id);
        const std::type_index type =
            id == UIID::CropsPanel ? std::type_index(typeid(CropsPanel)) : std::type_index(typeid(WareHousePanel));
        Morvik::UIDataTable::AddPanelData(id, type, std::string(panel.path), panel.singleton, panel.cacheCount);
    }
}

FarmMgr* LoadFarmScene() {
    auto asset = engine::Resources::load<engine::TemplateAsset>(kFarmScenePath);
    engine::GameObject* scene = asset ? asset->instantiate() : nullptr;
    if (!scene) {
        Morvik::Log::e("Farm scene missing: " + std::string(kFarmScenePath));
        return nullptr;
    }
    // The result is dropped; only the call itself matters here, and it comes before the farm
    // manager is fetched.
    GameCamMgr::S();
    FarmMgr* farm = FarmMgr::S();
    if (!farm) Morvik::Log::e("Farm scene without a FarmMgr");
    return farm;
}

}  // namespace Tallowin::Game
