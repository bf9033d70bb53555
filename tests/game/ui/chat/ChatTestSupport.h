#pragma once
// The order chat panel on a manual-clock runtime: the shipped assets and
// robots, a short test script, the order and chat records, the UI root and
// the chat module's panels.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/EventID.h"
#include "game/ui/chat/ChatItemCell.h"
#include "game/ui/chat/ChatModuleMgr.h"
#include "game/ui/chat/OrderGroupPanel.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/game/orders/OrdersFixture.h"

namespace chat_test {

using namespace Tallowin::Game;

// Level 1: three words, the order (two of crop 1), the player's answer, the
// red packet. Level 2: an offer that runs out, a gift, a picture.
inline constexpr std::string_view kScript =
    "1\t1\t5\tWord\tOrderWordScheme\t欢迎来到农场，{0}！\n"
    "2\t1\t5\tWord\tOrderWordScheme\t点一下空地就能种下作物。\n"
    "3\t1\t1\tWord\tOrderWordScheme\t我想要点新鲜小麦。\n"
    "4\t1\t1\tOrder\tOrderFormScheme\t小麦×2\n"
    "5\t1\t-1\tWord\tOrderWordScheme\t没问题，包在我身上。\n"
    "6\t1\t1\tPack\tOrderPackScheme\t恭喜发财\n"
    "7\t2\t2\tStole\tOrderPackScheme\t邻居的菜熟了，快去看看！\n"
    "8\t2\t2\tProp\tOrderWordScheme\t送你一份小礼物\n"
    "9\t2\t2\tImage\tOrderWordScheme\tchat_image_market\n"
    "10\t2\t2\tOrder\tOrderFormScheme\t小麦×1 玉米×3\n";

inline Morvik::TableBytes ShippedTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / (name + ".txt"), std::ios::binary);
    return Morvik::TableBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ChatTest : public game_test::OrdersTest {
protected:
    ChatTest() {
        Morvik::MainThreadHandler::Loop().OnceLoop();
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterDownloadRes();
        RegisterChatComponents();
        if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        ChatModuleMgr::S()->Init();
        SpriteHandler::S()->Clear();
        Morvik::ThreadMgr::S()->Init();
        TDOrderChatInfoTable::Clear();
        ParseChat(kScript);
        Morvik::TableBytes robots = ShippedTable("RobotInfo");
        EXPECT_TRUE(TDRobotInfoTable::Parse(&robots).ok);
        SetNames("", "游客1024");
        m_Root =
            engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        SetUtcSeconds(1'800'000'000);
        LoadOrdersAndChat();
        m_log.clear();
    }
    ~ChatTest() override {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        TDRobotInfoTable::Clear();
    }

    OrderGroupPanel* Panel() const {
        return dynamic_cast<OrderGroupPanel*>(Morvik::UIMgr::S()->FindPanel(ChatUIID::MainPanel));
    }
    OrderGroupPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(ChatUIID::MainPanel);
        step();
        return Panel();
    }
    void Close() {
        OrderGroupPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        Click(panel->m_BtnBack.get());
        step();
    }
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->on_click().invoke();
    }
    // The shown cell of message index, or null.
    ChatItemCell* Cell(int index) const {
        OrderGroupPanel* panel = Panel();
        if (!panel) return nullptr;
        engine::Transform* root = panel->m_LstView->GetCellRootByIndex(index);
        return root ? root->game_object().get_component<ChatItemCell>() : nullptr;
    }
    static bool Shown(const engine::GameObject* object) { return object && object->active_in_hierarchy(); }
    template <typename C>
    static bool Shown(const engine::Ref<C>& ref) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return Shown(ref.get());
        else
            return ref && Shown(ref->game_object());
    }
    // Steps the clock in small frames until the chat holds count messages; the time taken.
    double RunUntilCount(std::size_t count, double limit) {
        const double frame = 0.002;
        double waited = 0;
        while (Chat()->lstChatOrderDatas.size() < count && waited < limit) {
            advance(frame, frame);
            waited += frame;
        }
        return waited;
    }
    ChatItemData& Message(int index) { return *Chat()->lstChatOrderDatas.at(static_cast<std::size_t>(index)); }
    // Writes the chat and the orders and loads them again, as a restart would.
    void Restart() {
        if (Panel()) Close();
        ASSERT_TRUE(ChatDataMgr::Save(true));
        ASSERT_TRUE(OrdersDataMgr::Save(true));
        ChatDataMgr::Unload();
        OrdersDataMgr::Unload();
        LoadOrdersAndChat();
    }

    // The names the chat shows of the credit account.
    void SetNames(const std::string& wx, const std::string& nick) {
        account.wxnickname = wx;
        account.nickname = nick;
        account.headImgurl.clear();
    }
    // The credit account the chat shows, fresh for every test.
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::ResetInstance()->localData();
    engine::GameObject* m_Root = nullptr;
};

}  // namespace chat_test
