#pragma once
// The farm on a manual-clock runtime: the shipped assets and crop tables,
// fresh farm and player records, the UI root, the effect pools, the ad
// display stand-in, and fakes that keep every tip request and counted tap.
#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/ports/GlobalListenerPort.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/effects/EffCtrl.h"
#include "game/farm/CropTables.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmMgr.h"
#include "game/ui/farm/CropsPanel.h"
#include "game/ui/farm/FarmComponents.h"
#include "game/ui/farm/LandCtrl.h"
#include "game/ui/farm/WareHousePanel.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/CreditLoopback.h"

namespace farm_test {

using namespace Tallowin::Game;

// Keeps every tip request whole, so a test can answer a worm tip.
class KeepingTips final : public ITipsService {
public:
    void ShowTipsMsg(const Morvik::EventParams& msg) override { shown.push_back(msg); }
    bool ShowSingleTipsMsg(const Morvik::EventParams& msg) override {
        single.push_back(msg);
        return true;
    }
    void Recycle(TipsType) override {}
    static TipsType Kind(const Morvik::EventParams& msg) { return std::any_cast<TipsType>(msg.at(0)); }
    int Count(TipsType kind) const {
        int n = 0;
        for (const auto& m : shown) n += Kind(m) == kind ? 1 : 0;
        for (const auto& m : single) n += Kind(m) == kind ? 1 : 0;
        return n;
    }
    std::vector<Morvik::EventParams> shown, single;
};

using HeldAdDisplay = game_test::HeldAdDisplay;

class CountingTaps final : public Tobrik::IGlobalListener {
public:
    void AddTrikTimes(int times) override { taps += times; }
    int taps = 0;
};

inline Morvik::TableBytes ShippedTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FarmTest : public game_test::GameRecordTest {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000;  // UTC seconds

    FarmTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterFarmComponents();
        RegisterFarmPanels();
        SpriteHandler::S()->Clear();
        Morvik::ThreadMgr::S()->Init();
        GameTips::Uninstall(tips.get());
        GameTips::Install(keptTips);
        Tobrik::GlobalListenerSlot::Install(taps);
        Morvik::AdDisplayService::Install(ads);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();

        Morvik::TableBytes crops = ShippedTable("Crops"), times = ShippedTable("CropsTime");
        EXPECT_TRUE(TDCropsTable::Parse(&crops).ok);
        EXPECT_TRUE(TDCropsTimeTable::Parse(&times).ok);
        SetUtcSeconds(kStart);
        FarmDataMgr::Unload();
        PlayerInfoMgr::Unload();
        StartWorld();
    }
    ~FarmTest() override {
        creditServer.reset();
        Morvik::AdDisplayService::Uninstall(ads.get());
        Tobrik::GlobalListenerSlot::Uninstall(taps.get());
        GameTips::Uninstall(keptTips.get());
        FarmDataMgr::Unload();
        PlayerInfoMgr::Unload();
    }

    // The records, the UI root, the effects and the farm, as a start makes them.
    void StartWorld() {
        m_Farm = std::make_unique<FarmDataMgr>();
        m_Player = std::make_unique<PlayerInfoMgr>();
        m_Root =
            engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        EffCtrl::S()->InitEffCtrl();
        StartFarm();
    }
    // The farm scene, started as the join into gameplay starts it.
    void StartFarm() {
        farm = LoadFarmScene();
        if (!farm)
            for (const auto& line : m_log.records()) ADD_FAILURE() << line.text;
        ASSERT_NE(farm, nullptr);
        farm->Init();
        step();
    }
    // The game closes (the records are written) and the farm scene goes.
    void CloseGame() {
        ASSERT_TRUE(FarmDataMgr::Save(true));
        engine::GameObject::destroy_immediate(farm->game_object());
        farm = nullptr;
        FarmDataMgr::Unload();
    }
    void ReopenGame() {
        m_Farm = std::make_unique<FarmDataMgr>();
        StartFarm();
    }

    LandCtrl* Plot(int i) const { return AsLandCtrl(farm->GetPlot(i)); }
    LandData* Land(int i) const { return FarmDataMgr::GetLandByIndex(i); }
    DiamondData* Diamonds() const { return PlayerInfoMgr::data()->diamondData.get(); }
    static bool Shown(engine::GameObject* object) { return object && object->active_in_hierarchy(); }

    // A finger lifted where a world point shows on the screen.
    void TapWorld(engine::Vec3 world) {
        engine::Camera* cam = GameCamMgr::S()->gamingCamera();
        const engine::Vec3 screen = cam->world_to_screen_point(world);
        runtime().input().queue_tap({screen.x, screen.y});
        step(2);
    }
    void TapPlot(int i) { TapWorld(Plot(i)->transform().position()); }
    // A click on a UI button, as the input module would send it.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->on_click().invoke();
    }
    CropsPanel* OpenCropsPanel() const {
        return dynamic_cast<CropsPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::CropsPanel));
    }
    CropItem* CropButton(CropsPanel* panel, int cropId) const {
        for (CropItem* item : panel->cropsList())
            if (item->IsMySelf(cropId)) return item;
        return nullptr;
    }
    // The video is watched to the end and pays out.
    void WatchVideo() {
        ASSERT_TRUE(ads->CloseNext());
        step();
    }
    // The loopback credit server, with a guest registered on it as the
    // credit user; without it the farm has no credit user and sends nothing.
    std::string LogInToCreditServer() {
        creditServer = std::make_unique<testing_support::CreditLoopback>(runtime(), data_dir());
        return creditServer->RegisterGuest();
    }
    std::string CdText(int i) const { return Plot(i)->TxtCD()->text(); }
    std::string Anim(int i) const { return Plot(i)->skeletonAnimCtrl()->curAnim(); }

    std::shared_ptr<KeepingTips> keptTips = std::make_shared<KeepingTips>();
    std::shared_ptr<CountingTaps> taps = std::make_shared<CountingTaps>();
    std::shared_ptr<HeldAdDisplay> ads = std::make_shared<HeldAdDisplay>();
    Morvik::CreditServerMgr* credit = nullptr;
    std::unique_ptr<testing_support::CreditLoopback> creditServer;
    FarmMgr* farm = nullptr;
    engine::GameObject* m_Root = nullptr;
    std::unique_ptr<FarmDataMgr> m_Farm;
    std::unique_ptr<PlayerInfoMgr> m_Player;
};

}  // namespace farm_test
