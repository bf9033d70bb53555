// The chat's red packet and its bonus panel: the claim through the credit
// facade completes the order only on a counted reply, once per level, and
// never for a level other than the one it claimed.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/UIID.h"
#include "game/farm/FarmData.h"
#include "game/orders/OrdersData.h"
#include "game/ui/chat/ChatRedBonusPanel.h"
#include "game/ui/chat/ChatRedPacketPanel.h"
#include "game/ui/widgets/SpriteHandler.h"
#include "tests/framework/ui/PanelTestSupport.h"
#include "tests/game/GameTestFakes.h"
#include "tests/game/orders/OrdersFixture.h"
#include "tests/support/CreditLoopback.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditServerMgr;
using servers::Fault;
using Tallowin::Game::ChatRedBonusPanel;
using Tallowin::Game::ChatRedPacketClaim;
using Tallowin::Game::ChatRedPacketPanel;
using Tallowin::Game::ChatUIID;
using Tallowin::Game::OrdersDataMgr;

// Levels 1 and 2 ask one wheat each, level 3 two, level 4 one corn.
constexpr std::string_view kLadder =
    "1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
    "2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
    "3\t2\t0\t0\t0\t0\t0\t0\t0\t0\t2\n"
    "4\t0\t1\t0\t0\t0\t0\t0\t0\t0\t2\n"
    "5\t1\t0\t0\t0\t0\t0\t0\t0\t0\t3\n";

