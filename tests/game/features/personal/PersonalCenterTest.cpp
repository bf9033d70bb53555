// The personal centre over the UI root, and the main screen's apprentice
// button: the account texts, the push switch, the button following the
// apprentice network's remote switch, and the apprentice dialog's one showing
// after the tutorial.
#include <filesystem>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/remote/CreditRCHandlers.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/tables/TDGuide.h"
#include "framework/resources/sprites/AsyncTexture.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/CreditPanelID.h"
#include "game/core/base/UIID.h"
#include "game/features/personal/PersonalCenterPanel.h"
#include "game/features/personal/PersonalWidgets.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// Builds the UI root from the asset files and gives each test a fresh account and remote
// configuration. Open() shows the real panel, and TongParams() plays the remote answer without a
// network.
class PersonalCenterTest : public testing_support::RuntimeTest {
protected:
    PersonalCenterTest() {
        // The asset path and the component registrations come before the UI root is instantiated,
        // because its template names component types that must be known by then.
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterResourceComponents();
        RegisterGameUIComponents();
        RegisterPersonalComponents();
        RegisterPersonalPanels();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        // The panel table can outlive a single test, so the entry is added only when it is not
        // there yet.
        if (!Morvik::UIDataTable::Get(UIID::PersonalCenterPanel)) {
            const UIIDPanel& panel = UIIDPanelOf(UIID::PersonalCenterPanel);
            Morvik::UIDataTable::AddPanelData(UIID::PersonalCenterPanel, std::nullopt, std::string(panel.path),
                                              panel.singleton, panel.cacheCount);
        }
        Morvik::CreditLocalInfoMgr::ResetInstance();
        // TongParams calls this handler without a check, so it has to be in place before a test
        // uses it.
        Morvik::CreditRemoteConfMgr::ResetInstance()->tongHandler = std::make_shared<Morvik::CreditRCTongHandler>();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~PersonalCenterTest() override {
        // Panels go first, and a frame is run for them, while the account and the configuration
        // they may read still exist.
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        Morvik::CreditRemoteConfMgr::ResetInstance();
        Morvik::CreditLocalInfoMgr::Unload();
    }
    // A reference to the live data: a write changes the account at once, but the panel's texts
    // follow when the user info event is sent.
    Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }
    // Gives null when the panel did not open or is of another type, so callers assert on it before
    // use.
    PersonalCenterPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::PersonalCenterPanel);
        step();
        return dynamic_cast<PersonalCenterPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::PersonalCenterPanel));
    }
    // The remote "tong_params" arriving with the switch on or off.
    static void TongParams(bool open) {
        // The value under "v" is itself JSON written as text, hence the inner dump() before the
        // outer one. Nested as a plain object it would not have the form of the remote answer.
        nlohmann::json answer = {{"success", true},
                                 {"msg", ""},
                                 {"data",
                                  {{"app", "tallowin"},
                                   {"k", "tong_params"},
                                   {"ns", "all"},
                                   {"v", nlohmann::json({{"shareUrl", ""}, {"isOpen", open}}).dump()}}}};
        engine::WebResponse reply;
        reply.status = 200;
        const std::string body = answer.dump();
        reply.body.assign(body.begin(), body.end());
        // Hands the reply straight to the handler, so the switch is parsed along the same path as
        // a received answer, and the effect can be checked right after the call.
        Morvik::CreditRemoteConfMgr::S()->tongHandler->HandleReply(reply);
    }
};

