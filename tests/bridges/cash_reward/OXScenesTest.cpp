#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/cash_reward/ActivityMgr.h"
#include "framework/cash_reward/FloatSceneViewer.h"
#include "framework/cash_reward/OXSceneHandlers.h"
#include "framework/core/events/EventKeyRanges.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/bridges/cash_reward/CashRewardFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::OXEventID;
using Morvik::OxSceneRow;

class OXScenesTest : public testing_support::CashRewardTest {
protected:
    // The component types are registered before the UI root is built from its JSON template, which
    // refers to them. The base constructor has already run by then, so the manager is fresh and
    // the table still empty.
    OXScenesTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterCashRewardComponents();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    // Also false while no UI manager is live, so it can be asked at any point.
    bool PanelOpen(int id) {
        Morvik::UIMgr* ui = Morvik::UIMgr::Live();
        return ui && ui->FindPanel(id) != nullptr;
    }
    // Past the stand-in's loading delay.
    void Load() { advance(1.0); }
};

TEST_F(OXScenesTest, TheSceneTableBuildsOneHandlerPerKey) {
    // Seven rows leave three handlers, one of each kind. The repeated key and the unknown kind are
    // dropped with a warning; the rows with an empty key or an empty id are dropped silently.
    m_Rows->rows = {
        {"jgg_float", "NativeScene", "ox_h5_jgg", 120, 120, "九宫格抽奖"},
        {"jgg_float", "DialogScene", "ox_h5_other", 0, 0, "重复"},  // the first row of a key wins
        {"", "DialogScene", "ox_h5_nokey", 0, 0, ""},
        {"no_id", "DialogScene", "", 0, 0, ""},
        {"banner", "banner", "ox_h5_banner", 600, 150, ""},  // no such kind: only this row goes
        {"hongbao_float", "FloatScene", "ox_h5_hongbao", 110, 110, "红包雨"},
        {"sign_dialog", "DialogScene", "ox_h5_sign", 600, 800, "签到有礼"},
    };
    testing_support::EventRecorder events({static_cast<int>(OXEventID::OnRichOXH5Inited)});
    StartAs("credit-60");
    EXPECT_TRUE(m_Sdk->h5Started());
    EXPECT_EQ(events.count(static_cast<int>(OXEventID::OnRichOXH5Inited)), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "ox_scene already contains key jgg_float"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "ox_scene row banner names no scene kind"), 1);
    EXPECT_EQ(m_log.count("no_id"), 0);
    EXPECT_EQ(m_log.count("ox_h5_nokey"), 0);
    EXPECT_NE(Ox()->GetNativeSceneHandler("jgg_float"), nullptr);
    // A key is claimed across all kinds: the second jgg_float row is refused although its kind
    // differs from the first one's.
    EXPECT_EQ(Ox()->GetDialogSceneHandler("jgg_float"), nullptr);
    EXPECT_EQ(Ox()->GetAllFloatSceneHandler().size(), 1u);
    EXPECT_EQ(Ox()->GetAllDialogSceneHandlers().size(), 1u);
    EXPECT_EQ(Ox()->GetAllNativeSceneHandlers().size(), 1u);
    // A second user answer starts no second H5.
    Ox()->RegisterVisitor("desktop", nullptr, 0);
    Deliver();
    EXPECT_EQ(events.count(static_cast<int>(OXEventID::OnRichOXH5Inited)), 1);
}

