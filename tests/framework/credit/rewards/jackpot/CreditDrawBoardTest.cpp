// The draw board and the prizes against the loopback credit server: the
// frame's run, a piece paid at once, a coin cell paid once by its mission or
// given back when refused or lost, and the coin-bag prize.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/rewards/jackpot/CreditDrawGroup.h"
#include "framework/credit/rewards/jackpot/CreditJackpotMissions.h"
#include "tests/framework/credit/rewards/jackpot/JackpotFixture.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/EventRecorder.h"

namespace {

using namespace Morvik;

class CreditDrawBoardTest : public jackpot_test::JackpotFixture {
protected:
    CreditDrawBoardTest() {
        CreditLocalInfoMgr::ResetInstance();
        CreditServerMgr::ResetInstance();
        engine::GameObject* root = engine::GameObject::create_ui("Board");
        board = root->add_component<CreditDrawGroup>();
        engine::GameObject* frame = engine::GameObject::create_ui("Frame", root);
        board->m_CoverImg = frame->add_component<engine::Image>();
        for (int i = 0; i < CreditDrawGroup::REWARD_TOTAL_NUM; ++i) {
            engine::GameObject* cell = engine::GameObject::create_ui("Cell" + std::to_string(i), root);
            cell->transform().set_position({static_cast<float>(100 * i), 0, 0});
            board->m_RwdItemList.push_back(cell->add_component<CreditDrawItemBase>());
        }
    }
    ~CreditDrawBoardTest() override {
        loop.Settle();
        CreditLocalInfoMgr::Unload();
    }

    // Only the cell wanted has a weight and no piece is forced.
    void OnlyCell(int wanted) {
        std::vector<TDCreditDrawItem> rows;
        for (const auto& row : TDCreditDrawItemTable::dataList()) {
            TDCreditDrawItem copy = *row;
            copy.m_Weight = row->id() == wanted ? 1 : 0;
            rows.push_back(copy);
        }
        TDCreditDrawItemTable::ReplaceRows(std::move(rows));
        jackpot().m_CurrentDrawnCount = 50;  // past every forced draw
    }
    // Spends a chance and draws, as the jackpot panel does.
    void Draw() {
        jackpot().UserDrawn();
        ASSERT_TRUE(board->StartDraw([this] { ++callbacks; }));
    }
    int coinCell() const { return 3; }  // "1元红包", 100 hundredths

    testing_support::CreditLoopback loop{runtime(), data_dir()};
    CreditDrawGroup* board = nullptr;
    int callbacks = 0;
};

TEST_F(CreditDrawBoardTest, TheFrameRunsThreeLapsAndASlowOneOntoThePrize) {
    board->Init(nullptr, false);
    const struct {
        int cell;
        double seconds;  // 1.2 s of fast laps, 0.1 s per slow step, 0.1 s at the end
    } cases[] = {{7, 1.3}, {0, 1.4}, {2, 1.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        OnlyCell(c.cell);
        jackpot().AddDrawnCount(1);
        Draw();
        EXPECT_EQ(board->rwdId(), c.cell);
        EXPECT_FALSE(board->IsDrawStop());
        advance(c.seconds - 0.05, 0.001);
        EXPECT_FALSE(board->IsDrawStop()) << "still running";
        advance(0.1, 0.001);
        EXPECT_TRUE(board->IsDrawStop());
        EXPECT_FLOAT_EQ(board->m_CoverImg->game_object()->transform().position().x,
                        board->m_RwdItemList[c.cell]->game_object()->transform().position().x);
        loop.Settle();
    }
}

TEST_F(CreditDrawBoardTest, APieceIsPaidAtOnceAndCountedOnItsCell) {
    board->Init(nullptr, true);
    OnlyCell(1);
    jackpot().AddDrawnCount(1);
    Draw();
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(jackpot().m_PhoneChip, 0.1, 1e-6);
    EXPECT_EQ(jackpot().GetSingleDrawItemData(1)->m_DrawNum, 1);
    EXPECT_EQ(jackpot().m_DrawCount, 0);
    EXPECT_EQ(jackpot().m_CurrentDrawnCount, 51);
    EXPECT_TRUE(board->IsDrawStop());
}

TEST_F(CreditDrawBoardTest, ACoinCellIsPaidOnceByItsMissionOrGivenBackWhenRefused) {
    const std::string user = loop.RegisterGuest();
    board->Init(nullptr, true);
    OnlyCell(coinCell());
    jackpot().AddDrawnCount(2);

    Draw();
    EXPECT_EQ(callbacks, 0) << "the board waits for the server";
    EXPECT_FALSE(board->IsDrawStop());
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(board->IsDrawStop());
    EXPECT_EQ(loop.SubmittedMissions(), std::vector<std::string>{"act_jackpot_coin_100"});
    EXPECT_EQ(loop.Balance(user), 100);
    EXPECT_EQ(jackpot().m_DrawCount, 1);

    clock().advance(1);
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-8, 1));
    Draw();
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(jackpot().m_DrawCount, 1) << "the refused draw's chance came back";
    EXPECT_EQ(jackpot().m_CurrentDrawnCount, 51);
    EXPECT_EQ(loop.Balance(user), 100);
    EXPECT_TRUE(board->IsDrawStop());
}