// The first name found is shown: the wxnickname when there is one, otherwise the nickname without
// its leading 游客, so 游客123 becomes 123. With both empty the label stands alone.
TEST_F(PersonalCenterTest, TheAccountTextsFollowTheUserInfo) {
    const struct {
        const char* wx;
        const char* nick;
        const char* shown;
    } cases[] = {{"", "游客123", "微信名：123"}, {"小明", "游客123", "微信名：小明"}, {"", "", "微信名："}};
    PersonalCenterPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Its advert lies under the window, on the personal centre's own placement.
    ASSERT_NE(panel->adView(), nullptr);
    EXPECT_EQ(panel->mixView(), Morvik::MixView::MixViewPerson);
    EXPECT_EQ(panel->adView()->adPlacementName(), "MixViewPerson");
    Account().userId = "10000007";
    for (const auto& c : cases) {
        Account().wxnickname = c.wx;
        Account().nickname = c.nick;
        // The panel listens for this event while open; without it the names just written would not
        // reach the text.
        Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
        EXPECT_EQ(panel->m_TxtName->text(), c.shown);
    }
    EXPECT_EQ(panel->m_TxtUserId->text(), "用户ID：10000007");
    // No code yet: the line is hidden; the code shows when it arrives.
    EXPECT_FALSE(panel->m_TxtInviteCode->game_object()->active_self());
    // The line was hidden by the empty code, so the event has to switch its object on as well as
    // fill in the text.
    Account().inviteCode = "K7Q2";
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
    EXPECT_TRUE(panel->m_TxtInviteCode->game_object()->active_self());
    EXPECT_EQ(panel->m_TxtInviteCode->text(), "邀请码：K7Q2");
}

// Starting with no stored preference the switch shows as off, so three clicks store 1, 0 and 1,
// and the open and closed pictures swap each time.
TEST_F(PersonalCenterTest, ThePushSwitchFlipsItsPreference) {
    PersonalCenterPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ButtonToggle* toggle = panel->m_ButtonToggle.get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->m_oBjOpen->active_self());
    for (int expected : {1, 0, 1}) {
        toggle->m_BtnSelf->on_click().invoke();
        // The fallback of -1 is neither of the two stored values, so a preference that was not
        // written fails the check and cannot pass for off.
        EXPECT_EQ(engine::Preferences::get_int(PersonalCenterPanel::PUSH_KEY, -1), expected);
        EXPECT_EQ(toggle->m_oBjOpen->active_self(), expected == 1);
        EXPECT_EQ(toggle->m_oBjClose->active_self(), expected == 0);
    }
}

// The button starts hidden and follows each answer in both directions. The last part checks that a
// disabled controller no longer reacts.
TEST_F(PersonalCenterTest, TheApprenticeButtonFollowsTheRemoteSwitch) {
    // A small tree in place of the main screen: the controller's m_BtnSelf refers to the child by
    // its name, Btn.
    nlohmann::json tree = {{"name", "Tong"},
                           {"ui", true},
                           {"components", {{{"type", "MainTongCtrl"}, {"m_BtnSelf", "Btn"}}}},
                           {"children", {{{"name", "Btn"}, {"ui", true}, {"components", {{{"type", "Button"}}}}}}}};
    engine::GameObject* root = engine::Template::instantiate(tree);
    ASSERT_NE(root, nullptr);
    auto* ctrl = root->get_component<MainTongCtrl>();
    ASSERT_NE(ctrl, nullptr);
    engine::GameObject* button = ctrl->m_BtnSelf->game_object();
    EXPECT_FALSE(button->active_self());  // no configuration yet
    TongParams(false);
    EXPECT_FALSE(button->active_self());
    TongParams(true);
    EXPECT_TRUE(button->active_self());
    TongParams(false);
    EXPECT_FALSE(button->active_self());
    // The button is hidden at this point and the next answer says open, so a controller that still
    // listened would show it and fail the check.
    root->set_active(false);  // disabled: no longer listening
    TongParams(true);
    EXPECT_FALSE(button->active_self());
}

}  // namespace

