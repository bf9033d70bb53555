/*
 * Builds the main screen on top of the farm fixture and gives tests ways to drive and read it. The
 * constructor registers components and panels, loads the tables and then makes fresh order and
 * chat records; the destructor takes these down again. Helpers change those records and send the
 * events the widgets listen to, so a test can change state and read the result from the live
 * panel. Panels are opened through the panel manager and looked up two frames later, and the text
 * and visibility readers accept missing references.
 */
#pragma once
// The main screen over the farm: the shipped main panel and order
// information panel through the panel manager, the order and chat records
// with the shipped (or a test's own) tables, and the credit account.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/EventID.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"
#include "game/orders/SkipSchemes.h"
#include "game/ui/main/MainChatCtrl.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/main/MainPanel.h"
#include "game/ui/main/OrderInfoPanel.h"
#include "game/ui/main/OrderWidgets.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace main_test {

using namespace Tallowin::Game;

// Three header lines that go before a test's rows, which must have the same eleven tab-separated
// columns. The row 1, 5, 5, seven zeros, 1 means order 1 asks five of crop 1 and five of crop 2
// and pays 1.
inline constexpr std::string_view kOrderHead =
    "d\t\t\t\t\t\t\t\t\t\t\n"
    "int\tint\tint\tint\tint\tint\tint\tint\tint\tint\tint\n"
    "Id\tCrop1\tCrop2\tCrop3\tCrop4\tCrop5\tCrop6\tCrop7\tCrop8\tCrop9\tReward\n";

class MainTest : public farm_test::FarmTest {
protected:
    MainTest() {
        RegisterMainComponents();
        RegisterMainPanels();
        RegisterSkipSchemes();
        // The panels the main screen opens by id, under paths with no template: the
        // tests see each request arrive as a logged failed load, whatever panels the
        // assets hold.
        for (UIID id : {UIID::PersonalCenterPanel, UIID::WithdrawPanel})
            if (!Morvik::UIDataTable::Get(id))
                Morvik::UIDataTable::AddPanelData(id, std::nullopt, "Test/Absent/" + std::string(UIIDPanelOf(id).path),
                                                  true, 1);
        // The chat panel's id belongs to another enum, so it can't join the loop above. As there,
        // an entry that already exists is kept.
        if (!Morvik::UIDataTable::Get(ChatUIID::MainPanel))
            Morvik::UIDataTable::AddPanelData(ChatUIID::MainPanel, std::nullopt, "Test/Absent/OrderGroupPanel", true,
                                              1);
        for (const char* table : {"Order", "OrderChatInfo", "RobotInfo"}) ParseShipped(table);
        account = Morvik::CreditLocalInfoMgr::S();  // made new by the farm test
        // Orders() and Chat() read through static accessors, so records left by earlier use are
        // unloaded before new ones are made. The log is cleared last because tests compare exact
        // message counts and set-up must not add to them.
        UnloadOrders();
        m_Orders = std::make_unique<OrdersDataMgr>();
        m_Chat = std::make_unique<ChatDataMgr>();
        m_log.clear();
    }
    // The body runs before m_Orders and m_Chat are destroyed, so the static data is unloaded while
    // both objects still exist.
    ~MainTest() override {
        Tallowin::Game::SignPopupsSlot::Install(nullptr);
        Tallowin::Game::ActivitySwitchesSlot::Install(nullptr);
        UnloadOrders();
        TDOrderTable::Clear();
        TDOrderChatInfoTable::Clear();
        TDRobotInfoTable::Clear();
    }
    static void UnloadOrders() {
        ChatDataMgr::Unload();
        OrdersDataMgr::Unload();
    }
    // A name other than the three handled here leaves ok false and fails with that name. The
    // assertion leaves this helper but not its caller, so the constructor carries on after a
    // failure.
    static void ParseShipped(const std::string& name) {
        Morvik::TableBytes bytes = farm_test::ShippedTable(name);
        bool ok = false;
        if (name == "Order") ok = TDOrderTable::Parse(&bytes).ok;
        if (name == "OrderChatInfo") ok = TDOrderChatInfoTable::Parse(&bytes).ok;
        if (name == "RobotInfo") ok = TDRobotInfoTable::Parse(&bytes).ok;
        ASSERT_TRUE(ok) << name;
    }
    // A test's own order rows (after the header).
    static void ParseOrders(std::string_view rows) {
        Morvik::TableBytes data = game_test::Bytes(std::string(kOrderHead) + std::string(rows));
        ASSERT_TRUE(TDOrderTable::Parse(&data).ok);
    }
    static OrdersData* Orders() { return OrdersDataMgr::data(); }
    static ChatOrderDate* Chat() { return ChatDataMgr::GetChatOrderDate(); }
    // Moves to level (its lines from the table) and tells the widgets.
    static void SetLevel(int level) {
        // Starts one level below, since AddCurOrder steps up to the next one: SetLevel(3) stores 2
        // and ends at 3. A level without a row can be asked for too, which is how tests reach the
        // state past the table's end.
        Orders()->targetOrderLevel = level - 1;
        Orders()->AddCurOrder(false);
    }
    // The chat's order message accepted, as showing it in the chat does.
    static void AcceptOrder() {
        ASSERT_FALSE(Chat()->lstChatOrderDatas.empty());
        // The newest message is the one accepted; the check above it guards back(), which is
        // undefined on an empty list.
        Chat()->lstChatOrderDatas.back()->SetOrderState(OrderState::Get);
    }
    static void SetUnspent(int cropId, int count) {
        CropData* crop = FarmDataMgr::GetCropByKey(cropId);
        // Keeps the total harvest from falling below the unspent part. After 9 and then 1 for the
        // same crop, reapSum is still at least 9 while surplusReapSum is 1. The crop must exist in
        // the farm data, as the pointer is used unchecked.
        crop->reapSum = std::max(crop->reapSum, count);
        crop->surplusReapSum = count;
        Morvik::EventSystem::S()->Send(EventID::OnAddCropsSum, cropId);
    }

