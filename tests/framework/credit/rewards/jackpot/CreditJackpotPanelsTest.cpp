// The prize address form and the get-piece pop-up.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"
#include "framework/ui/widgets/SmallControls.h"
#include "tests/framework/credit/rewards/jackpot/JackpotFixture.h"
#include "tests/support/PlayingSounds.h"

namespace {

using namespace Morvik;

// The tests drive both panels by calling their handlers directly and read the results where they
// are kept: texts in the preferences, draw counts in the jackpot record, event ids in a recording
// analytics hub. Forms are built by hand with their inputs wired, so no template is loaded. A
// second form, a second preferences store or a restarted record then shows what outlives the
// object that wrote it. Sounds and time move only when the test steps the runtime.
struct Analytics : IAnalyticsHub {
    std::vector<std::string> events;
    void CustomEvent(const std::string& id, const AnalyticsValue&) override { events.push_back(id); }
    void CustomEvent(const std::string& id, const AnalyticsParams&) override { events.push_back(id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string&, const std::string&) override {}
};

class CreditJackpotPanelsTest : public jackpot_test::JackpotFixture {
protected:
    CreditJackpotPanelsTest() { AnalyticsHub::Install(analytics); }
    // Uninstalled in the destructor's body, while the member still holds the recorder; members are
    // released only after the body has run.
    ~CreditJackpotPanelsTest() override { AnalyticsHub::Uninstall(analytics.get()); }

    // A form as its template builds it: four inputs and the two buttons.
    CreditPrizeAddressPanel* MakeForm() {
        engine::GameObject* root = engine::GameObject::create_ui("Form");
        auto* form = root->add_component<CreditPrizeAddressPanel>();
        for (auto* input : {&form->m_InputName, &form->m_InputPhoneNum, &form->m_InputAddr, &form->m_InputComment})
            *input = engine::GameObject::create_ui("Input", root)->add_component<engine::InputField>();
        return form;
    }

    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
};

TEST_F(CreditJackpotPanelsTest, TheAddressFormStoresWhatWasConfirmedAndShowsItAtTheNextOpening) {
    CreditPrizeAddressPanel* form = MakeForm();
    form->m_InputName->set_text("王小明");
    form->m_InputPhoneNum->set_text("13800000000");
    form->m_InputAddr->set_text("浙江省杭州市西湖区1号");
    form->m_InputComment->set_text("");
    form->OnClickConfirm();
    EXPECT_EQ(engine::Preferences::get_string(CreditPrizeAddressPanel::KEY_NAME), "王小明");
    EXPECT_EQ(engine::Preferences::get_string(CreditPrizeAddressPanel::KEY_PHONE), "13800000000");
    EXPECT_EQ(engine::Preferences::get_string(CreditPrizeAddressPanel::KEY_ADDR), "浙江省杭州市西湖区1号");
    // For the comment only the presence of its key is checked, which tells a stored entry from one
    // that was never written.
    EXPECT_TRUE(engine::Preferences::has_key(CreditPrizeAddressPanel::KEY_COMMENT));
    // Written through: the next run's store reads the same texts from the file.
    const engine::PreferencesStore nextRun(runtime());
    EXPECT_EQ(nextRun.get_string(CreditPrizeAddressPanel::KEY_NAME), "王小明");
    EXPECT_EQ(nextRun.get_string(CreditPrizeAddressPanel::KEY_PHONE), "13800000000");
    EXPECT_EQ(nextRun.get_string(CreditPrizeAddressPanel::KEY_ADDR), "浙江省杭州市西湖区1号");

    // Back leaves the stored texts as they were.
    CreditPrizeAddressPanel* again = MakeForm();
    // This form is new and its inputs were never set by the test, so the texts read next can only
    // come from the store.
    static_cast<AbstractPanel*>(again)->OnPanelOpen(true, EventParams{});
    EXPECT_EQ(again->m_InputName->text(), "王小明");
    EXPECT_EQ(again->m_InputAddr->text(), "浙江省杭州市西湖区1号");
    again->m_InputName->set_text("别人");
    // Back consumes the key and drops the edit: the name typed just before must not reach the
    // store.
    EXPECT_EQ(again->OnBackKeyDown(), BackKeyCodeResult::PROCESS_AND_BLOCK);
    EXPECT_EQ(engine::Preferences::get_string(CreditPrizeAddressPanel::KEY_NAME), "王小明");
    EXPECT_EQ(m_log.count("13800000000"), 0) << "the address is never logged";
}

// Confirm and back play the buttons' default click themselves.
TEST_F(CreditJackpotPanelsTest, TheAddressFormsButtonsPlayTheDefaultClick) {
    testing_support::WriteSilentSound(data_dir() / "package", "Sound_Button");
    runtime().application().set_package_path(data_dir() / "package");
    // The sound is set on the class, not on one button, so it would outlast this test's form; the
    // last line sets it again for that reason.
    SoundButton::set_defaultClickSound("Resources/Sounds/Sound_Button");
    using Played = std::multiset<std::string>;
    CreditPrizeAddressPanel* form = MakeForm();
    form->OnClickConfirm();
    step(3);
    EXPECT_EQ(testing_support::PlayingSounds(), Played{"Resources/Sounds/Sound_Button"});
    form->OnClickBack();
    step(3);
    // Played is a multiset, so the same sound counts once for each playing instance: the confirm
    // click is still playing when back adds its own.
    EXPECT_EQ(testing_support::PlayingSounds(),
              (Played{"Resources/Sounds/Sound_Button", "Resources/Sounds/Sound_Button"}));
    SoundButton::set_defaultClickSound("");
}

TEST_F(CreditJackpotPanelsTest, EachGetPieceConfirmationAddsAChanceAndOnlyTheFirstReportsTheEntry) {
    engine::GameObject* root = engine::GameObject::create_ui("GetPiece");
    auto* panel = root->add_component<CreditGetPiecePanel>();
    panel->OnGoToDraw();
    panel->OnGoToDraw();
    EXPECT_EQ(jackpot().m_DrawCount, 2);
    // The mark stays 1 after two confirmations while the draw count goes to 2; it is what holds
    // back the second report.
    EXPECT_EQ(jackpot().m_HvEnterDraw_Lv4Panel, 1);
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "activity_enter"), 1);
    Restart();
    // Restart wrote and reloaded the record, so the mark has to come from storage here. The third
    // confirmation still adds a chance, from 2 to 3, but the event count stays 1.
    root->add_component<CreditGetPiecePanel>()->OnGoToDraw();
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "activity_enter"), 1);
    EXPECT_EQ(jackpot().m_DrawCount, 3);
}

}  // namespace