TEST_F(CreditDrawBoardTest, ACoinCellWhoseAnswersWereLostIsSettledByTheServersCount) {
    const std::string user = loop.RegisterGuest();
    loop.WriteSettings({{"credit_timeout_seconds", "0.2"}, {"credit_retry_delay_seconds", "0"}});
    const int paidKey = static_cast<int>(CreditEventID::OnJackPotActDone);
    testing_support::EventRecorder paid({paidKey});
    const std::string submit = CreditHttpApiPath::MISSION_SUBMIT;
    const std::string query = CreditHttpApiPath::MISSION_QUERY;
    board->Init(nullptr, true);
    OnlyCell(coinCell());
    jackpot().AddDrawnCount(2);
    // Either way one payment in all, one chance left and one draw counted.
    auto settled = [&](int draws) {
        EXPECT_EQ(callbacks, draws);
        EXPECT_TRUE(board->IsDrawStop());
        EXPECT_EQ(paid.count(paidKey), 1);
        EXPECT_EQ(loop.Balance(user), 100);
        EXPECT_EQ(jackpot().m_DrawCount, 1);
        EXPECT_EQ(jackpot().m_CurrentDrawnCount, 51);
    };

    // The server applied it, but both attempts timed out before its answer:
    // the count it gives afterwards says paid, once, and the chance stays spent.
    loop.HoldSubmits(2);
    Draw();
    ASSERT_TRUE(loop.Pump([&] { return loop.faults().Held(submit) > 0; }));
    loop.faults().Set(query, servers::Fault::Of(servers::FaultKind::Hold, 1));
    ASSERT_TRUE(loop.Pump([&] { return loop.faults().Held(query) > 0; })) << "the client gave up and asks";
    EXPECT_EQ(loop.faults().Held(submit), 2) << "the attempt and its retry";
    EXPECT_EQ(callbacks, 0);
    while (loop.faults().Release(submit)) {}
    ASSERT_TRUE(loop.Pump([&] { return loop.requests().Count(submit) >= 2; }));
    loop.faults().Release(query);
    ASSERT_TRUE(loop.Settle());
    settled(1);

    // Lost before the server had it: not counted, so the chance and the draw come back.
    clock().advance(1);
    loop.faults().Set(submit, servers::Fault::Of(servers::FaultKind::CloseConnection, 2));
    Draw();
    ASSERT_TRUE(loop.Settle());
    settled(2);
}