    // K is a template parameter so that ids of both enums work. The result is null if the panel
    // did not open or is not a P, so callers check it first.
    template <typename P, typename K>
    P* OpenPanel(K id, bool top) {
        if (top)
            Morvik::UIMgr::S()->OpenTopPanel(id);
        else
            Morvik::UIMgr::S()->OpenPanel(id);
        step(2);
        return dynamic_cast<P*>(Morvik::UIMgr::S()->FindPanel(id));
    }
    MainPanel* OpenMain() { return OpenPanel<MainPanel>(UIID::MainPanel, false); }
    template <typename K>
    bool IsOpen(K id) const {
        return Morvik::UIMgr::S()->FindPanel(id) != nullptr;
    }
    static OrdersRoot* Widget(MainPanel* main) {
        engine::GameObject* node = main->game_object()->find_child("Root/Bottom/Orders");
        return node ? node->get_component<OrdersRoot>() : nullptr;
    }
    static MainChatCtrl* ChatButton(MainPanel* main) {
        engine::GameObject* node = main->game_object()->find_child("Root/Bottom/ChatCtrl");
        return node ? node->get_component<MainChatCtrl>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    static bool ShownObj(const engine::Component* c) { return c && c->game_object()->active_in_hierarchy(); }
    // Looks at the whole hierarchy, so an active object under a hidden parent counts as hidden.
    // The compile-time branch is needed because a GameObject is asked directly and a component
    // through its object.
    template <typename T>
    static bool ShownRef(const engine::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return ref && ref->active_in_hierarchy();
        else
            return ref && ref->game_object()->active_in_hierarchy();
    }

    Morvik::CreditLocalInfoMgr* account = nullptr;
    std::unique_ptr<OrdersDataMgr> m_Orders;
    std::unique_ptr<ChatDataMgr> m_Chat;
};

}  // namespace main_test
