#pragma once
// The composed game with the desktop bridges, for the tests that watch the
// credit client's answers in it: started as tallowin starts it (with the
// platform services given), up to the main screen and the player's credit
// account; the tips on show counted by kind.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/App.h"
#include "bridges/DesktopBridges.h"
#include "engine/net/WebClient.h"
#include "framework/core/app/AppConfig.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/tables/TableModule.h"
#include "game/start/GameComposition.h"
#include "game/tips/TipsBase.h"
#include "game/tips/TipsMgr.h"
#include "tests/support/TestSupport.h"

namespace credit_game_test {

class CreditGameFixture : public testing_support::RuntimeTest {
protected:
    CreditGameFixture() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
        // The credit account and facade of an earlier test in this process are not this player's.
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::CreditServerMgr::ResetInstance();
    }
    ~CreditGameFixture() override {
        composition.Undo();
        Tallowin::Game::TableModule::ClearReaders();
        Morvik::AppConfig::RequestDebugMode(false);
        Morvik::AppConfig::Reset();
    }

    bool Compose(const Tallowin::Game::PlatformServices& platform) {
        composition = Tallowin::Game::compose(runtime(), platform);
        // One of an earlier test in this process holds that runtime's tips.
        Tallowin::Game::TipsMgr::ResetInstance();
        return pump_until(
                   [] {
                       Morvik::UIMgr* ui = Morvik::UIMgr::Live();
                       return ui && ui->FindPanel(Tallowin::Game::UIID::MainPanel) &&
                              !Morvik::CreditServerMgr::S()->userId().empty();
                   },
                   30, 1.0 / 30) &&
               Settle();
    }
    // Frames until the credit requests were answered and the tips opened.
    bool Settle() {
        const bool answered = pump_until([] { return engine::WebClient::get().pending() == 0; }, 20, 1.0 / 30);
        advance(1, 1.0 / 30);
        return answered;
    }
    // How many tips of the kind are on show now.
    int Shown(Tallowin::Game::TipsType kind) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        Morvik::AbstractPanel* panel = ui ? ui->FindPanel(Tallowin::Game::TipsMgr::TIPS_PANEL_ID) : nullptr;
        if (!panel) return 0;
        int count = 0;
        for (Tallowin::Game::TipsBase* tip :
             panel->game_object()->get_components_in_children<Tallowin::Game::TipsBase>())
            if (tip->game_object()->active_in_hierarchy() && tip->TipsItemType() == kind) ++count;
        return count;
    }

    bridges::DesktopBridges desktop;
    Tallowin::Game::Composition composition;
};

}  // namespace credit_game_test