// Runs the shipped red packet and bonus panels against a loopback credit server, with bare test
// panels for the chat and the withdraw screen. Each test starts at level 3 with its two wheat in
// store. A press sends a claim, the loopback lets the reply through, and the test then compares
// level, wheat, toasts and open panels.
class ChatRedPacketTest : public panel_test::PanelTest {
protected:
    ChatRedPacketTest() {
        // The panel table outlives a test, so a function-local static registers the ids once for
        // the process. The panel files below are written again for each fixture.
        static const bool registered = [] {
            Tallowin::Game::RegisterChatRedPacketComponents();
            using Morvik::UIDataTable;
            // The chat module registers these in the game; the chat panel is a stand-in here.
            UIDataTable::AddPanelData(ChatUIID::MainPanel, std::nullopt, "Test/ChatMain", true, 1);
            UIDataTable::AddPanelData(ChatUIID::RedPacket, std::nullopt, ChatRedPacketPanel::PANEL_NAME, true, 1);
            UIDataTable::AddPanelData(ChatUIID::Reward, std::nullopt, ChatRedBonusPanel::PANEL_NAME, true, 1);
            UIDataTable::AddPanelData(Tallowin::Game::UIID::WithdrawPanel, std::nullopt, "Test/Withdraw", true, 0);
            return true;
        }();
        (void)registered;
        WritePanel("Test/ChatMain", panel_test::PanelJson("ChatMain"));
        WritePanel("Test/Withdraw", panel_test::PanelJson("Withdraw"));
        const std::filesystem::path shipped = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels";
        std::filesystem::copy(shipped / "ChatPanel", m_Package / "Resources/UI/Panels/ChatPanel",
                              std::filesystem::copy_options::recursive);
        // The credit client's configuration, as the game ships it.
        std::filesystem::create_directories(m_Package / "Resources/Config");
        std::filesystem::copy_file(
            std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/Config/CreditHttpConfig.json",
            m_Package / "Resources/Config/CreditHttpConfig.json");
        // The fixtures are found through the path this source was compiled from, so the source
        // tree must still be there when the test runs.
        const std::filesystem::path fixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";
        std::filesystem::create_directories(m_Package / "Resources/Atlas");
        for (const char* file : {"robot_sprites_altas.json", "robot_sprites_altas.svg"})
            std::filesystem::copy_file(fixtures / file, m_Package / "Resources/Atlas" / file);
        Tallowin::Game::SpriteHandler::S()->Clear();

        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        Morvik::ToastService::Install(toasts);
        // Both credit managers are reset before the guest registers. The other way round, the
        // reset would discard the guest's id, which the tests read from localData().
        account = Morvik::CreditLocalInfoMgr::ResetInstance();
        credit = CreditServerMgr::ResetInstance();
        EXPECT_FALSE(loop.RegisterGuest().empty());
        account->localData().nickname = "游客农场主";
        // The claim's state is static and not part of any panel, so a claim left in flight by one
        // test would otherwise still count in the next.
        ChatRedPacketClaim::Reset();

        // The order and robot tables are parsed before StartAtLevel3, which already plays through
        // the first two rows of the ladder.
        Morvik::TableBytes orders = game_test::Bytes(std::string(game_test::kOrderHead) + std::string(kLadder));
        EXPECT_TRUE(Tallowin::Game::TDOrderTable::Parse(&orders).ok);
        std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config/RobotInfo.txt", std::ios::binary);
        Morvik::TableBytes robots{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(Tallowin::Game::TDRobotInfoTable::Parse(&robots).ok);
        StartAtLevel3();
        step();
    }
    ~ChatRedPacketTest() override {
        // Settling comes first, so that a reply still on its way finds the order and farm data
        // loaded. Unloading first would let it arrive with the data gone.
        loop.Settle();
        Tallowin::Game::OrdersDataMgr::Unload();
        Tallowin::Game::FarmDataMgr::Unload();
        Tallowin::Game::TDOrderTable::Clear();
        Tallowin::Game::TDRobotInfoTable::Clear();
        Morvik::ToastService::Uninstall(toasts.get());
    }

    // New records played up to level 3, whose two wheat are in store.
    static void StartAtLevel3() {
        Tallowin::Game::OrdersDataMgr::Unload();
        Tallowin::Game::FarmDataMgr::Unload();
        Tallowin::Game::FarmDataMgr::Load();
        OrdersDataMgr::Load();
        // Each pass harvests the one wheat its level asks and hands it over, so nothing is left
        // when level 3 begins and the Harvest after the loop gives exactly its two.
        for (int level = 1; level < 3; ++level) {
            Harvest(1, 1);
            OrdersDataMgr::data()->CheckOrderReward();
        }
        Harvest(1, 2);
    }
    // Crop 1 is the wheat and crop 2 the corn of the ladder. A count of zero adds nothing, which
    // the top-up at the end of the reply cases can rely on.
    static void Harvest(int crop, int times) {
        for (int i = 0; i < times; ++i) Tallowin::Game::FarmDataMgr::GetCropsData()->AddReapSum(crop, 1);
    }
    static int Level() { return OrdersDataMgr::data()->targetOrderLevel; }
    // What is left after orders have taken their share: 2 at the start of a test, 0 once level 3
    // has completed.
    static int Wheat() { return Tallowin::Game::FarmDataMgr::GetCropByKey(1)->surplusReapSum; }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.4 gives 24.5, cut to 24.
    // Without the added half, a product just under a whole number would lose a frame.
    void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    bool IsOpen(ChatUIID id) { return mgr().FindPanel(static_cast<int>(id)) != nullptr; }

    void OpenChat() {
        mgr().OpenPanel(ChatUIID::MainPanel);
        step();
    }
    // The chat's Pack cell opens the packet with the message's robot.
    ChatRedPacketPanel* OpenPacket(int robotId = 1) {
        mgr().OpenTopPanel(ChatUIID::RedPacket, {}, Morvik::EventParams{robotId});
        step();
        run(0.4);  // the open state
        return Panel<ChatRedPacketPanel>(static_cast<int>(ChatUIID::RedPacket));
    }
    void Tap(engine::Component* widget) {
        // A failed ASSERT returns from this helper and not from the test, which goes on with the
        // failure recorded. Tests therefore check a panel for null themselves before they reach
        // for its buttons.
        ASSERT_NE(widget, nullptr);
        runtime().input().queue_tap(CentreOf(widget));
        step(2);
    }
    // Opens the packet, presses its button and lets the pop-up close.
    void Claim() {
        // Claim makes no promise about the reply. A test that depends on it must settle the
        // loopback, or hold the submit beforehand and release it.
        ChatRedPacketPanel* packet = OpenPacket();
        ASSERT_NE(packet, nullptr);
        Tap(packet->m_BtnGet.get());
        run(0.4);
        EXPECT_FALSE(IsOpen(ChatUIID::RedPacket)) << "the pop-up closes without waiting for the reply";
    }
    ChatRedBonusPanel* Bonus() { return Panel<ChatRedBonusPanel>(static_cast<int>(ChatUIID::Reward)); }
    // Claims sent, and their mission ids.
    int SentCalls() { return loop.Submits(); }
    // A mission id is "order" followed by the claimed level, such as order3, so this list tells
    // which levels were claimed and in what order.
    std::vector<std::string> Missions() { return loop.SubmittedMissions(); }
    // Opens the packet, claims it and lets its answer arrive.
    void ClaimAndSettle() {
        Claim();
        ASSERT_TRUE(loop.Settle());
    }

    std::shared_ptr<game_test::RecordingToasts> toasts = std::make_shared<game_test::RecordingToasts>();
    // Member initialisers run before the constructor's body, so the loopback exists when the body
    // registers the guest. It is destroyed after the destructor's body and before the base class,
    // whose runtime it was given.
    testing_support::CreditLoopback loop{runtime(), data_dir()};
    // Neither pointer owns its manager; both are set from ResetInstance in the constructor.
    CreditServerMgr* credit = nullptr;
    Morvik::CreditLocalInfoMgr* account = nullptr;
};

TEST_F(ChatRedPacketTest, ThePacketShowsItsRobot) {
    ChatRedPacketPanel* packet = OpenPacket(2);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->m_TmpDesc->text(), "花店小美的红包");
    ASSERT_NE(packet->m_Avator->sprite(), nullptr);
    EXPECT_EQ(packet->m_Avator->sprite()->name(), "robot_02");
    Tap(packet->m_BtnClose.get());
    run(0.4);
    EXPECT_FALSE(IsOpen(ChatUIID::RedPacket));
    // Settling before the count gives a claim wrongly sent by the close button time to show up.
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(SentCalls(), 0) << "closing claims nothing";
}

