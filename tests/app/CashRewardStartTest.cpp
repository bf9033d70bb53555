// The cash-reward SDK in the started game: the start-up's slot starts it,
// the credit user answer hands the user over and binds the activities of
// the shipped scene table, and outside release mode the developer panel opens.
#include <gtest/gtest.h>

#include "app/App.h"
#include "bridges/DesktopBridges.h"
#include "framework/cash_reward/ActivityMgr.h"
#include "framework/cash_reward/OXScenePanels.h"
#include "framework/cash_reward/RichOXDemo.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/app/AppConfig.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/core/tables/TableModule.h"
#include "game/start/GameComposition.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// Runs one start of the whole game and follows the cash-reward SDK through it. The constructor
// prepares the platform bridges and the process-wide state, the test composes the game and sends
// the credit event twice, and each wait goes through Pump. The destructor undoes the composition
// and clears the shared state for later tests.
class CashRewardStartTest : public testing_support::RuntimeTest {
protected:
    CashRewardStartTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        desktop = bridges::MakeDesktopBridges(data_dir() / "policy_consent.txt");
        desktop.policy->SetAnswer(bridges::PolicyAnswer::Agree);
        // Asked for before compose, because the developer panel expected at the end opens only
        // outside release mode.
        Morvik::AppConfig::RequestDebugMode(true);
        // These singletons outlive a test in the same process, so handlers or a ready state left
        // by another one would spoil the checks for null and not ready.
        Morvik::RichOXMgr::ResetInstance();
        Morvik::ActivityMgr::ResetInstance();
    }
    ~CashRewardStartTest() override {
        desktop.cashReward->Flush();
        // Undone here in the body, while the bridges and the base class's runtime still exist.
        composition.Undo();
        TableModule::ClearReaders();
        Morvik::AppConfig::RequestDebugMode(false);
        Morvik::RichOXSaveDataHandler::Unload();
        Morvik::RichOXMgr::ResetInstance();
    }
    bool PanelOpen(int id) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        // Before the UI manager exists this is simply false, so a wait can poll it from the first
        // frame.
        return ui && ui->FindPanel(id) != nullptr;
    }
    bool Pump(const std::function<bool()>& done) {
        return pump_until(
            [&] {
                // Flushed before each check, so the condition sees what the bridge has delivered
                // by then.
                desktop.cashReward->Flush();
                return done();
            },
            20, 1.0 / 30);
    }

    bridges::DesktopBridges desktop;
    Composition composition;
};

TEST_F(CashRewardStartTest, TheCreditUserStartsTheActivitiesOfTheSceneTable) {
    composition = compose(runtime(), Tallowin::App::platform_services(desktop));
    ASSERT_TRUE(Pump([&] { return PanelOpen(static_cast<int>(UIID::MainPanel)); }));
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    EXPECT_TRUE(ox->inited());
    EXPECT_TRUE(desktop.cashReward->started());
    EXPECT_FALSE(ox->ready());  // no user yet

    // The event carries no id, so the account data must hold it before the send.
    Morvik::CreditLocalInfoMgr::data()->userId = "credit-900";
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
    ASSERT_TRUE(Pump([&] { return ox->ready(); }));
    EXPECT_EQ(desktop.cashReward->userId(), "credit-900");
    EXPECT_EQ(ox->GetAllNativeSceneHandlers().size(), 4u);
    EXPECT_EQ(ox->GetAllFloatSceneHandler().size(), 1u);
    EXPECT_EQ(ox->GetAllDialogSceneHandlers().size(), 1u);
    // The first answer came before the SDK knew its scenes: the activities bind on the next one.
    Morvik::ActivityMgr* activities = Morvik::ActivityMgr::S();
    EXPECT_EQ(activities->cclActivity->nativeSceneHandler, nullptr);
    // The same user again; the handlers are checked with no frame between, so binding has to
    // finish inside Send.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
    for (const auto* activity : {activities->cclActivity.get(), activities->jinzhuActivity.get(),
                                 activities->jggActivity.get(), activities->mrfhActivity.get()}) {
        ASSERT_NE(activity, nullptr);
        EXPECT_NE(activity->nativeSceneHandler, nullptr);
    }
    // A bound handler is not yet a loaded scene; loading takes further frames and flushes.
    ASSERT_TRUE(Pump([&] { return activities->mrfhActivity->nativeSceneHandler->nativeSceneLoaded(); }));
    EXPECT_TRUE(PanelOpen(Morvik::OXUI::RichOXDemo));  // debug mode
    // Counted over both answers: the second must not register a scene key again.
    EXPECT_EQ(m_log.count("ox_scene already contains key"), 0);
    EXPECT_EQ(m_log.count("names no scene kind"), 0);
}

}  // namespace
