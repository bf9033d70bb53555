#pragma once
// The farm of the farm tests with the game scene's reward layer (the
// floater and the drifting object) and the winnings marquee of the main
// panel's template, both taken from the shipped assets.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "framework/core/helpers/RandomHelper.h"
#include "game/orders/OrdersData.h"
#include "game/ui/rewards/FloatRewardTable.h"
#include "game/ui/rewards/FlotageCtrl.h"
#include "game/ui/rewards/FlowReward.h"
#include "game/ui/rewards/RewardComponents.h"
#include "game/ui/rewards/WinningTips.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace rewards_test {

using namespace Tallowin::Game;

inline nlohmann::json ShippedJson(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / relative);
    return nlohmann::json::parse(in, nullptr, false);
}

inline const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

inline Morvik::TableBytes TableText(const std::string& rows) {
    const std::string text = "编号\t昵称\t金额\nint\tstring\tstring\nId\tName\tCash\n" + rows;
    return Morvik::TableBytes(text.begin(), text.end());
}

class RewardsTest : public farm_test::FarmTest {
protected:
    RewardsTest() {
        RegisterRewardComponents();
        Morvik::RandomHelper::set_seed(20261230);
        Morvik::TableBytes order = farm_test::ShippedTable("Order");
        EXPECT_TRUE(TDOrderTable::Parse(&order).ok);
        OrdersDataMgr::Unload();
        OrdersDataMgr::Load();
    }
    ~RewardsTest() override {
        OrdersDataMgr::Unload();
        TDFloatRewardTable::Clear();
    }

    // The reward layer of the game scene, on its own under a root of the same name.
    void LoadRewardLayer() {
        const nlohmann::json scene = ShippedJson("Resources/Scene/GameScene.json");
        const nlohmann::json* layer = Child(scene, "Rewards");
        ASSERT_NE(layer, nullptr);
        nlohmann::json root = {{"name", "GameScene"}, {"children", nlohmann::json::array({*layer})}};
        engine::GameObject* go = engine::Template::instantiate(root);
        ASSERT_NE(go, nullptr);
        flow = go->get_component_in_children<FlowCtrl>();
        flotage = go->get_component_in_children<FlotageCtrl>();
        ASSERT_NE(flow, nullptr);
        ASSERT_NE(flotage, nullptr);
        ASSERT_NE(flow->m_FlowGO.get(), nullptr);
        ASSERT_NE(flotage->m_Mover.get(), nullptr);
        step();
    }
    // The main panel's template with the marquee, under the panel root.
    void LoadMainPanel() {
        nlohmann::json panel = ShippedJson("Resources/UI/Panels/MainPanel/MainPanel.json");
        ASSERT_FALSE(panel.is_discarded());
        auto& components = panel["components"];
        // The panel class belongs to the game's start-up; the template's tree is what matters here.
        for (auto it = components.begin(); it != components.end();)
            it = (*it)["type"] == "PlainPanel" ? components.erase(it) : it + 1;
        engine::GameObject* parent = m_Root->find_child("PanelRoot");
        mainPanel = engine::Template::instantiate(panel, parent ? parent : m_Root);
        ASSERT_NE(mainPanel, nullptr);
        marquee = mainPanel->get_component_in_children<WinningTips>();
        ASSERT_NE(marquee, nullptr);
    }
    void SetOrderLevel(int level) { OrdersDataMgr::data()->targetOrderLevel = level; }

    FlowGo* View() const { return flow->m_FlowGO.get(); }
    engine::Vec3 ViewAt() const { return View()->transform().local_position(); }
    engine::Vec3 FlotageAt() const { return flotage->transform().local_position(); }
    // Steps 1/60 s frames until the floater is on its way; false after limit seconds.
    bool WaitForFloater(double limit = 70) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (flow->showing()) return true;
            step();
        }
        return flow->showing();
    }

    FlowCtrl* flow = nullptr;
    FlotageCtrl* flotage = nullptr;
    engine::GameObject* mainPanel = nullptr;
    WinningTips* marquee = nullptr;
};

}  // namespace rewards_test
