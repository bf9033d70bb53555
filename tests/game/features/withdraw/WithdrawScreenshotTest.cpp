// The cash road drawn headless, one picture each (withdraw_panel.png,
// clock_panel.png, withdraw_commit.png, credit_withdraw.png, credit_gate.png), in the working folder or
// $TALLOWIN_FEATURE_SCREENSHOTS.
#include <cstdlib>
#include <filesystem>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/features/withdraw/WithdrawTestSupport.h"

namespace {

using namespace withdraw_test;

// An upright screen; the fixture draws at this size and looks at its middle point, 360 by 640.
constexpr int kWidth = 720, kHeight = 1280;

class WithdrawScreenshotTest : public WithdrawTest {
protected:
    // The runtime takes over the renderer, so the plain pointer is fetched before the move, after
    // which the local one is empty. An unset or blank variable means the working folder.
    WithdrawScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
        m_Target = renderer.get();
        runtime().set_renderer(std::move(renderer));
        const char* env = std::getenv("TALLOWIN_FEATURE_SCREENSHOTS");
        m_Folder = env && *env ? env : ".";
        std::filesystem::create_directories(m_Folder);
    }
    // Lets the panel run for a second, checks its texts, then draws and saves. A visible text that
    // still holds "{0}" was never given its value; hidden ones may keep theirs. The failed check
    // does not stop the loop, so one run names all such texts.
    void Save(const char* name, engine::GameObject* root) {
        advance(1);
        for (auto* text : root->get_components_in_children<engine::Text>()) {
            if (!text->game_object()->active_in_hierarchy()) continue;
            EXPECT_EQ(text->text().find("{0}"), std::string::npos) << name << ": " << text->game_object()->name();
        }
        step();
        ASSERT_TRUE(m_Target->save_png(m_Folder / name));
        auto frame = m_Target->last_frame();
        ASSERT_TRUE(frame.has_value());
        const auto px = frame->pixel(kWidth / 2, kHeight / 2);
        // Sums red, green and blue: black gives 0 and fails, a dark grey of 21 each gives 63 and
        // passes. This catches an empty picture, not a wrong one.
        EXPECT_GT(px[0] + px[1] + px[2], 60) << name << " draws nothing in the middle";
    }

    // Not owned: it points into the renderer held by the runtime and is good only as long as that
    // one stays set.
    engine::SdlRenderer* m_Target = nullptr;
    std::filesystem::path m_Folder;
};

TEST_F(WithdrawScreenshotTest, TheGameWithdrawalPanel) {
    Payer(1234);
    Offers({{"order_withdraw_add_2", 0.3, 30, "1|5,5|3"},
            {"see_ads_1", 0.3, 30, "5|3", false, 0},
            {"order_withdraw_add_10", 1, 100, "1|10"},
            {"lianxudenglu_3", 0.8, 80, "3|3"},
            {"lianxudenglu_7", 5, 500, "3|7"}});
    // Puts the first offer halfway: its order level is met and one of three adverts is seen, so
    // the bar is drawn partly filled.
    OrdersDataMgr::data()->targetOrderLevel = 8;
    PlayerInfoMgr::data()->dailyAdCount = 1;
    auto* panel = Open<WithdrawPanel>(UIID::WithdrawPanel);
    ASSERT_NE(panel, nullptr);
    Save("withdraw_panel.png", panel->game_object());
}

TEST_F(WithdrawScreenshotTest, TheCheckInPanel) {
    Payer(500);
    Offers({{"daka_1", 1, 100, "2|3"}, {"daka_2", 3, 300, "2|7"}, {"daka_3", 10, 1000, "2|15,4|2"}});
    Clock()->continueClockDays = 2;
    Clock()->taskProgressToday = 6;
    // Marks the rule tip as already shown, so it does not cover the panel in the picture.
    engine::Preferences::set_int(ClockPanel::TIPS_KEY, 1);
    auto* panel = Open<ClockPanel>(ClockUIID::MainPanel);
    ASSERT_NE(panel, nullptr);
    Save("clock_panel.png", panel->game_object());
}

TEST_F(WithdrawScreenshotTest, TheCommitForm) {
    Payer(3000);
    auto* form =
        Open<Morvik::CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel, {std::string("Toggle_20")});
    ASSERT_NE(form, nullptr);
    // Only the name is typed, so the picture has a filled field next to blank ones.
    form->m_InputName->set_text("张三");
    Save("withdraw_commit.png", form->game_object());
}

TEST_F(WithdrawScreenshotTest, TheCreditWithdrawalPanel) {
    Payer(2500);
    credit->GetWithdrawInfos();
    // Settled twice: here so that the offers are in before the panel is built, and after opening
    // for what the panel itself asks of the server.
    ASSERT_TRUE(loop.Settle());
    auto* panel = Open<Morvik::CreditWithdrawPanel>(CreditUI::CreditWithdrawPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(loop.Settle());
    Save("credit_withdraw.png", panel->game_object());
}

TEST_F(WithdrawScreenshotTest, TheInvitationGate) {
    Payer(2500);
    auto* gate = Open<Morvik::CreditWithdrawConfirmPanel>(CreditUI::CreditWithdrawConfirmPanel, {0});
    ASSERT_NE(gate, nullptr);
    // The invitation answer decides text and button, so the picture waits for it.
    ASSERT_TRUE(loop.Settle());
    Save("credit_gate.png", gate->game_object());
}

}  // namespace