TEST_F(CreditDrawBoardTest, ALostCoinCellWhoseCountCannotBeReadWaitsUntilItCanAndIsThenSettled) {
    const std::string user = loop.RegisterGuest();
    loop.WriteSettings({{"credit_retry_delay_seconds", "0"}});
    const int paidKey = static_cast<int>(CreditEventID::OnJackPotActDone);
    testing_support::EventRecorder paid({paidKey});
    const std::string submit = CreditHttpApiPath::MISSION_SUBMIT;
    const std::string query = CreditHttpApiPath::MISSION_QUERY;
    board->Init(nullptr, true);
    OnlyCell(coinCell());
    jackpot().AddDrawnCount(1);

    // The count read before the submission waits at the server while the faults are set:
    // then both attempts at the submission and both at the count read after it get no answer.
    loop.faults().Set(query, servers::Fault::Of(servers::FaultKind::Hold, 1));
    Draw();
    ASSERT_TRUE(loop.Pump([&] { return loop.faults().Held(query) == 1; }));
    loop.faults().Set(submit, servers::Fault::Of(servers::FaultKind::CloseConnection, 2));
    loop.faults().Set(query, servers::Fault::Of(servers::FaultKind::CloseConnection, 2));
    ASSERT_TRUE(loop.faults().Release(query));
    ASSERT_TRUE(loop.Pump([&] { return loop.requests().Count(query) >= 3; }));
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.requests().Count(submit), 2);
    EXPECT_EQ(callbacks, 0) << "not known whether it was paid: nothing given back yet";
    EXPECT_EQ(jackpot().m_DrawCount, 0);

    // Asked again later, the count says not paid: the chance and the draw come back, nothing is paid.
    advance(CreditJackpotMissions::SETTLE_RETRY_SECONDS + 0.5, 0.5);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(board->IsDrawStop());
    EXPECT_EQ(jackpot().m_DrawCount, 1);
    EXPECT_EQ(jackpot().m_CurrentDrawnCount, 50);
    EXPECT_EQ(paid.count(paidKey), 0);
    EXPECT_EQ(loop.Balance(user), 0);
}

TEST_F(CreditDrawBoardTest, OfflineTheWatchdogShowsTheNetworkTipAndTheResultClosesIt) {
    loop.RegisterGuest();
    board->Init(nullptr, true);
    OnlyCell(coinCell());
    jackpot().AddDrawnCount(1);
    loop.HoldSubmits(1);
    Draw();
    runtime().application().set_internet_reachability(engine::NetworkReachability::NotReachable);
    advance(1.1);
    EXPECT_TRUE(board->netTipOpen());
    ASSERT_FALSE(toasts->shown.empty());  // no pop-up panel here: the text comes as a toast
    EXPECT_EQ(toasts->shown.back(), CreditDrawGroup::NET_TIP);
    runtime().application().set_internet_reachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    ASSERT_TRUE(loop.ReleaseSubmit());
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(board->netTipOpen());
}

TEST_F(CreditDrawBoardTest, TenCoinBagPiecesRequestThePrizeOnceAndAFourthRequestIsRefused) {
    const std::string user = loop.RegisterGuest();
    CreditJPPrizeData& bag = *jackpot().GetCreditJPPrizeDatas().at(2);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        clock().advance(1);
        jackpot().AddCoinBagPiece(10);
        EXPECT_TRUE(bag.RequestAward(jackpot().m_TotalCoinsChip));
        EXPECT_EQ(jackpot().m_TotalCoinsChip, 0);
        EXPECT_FALSE(bag.RequestAward(10)) << "the button waits for the answer";
        ASSERT_TRUE(loop.Settle());
        EXPECT_FALSE(bag.waiting());
    }
    EXPECT_EQ(loop.Balance(user), 3000);
    jackpot().AddCoinBagPiece(10);
    EXPECT_FALSE(bag.RequestAward(jackpot().m_TotalCoinsChip));
    EXPECT_EQ(toasts->shown.back(), "活动火爆，兑换空了");
    EXPECT_EQ(jackpot().m_TotalCoinsChip, 10);

    // A refused request gives its pieces and its count back.
    bag.completeTimes = 2;
    clock().advance(1);
    loop.faults().Set(CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-7, 1));
    EXPECT_TRUE(bag.RequestAward(jackpot().m_TotalCoinsChip));
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(bag.completeTimes, 2);
    EXPECT_EQ(jackpot().m_TotalCoinsChip, 10);
}

}  // namespace
