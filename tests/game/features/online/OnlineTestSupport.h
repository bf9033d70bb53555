/*
 * Gives tests of the online module a chosen box table, a record that can be reloaded, and the
 * sign-in panel wired to a loopback credit server. The table comes first and the manager is built
 * from it, so a changed table needs a new Load. The accessors look up the loaded manager at each
 * call; pointers taken before Load or Restart have to be fetched again. In the panel fixture a
 * click may lead to a held ad, whose result a test releases, and then to the server, whose
 * requests and balance are read once it has settled.
 */
#pragma once
// The online module on a manual-clock runtime: a table of boxes of the
// test's choosing, a fresh online record in the test's data folder, the
// shipped panels under the UI root, a held ad display and a credit user.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/features/online/OnlineData.h"
#include "game/features/online/OnlineModuleMgr.h"
#include "game/features/online/SignPanel.h"
#include "game/features/servercoin/ServerCoinStep.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/game/GameTestFakes.h"
#include "tests/support/CreditLoopback.h"

namespace online_test {

using namespace Tallowin::Game;

// Seconds of boxes 0, 1, 2, ... as the table "OnlineReward".
inline void SetBoxes(const std::vector<int>& seconds) {
    // Three heading rows, then one row per box with its position as the id: {7, 5} gives box 0
    // with 7 seconds and box 1 with 5.
    std::string text = "编号\t秒数\t奖励类型\t奖励\nint\tint\tint\tstring\nId\tSecond\tRewardType\tReward\n";
    for (std::size_t i = 0; i < seconds.size(); ++i)
        text += std::to_string(i) + "\t" + std::to_string(seconds[i]) + "\t1\t红包\n";
    Morvik::TableBytes bytes = game_test::Bytes(text);
    // Cleared first, since the fixture has already filled the table with its four boxes.
    TDOnlineRewardTable::Clear();
    // A failure here ends this function only; the calling test goes on.
    ASSERT_TRUE(TDOnlineRewardTable::Parse(&bytes).ok);
}

// Counts the sends of one key on the online bus.
class OnlineProbe {
public:
    // The bus is given this object's address, so a probe must stay where it was made and not be
    // copied.
    explicit OnlineProbe(OnlineEventId key) : m_Key(key) {
        OnlineEvent::S()->Register(key, Morvik::OnEvent(this, &OnlineProbe::On));
    }
    // Builds an equal handler from the same object and method to take the registration back.
    ~OnlineProbe() { OnlineEvent::S()->UnRegister(m_Key, Morvik::OnEvent(this, &OnlineProbe::On)); }
    int count = 0;

private:
    void On(int, const Morvik::EventParams&) { ++count; }
    OnlineEventId m_Key;
};

class OnlineDataTest : public game_test::GameRecordTest {
protected:
    OnlineDataTest() {
        // The table has to be filled before Load, which builds the manager over it.
        SetBoxes({60, 300, 900, 1800});
        Load();
    }
    ~OnlineDataTest() override {
        // The manager goes before the table it was built from.
        m_Online.reset();
        OnlineDataMgr::Unload();
        TDOnlineRewardTable::Clear();
    }
    // Writes the record and reads it again, as a restart of the game would.
    void Restart() {
        // Saved before the manager is dropped; what the running countdown hasn't yet written into
        // the record is lost, as the restart test expects.
        ASSERT_TRUE(OnlineDataMgr::Save(true));
        m_Online.reset();
        OnlineDataMgr::Unload();
        Load();
    }
    void Load() {
        // Drops the loaded manager without saving, so changes are kept only by way of Restart.
        OnlineDataMgr::Unload();
        m_Online = std::make_unique<OnlineDataMgr>();
    }
    static OnlineRewardData* Rewards() { return OnlineDataMgr::GetRewardData(); }
    static OnlineSignInData* Sign() { return OnlineDataMgr::GetSignInData(); }
    static OnlineRewardDataItem* Box(int id) { return Rewards()->GetOnlineRewardData(id); }
    // Sets each box: seconds left, or -1 for claimed.
    static void SetState(const std::vector<int>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            OnlineRewardDataItem* box = Box(static_cast<int>(i));
            // A claimed box is first put at 0 seconds and then marked: {-1, 100} leaves box 0
            // claimed and box 1 with 100 left. Boxes beyond the end of the list keep their state.
            box->Reset(boxes[i] < 0 ? 0 : boxes[i]);
            if (boxes[i] < 0) box->SetGetReward();
        }
    }

    std::unique_ptr<OnlineDataMgr> m_Online;
};

