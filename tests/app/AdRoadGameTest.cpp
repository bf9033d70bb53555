// The running game's rewarded videos end to end: a plot's unlock video
// played through the ad manager, the display panel and the mediation
// stand-in, and the setting "ads_fill" that lets no advert load.
#include <fstream>

#include <gtest/gtest.h>

#include "app/App.h"
#include "bridges/DesktopBridges.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/tables/TableModule.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmMgr.h"
#include "game/start/GameComposition.h"
#include "game/ui/farm/LandCtrl.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// Boots the composed game on desktop bridges and follows an unlock video from a plot's click to
// the plot's new land state. The constructor prepares the assets and the policy answer,
// StartToMainScreen composes the game from those bridges, and Play alternates game frames with the
// mediation's Flush. A test that changes the fill writes the setting before it composes the game.
class AdRoadGameTest : public testing_support::RuntimeTest {
protected:
    AdRoadGameTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
    }
    // This body runs before the members and the RuntimeTest base are destroyed, so Undo still has
    // its runtime. The table readers and the settings file are static state, which would otherwise
    // reach the next test of the process.
    ~AdRoadGameTest() override {
        composition.Undo();
        TableModule::ClearReaders();
        Morvik::Settings::SetFile({});
    }
    void UseFill(const std::string& fill) {
        const auto file = data_dir() / "ads_settings.json";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // SetFile names the file. The fill is pasted in unescaped, so pass plain words.
        std::ofstream(file) << "{\"ads_fill\": \"" << fill << "\"}";
        Morvik::Settings::SetFile(file);
    }
    bool StartToMainScreen() {
        composition = compose(runtime(), Tallowin::App::platform_services(desktop));
        return pump_until(
            [] {
                // Looked up again on each poll, as the manager may not exist early in the start;
                // null counts as "not yet".
                Morvik::UIMgr* ui = Morvik::UIMgr::Live();
                return ui && ui->FindPanel(UIID::MainPanel) != nullptr;
            },
            20, 1.0 / 30);
    }
    // Real seconds of play, in frames of 1/10 s, the stand-in's answers arriving between them.
    void Play(double seconds) {
        // The sum of tenths is not exact: after ten steps it is just below 1, so Play(1) runs
        // eleven frames.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            advance(0.1, 0.1);
            desktop.mediation->Flush();
        }
        // Gives the game frames in which to act on what the last Flush delivered.
        step(2);
    }
    // Whether a toast with the text is showing.
    static bool Toasting(const std::string& text) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        auto* panel =
            ui ? dynamic_cast<Morvik::FloatMessagePanel*>(ui->FindPanel(Morvik::EngineUI::FloatMessagePanel)) : nullptr;
        engine::GameObject* root = panel ? panel->game_object()->find_child("Root") : nullptr;
        // A missing manager, panel or root ends the loop at once and gives false, so this can be
        // polled before a toast has ever been shown.
        for (int i = 0; root && i < root->child_count(); ++i) {
            engine::GameObject* item = root->child(i);
            auto* view = item->active_self() ? item->get_component<Morvik::FloatMessageItem>() : nullptr;
            if (view && view->text() && view->text()->text() == text) return true;
        }
        return false;
    }
    // The first of plots 0 to 8 in the state CanUnLock, or null; plots without a control or land
    // data are passed over.
    LandCtrl* Unlockable() {
        for (int i = 0; i < 9; ++i)
            if (LandCtrl* plot = AsLandCtrl(FarmMgr::S()->GetPlot(i)))
                if (plot->landData() && plot->landData()->curState == static_cast<int>(eLandState::CanUnLock))
                    return plot;
        return nullptr;
    }

    // Declared before the composition built from it, and so destroyed after it.
    bridges::DesktopBridges desktop;
    Composition composition;
};

TEST_F(AdRoadGameTest, APlotsVideoUnlocksItThroughTheWholeRoad) {
    ASSERT_TRUE(StartToMainScreen());
    Play(6);  // the waterfall's first tick, then the unit's load
    // Without a ready advert the click would end in the "still loading" toast of the next test.
    ASSERT_TRUE(Morvik::CustomExtensions::IsAdReady("Reward0"));
    LandCtrl* plot = Unlockable();
    ASSERT_NE(plot, nullptr);
    plot->OnClick();
    ASSERT_TRUE(pump_until(
        [&] {
            desktop.mediation->Flush();
            return plot->landData()->curState != static_cast<int>(eLandState::CanUnLock);
        },
        10, 1.0 / 30));
    EXPECT_EQ(plot->landData()->curState, static_cast<int>(eLandState::Idle));
    EXPECT_EQ(desktop.mediation->Count("show:zd-rv-300:unlock_tudi"), 1);
}

TEST_F(AdRoadGameTest, WithNoFillTheVideoButtonsPayNothing) {
    UseFill("never");
    ASSERT_TRUE(StartToMainScreen());
    Play(8);
    // Shows that loads were really asked for, so the missing advert comes from the fill setting
    // and not from an idle ad manager.
    EXPECT_GT(desktop.mediation->Count("load:zd-rv-300"), 0);
    EXPECT_FALSE(Morvik::CustomExtensions::IsAdReady("Reward0"));
    LandCtrl* plot = Unlockable();
    ASSERT_NE(plot, nullptr);
    m_log.clear();
    plot->OnClick();
    EXPECT_TRUE(pump_until([] { return Toasting("正在加载视频，请稍后再试"); }, 5, 1.0 / 30));
    Play(1);
    EXPECT_EQ(plot->landData()->curState, static_cast<int>(eLandState::CanUnLock));
    // rfind from position 0 gives 0 just for a call that starts with "show:"; "load:zd-rv-300"
    // gives npos and passes.
    for (const std::string& call : desktop.mediation->Calls()) EXPECT_NE(call.rfind("show:", 0), 0u) << call;
}

}  // namespace
