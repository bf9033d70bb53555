// Window-sized pictures of the main screen over the farm, before and after
// the order is accepted, and of the order information panel, written to
// main_screen*.png and order_info_panel.png in the working folder (or beside
// $TALLOWIN_MAIN_SCREENSHOT), and checked for what a player must see.
#include <cstdlib>
#include <filesystem>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/ui/main/MainTestSupport.h"

namespace {

using namespace main_test;

class OnSwitches final : public IActivitySwitches {
public:
    bool GetSevenActivity() override { return true; }
    bool GetPhoneActivity() override { return true; }
};

class MainScreenshotTest : public MainTest {
protected:
    std::string PathFor(const std::string& stem) const {
        const char* env = std::getenv("TALLOWIN_MAIN_SCREENSHOT");
        const std::filesystem::path base = env && *env ? std::filesystem::path(env).parent_path() : ".";
        return (base / (stem + ".png")).string();
    }
    // The screen pixel at the centre of a widget (y down).
    // at: how far across the widget, from its left edge.
    std::array<std::uint8_t, 4> PixelAt(engine::SdlRenderer* target, engine::Component* widget, float at = 0.5f) {
        const auto corners = widget->game_object()->transform().world_corners();
        const engine::Vec2 c{corners[0].x + (corners[2].x - corners[0].x) * at, (corners[0].y + corners[2].y) / 2};
        auto frame = target->last_frame();
        return frame->pixel(static_cast<int>(c.x), 1280 - static_cast<int>(c.y));
    }
};

TEST_F(MainScreenshotTest, TheMainScreenOverTheFarmAndTheOrderInformation) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    ActivitySwitchesSlot::Install(std::make_shared<OnSwitches>());

    ParseOrders("1\t5\t5\t0\t0\t0\t0\t0\t0\t0\t1\n2\t0\t6\t4\t0\t0\t0\t0\t0\t0\t2\n");
    SetLevel(1);
    ASSERT_TRUE(Land(0)->SetCropId(1, 60));
    ASSERT_TRUE(Land(1)->SetCropId(2, 90));
    account->SetPtCount(12345);
    MainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    OrdersRoot* widget = Widget(main);
    ASSERT_NE(widget, nullptr);
    advance(1.0);

    // Before acceptance: the tip in the widget, the chat button's finger and its first tip.
    ASSERT_TRUE(target->save_png(PathFor("main_screen_tip")));
    EXPECT_TRUE(ShownRef(widget->m_ObjTips));
    EXPECT_TRUE(ShownRef(ChatButton(main)->m_ObjTips0));
    EXPECT_EQ(TextOf(main->m_TmpServerCoin), "123.45元");

    AcceptOrder();
    SetUnspent(1, 7);
    SetUnspent(2, 2);
    Morvik::EventSystem::S()->Send(EventID::OnPlayMainOrderAnim);
    advance(1.0);
    ASSERT_TRUE(target->save_png(PathFor("main_screen")));
    EXPECT_EQ(TextOf(widget->m_arrItems[0]->m_TmpProgress), "5/5");
    EXPECT_EQ(TextOf(widget->m_arrItems[1]->m_TmpProgress), "2/5");
    // The full bar is drawn green; the card around the lines is light.
    const auto full = PixelAt(target, widget->m_arrItems[0]->m_ImgProgress.get(), 0.2f);
    EXPECT_GT(full[1], full[0] + 40) << "a green bar";
    const auto card = PixelAt(target, widget->m_TxtDesc.get());
    EXPECT_GT(card[0] + card[1] + card[2], 3 * 150) << "a light card behind the caption";

    // The information panel over the shipped table at level 3.
    ParseShipped("Order");
    SetLevel(3);
    SetUnspent(2, 1);
    Click(widget->m_BtnOk.get());
    advance(1.0);
    auto* info = dynamic_cast<OrderInfoPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::OrderInfoPanel));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(target->save_png(PathFor("order_info_panel")));
    EXPECT_EQ(TextOf(info->m_TmpCurLevel), "当前订单：3级");
}

}  // namespace