TEST_F(ChatRedPacketTest, TheReplyDecidesWhetherTheOrderCompletesAndWhatShows) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;  // none: the server's own answer
        bool completes;              // chat closed, crops spent, level 4
        bool bonus;
    };
    // A used-up count completes the order without a bonus, while a refusal or a lost reply leaves
    // level and crops alone. The refused body carries a coin_delta of 150 to show that the code
    // decides and not the amount. The last argument of each fault limits it to one submit, so the
    // retry below gets the server's own answer.
    const Case cases[] = {
        {"paid", std::nullopt, true, true},
        {"global count used up", Fault::Code(-7, 1), true, false},
        {"daily count used up", Fault::Code(-8, 1), true, false},
        {"refused", Fault::Body(R"({"code":-4,"msg":"","data":{"coin_delta":150,"current_coin":0}})", 1), false, false},
        {"no reply", Fault::Status(502, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new guest each time: level 3 has not been paid to this one.
        const std::string id = loop.NewGuest();
        // The request log is emptied for each case, so SentCalls counts from zero: 1 after the
        // first claim and 2 after a retry.
        loop.requests().Clear();
        OpenChat();
        toasts->texts.clear();
        if (c.fault) loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, *c.fault);
        ClaimAndSettle();
        ASSERT_EQ(SentCalls(), 1);
        const servers::ReceivedRequest sent = loop.Received(CreditHttpApiPath::MISSION_SUBMIT).at(0);
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "mission_id"), "order3");
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "bonus"), "0");
        EXPECT_EQ(testing_support::CreditLoopback::Value(sent, "user_id"), id);
        EXPECT_EQ(Level(), c.completes ? 4 : 3);
        EXPECT_EQ(Wheat(), c.completes ? 0 : 2);
        // The chat closes whenever the order completes, paid or not; the bonus panel opens just
        // for the paid case.
        EXPECT_EQ(IsOpen(ChatUIID::MainPanel), !c.completes);
        EXPECT_EQ(IsOpen(ChatUIID::Reward), c.bonus);
        if (c.completes)
            EXPECT_TRUE(toasts->texts.empty());
        else
            EXPECT_EQ(toasts->texts, std::vector<std::string>{ChatRedPacketClaim::TOAST_FAILED});
        if (c.bonus) {
            // Order level 3 pays 1.00元 on the server.
            ChatRedBonusPanel* bonus = Bonus();
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->m_TmpCash->text(), "1.00元");
            EXPECT_EQ(bonus->m_TmpUserReward->text(), "1.00<size=25>元</size>");
            EXPECT_EQ(bonus->m_TxtRobotName->text(), "王大爷的红包");
            // The server counts in hundredths: 100 coins are the 1.00元 on the panel.
            EXPECT_EQ(account->ServerCoin(), 100);
        }
        if (!c.completes) {
            // The packet is still there to try again, and this time it pays.
            ClaimAndSettle();
            EXPECT_EQ(SentCalls(), 2);
            EXPECT_EQ(Level(), 4);
            EXPECT_EQ(account->ServerCoin(), 100);
            EXPECT_EQ(loop.Balance(id), 100);
        }
        mgr().ClosePanelAsUIID(ChatUIID::Reward);
        step();
        // By now every case has reached level 4 and spent its wheat, at once or through the retry.
        // Setting the level to 2 and adding the next order brings it back to 3 for the following
        // case, and the harvest restores the two wheat: 2 - 0 = 2.
        OrdersDataMgr::data()->targetOrderLevel = 2;
        OrdersDataMgr::data()->AddCurOrder(false);
        Harvest(1, 2 - Wheat());
    }
}