namespace {

// Three things must hold together for the dialog: the network is open, the tutorial is finished
// and no other panel lies over the main screen. It is then shown once, which the stored key
// records, and each part below takes away one of these conditions.
TEST_F(PersonalCenterTest, TheApprenticeDialogShowsOnceWhenTheNetworkOpensAfterTheTutorial) {
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    ASSERT_NE(config, nullptr);
    // The configuration is shared with other tests, so the old value is kept and put back at the
    // end.
    const bool guided = config->m_IsGuideActive;
    config->m_IsGuideActive = true;
    // One guide, not yet finished: the first day's tutorial is running.
    const std::string table =
        "编号\t触发器\t公共参数\t前置引导\t跳过触发\nint\tstring\tstring\tint\tstring\n"
        "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n1\t\t\t0\t\n";
    // The text has three heading rows, for titles, types and field names, and then one guide with
    // Id 1. That single unfinished guide is what makes the tutorial count as running.
    Morvik::TableBytes guides(table.begin(), table.end());
    ASSERT_TRUE(Morvik::TDGuideTable::Parse(&guides).ok);
    nlohmann::json tree = {{"name", "Tong"},
                           {"ui", true},
                           {"components", {{{"type", "MainTongCtrl"}, {"m_BtnSelf", "Btn"}}}},
                           {"children", {{{"name", "Btn"}, {"ui", true}, {"components", {{{"type", "Button"}}}}}}}};
    ASSERT_NE(engine::Template::instantiate(tree), nullptr);
    const int dialog = static_cast<int>(CreditPanelID::TongDialogPanel);
    // Runs a frame before looking, so a dialog opened in answer to an event has had its chance to
    // appear; this matters most where the answer must be no.
    auto shown = [&] {
        step();
        return Morvik::UIMgr::S()->FindPanel(dialog) != nullptr;
    };

    TongParams(true);
    EXPECT_FALSE(shown()) << "not over the tutorial";
    // A showing that was held back must not use up the single one, so the key is still unset here.
    EXPECT_NE(engine::Preferences::get_int(TongDialogPanel::key, -1), 1);
    // The finished mark is written before the event goes out, so whoever hears the event already
    // finds guide 1 done.
    Morvik::DataRecord::S()->SetBool(Morvik::GuideMgr::GetGuideKey(1), true);
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnGuideFinish, 1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(engine::Preferences::get_int(TongDialogPanel::key, -1), 1);

    // A panel over the main screen at the guide's end (the tutorial's last red packet)
    // holds the dialog back until it closes.
    Morvik::UIMgr::S()->ClosePanelAsUIID(dialog);
    // Forgets the first showing; otherwise the dialog would stay away for that reason and the
    // check on the covering panel would prove nothing.
    TongDialogPanel::ResetShow();
    ASSERT_NE(Open(), nullptr);
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnGuideFinish, 1);
    EXPECT_FALSE(shown()) << "not over another panel";
    // No further event is sent: closing the covering panel is enough to bring out the dialog that
    // was waiting.
    Morvik::UIMgr::S()->ClosePanelAsUIID(UIID::PersonalCenterPanel);
    EXPECT_TRUE(shown());

    // Once: closed, it stays closed through later switches and guides.
    Morvik::UIMgr::S()->ClosePanelAsUIID(dialog);
    EXPECT_FALSE(shown());
    // Both triggers are repeated with nothing in the way, so the stored key alone keeps the dialog
    // closed.
    TongParams(true);
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnGuideFinish, 1);
    EXPECT_FALSE(shown());

    // A network switched off never shows it, tutorial over or not.
    TongDialogPanel::ResetShow();
    // The showing has been reset and the tutorial is over, which leaves the closed network as the
    // one reason for no dialog.
    TongParams(false);
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnGuideFinish, 1);
    EXPECT_FALSE(shown());

    // The guide mark, the guide table and the configuration are shared, so they are put back for
    // the tests that follow.
    Morvik::DataRecord::S()->SetBool(Morvik::GuideMgr::GetGuideKey(1), false);
    Morvik::TDGuideTable::Clear();
    config->m_IsGuideActive = guided;
}

}  // namespace
