/*
 * Drives the chat record through its script: table rows become messages, and the scheme on the
 * last message decides when the next row may follow. Tests that run the script load the orders
 * before the chat, call StartSkipScheme, advance the manual clock with run and compare the ids in
 * the list. An order message is released only after its order is accepted and its crops are
 * harvested. Tables and records are reached through static calls, so a test that needs other rows
 * parses them before it loads the chat.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "framework/core/helpers/CustomExtensions.h"
#include "game/core/base/EventID.h"
#include "tests/game/orders/OrdersFixture.h"

using namespace Tallowin::Game;
using game_test::EventProbe;

namespace {

class ChatDataTest : public game_test::OrdersTest {
protected:
    // Looked up anew at each call, so after an add it means the new message. The list must not be
    // empty.
    ChatItemData& Last() { return *Chat()->lstChatOrderDatas.back(); }
};

TEST_F(ChatDataTest, ANewPlayersChatStartsWithRowOne) {
    EventProbe updated(EventID::OnOrderChatItemUpdate);
    LoadOrdersAndChat();
    EXPECT_EQ(ChatIds(), std::vector<int>{1});
    EXPECT_EQ(updated.count, 1);
    EXPECT_TRUE(dynamic_cast<OrderWordScheme*>(Last().scheme()));
    EXPECT_TRUE(Last().scheme()->m_IsNew);
    EXPECT_EQ(Last().chatType, "Word");
    EXPECT_EQ(Last().robotId, 1);
    EXPECT_TRUE(Last().isAvalable);
    EXPECT_EQ(Last().orderState, static_cast<int>(OrderState::UnGet));

    // A script whose first row belongs to another level leaves the chat empty.
    UnloadAll();
    ParseChat("1\t2\t1\tWord\tOrderWordScheme\tx\n");
    // UnloadAll dropped the farm record as well, so it has to come back before the orders and the
    // chat.
    FarmDataMgr::Load();
    LoadOrdersAndChat();
    EXPECT_TRUE(ChatIds().empty());
}

TEST_F(ChatDataTest, TheScriptRunsOnOneMessageAtATimeUntilTheOrderWaits) {
    LoadOrdersAndChat();
    Chat()->StartSkipScheme();
    // The pause of a Word message ends between 0.7 and 0.7 + 0.15 = 0.85 seconds, so later steps
    // of 0.85 add one message.
    run(0.7);
    EXPECT_EQ(ChatIds(), std::vector<int>{1});
    run(0.15);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Chat()->lstChatOrderDatas[0]->scheme()) << "an ended scheme is dropped";

    // Stopping during the pause and starting again adds the message once.
    Chat()->StartSkipScheme();
    // Half a second is still inside the pause. The further second after the cancel would pass its
    // end, so a count of 2 shows that the timer was dropped.
    run(0.5);
    Chat()->CancleSkipScheme();
    run(1);
    EXPECT_EQ(ChatIds().size(), 2u);
    Chat()->StartSkipScheme();
    run(0.85);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3}));

    // The order message waits until it is accepted and complete.
    Chat()->StartSkipScheme();
    run(2);
    EXPECT_EQ(ChatIds().size(), 3u);
    EventProbe state(EventID::OnOrderStateChange);
    Last().SetOrderState(OrderState::Get);
    EXPECT_EQ(state.count, 1);
    EXPECT_TRUE(Chat()->IsHasOrder());
    Chat()->StartSkipScheme();
    run(2);
    EXPECT_EQ(ChatIds().size(), 3u) << "accepted, not complete";
    // Level 1 asks for two of crop 1. With the order accepted, two harvests complete it, and the
    // next start can add row 4.
    Harvest(1, 2);
    Chat()->StartSkipScheme();
    run(0.85);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3, 4}));
    Chat()->StartSkipScheme();
    run(0.85);
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3, 4, 5}));

    // The red packet never moves on by itself, and the level's run ends there.
    EXPECT_TRUE(dynamic_cast<OrderPackScheme*>(Last().scheme()));
    Chat()->StartSkipScheme();
    run(3);
    EXPECT_EQ(ChatIds().size(), 5u);
}

TEST_F(ChatDataTest, IsHasOrderOnlyOnceTheOrderIsAccepted) {
    LoadOrdersAndChat();
    Chat()->HandleReceiveOrder();  // one message: nothing by itself
    EXPECT_EQ(ChatIds().size(), 1u);
    // GetNextConfig takes the id of the wanted row itself, not of the row before it. With rows 1
    // and 2 in the chat, HandleReceiveOrder goes on to row 3, the order.
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(2).get());
    Chat()->HandleReceiveOrder();
    EXPECT_EQ(ChatIds(), (std::vector<int>{1, 2, 3})) << "up to and including the order";
    EXPECT_FALSE(Chat()->IsHasOrder());
    Chat()->HandleReceiveOrder();
    EXPECT_EQ(ChatIds().size(), 3u) << "the order is there already";
    for (OrderState state : {OrderState::Get, OrderState::Complete}) {
        Last().SetOrderState(state);
        EXPECT_TRUE(Chat()->IsHasOrder());
    }
}

TEST_F(ChatDataTest, MessagesOfAnEarlierBuildGetTheirKindBack) {
    LoadOrdersAndChat();
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(2).get());
    Chat()->lstChatOrderDatas[0]->chatType.clear();
    Chat()->lstChatOrderDatas[1]->chatType.clear();
    ASSERT_TRUE(ChatDataMgr::Save(false));
    // The same call that adds row 3 also fills in the cleared kinds of rows 1 and 2, which the
    // script gives as Word.
    Chat()->HandleReceiveOrder();
    EXPECT_EQ(Chat()->lstChatOrderDatas[0]->chatType, "Word");
    EXPECT_EQ(Chat()->lstChatOrderDatas[1]->chatType, "Word");
    EXPECT_EQ(Last().chatType, "Order");
    EXPECT_TRUE(ChatDataMgr::data()->GetIsDataDirty());
}

TEST_F(ChatDataTest, ANewLevelRestartsTheChatAtItsFirstRow) {
    LoadOrdersAndChat();
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(2).get());
    Chat()->StartSkipScheme();  // a pending pause that the restart must drop
    Harvest(1, 2);
    // The two harvests complete level 1, so this moves the orders to level 2, and the chat is
    // replaced by row 6, the first row of that level.
    Orders()->CheckOrderReward();
    EXPECT_EQ(ChatIds(), std::vector<int>{6});
    Chat()->CheckFirstItem();
    EXPECT_EQ(ChatIds(), std::vector<int>{6});
    run(1);
    EXPECT_EQ(ChatIds(), std::vector<int>{6}) << "the old message's timer went with it";
    EXPECT_EQ(m_log.errors(), 0);
    // Rows of another level are never added.
    EXPECT_FALSE(TDOrderChatInfoTable::GetNextConfig(5));
    // At level 2 row 7 is found and row 5, of level 1, is not.
    EXPECT_EQ(TDOrderChatInfoTable::GetNextConfig(7)->iD(), 7);
}

TEST_F(ChatDataTest, AnEmptyChatPastLevelOneRestartsAtThatLevel) {
    OrdersDataMgr::Load();
    // Set between the two loads because the chat picks its first row by the level the orders hold
    // when it loads.
    Orders()->targetOrderLevel = 2;
    ChatDataMgr::Load();
    EXPECT_EQ(ChatIds(), std::vector<int>{6});
}

TEST_F(ChatDataTest, OnlyTheLastMessageGetsItsSchemeBackAfterALoad) {
    LoadOrdersAndChat();
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(2).get());
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(3).get());
    ASSERT_TRUE(ChatDataMgr::Save(true));
    ChatDataMgr::Unload();
    ChatDataMgr::Load();
    ASSERT_EQ(ChatIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Chat()->lstChatOrderDatas[0]->scheme());
    EXPECT_FALSE(Chat()->lstChatOrderDatas[1]->scheme());
    ASSERT_TRUE(dynamic_cast<OrderFormScheme*>(Last().scheme()));
    // A scheme restored from a save is not new, unlike the one made with a fresh message in the
    // first test.
    EXPECT_FALSE(Last().scheme()->m_IsNew);
    EXPECT_FALSE(ChatDataMgr::data()->GetIsDataDirty());
    Last().SetOrderState(OrderState::Get);
    EXPECT_TRUE(ChatDataMgr::data()->GetIsDataDirty());
}

TEST_F(ChatDataTest, OnlyTheFourSchemeClassesCanBeMade) {
    // The rows name an unregistered class, a class that is no scheme, no class at all, and the
    // base scheme. The message is added in each case, but only the last one gets a scheme.
    ParseChat(
        "1\t1\t1\tWord\tOrderSpamScheme\tx\n"
        "2\t1\t1\tWord\tChatDataMgr\tx\n"
        "3\t1\t1\tWord\t\tx\n"
        "4\t1\t1\tWord\tISkipScheme\tx\n");
    LoadOrdersAndChat();
    EXPECT_FALSE(Last().scheme());
    EXPECT_EQ(m_log.count("Not Registered:Tallowin.Game.OrderSpamScheme"), 1);
    EXPECT_EQ(m_log.count("has no skip scheme OrderSpamScheme"), 1);
    // Without a scheme the script stays on that message.
    Chat()->StartSkipScheme();
    run(2);
    EXPECT_EQ(ChatIds(), std::vector<int>{1});
    for (int id : {2, 3}) {
        Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(id).get());
        EXPECT_FALSE(Last().scheme()) << id;
    }
    Chat()->AddChatItem(TDOrderChatInfoTable::GetNextConfig(4).get());
    ASSERT_TRUE(Last().scheme());
    Last().scheme()->EndScheme();  // the base scheme moves on at once
    EXPECT_FALSE(Last().scheme());
}

TEST_F(ChatDataTest, FirstAndLastIdsFollowFileOrderAndEachParseStartsAfresh) {
    ParseChat(
        "12\t3\t1\tWord\tOrderWordScheme\tx\n"
        "10\t3\t1\tWord\tOrderWordScheme\tx\n"
        "11\t3\t1\tOrder\tOrderFormScheme\tx\n"
        "20\t4\t1\tWord\tOrderWordScheme\tx\n"
        "20\t5\t1\tWord\tOrderWordScheme\tdup\n");
    // First and last go by position in the file, not by size: level 3 lists 12, 10, 11, so its
    // first id is 12 although 10 is smaller, and its last is 11.
    EXPECT_EQ(TDOrderChatInfoTable::GetFirstTargetLevelId(3), 12);
    EXPECT_EQ(TDOrderChatInfoTable::GetLastTargetLevelId(3), 11);
    EXPECT_EQ(TDOrderChatInfoTable::GetFirstTargetLevelId(4), 20);
    EXPECT_EQ(TDOrderChatInfoTable::GetFirstTargetLevelId(5), -1) << "a dropped duplicate counts for no level";
    EXPECT_EQ(m_log.count("Invaild,  TDOrderChatInfoTable Id already exists 20"), 1);
    // The next id goes by number instead: 11 follows 10 although 12 stands first, and nothing
    // follows 12 because there is no row 13.
    EXPECT_EQ(TDOrderChatInfoTable::GetNextConfigId(10), 11);
    EXPECT_EQ(TDOrderChatInfoTable::GetNextConfigId(12), -1);

    ParseChat(game_test::kChat);
    EXPECT_EQ(TDOrderChatInfoTable::GetFirstTargetLevelId(3), -1);
    EXPECT_EQ(TDOrderChatInfoTable::GetFirstTargetLevelId(2), 6);
    EXPECT_EQ(TDOrderChatInfoTable::GetLastTargetLevelId(2), 8);
}

Morvik::TableBytes Shipped(const char* name) {
    auto path = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config" / name;
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives empty
    // bytes here, not an error.
    std::ifstream in(path, std::ios::binary);
    return Morvik::TableBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ChatDataTest, EveryShippedLevelHasAnOrderThenARedPacketToEndIt) {
    Morvik::TableBytes chat = Shipped("OrderChatInfo.txt");
    Morvik::TableBytes robots = Shipped("RobotInfo.txt");
    ASSERT_TRUE(TDOrderChatInfoTable::Parse(&chat).ok);
    ASSERT_TRUE(TDRobotInfoTable::Parse(&robots).ok);
    EXPECT_EQ(m_log.errors(), 0);
    EXPECT_EQ(TDOrderChatInfoTable::GetData(1)->targetLevel(), 1);
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const int first = TDOrderChatInfoTable::GetFirstTargetLevelId(level);
        const int last = TDOrderChatInfoTable::GetLastTargetLevelId(level);
        ASSERT_GT(first, 0);
        int orders = 0;
        // Walks the ids by number from the first row to the last, so the ids of a level must rise
        // without gaps in the file.
        for (int id = first; id <= last; ++id) {
            auto row = TDOrderChatInfoTable::GetData(id);
            ASSERT_TRUE(row) << "the run of a level has no gaps";
            EXPECT_EQ(row->targetLevel(), level);
            EXPECT_TRUE(Morvik::CustomExtensions::HandlerClasses().has("Tallowin.Game." + row->skipScheme()));
            EXPECT_TRUE(Morvik::EnumParse<ChatType>(row->chatType()));
            // A negative robot id needs no robot row; zero and above must be found in the robot
            // table.
            EXPECT_TRUE(row->robotId() < 0 || TDRobotInfoTable::FindData(row->robotId())) << row->robotId();
            orders += row->chatType() == "Order" ? 1 : 0;
        }
        EXPECT_EQ(orders, 1);
        EXPECT_EQ(TDOrderChatInfoTable::GetData(last)->chatType(), "Pack");
    }
    // The fixture's destructor clears the order and chat tables only, so the robot table is
    // emptied here.
    TDRobotInfoTable::Clear();
}

}  // namespace