TEST_F(ChatRedPacketTest, ADoubleTapOrASecondOpeningClaimsOnceWhileTheReplyIsAwaited) {
    loop.HoldSubmits();
    OpenChat();
    ChatRedPacketPanel* packet = OpenPacket();
    ASSERT_NE(packet, nullptr);
    Tap(packet->m_BtnGet.get());
    Tap(packet->m_BtnGet.get());
    // Calling the handler directly skips input and the button, so the packet itself has to ignore
    // the repeat.
    packet->OnClickGet();
    run(0.4);
    // The level in flight is the one being claimed, and 0 when no claim is out.
    EXPECT_EQ(ChatRedPacketClaim::inFlightLevel(), 3);

    // Opened again from the chat before the reply: no second claim for the level.
    packet = OpenPacket();
    Tap(packet->m_BtnGet.get());
    run(0.4);
    // Exactly one busy toast: the repeated presses on the first packet were silent, and the one on
    // the newly opened packet was told to wait.
    EXPECT_EQ(toasts->texts, std::vector<std::string>{ChatRedPacketClaim::TOAST_BUSY});

    ASSERT_TRUE(loop.ReleaseSubmit());
    step();
    EXPECT_EQ(SentCalls(), 1);
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Wheat(), 0);
    EXPECT_TRUE(IsOpen(ChatUIID::Reward));
    // No second submit is still waiting behind the released one.
    EXPECT_EQ(loop.faults().Held(CreditHttpApiPath::MISSION_SUBMIT), 0);
    EXPECT_EQ(ChatRedPacketClaim::inFlightLevel(), 0);
}

TEST_F(ChatRedPacketTest, AQuickReplyAndASecondTapDoNotClaimTheNextLevel) {
    Harvest(2, 1);  // level 4 is complete too: a second claim would pay it for nothing
    OpenChat();
    ChatRedPacketPanel* packet = OpenPacket();
    ASSERT_NE(packet, nullptr);
    // The handler is called without running frames afterwards, so the reply can arrive while the
    // packet is still open and its button can be pressed again.
    packet->OnClickGet();
    ASSERT_TRUE(loop.Settle());  // answered before the pop-up has closed: the level is 4 now
    ASSERT_EQ(Level(), 4);
    packet->OnClickGet();
    Tap(packet->m_BtnGet.get());
    run(0.4);
    ASSERT_TRUE(loop.Settle());
    // A packet that looked up the current level on each press would have sent order4 here as well.
    EXPECT_EQ(Missions(), std::vector<std::string>{"order3"});
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Tallowin::Game::FarmDataMgr::GetCropByKey(2)->surplusReapSum, 1);
}