TEST_F(OXScenesTest, ADialogShowsItsPageOnlyOnceLoaded) {
    m_Rows->rows = {{"sign_dialog", "DialogScene", "ox_h5_sign", 600, 800, "签到有礼"}};
    StartAs("credit-61");
    auto dialog = Ox()->GetDialogSceneHandler("sign_dialog");
    ASSERT_NE(dialog, nullptr);
    int shown = 0, closed = 0;
    dialog->OnShown().Add([&](const Morvik::OXSceneEventArgs& args) {
        EXPECT_EQ(args.sceneName, "sign_dialog");
        ++shown;
    });
    dialog->OnClosed().Add([&](const Morvik::OXSceneEventArgs&) { ++closed; });
    dialog->Show();  // still loading: nothing
    step(2);
    EXPECT_FALSE(PanelOpen(Morvik::OXUI::ScenePage));
    // Nobody told the dialog to load, yet passing time is enough: its loading began with the
    // start. The float entrance in the next test needs an explicit Load.
    Load();
    EXPECT_TRUE(dialog->dialogSceneLoaded());
    EXPECT_TRUE(dialog->isReady());
    EXPECT_EQ(m_log.count("ox_DialogScene_Loaded_sign_dialog"), 1);
    dialog->Show();
    step(3);
    auto* page = dynamic_cast<Morvik::OXScenePage*>(Morvik::UIMgr::Live()->FindPanel(Morvik::OXUI::ScenePage));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "签到有礼");
    EXPECT_EQ(shown, 1);
    dialog->Hide();  // a dialog has no hide
    step(2);
    EXPECT_TRUE(PanelOpen(Morvik::OXUI::ScenePage));
    // Closed through the UI manager, as the dialog cannot hide itself; the handler still hears of
    // it and raises OnClosed.
    Morvik::UIMgr::Live()->ClosePanel(page);
    step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m_log.count("ox_DialogScene_Closed_sign_dialog"), 1);
}

TEST_F(OXScenesTest, AFloatEntranceSitsWhereItIsPutAndOpensItsPage) {
    m_Rows->rows = {{"hongbao_float", "FloatScene", "ox_h5_hongbao", 110, 110, "红包雨"}};
    StartAs("credit-62");
    auto handler = Ox()->GetFloatSceneHandler("hongbao_float");
    ASSERT_NE(handler, nullptr);
    engine::GameObject* object = engine::GameObject::create("FloatEntrance");
    object->add_component<engine::Image>();
    auto* viewer = object->add_component<Morvik::FloatSceneViewer>();
    step();
    // Without a handler the viewer has nothing to stand for, so its icon is switched off.
    EXPECT_FALSE(viewer->iconImage()->enabled());
    viewer->SetFloatSceenHandler(handler);
    viewer->SetFloatSceenHandler(Morvik::FloatSceneHandler::Create("other", "ox_h5_other", 10, 10));
    EXPECT_EQ(viewer->GetSceneHandler(), handler);  // the first handler stays
    viewer->Show();                                 // a float waits for Load
    Load();
    // A second has passed and the float is still not loaded, so neither the start nor the early
    // Show set it going.
    EXPECT_FALSE(handler->floatSceneLoaded());
    // The viewer's Load starts the handler's loading; the fixture's Load after it only passes the
    // time that takes.
    viewer->Load();
    Load();
    EXPECT_TRUE(handler->floatSceneLoaded());
    int clicked = 0;
    handler->OnClicked().Add([&](const Morvik::OXSceneEventArgs&) { ++clicked; });
    // Offsets of 16 and 200 come out as negative coordinates below, since x is counted back from
    // the right edge and y down from the top.
    viewer->SetPositionRelative(1, 16, 200);
    viewer->Show();
    step(3);
    auto* entrance =
        dynamic_cast<Morvik::OXFloatEntrance*>(Morvik::UIMgr::Live()->FindPanel(Morvik::OXUI::FloatEntrance));
    ASSERT_NE(entrance, nullptr);
    EXPECT_LT(entrance->entrancePosition().x, 0);  // from the right edge
    EXPECT_LT(entrance->entrancePosition().y, 0);  // down from the top
    // The click goes straight to the scene object, with no pointer input involved. It must both
    // raise OnClicked and open the page.
    handler->GetFloatScene()->HandleClick();
    step(3);
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(PanelOpen(Morvik::OXUI::ScenePage));
    viewer->Hide();
    step(3);
    EXPECT_FALSE(PanelOpen(Morvik::OXUI::FloatEntrance));
}