// The shipped sign-in panel over the UI root, with its pop-ups; cash goes to
// the loopback credit server as a guest's.
class SignPanelTest : public OnlineDataTest {
protected:
    SignPanelTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterGameUIComponents();
        RegisterOnlineComponents();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        OnlineUIDataModule::RegisterAllPanel();
        // Added only when absent, as the entry may already be there from an earlier test.
        if (!Morvik::UIDataTable::Get(UIID::RedPacketPanel))
            Morvik::UIDataTable::AddPanelData(UIID::RedPacketPanel, std::type_index(typeid(RedPacketPanel)),
                                              RedPacketPanel::PANEL_NAME, true, 1);
        SpriteHandler::S()->Clear();
        Morvik::AdDisplayService::Install(ads);
        // The credit info is reset before the server manager is made and the guest is created, so
        // the guest's data isn't wiped afterwards.
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = Morvik::CreditServerMgr::ResetInstance();
        userId = loop.NewGuest();
        EXPECT_FALSE(userId.empty());
        ServerCoinStepMgr::ResetInstance();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        // Drops what the set-up logged, so a test counts its own lines only.
        m_log.clear();
    }
    ~SignPanelTest() override {
        // Panels are destroyed, and a step finishes it, while the ad display is still installed.
        // The online record goes later still, in the base destructor.
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        Morvik::AdDisplayService::Uninstall(ads.get());
        SpriteHandler::S()->Clear();
    }

    // Null while the panel is closed, which CloseAndReopen uses to check the closing.
    SignPanel* Panel() const { return dynamic_cast<SignPanel*>(Morvik::UIMgr::S()->FindPanel(OnlineUIID::MainPanel)); }
    RedPacketPanel* Packet() const {
        return dynamic_cast<RedPacketPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::RedPacketPanel));
    }
    SignPanel* Open() {
        Morvik::UIMgr::S()->OpenPanel(OnlineUIID::MainPanel);
        advance(0.5);  // the opening animation has ended
        return Panel();
    }
    void CloseAndReopen() {
        ASSERT_NE(Panel(), nullptr);
        Click(Panel()->m_BtnClose);
        advance(0.5);
        ASSERT_EQ(Panel(), nullptr);
        Open();
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        // Calls the handlers directly, without a pointer event, so nothing is shown about whether
        // the button can be reached on screen.
        button->on_click().invoke();
    }
    void WatchVideo(bool rewarded = true) {
        // Ends the ad being held, with or without its reward; the step then lets the game act on
        // the result. Fails when there is no ad to close.
        ASSERT_TRUE(ads->CloseNext(rewarded));
        step();
    }
    OnlineRewardRoot* Row() const {
        // Section 1 of the panel holds the boxes and section 0 the sign-in days. The panel must be
        // open, and at() throws if the section is missing.
        auto* section = dynamic_cast<OnlineReward*>(Panel()->m_ArrOnlineBase.at(1).get());
        return section ? section->m_OnlineRewardRoot.get() : nullptr;
    }
    OnlineBtnItem* BoxView(int i) const { return Row()->m_ArrOnlineBtnItem.at(static_cast<std::size_t>(i)).get(); }
    std::string BoxText(int i) const { return BoxView(i)->m_Txtmp->text(); }
    OnlineSignInItem* Day(int i) const {
        auto* section = dynamic_cast<OnlineSignIn*>(Panel()->m_ArrOnlineBase.at(0).get());
        return section->m_ArrSignInItem.at(static_cast<std::size_t>(i)).get();
    }
    // The bonus of each mission submit the server received, in order, once every answer arrived.
    std::vector<int> Submits() {
        // Waits for the server first, or a submit still under way would be missing from the list.
        // A request without a bonus shows up as -1.
        EXPECT_TRUE(loop.Settle());
        std::vector<int> bonuses;
        for (const auto& request : loop.Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT))
            bonuses.push_back(std::stoi(testing_support::CreditLoopback::Value(request, "bonus").value_or("-1")));
        return bonuses;
    }
    std::int64_t Balance() {
        // Settled first for the same reason: the balance is the server's, not the copy held by the
        // game.
        EXPECT_TRUE(loop.Settle());
        return loop.Balance(userId);
    }

    // Built after the base fixture, whose runtime and data folder it needs, and destroyed after
    // the other members here.
    testing_support::CreditLoopback loop{runtime(), data_dir()};
    // Shared with the installed port; the destructor uninstalls it by this same pointer.
    std::shared_ptr<game_test::HeldAdDisplay> ads = std::make_shared<game_test::HeldAdDisplay>();
    Morvik::CreditServerMgr* credit = nullptr;
    std::string userId;
};

}  // namespace online_test