TEST_F(ChatRedPacketTest, AReplyForALevelThatHasMovedOnChangesNothing) {
    loop.HoldSubmits(1);
    OpenChat();
    Claim();
    // The level moves on by another way while the claim is out.
    OrdersDataMgr::data()->CheckOrderReward();
    // With the corn in store level 4 could complete, so a late reply applied to the current level
    // would show as level 5 and no corn.
    Harvest(2, 1);
    ASSERT_EQ(Level(), 4);
    ASSERT_TRUE(loop.ReleaseSubmit());
    step();
    EXPECT_EQ(Level(), 4) << "level 4 was not claimed";
    EXPECT_EQ(Tallowin::Game::FarmDataMgr::GetCropByKey(2)->surplusReapSum, 1);
    EXPECT_FALSE(IsOpen(ChatUIID::Reward));
    EXPECT_TRUE(IsOpen(ChatUIID::MainPanel));
    // The dropped reply leaves one line in the log, which tells it apart from a reply that never
    // came.
    EXPECT_EQ(m_log.count("came after the level changed"), 1);

    // Level 4's own claim goes out and pays.
    loop.HoldSubmits(1);
    Claim();
    ASSERT_TRUE(loop.ReleaseSubmit());
    step();
    EXPECT_EQ(Missions(), (std::vector<std::string>{"order3", "order4"}));
    EXPECT_EQ(Level(), 5);
    ASSERT_NE(Bonus(), nullptr);
    EXPECT_EQ(Bonus()->m_TmpCash->text(), "1.00元");
    EXPECT_EQ(account->ServerCoin(), 200) << "both levels were paid by the server";
}

TEST_F(ChatRedPacketTest, WithoutACreditUserTheClaimOnlyToasts) {
    // The id is kept before it is cleared, so that the same guest can be put back and paid at the
    // end.
    const std::string id = account->localData().userId;
    credit->set_userId("");
    OpenChat();
    Claim();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(SentCalls(), 0);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(toasts->texts, std::vector<std::string>{ChatRedPacketClaim::TOAST_NO_USER});
    // A claim turned away for want of a user must not stay in flight, or the later one would meet
    // the busy toast.
    EXPECT_EQ(ChatRedPacketClaim::inFlightLevel(), 0);
    // Once logged in the packet pays.
    credit->set_userId(id);
    ClaimAndSettle();
    EXPECT_EQ(Level(), 4);
}

