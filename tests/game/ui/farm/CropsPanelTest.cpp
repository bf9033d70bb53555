// The crops panel (planting into the first idle plot, the order's crops
// first, the toasts, the back key) and the warehouse.
#include "game/orders/OrdersData.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

class CropsPanelTest : public FarmTest {
protected:
    // OpenCropsPanel() only looks up the open panel and gives null when there is none. The opening
    // is done by UIMgr, followed by one step.
    CropsPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::CropsPanel);
        step();
        return OpenCropsPanel();
    }
    WareHousePanel* OpenHouse() {
        Morvik::UIMgr::S()->OpenTopPanel(UIID::WareHousePanel);
        step();
        return dynamic_cast<WareHousePanel*>(Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel));
    }
    void Plant(CropsPanel* panel, int cropId) { Click(CropButton(panel, cropId)->m_BtnSelf.get()); }
};

TEST_F(CropsPanelTest, ChoicesFillTheFirstIdlePlotsThenExplainWhyNot) {
    // Makes plots 1 and 3 busy, which leaves 0 and 2 idle and 4 to 8 locked. Crop 3 then goes to
    // plot 0, and crop 5 skips the busy plot 1 and lands in plot 2.
    for (int i : {1, 3}) ASSERT_TRUE(Land(i)->SetCropId(1, 30));
    CropsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Plant(panel, 3);
    Plant(panel, 5);
    EXPECT_EQ(Land(0)->cropId, 3);
    EXPECT_EQ(Land(2)->cropId, 5);
    EXPECT_EQ(hub->Count("zhonzhi", "3"), 1);
    EXPECT_EQ(OpenCropsPanel(), panel) << "the panel stays open for more plantings";
    EXPECT_NE(Plot(0)->game_object()->find_child("eff_crop_planting"), nullptr);

    // No plot is idle now but some are still locked, so the toast tells the player to unlock land.
    // The other text is for when nothing is left to unlock.
    Plant(panel, 4);
    ASSERT_EQ(toasts->texts.size(), 1u);
    EXPECT_EQ(toasts->texts[0], "先解锁新土地，再去种地吧！");

    // Every plot unlocked and busy.
    for (int i = 4; i < 9; ++i) ASSERT_TRUE(Land(i)->SetCropId(-1, 0) && Land(i)->SetCropId(2, 45));
    Plant(panel, 4);
    ASSERT_EQ(toasts->texts.size(), 2u);
    EXPECT_EQ(toasts->texts[1], "无更多的土地供种植");
}

TEST_F(CropsPanelTest, TheOrdersCropsComeFirstWithARedPoint) {
    // The shipped orders are parsed and the old record unloaded before a new manager is made, so
    // that the target level set below belongs to the record the panel reads.
    Morvik::TableBytes orders = ShippedTable("Order");
    ASSERT_TRUE(TDOrderTable::Parse(&orders).ok);
    OrdersDataMgr::Unload();
    OrdersDataMgr ordersMgr;
    OrdersDataMgr::data()->targetOrderLevel = 3;  // carrots and corn
    CropsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<int> order;
    // Reads the order from the children as they are laid out, skipping inactive items and children
    // that are not crops. Crops 2 and 3 move to the front and the others keep their id order.
    for (int i = 0; i < panel->m_TrsParent->child_count(); ++i) {
        engine::GameObject* item = panel->m_TrsParent->child(i);
        if (auto* crop = item->get_component<CropItem>(); crop && item->active_self())
            order.push_back(crop->conf()->id());
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
    // Comparing both sides for equality also catches a red point on a crop the order does not
    // need.
    for (CropItem* item : panel->cropsList())
        EXPECT_EQ(item->redPointShown(), item->IsMySelf(2) || item->IsMySelf(3)) << item->conf()->id();
    EXPECT_EQ(CropButton(panel, 2)->m_TmpName->text(), "胡萝卜");
    EXPECT_EQ(CropButton(panel, 2)->m_ImgIcon->sprite()->name(), "sc_002");
    OrdersDataMgr::Unload();
}

TEST_F(CropsPanelTest, TheBackKeyClosesBothPanelsButOnlyTheWarehouseBlocksIt) {
    CropsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // NONE does not mean the key was ignored: the panel still closes, but it does not block the
    // key as the warehouse does below.
    EXPECT_EQ(static_cast<Morvik::AbstractPanel*>(panel)->OnBackKeyDown(), Morvik::BackKeyCodeResult::NONE);
    advance(0.5);
    EXPECT_EQ(OpenCropsPanel(), nullptr);

    WareHousePanel* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    advance(0.5);  // shown
    EXPECT_EQ(static_cast<Morvik::AbstractPanel*>(house)->OnBackKeyDown(),
              Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK);
    advance(1);
    EXPECT_EQ(Morvik::UIMgr::S()->FindPanel(UIID::WareHousePanel), nullptr);
}

TEST_F(CropsPanelTest, TheWarehouseShowsWhatWasEverHarvestedAndFillsNoMoreSlotsThanItHas) {
    // The two sums are set apart on purpose: reapSum decides whether a slot is shown,
    // surplusReapSum is the number in it. Crop 2 with 5 and 0 is therefore visible with "0". Crop
    // ids start at 1 and slots at 0, so crops 2 and 9 fill slots 1 and 8.
    CropData* carrot = FarmDataMgr::GetCropByKey(2);
    carrot->reapSum = 5;
    carrot->surplusReapSum = 0;
    FarmDataMgr::GetCropByKey(9)->reapSum = 1;
    FarmDataMgr::GetCropByKey(9)->surplusReapSum = 1;
    WareHousePanel* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(house->m_ArrHouseItem[i]->game_object()->active_self(), i == 1 || i == 8);
    }
    EXPECT_EQ(house->m_ArrHouseItem[1]->TxtSum()->text(), "0") << "harvested and all spent on orders";
    EXPECT_EQ(house->m_ArrHouseItem[8]->Icon()->sprite()->name(), "sc_009");

    // A template with fewer slots than crops: the slots it has, and a log.
    m_log.clear();
    // Removes the slot of crop 9, which has a harvest to show. The refresh must stop at the eighth
    // slot and still fill the earlier ones.
    house->m_ArrHouseItem.pop_back();
    house->RefreshUIShow();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "8 slots for 9 crops"), 1);
    EXPECT_TRUE(house->m_ArrHouseItem[1]->game_object()->active_self());
}

}  // namespace
