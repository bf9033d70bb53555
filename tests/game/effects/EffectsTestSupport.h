/*
 * Runs effect tests on the farm with a small main panel of their own and with hooks in place of
 * the screens' answers. The fixture's constructor registers the panel type, builds a package
 * folder holding its template, points the application at it and installs the hook object in the
 * effects' scene slot; the destructor takes that object out again. Effects then reach the tests
 * through SceneStandIn, whose hooks a test may replace or clear at any time. The main panel stays
 * closed until a test calls OpenMainPanel, so its absence can be tested too.
 */
#pragma once
// The farm with a stand-in main panel: a full-screen panel under the main
// panel's id with a cash counter at the top left, loaded from a package that
// is the shipped assets plus that one template. The effects take the counter's
// position through their port, as the composition root fills it.
#include <filesystem>
#include <fstream>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/pools/SceneObjectPoolMgr.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/ports/EffectsScene.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace effects_test {

using namespace farm_test;

// Adds nothing to its base but a type of its own, which the component registry and the panel table
// need as a key.
class StandInMainPanel : public Morvik::AbstractPanel {};

// The screens' answers to the effects, as a test sets them; unset, the
// counter is none, nothing plays on arrival and the atlas is read.
struct SceneStandIn final : IEffectsScene {
    std::function<std::optional<engine::Vec3>(Morvik::AbstractPanel&)> serverCoinPos;
    std::function<void(engine::Vec3)> cropsArrive;
    std::function<std::shared_ptr<engine::Sprite>(const std::string&, const std::string&)> sprite;

    // The hook is looked up on each call, so a test can clear it after the fixture has filled it
    // in.
    std::optional<engine::Vec3> ServerCoinPos(Morvik::AbstractPanel& panel) override {
        return serverCoinPos ? serverCoinPos(panel) : std::nullopt;
    }
    bool PlayCropsArrive(engine::Vec3 target) override {
        // False means that nobody played the arrival, which leaves the burst to the effect; true
        // means the hook has dealt with it.
        if (!cropsArrive) return false;
        cropsArrive(target);
        return true;
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlas, const std::string& name) override {
        return sprite ? sprite(atlas, name) : EffCtrl::S()->ReadAtlasSprite(atlas, name);
    }
};

// The component type must match the name registered in the fixture, and tests find the counter by
// the path CashBar/Coin. Coin stretches with its 236-wide bar: 236 - 70 = 166 wide, centred at 118
// + 30 = 148, so it spans 65 to 231 and clears the icon, which ends at 38 + 22 = 60.
inline constexpr const char* kMainPanelJson = R"({"name": "MainPanel", "ui": true, "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "StandInMainPanel"}],
  "children": [{"name": "CashBar", "ui": true, "layer": 5,
    "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [24, -28],
             "sizeDelta": [236, 70]},
    "components": [{"type": "Image", "sprite": "Resources/UI/Panels/Framework/rounded.svg", "color": "#D84315E6"}],
    "children": [
      {"name": "Icon", "ui": true, "layer": 5,
       "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [38, 0], "sizeDelta": [44, 52]},
       "components": [{"type": "Image", "sprite": "Resources/Farm/parts/red_packet.svg"}]},
      {"name": "Coin", "ui": true, "layer": 5,
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [30, 0], "sizeDelta": [-70, 0]},
       "components": [{"type": "Text", "text": "0.58元", "fontSize": 34, "color": "#FFFFFF",
                       "alignment": "MiddleCenter", "raycastTarget": false}]}]}]})";

class EffectsTest : public FarmTest {
protected:
    EffectsTest() {
        // A function-local static runs its initialiser once per process, while this constructor
        // runs for each test; without it the type and panel would be registered again every time.
        static const bool registered = [] {
            engine::ComponentRegistry::register_type<StandInMainPanel>("StandInMainPanel",
                                                                       Morvik::AbstractPanel::PanelFields());
            Morvik::UIDataTable::AddPanelData(UIID::MainPanel, std::type_index(typeid(StandInMainPanel)),
                                              "EffectsTest/MainPanel", true, 1);
            return true;
        }();
        (void)registered;
        // The folder is filled before the application is pointed at it, so the template is there
        // when the panel is first opened.
        MakePackage();
        runtime().application().set_package_path(m_Package.path());
        // Reads the counter's position at the time of the call, so it follows the panel's layout.
        // A panel without that child gives no position rather than an error.
        scene->serverCoinPos = [](Morvik::AbstractPanel& panel) -> std::optional<engine::Vec3> {
            engine::GameObject* coin = panel.game_object()->find_child("CashBar/Coin");
            if (!coin) return std::nullopt;
            return coin->transform().position();
        };
        EffectsSceneSlot::Install(scene);
    }
    // Names the object to remove, so the slot does not go on answering with this test's hooks.
    ~EffectsTest() override { EffectsSceneSlot::Uninstall(scene.get()); }

    std::shared_ptr<SceneStandIn> scene = std::make_shared<SceneStandIn>();

    Morvik::AbstractPanel* OpenMainPanel() {
        Morvik::UIMgr::S()->OpenPanel(UIID::MainPanel);
        // One frame passes before the panel is looked up. Callers check the result for null.
        step();
        return Morvik::UIMgr::S()->FindPanel(UIID::MainPanel);
    }
    static Morvik::SceneObjectPool* Pool(const std::string& name) {
        return Morvik::SceneObjectPoolMgr::S()->group()->GetPool(name);
    }

private:
    // The shipped assets, linked in, and the stand-in panel beside them.
    void MakePackage() {
        namespace fs = std::filesystem;
        // Folders on the way to the new template are real and everything beside them is a link.
        // Linking Resources, UI or Panels whole would put the template into the shipped assets, so
        // each level is opened up and its other entries linked one by one.
        const fs::path assets(TALLOWIN_ASSETS_DIR), pkg = m_Package.path();
        fs::create_directories(pkg / "Resources/UI/Panels/EffectsTest");
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename() != "Resources") fs::create_symlink(entry.path(), pkg / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(assets / "Resources"))
            if (entry.path().filename() != "UI")
                fs::create_symlink(entry.path(), pkg / "Resources" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(assets / "Resources/UI"))
            if (entry.path().filename() != "Panels")
                fs::create_symlink(entry.path(), pkg / "Resources/UI" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(assets / "Resources/UI/Panels"))
            fs::create_symlink(entry.path(), pkg / "Resources/UI/Panels" / entry.path().filename());
        // The temporary stream closes at the end of this statement, so the template is fully
        // written before anything loads it.
        std::ofstream(pkg / "Resources/UI/Panels/EffectsTest/MainPanel.json") << kMainPanelJson;
    }

    testing_support::TempDir m_Package;
};

}  // namespace effects_test
