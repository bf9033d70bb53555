/*
 * Gives each test a runtime of its own with the real tip manager at work, and the helpers to drive
 * it. The constructor registers the components, renews the records and the credit singletons,
 * loads the UI root and only then builds the tip pools and installs the manager. The destructor
 * takes the shared state down again, as it would otherwise reach the next test. Show, Last, Click,
 * WatchVideo and Settle are the usual order of calls in a test.
 */
#pragma once
// The shipped tip templates on a manual-clock runtime: fresh player and farm
// records, the tips panel under the UI root, a held ad display with native
// views, and a fresh credit account.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/farm/FarmData.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"
#include "game/tips/TipsPanel.h"
#include "tests/game/GameTestFakes.h"

namespace tips_test {

using namespace Tallowin::Game;
using Morvik::EventParams;

class GameTipsTest : public game_test::GameRecordTest {
protected:
    GameTipsTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        TipsMgr::RegisterComponents();
        TipsMgr::RegisterPanel();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        Morvik::AdDisplayService::Install(ads);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::CreditServerMgr::ResetInstance();
        // The records sit in static data that outlives a fixture, so old ones are dropped before
        // the new managers are made.
        FarmDataMgr::Unload();
        PlayerInfoMgr::Unload();
        m_Farm = std::make_unique<FarmDataMgr>();
        m_Player = std::make_unique<PlayerInfoMgr>();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        // The base fixture's own tips leave the slot first, so that the real manager can take it
        // at the end.
        GameTips::Uninstall(tips.get());
        // The manager is a singleton, so its pools may still hold tips of an earlier runtime. They
        // are dropped before new ones are built.
        TipsMgr::S()->ForgetPools();
        TipsMgr::S()->InitTipsPool();
        TipsMgr::Install();
    }
    ~GameTipsTest() override {
        TipsMgr::Uninstall();
        TipsMgr::S()->ForgetPools();
        Morvik::AdDisplayService::Uninstall(ads.get());
        FarmDataMgr::Unload();
        PlayerInfoMgr::Unload();
    }

    // The step is needed because the first request only opens the host panel, and its tip shows a
    // frame later.
    void Show(const EventParams& msg) {
        TipsMgr::S()->ShowTipsMsg(msg);
        step();
    }
    TipsPanel* Host() { return dynamic_cast<TipsPanel*>(Morvik::UIMgr::S()->FindPanel(TipsMgr::TIPS_PANEL_ID)); }
    // Empty while there is no host. Tips in their close animation are still in the list.
    std::vector<TipsBase*> Showing() {
        TipsPanel* host = Host();
        return host ? host->showing() : std::vector<TipsBase*>{};
    }
    std::vector<TipsType> Kinds() {
        std::vector<TipsType> kinds;
        for (TipsBase* tip : Showing()) kinds.push_back(tip->TipsItemType());
        return kinds;
    }
    // The last showing tip of the view class.
    template <typename T>
    T* Last() {
        // Searches from the end, so the newest match wins. Views derived from the class match too,
        // and null means that none is showing.
        std::vector<TipsBase*> tips = Showing();
        for (auto it = tips.rbegin(); it != tips.rend(); ++it)
            if (auto* tip = dynamic_cast<T*>(*it)) return tip;
        return nullptr;
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        // A failed ASSERT leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    // Lets close animations end.
    void Settle() { advance(0.5); }
    // Ends a video the test has opened, and fails if there is none. False stands for a video that
    // was not watched to its end.
    void WatchVideo(bool rewarded = true) {
        ASSERT_TRUE(ads->CloseNext(rewarded));
        step();
    }
    PlayerInfoData* Player() const { return PlayerInfoMgr::data(); }
    DiamondData* Diamonds() const { return Player()->diamondData.get(); }
    SpeedUpData* SpeedUp() const { return Player()->speedUpData.get(); }

    // The same object is installed and later uninstalled, and tests set and read it directly.
    std::shared_ptr<game_test::HeldAdDisplay> ads = std::make_shared<game_test::HeldAdDisplay>();
    std::unique_ptr<FarmDataMgr> m_Farm;
    std::unique_ptr<PlayerInfoMgr> m_Player;
};

}  // namespace tips_test