TEST_F(OXScenesTest, AFailedLoadIsReportedAndNeverShows) {
    m_Rows->rows = {{"hongbao_float", "FloatScene", "ox_h5_hongbao", 110, 110, "红包雨"}};
    StartAs("credit-63");
    // Setting the failure after the start is early enough for a float, which loads on request, but
    // it has to come before handler->Load().
    m_Sdk->FailSceneLoad("ox_h5_hongbao", ":no network");
    auto handler = Ox()->GetFloatSceneHandler("hongbao_float");
    std::string error;
    handler->OnFailedToLoad().Add([&](const Morvik::OXSceneEventArgs& args) { error = args.error; });
    handler->Load();
    Load();
    EXPECT_EQ(error, ":no network");
    // The error text is joined directly to the key, which is why it brings its own colon.
    EXPECT_EQ(m_log.count("ox_FloatScene_FailedToLoad_id_hongbao_float:no network"), 1);
    // A show after a failed load is ignored; it neither opens the entrance nor waits for a later
    // load.
    handler->Show();
    step(3);
    EXPECT_FALSE(PanelOpen(Morvik::OXUI::FloatEntrance));
}

TEST_F(OXScenesTest, ActivitiesBindTheNativeScenesAndAlwaysAnnounceThemselves) {
    const int init = static_cast<int>(Morvik::ActivityEventID::Init);
    testing_support::EventRecorder events({init});
    // The cash-reward manager has not been started here, so there is nothing to bind, and the Init
    // event must still go out.
    Morvik::ActivityMgr::S()->Init();  // no scenes at all
    EXPECT_EQ(events.count(init), 1);
    EXPECT_EQ(Morvik::ActivityMgr::S()->cclActivity->nativeSceneHandler, nullptr);

    m_Rows->rows = {{"chouchoule_float", "NativeScene", "ox_h5_ccl", 120, 120, "抽抽乐"},
                    {"jinzhu_float", "NativeScene", "ox_h5_jinzhu", 120, 120, "金猪存钱罐"}};
    StartAs("credit-64");
    Morvik::ActivityMgr::S()->Init();
    Load();
    Morvik::ActivityMgr* activities = Morvik::ActivityMgr::S();
    ASSERT_NE(activities->cclActivity->nativeSceneHandler, nullptr);
    EXPECT_TRUE(activities->cclActivity->nativeSceneHandler->nativeSceneLoaded());
    // Only two rows were given; an activity without a row keeps a null handler, so callers have to
    // check before using one.
    EXPECT_EQ(activities->jggActivity->nativeSceneHandler, nullptr);
    // The native scene being loaded does not count as a loaded float.
    EXPECT_FALSE(activities->cclActivity->IsFloatLoad());
    EXPECT_EQ(m_log.count("ox_NativeScene_Loaded_chouchoule_float, NativeInfo: "), 1);
    EXPECT_EQ(m_log.count("ox_NativeScene_OnRenderSuccess_chouchoule_float"), 1);
    // Again on the next credit answer: the same handlers, no second load.
    Morvik::ActivityMgr::S()->Init();
    Load();
    // One event for each of the three Init calls: before any scene, with the scenes, and the
    // repeat.
    EXPECT_EQ(events.count(init), 3);
    EXPECT_EQ(m_log.count("ox_NativeScene_Loaded_chouchoule_float"), 1);
    // A native entrance shows as its click: the page opens.
    activities->jinzhuActivity->nativeSceneHandler->Show();
    step(3);
    EXPECT_EQ(m_log.count("ox_NativeScene_Clicked_jinzhu_float"), 1);
    EXPECT_TRUE(PanelOpen(Morvik::OXUI::ScenePage));
}

}  // namespace
