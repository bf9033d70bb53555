// The gift redemption panel: its gifts from the table, the order level and
// balance checks of a gift, the invitation tip, and the tips once per install.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/features/gift/GiftRedeem.h"
#include "game/orders/OrdersData.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/game/GameTestFakes.h"

namespace {

using namespace Tallowin::Game;

// Opens the shipped panel over a small gift table, with a new order record and reset credit info
// for each test. The toast and tip recorders come from the base fixture.
class GiftRedeemTest : public game_test::GameRecordTest {
protected:
    GiftRedeemTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterGameUIComponents();
        RegisterGiftModule();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        // Three heading rows (titles, types, field names) come before the data. The last data row
        // repeats id 1 with other values, to show that the first row of an id wins.
        const std::string text =
            "编号\t名称\t描述\t现金\t订单等级\t图标\t邀请人数\nint\tstring\tstring\tint\tint\tstring\tint\n"
            "Id\tName\tDesc\tCashNum\tOrderNum\tIcon\tInviteNum\n"
            "1\t礼盒\t精美礼盒\t10\t4\tgift_box\t2\n2\t米\t大米\t10\t5\tgift_rice\t3\n1\t重复\t重复\t1\t1\tgift_"
            "box\t1\n";
        Morvik::TableBytes bytes = game_test::Bytes(text);
        TDGiftRedeemTable::Clear();
        // EXPECT because GoogleTest's ASSERT macros return from the function and can't be used in
        // a constructor.
        EXPECT_TRUE(TDGiftRedeemTable::Parse(&bytes).ok);
        OrdersDataMgr::Unload();
        m_Orders = std::make_unique<OrdersDataMgr>();
        Morvik::CreditLocalInfoMgr::ResetInstance();
        // Built last, after the component types have been registered and the panel path set.
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    // Panels go first, with a step to finish their destruction, while the orders and the table
    // they draw on still exist.
    ~GiftRedeemTest() override {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        m_Orders.reset();
        OrdersDataMgr::Unload();
        TDGiftRedeemTable::Clear();
    }
    GiftRedeemPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::GiftRedeemPanel);
        advance(0.5);
        // Null when the panel isn't open or has another type, so callers assert on it before use.
        return dynamic_cast<GiftRedeemPanel*>(Morvik::UIMgr::S()->FindPanel(static_cast<int>(UIID::GiftRedeemPanel)));
    }
    bool TipsOpen() const {
        return Morvik::UIMgr::S()->FindPanel(static_cast<int>(UIID::GiftRedeemTipsPanel)) != nullptr;
    }

    std::unique_ptr<OrdersDataMgr> m_Orders;
};

TEST_F(GiftRedeemTest, AGiftAsksForItsOrderLevelThenItsBalanceThenShowsTheInvitation) {
    GiftRedeemPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_Items.size(), 2u) << "a repeated id is listed once";
    EXPECT_EQ(panel->m_Items[0]->m_TmpOrder->text(), "4级订单");
    EXPECT_EQ(panel->m_Items[0]->m_TmpCash->text(), "10元");
    EXPECT_EQ(panel->m_Items[0]->m_TmpDesc->text(), "精美礼盒");
    // Level 5 meets the 4 asked by gift 0 but not the 5 asked by gift 1: the target has to be
    // above the gift's level, not equal to it.
    OrdersDataMgr::data()->targetOrderLevel = 5;
    struct Case {
        int item, coin;
        const char* toast;  // null: the invitation tip
    };
    // Gift 0 costs 10 yuan, which is 1000 coins at 100 a yuan: 999 is refused and 1000 passes.
    // Gift 1 is tried with 5000, so the balance can't be what refuses it.
    for (const Case& c : {Case{1, 5000, "订单等级不足"}, Case{0, 999, "红包金额不足"}, Case{0, 1000, nullptr}}) {
        SCOPED_TRACE(c.item);
        toasts->texts.clear();
        tips->shown.clear();
        Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = c.coin;
        panel->m_Items[static_cast<std::size_t>(c.item)]->m_BtnSelf->on_click().invoke();
        if (c.toast) {
            EXPECT_EQ(toasts->texts, (std::vector<std::string>{c.toast}));
            EXPECT_TRUE(tips->shown.empty());
        } else {
            EXPECT_TRUE(toasts->texts.empty());
            EXPECT_EQ(tips->shown, (std::vector<TipsType>{TipsType::Invite}));
            EXPECT_EQ(Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin, 1000) << "nothing is spent";
        }
    }
}

TEST_F(GiftRedeemTest, TheTipsOpenAtTheFirstOpeningOnly) {
    // Puts the key in the state of a new install, whatever was stored before.
    engine::Preferences::set_int(GiftRedeemPanel::TIPS_KEY, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(TipsOpen());
    EXPECT_EQ(engine::Preferences::get_int(GiftRedeemPanel::TIPS_KEY), 1);
    // Removes the panels but not the stored key, so the second opening differs from the first in
    // that key alone.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(TipsOpen());
}

}  // namespace