TEST_F(ChatRedPacketTest, TheBonusPanelNamesThePlayerAndLeadsToTheWithdrawPanel) {
    // The panel shows local time: 05:15:05 UTC plus eight hours is 13:15:05.
    clock().set_fixed_utc_offset(8 * 3600);
    clock().set_utc_now_ms(1798694105000);  // 2026-12-31 05:15:05 UTC
    struct Case {
        const char* wx;
        const char* nick;
        const char* shown;
    };
    // The wx name wins when there is one. Otherwise the nickname is shown without 游客, even when
    // that word occurs twice and nothing remains. Markup in a name stays as typed.
    for (const Case c : {Case{"", "游客农场主", "农场主"}, Case{"阿花", "游客1", "阿花"}, Case{"", "游客游客", ""},
                         Case{"<b>小禾</b>", "x", "<b>小禾</b>"}}) {
        SCOPED_TRACE(c.shown);
        account->localData().wxnickname = c.wx;
        account->localData().nickname = c.nick;
        // The parameters are the robot's id and the amount in hundredths, so 123456 becomes
        // 1,234.56元.
        mgr().OpenTopPanel(ChatUIID::Reward, {}, Morvik::EventParams{1, 123456});
        step();
        ChatRedBonusPanel* bonus = Bonus();
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->m_TmpUserName->text(), c.shown);
        EXPECT_FALSE(bonus->m_TmpUserName->support_rich_text()) << "a name is shown as it is";
        EXPECT_EQ(bonus->m_TmpCash->text(), "1,234.56元");
        EXPECT_EQ(bonus->m_TmpTime->text(), "2026/12/31 13:15:05");
        ASSERT_NE(bonus->m_ImgPortrail->sprite(), nullptr);
        EXPECT_EQ(bonus->m_ImgPortrail->sprite()->name(), "robot_01");
        mgr().ClosePanelAsUIID(ChatUIID::Reward);
        step();
    }
    mgr().OpenTopPanel(ChatUIID::Reward, {}, Morvik::EventParams{1, 150});
    step();
    Tap(Bonus()->m_BtnClose.get());
    EXPECT_FALSE(IsOpen(ChatUIID::Reward));
    // The close button is tried before the go button, because a withdraw panel already opened
    // would make this check fail.
    EXPECT_EQ(mgr().FindPanel(static_cast<int>(Tallowin::Game::UIID::WithdrawPanel)), nullptr);
    mgr().OpenTopPanel(ChatUIID::Reward, {}, Morvik::EventParams{1, 150});
    step();
    Tap(Bonus()->m_BtnGo.get());
    EXPECT_FALSE(IsOpen(ChatUIID::Reward));
    EXPECT_NE(mgr().FindPanel(static_cast<int>(Tallowin::Game::UIID::WithdrawPanel)), nullptr);
}

class ChatRedPacketScreenshotTest : public ChatRedPacketTest {
protected:
    engine::FrameImage Shoot(const char* fileName) {
        screen->begin_frame(engine::Color(0.55f, 0.78f, 0.42f, 1));
        engine::draw_canvases(runtime(), *screen);
        screen->end_frame();
        const std::filesystem::path file = std::filesystem::current_path() / fileName;
        EXPECT_TRUE(screen->save_png(file)) << file;
        EXPECT_TRUE(screen->last_frame());
        // EXPECT does not stop the function, so a missing frame gives an empty image instead of
        // reading an empty optional.
        return screen->last_frame() ? *screen->last_frame() : engine::FrameImage{};
    }
    void SetUp() override {
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        // The raw pointer is taken before the move hands the renderer to the runtime. It stays
        // usable for as long as the runtime keeps that renderer.
        screen = renderer.get();
        runtime().set_renderer(std::move(renderer));
    }
    engine::SdlRenderer* screen = nullptr;
};

TEST_F(ChatRedPacketScreenshotTest, TheRedPacketAndTheBonusPanel) {
    ASSERT_NE(OpenPacket(1), nullptr);
    step(3);
    engine::FrameImage frame = Shoot("chat_red_packet_panel.png");
    // The samples are loose colour checks that tolerate small drawing differences: strong red with
    // little green for the packet's body, red and green both high for the coin.
    const std::array<std::uint8_t, 4> body = frame.pixel(150, 700);
    EXPECT_GT(body[0], 200);
    EXPECT_LT(body[1], 120);
    const std::array<std::uint8_t, 4> coin = frame.pixel(310, 640);
    EXPECT_GT(coin[0], 200);
    EXPECT_GT(coin[1], 150);
    // The packet is closed before the second picture, so that it cannot lie over the bonus card
    // sampled there.
    mgr().ClosePanelAsUIID(ChatUIID::RedPacket);

    account->localData().wxnickname = "快乐农场主";
    mgr().OpenTopPanel(ChatUIID::Reward, {}, Morvik::EventParams{1, 150});
    step(3);
    frame = Shoot("chat_red_bonus_panel.png");
    const std::array<std::uint8_t, 4> card = frame.pixel(100, 820);
    EXPECT_GT(card[0], 240);
    EXPECT_GT(card[1], 230);
}

}  // namespace
