// The cash road against the loopback credit server: the game's withdrawal
// panel and the check-in panel (the condition in view, the checks of a
// withdrawal, WeChat pay up to 100 coins and the commit form above), the
// credit withdrawal panel of the "Toggle" offers with its agreement and
// invitation gate, the commit form, and the main screen's check-in button.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/controls/InputField.h"
#include "tests/game/features/withdraw/WithdrawTestSupport.h"

namespace {

using namespace withdraw_test;
using Morvik::CreditWithdrawCommitPanel;
using Morvik::CreditWithdrawConfirmPanel;
using Morvik::CreditWithdrawPanel;

// FillForm types these three in; the form test then looks for them in the request, and for the
// card and phone in the log.
constexpr const char* kName = "张三";
constexpr const char* kCard = "11010519491231002X";
constexpr const char* kPhone = "13800138000";

// the game's withdrawal panel (21)

class GameWithdrawTest : public WithdrawTest {
protected:
    WithdrawPanel* OpenWithdraw() { return Open<WithdrawPanel>(UIID::WithdrawPanel); }
    // Gives null past the end of a row, which Shown reads as not shown, so a test can ask about a
    // slot that was never made.
    static WithdrawItem* Slot(const std::vector<engine::Ref<WithdrawItem>>& row, std::size_t i) {
        return i < row.size() ? row[i].get() : nullptr;
    }
    static bool Shown(WithdrawItem* item) { return item && item->game_object()->active_self(); }
};

TEST_F(GameWithdrawTest, TheRowsHoldTheirKindsAndTheFirstUnmetConditionIsInView) {
    Payer(1000);
    // A condition is written kind|count, several joined by commas: "1|5,5|3" asks for order level
    // 5 and then 3 adverts. Here kind 2 is check-in days and kind 3 login days.
    Offers({{"order_withdraw_add_2", 0.3, 30, "1|5,5|3"},
            {"daka_1", 1, 100, "2|3"},
            {"see_ads_1", 0.3, 30, "5|3", false, 0},
            {"lianxudenglu_7", 5, 500, "3|7"},
            {"see_ads_2", 0.5, 50, "5|6", false, 0},
            {"Toggle_20", 20, 2000, ""}});
    // Seven levels meet the 5 of "1|5", so the panel moves on to "5|3", of which one advert is
    // done. That is where 1/3 comes from below.
    OrdersDataMgr::data()->targetOrderLevel = 8;  // seven levels done
    PlayerInfoMgr::data()->dailyAdCount = 1;
    WithdrawPanel* panel = OpenWithdraw();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->m_TxtCoin), "10.00元");

    // Order and advert offers share one row, in the order given: the order offer at 0, the adverts
    // at 1 and 2. CurIndex counts within the kind, so the advert in slot 2 has index 1.
    WithdrawItem* order = Slot(panel->m_ItemsOrderAds, 0);
    ASSERT_TRUE(Shown(order));
    EXPECT_EQ(order->missionId(), "order_withdraw_add_2");
    EXPECT_EQ(Text(order->m_TxtCash), "0.3元");
    EXPECT_EQ(Text(order->m_TxtDesc), "5级订单");
    EXPECT_EQ(Slot(panel->m_ItemsOrderAds, 1)->missionId(), "see_ads_1");
    EXPECT_EQ(Text(Slot(panel->m_ItemsOrderAds, 1)->m_TxtDesc), "每日提现");
    EXPECT_EQ(Slot(panel->m_ItemsOrderAds, 2)->CurIndex, 1) << "the second advert offer";
    EXPECT_EQ(Text(Slot(panel->m_ItemsNormal, 0)->m_TxtDesc), "仅一次");
    // The second row holds the login offer alone, so its next slot must be missing or hidden.
    EXPECT_FALSE(Shown(Slot(panel->m_ItemsNormal, 1))) << "check-in and Toggle offers are not shown";

    EXPECT_EQ(panel->m_CurItem, order) << "the first shown offer is selected";
    EXPECT_TRUE(order->m_ObjBg->active_self());
    EXPECT_EQ(Text(panel->m_TmpDesc), "观看3个视频即可提现，当前是1个");
    EXPECT_EQ(Text(panel->m_TmpProgress), "1/3");
    EXPECT_NEAR(panel->m_ImgProgress->fill_amount(), 1.0 / 3, 1e-4);
    EXPECT_TRUE(panel->m_ImgIcon->game_object()->active_self());

    // The refusal names the same condition that is in view, not the order level already met.
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "观看广告数不足3个");

    // Choosing another offer must take the mark off the old one and work out text and bar anew; a
    // new player has one login day, hence 1/7.
    Click(Slot(panel->m_ItemsNormal, 0)->m_BtnSelf);
    EXPECT_FALSE(order->m_ObjBg->active_self());
    EXPECT_EQ(Text(panel->m_TmpDesc), "连续登录7天可提现，当前是1天");
    EXPECT_EQ(Text(panel->m_TmpProgress), "1/7");
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "登陆天数不足7天");
    // Neither refused tap may have reached the server or opened the form.
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 0);
    EXPECT_FALSE(IsOpen(CreditUI::CreditWithdrawCommitPanel));
}

// Each offer asks for one login day, which is met at once, so the later checks get their turn. The
// test clears one obstacle at a time, which shows their order: balance before rank, and both
// before the daily turn.
TEST_F(GameWithdrawTest, MetConditionsStillNeedTheBalanceWechatTheFirstRankAndTodaysTurn) {
    Payer(40);
    Offers(
        {{"lianxudenglu_1", 0.3, 30, "3|1"}, {"lianxudenglu_2", 0.5, 50, "3|1"}, {"lianxudenglu_3", 0.8, 80, "3|1"}});
    WithdrawPanel* panel = OpenWithdraw();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->m_TmpProgress), "1/1");
    EXPECT_FLOAT_EQ(panel->m_ImgProgress->fill_amount(), 1);

    // 40 coins are less than 80, and less than the 50 of the second offer. Both have unpaid ranks
    // below them too, yet the balance is what the player reads.
    Click(Slot(panel->m_ItemsNormal, 2)->m_BtnSelf);
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "余额不足0.8元");
    Click(Slot(panel->m_ItemsNormal, 1)->m_BtnSelf);
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "余额不足0.5元");
    // 60 covers the 50, so the next check speaks: the first offer is still unpaid.
    Account().ServerCoin = 60;
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "请先完成上一档位提现");
    // The first offer costs 30 and has no rank below it, so only the missing WeChat id holds this
    // tap back. The id is restored before the daily turn is used up, or that check would not be
    // reached.
    Account().wechatId.clear();
    Click(Slot(panel->m_ItemsNormal, 0)->m_BtnSelf);
    Click(panel->m_BtnWithdraw);
    Account().wechatId = "wx-open-id";
    Account().withdrawData->recordsOtherTimesToday = 1;
    Click(panel->m_BtnWithdraw);
    ASSERT_FALSE(tips->shown.empty());
    EXPECT_EQ(tips->shown.back(), TipsType::WithdrawWarning);
    // Covers all the taps above, the one without a WeChat id included.
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 0);

    // Logging out hides the balance and wins over the other refusals: the daily turn is still used
    // up, yet the toast speaks of the account.
    Account().isLogOut = true;
    panel->UpdateToken(0, {});
    EXPECT_EQ(Text(panel->m_TxtCoin), "00:00元");
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "用户已注销");
}

TEST_F(GameWithdrawTest, UpTo100CoinsPaysByWechatAndDearerOpensTheForm) {
    struct Case {
        int needPt;
        bool wechat;
    };
    // The two sides of the limit: 100 coins (1 yuan) still go by WeChat, 101 (1.01 yuan) need the
    // form.
    for (const Case c : {Case{100, true}, Case{101, false}}) {
        Payer(1000);
        Offers({{"lianxudenglu_9", c.needPt / 100.0, c.needPt, "3|1"}});
        // Requests add up over the rounds, so each round looks at its own difference.
        const int before = Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW);
        WithdrawPanel* panel = OpenWithdraw();
        ASSERT_NE(panel, nullptr);
        Click(panel->m_BtnWithdraw);
        ASSERT_TRUE(loop.Settle());
        advance(0.6);
        EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW) - before, c.wechat ? 1 : 0) << c.needPt;
        auto* form = Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel);
        EXPECT_EQ(form != nullptr, !c.wechat) << c.needPt;
        if (form) EXPECT_EQ(form->m_MissionId, "lianxudenglu_9");
        // Without this the second round would find the first round's panels still open.
        Morvik::UIMgr::S()->DestroyAllPanel();
        step();
    }
}

TEST_F(GameWithdrawTest, APaidOfferIsPaidOnceAndClosesAndARefusalShowsTheServersWords) {
    const std::string id = Payer(1000);
    // Offers known to the server are used here, because it has to accept the payment and take the
    // coins itself.
    credit->GetWithdrawInfos();  // the seed's offers
    ASSERT_TRUE(loop.Settle());
    // Target level 2 means one level done, enough for the first order offer to be ready for
    // payment.
    OrdersDataMgr::data()->targetOrderLevel = 2;
    WithdrawPanel* panel = OpenWithdraw();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_CurItem, nullptr);
    EXPECT_EQ(panel->m_CurItem->missionId(), "order_withdraw_1");
    Click(panel->m_BtnWithdraw);
    // Must be swallowed: the count of one request and the balance of 970 both fail if it goes out.
    Click(panel->m_BtnWithdraw);  // a second tap while the first waits
    EXPECT_TRUE(IsOpen(CreditUI::CreditServerConnectPanel));
    ASSERT_TRUE(loop.Settle());
    advance(0.5);
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1);
    // 1000 less the 30 of the offer. The server's store and the account in the game are checked
    // apart, since the game has to take over the new balance after the answer.
    EXPECT_EQ(loop.Balance(id), 970);
    EXPECT_EQ(Account().ServerCoin, 970);
    EXPECT_EQ(Toasted("提现已经提审，请耐心等待提现结果"), 1);
    EXPECT_FALSE(IsOpen(CreditUI::CreditServerConnectPanel));
    ASSERT_NE(panel->m_CurItem, nullptr);
    EXPECT_NE(panel->m_CurItem->missionId(), "order_withdraw_1") << "the paid offer is gone from the rows";

    // The server holds less than the account shows: its refusal is what the player reads.
    {
        // Written straight into the server's store, so the game does not hear of it. Its own check
        // still sees 970 against a price of 50 and lets the request go; only the server can
        // refuse.
        auto work = loop.server().store().Begin();
        auto user = work->UserById(std::stoll(id));
        user->coin = 0;
        work->UpdateUser(*user);
        work->Commit();
    }
    Offers({{"lianxudenglu_7", 0.5, 50, "3|1"}});
    panel->UpdateItems(0, {});
    // The first payment left its success text here, which would spoil the count of zero below.
    toasts->texts.clear();
    Click(panel->m_BtnWithdraw);
    ASSERT_TRUE(loop.Settle());
    advance(0.5);
    // Two in all, so the second request did leave and the refusal is no local one.
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 2);
    EXPECT_EQ(Toasted("提现已经提审，请耐心等待提现结果"), 0);
    ASSERT_FALSE(toasts->texts.empty());
    // The timeout text would mean that the game took a refusal for a lost connection.
    EXPECT_NE(LastToast(), "网络超时！");
    // A refused offer stays open, so the player can try it again.
    EXPECT_FALSE(Account().withdrawData->lstItems.front()->close);
    EXPECT_EQ(Account().ServerCoin, 970) << "nothing paid, nothing stored";
}

// the check-in panel (121100) and the main screen's button

class ClockPanelTest : public WithdrawTest {
protected:
    ClockPanel* OpenClock() { return Open<ClockPanel>(ClockUIID::MainPanel); }
    // Looks a cell up by the index of its offer, not by its place among the cells, and skips cells
    // that hold no object. Null means that no cell shows this offer now.
    static ClockItem* Cell(ClockPanel* panel, int index) {
        for (const auto& cell : panel->m_IUListView->cells())
            if (cell.dataIndex() == index && cell.handlerObjcet())
                return cell.handlerObjcet()->get_component<ClockItem>();
        return nullptr;
    }
};

TEST_F(ClockPanelTest, TheCheckInOffersShowTheirDaysAndRefuseUntilTheRowIsLongEnough) {
    Payer(1000);
    // Four offers leave two in the panel: the login offer is of another kind, and the last one is
    // closed below although its single day would be met.
    Offers({{"daka_1", 1, 100, "2|3"},
            {"lianxudenglu_7", 5, 500, "3|7"},
            {"daka_2", 3, 300, "2|3"},
            {"daka_9", 9, 900, "2|1"}});
    Account().withdrawData->lstItems[3]->close = true;
    // Set straight on the record, without boost-alls, so that days and today's count can be chosen
    // apart.
    Clock()->continueClockDays = 2;
    Clock()->taskProgressToday = 4;
    ClockPanel* panel = OpenClock();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_lstItemData.size(), 2u) << "open check-in offers only";
    EXPECT_EQ(Text(panel->m_TmpDay), "2");
    // The count is below ten, so the line shows progress; from ten on it changes to the text for a
    // finished day, as the second half shows with 11.
    EXPECT_EQ(Text(panel->m_TmpDesc), "<color=#703614>使用全体加速4/10次</color>");
    ClockItem* first = Cell(panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(first->m_TxtDesc), "打卡满3天可领取");
    EXPECT_EQ(Text(first->m_TxtProgress), "2/3");
    EXPECT_NEAR(first->m_ImgProgress->fill_amount(), 2.0 / 3, 1e-4);
    EXPECT_EQ(Text(first->m_TxtCash.at(0)), "1元");
    Click(first->m_BtnComplete);
    EXPECT_EQ(LastToast(), "连续打卡天数不足3天");

    // Five days against a need of three: text and bar stop at 3/3 and do not run over.
    Clock()->continueClockDays = 5;
    Clock()->taskProgressToday = 11;
    // The changes were made behind the panel's back, so it has to take in the record and then draw
    // it.
    panel->RefreshRecord();
    panel->RefreshUI();
    EXPECT_EQ(Text(panel->m_TmpDesc), "<color=#FFFFFF>今日打卡已完成，明天再来哦</color>");
    // Looked up again, because a refresh may give the offer another cell and the old pointer would
    // then read the wrong one.
    first = Cell(panel, 0);
    EXPECT_EQ(Text(first->m_TxtProgress), "3/3");
    EXPECT_FLOAT_EQ(first->m_ImgProgress->fill_amount(), 1);
    // The second offer also needs three days and has them, so only the unpaid first offer stands
    // in its way.
    Click(Cell(panel, 1)->m_BtnComplete);
    EXPECT_EQ(LastToast(), "请先完成上一档位提现");
    Click(first->m_BtnComplete);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1) << "100 coins go by WeChat";
}

TEST_F(ClockPanelTest, DearerThan100CoinsOpensTheFormAndTheRuleTipShowsOnce) {
    Payer(1000);
    // One coin above the WeChat limit, with a single check-in day that the record already has.
    Offers({{"daka_3", 1.01, 101, "2|1"}});
    Clock()->continueClockDays = 1;
    // Preferences outlive a panel, so a value left from before would keep the tip from showing at
    // all.
    engine::Preferences::delete_key(ClockPanel::TIPS_KEY);
    ClockPanel* panel = OpenClock();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::count(tips->shown.begin(), tips->shown.end(), TipsType::ClockRule), 1);
    Click(Cell(panel, 0)->m_BtnComplete);
    advance(0.6);
    auto* form = Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_MissionId, "daka_3");
    // The panel hands the account's channel on to the form, which later sends it with the payee.
    EXPECT_EQ(form->m_WithdrawChannel, Account().withdrawData->withdrawChannel);
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 0);

    // Opens the panel a second time within the same run. The count of tips has to stay at one, and
    // the stored 1 is what keeps it there.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    ASSERT_NE(OpenClock(), nullptr);
    EXPECT_EQ(std::count(tips->shown.begin(), tips->shown.end(), TipsType::ClockRule), 1);
    EXPECT_EQ(engine::Preferences::get_int(ClockPanel::TIPS_KEY, 0), 1) << "kept for the next start";
}

TEST_F(ClockPanelTest, TheMainButtonShowsTodaysBoostAllsOutOfTen) {
    // The button as the main screen carries it, on a root of the main panel's shape.
    std::ifstream file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels/MainPanel/MainPanel.json");
    const nlohmann::json main = nlohmann::json::parse(file);
    nlohmann::json clockNode;
    // Finds the button among the direct children of Root in the real layout file, so moving or
    // renaming it there makes this test fail at the next assertion.
    for (const auto& kid : main["children"])
        if (kid["name"] == "Root")
            for (const auto& node : kid["children"])
                if (node["name"] == "Clock") clockNode = node;
    ASSERT_FALSE(clockNode.is_null()) << "the main screen carries the check-in button";
    // Only the button is built, under parents with the same names and nesting as in the main
    // screen. The rest of that screen is not needed and would bring its own demands.
    nlohmann::json host = {{"name", "MainPanel"},
                           {"ui", true},
                           {"children", {{{"name", "Root"}, {"ui", true}, {"children", {clockNode}}}}}};
    engine::GameObject* root = engine::Template::instantiate(host);
    ASSERT_NE(root, nullptr);
    step();
    auto* ctrl = root->get_components_in_children<MainClockCtrl>().at(0);
    EXPECT_EQ(Text(ctrl->m_TmpProgress), "0/10");
    EXPECT_TRUE(ctrl->m_ObjTips->active_self());
    // Unlike the days in the panel, this count is not capped, so the eleventh reads 11/10. The tip
    // is there while the day is unfinished and is gone once ten are reached.
    for (int i = 0; i < 11; ++i) Clock()->AddProgress();
    EXPECT_EQ(Text(ctrl->m_TmpProgress), "11/10");
    EXPECT_FALSE(ctrl->m_ObjTips->active_self());
    Click(ctrl->m_Btnself);
    advance(0.6);
    EXPECT_NE(Find<ClockPanel>(ClockUIID::MainPanel), nullptr);
    // This root was made by hand and not opened as a panel, so the test has to remove it itself.
    engine::GameObject::destroy(root);
    step();
}

// the credit withdrawal panel (400006), its gate (400007) and the form (400023)

class CreditWithdrawTest : public WithdrawTest {
protected:
    CreditWithdrawPanel* OpenCredit() { return Open<CreditWithdrawPanel>(CreditUI::CreditWithdrawPanel); }
    // Replaces the server's answer about invitations; Invited(6, 4) gives a total of 6 and 4
    // valid. Call it before the panel opens, since the panel asks for the records then.
    void Invited(int total, int valid) {
        loop.faults().Set(CreditHttpApiPath::GET_INVITE_RECORDS,
                          servers::Fault::Body(R"({"code":0,"msg":"","data":{"total":)" + std::to_string(total) +
                                               R"(,"valid":)" + std::to_string(valid) + "}}"));
    }
    // Leaves out hidden slots, so an index counts what the player sees and not the places in the
    // layout.
    static std::vector<Morvik::CreditWithdrawItemBase*> ShownSlots(CreditWithdrawPanel* panel) {
        std::vector<Morvik::CreditWithdrawItemBase*> shown;
        for (auto* item : panel->m_WithdrawItems)
            if (item->game_object()->active_self()) shown.push_back(item);
        return shown;
    }
    // Offers here are toggles, so one is chosen by switching it on; a button click is not
    // involved.
    static void Choose(Morvik::CreditWithdrawItemBase* slot) {
        slot->game_object()->get_component<engine::Toggle>()->set_is_on(true);
    }
    // A test passes a blank phone to get a form that is incomplete in one field only.
    void FillForm(CreditWithdrawCommitPanel* form, const std::string& phone = kPhone) {
        form->m_InputName->set_text(kName);
        form->m_InputID->set_text(kCard);
        form->m_InputPhone->set_text(phone);
    }
};

TEST_F(CreditWithdrawTest, OnlyOpenToggleOffersShowAndEachRefusalIsSaid) {
    Payer(2000);
    credit->GetWithdrawInfos();
    ASSERT_TRUE(loop.Settle());
    // Closed after the fetch, in the game's copy only, so the panel has to look at the closed mark
    // and not just at the name.
    for (const auto& item : Account().withdrawData->lstItems)
        if (item->missionId == "Toggle_100") item->close = true;
    Invited(6, 4);
    CreditWithdrawPanel* panel = OpenCredit();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Text(panel->m_TxtCoin), "20.00元");
    EXPECT_EQ(Text(panel->m_TxtRedCoin), "（2000红包券）");
    const auto shown = ShownSlots(panel);
    ASSERT_EQ(shown.size(), 2u) << "Toggle_20 and Toggle_50; the closed one is not shown";
    EXPECT_EQ(shown[0]->missionId(), "Toggle_20");
    EXPECT_EQ(Text(shown[0]->m_TxtCash), "20元");
    EXPECT_EQ(Text(shown[0]->m_TxtPt), "售价:2000金币");
    EXPECT_TRUE(shown[0]->m_ImgNew->game_object()->active_self()) << "limit 1";

    // The checks speak in order: first the agreement, then the balance, last the invitations. Each
    // step below clears just the one before it.
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "请先阅读并同意结算协议");
    panel->m_AcceptedToggle->set_is_on(true);
    // The second offer costs more than the 2000 coins held.
    Choose(shown[1]);
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "余额不足");
    Choose(shown[0]);
    // 2000 coins against a price of 2000: an equal balance is enough, so this tap gets as far as
    // the gate.
    Click(panel->m_BtnWithdraw);  // exactly the price
    advance(0.6);
    EXPECT_FALSE(panel->m_CanWithdraw) << "6 invited, 4 valid";
    auto* gate = Find<CreditWithdrawConfirmPanel>(CreditUI::CreditWithdrawConfirmPanel);
    ASSERT_NE(gate, nullptr);
    // The gate is given the slot's index as text, not the mission name that the form gets.
    EXPECT_EQ(gate->m_MissionId, std::to_string(shown[0]->index()));
    EXPECT_FALSE(IsOpen(CreditUI::CreditWithdrawCommitPanel));

    Account().isLogOut = true;
    panel->UpdateToken(0, {});
    EXPECT_EQ(Text(panel->m_TxtCoin), "00:00元");
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "用户已注销");
}

TEST_F(CreditWithdrawTest, MetInvitationsGoStraightToTheForm) {
    Payer(2000);
    credit->GetWithdrawInfos();
    ASSERT_TRUE(loop.Settle());
    // All five invited are valid, so the gate has nothing to ask and is skipped.
    Invited(5, 5);
    CreditWithdrawPanel* panel = OpenCredit();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(panel->m_CanWithdraw);
    panel->m_AcceptedToggle->set_is_on(true);
    // No offer is chosen by hand here; the form receiving Toggle_20 shows that the first one is
    // selected from the start.
    Click(panel->m_BtnWithdraw);
    advance(0.6);
    auto* form = Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_MissionId, "Toggle_20");
    EXPECT_FALSE(IsOpen(CreditUI::CreditWithdrawConfirmPanel));
}

TEST_F(CreditWithdrawTest, TheGateSwitchesToWithdrawOnlyWhenEveryInvitedFriendIsValid) {
    Payer(0);
    // Before the answer (held at the server) the button invites.
    const std::string records = CreditHttpApiPath::GET_INVITE_RECORDS;
    // Holding the answer freezes the moment before it arrives; otherwise it could come in before
    // the texts are read.
    loop.faults().Set(records, servers::Fault::Of(servers::FaultKind::Hold, 1));
    auto* waiting = Open<CreditWithdrawConfirmPanel>(CreditUI::CreditWithdrawConfirmPanel, {2});
    ASSERT_NE(waiting, nullptr);
    // Waits until the request has really reached the server. Releasing before that would find
    // nothing to let go.
    ASSERT_TRUE(loop.Pump([&] { return loop.faults().Held(records) == 1; }));
    EXPECT_EQ(Text(waiting->m_TxtButton), "去邀请");
    EXPECT_EQ(Text(waiting->m_TxtRule), "还差最后一步就能提现啦！邀请5个好友，且每位好友在游戏中获取500元现金");
    ASSERT_TRUE(loop.faults().Release(records));
    ASSERT_TRUE(loop.Settle());
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();

    struct Case {
        int total, valid;
        const char* button;
    };
    // One friend short (3 and 2) still invites, 2 and 2 lets the player withdraw. With 0 and 0 the
    // numbers are equal as well, but nobody is invited, so equality alone must not open the gate.
    for (const Case c : {Case{3, 2, "去邀请"}, Case{2, 2, "立即提现"}, Case{0, 0, "去邀请"}}) {
        Invited(c.total, c.valid);
        auto* gate = Open<CreditWithdrawConfirmPanel>(CreditUI::CreditWithdrawConfirmPanel, {2});
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(loop.Settle());
        EXPECT_EQ(Text(gate->m_TxtButton), c.button) << c.total << "/" << c.valid;
        EXPECT_EQ(Text(gate->m_TxtInvited), "已邀请好友：" + std::to_string(c.total) + "人");
        EXPECT_EQ(gate->m_CanWithdraw, std::string(c.button) == "立即提现");
        Morvik::UIMgr::S()->DestroyAllPanel();
        step();
    }
}

TEST_F(CreditWithdrawTest, TheFormSendsThePayeeOnceWaitsOpenAndKeepsNothing) {
    const std::string id = Payer(2000);
    credit->GetWithdrawInfos();
    ASSERT_TRUE(loop.Settle());
    auto* form = Open<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel,
                                                 {std::string("Toggle_20"), false, std::string("wechat")});
    ASSERT_NE(form, nullptr);
    // Name and card are filled in, so the blank phone alone has to stop the form before a request
    // is made.
    FillForm(form, "");
    Click(form->m_BtnWithdraw);
    EXPECT_EQ(LastToast(), "姓名、身份证号或手机号不能为空");
    EXPECT_EQ(Sent(CreditHttpApiPath::REQUEST_WITHDRAW), 0);

    FillForm(form);
    // Cleared so that the two counts at the end cover just this submission.
    m_log.clear();
    // The held answer keeps the first request under way while the second tap lands and the waiting
    // state is looked at.
    loop.faults().Set(CreditHttpApiPath::REQUEST_WITHDRAW, servers::Fault::Of(servers::FaultKind::Hold, 1));
    Click(form->m_BtnWithdraw);
    Click(form->m_BtnWithdraw);  // again while the first waits
    ASSERT_TRUE(loop.Pump([&] { return loop.faults().Held(CreditHttpApiPath::REQUEST_WITHDRAW) > 0; }));
    advance(0.3);
    EXPECT_TRUE(IsOpen(CreditUI::CreditServerConnectPanel));
    EXPECT_NE(Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel), nullptr) << "open while it waits";
    loop.faults().Release(CreditHttpApiPath::REQUEST_WITHDRAW);
    ASSERT_TRUE(loop.Settle());
    advance(1);

    const auto sent = loop.Received(CreditHttpApiPath::REQUEST_WITHDRAW);
    // One request from two taps; a second would pay out twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "mission_id"), "Toggle_20");
    EXPECT_EQ(CreditLoopback::Value(sent[0], "real_name"), kName);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "id_card"), kCard);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "phone_no"), kPhone);
    // The comment carries the player's id, so it is built from this run's account.
    EXPECT_EQ(CreditLoopback::Value(sent[0], "comment"), "提现活动_" + id);
    EXPECT_EQ(CreditLoopback::Value(sent[0], "withdraw_channel"), "wechat");
    // The offer takes all of the 2000 coins.
    EXPECT_EQ(loop.Balance(id), 0);
    EXPECT_EQ(Toasted("提现成功，稍后请查看微信账户！"), 1);
    EXPECT_EQ(Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel), nullptr) << "done, it closes";
    // Checked after the whole exchange, so sending, waiting and the answer are all covered.
    EXPECT_EQ(m_log.count(kCard), 0) << "the card number is never logged";
    EXPECT_EQ(m_log.count(kPhone), 0);
}

TEST_F(CreditWithdrawTest, ARefusedFormStaysOpenAndShowsNoSuccess) {
    // The form does not compare balance and price: with 100 coins its request still goes out, and
    // the refusal comes from the server.
    Payer(100);  // less than the offer's price on the server
    credit->GetWithdrawInfos();
    ASSERT_TRUE(loop.Settle());
    auto* form = Open<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel, {std::string("Toggle_20")});
    ASSERT_NE(form, nullptr);
    FillForm(form);
    Click(form->m_BtnWithdraw);
    ASSERT_TRUE(loop.Settle());
    advance(1);
    EXPECT_EQ(Toasted("提现成功，稍后请查看微信账户！"), 0);
    EXPECT_NE(LastToast(), "网络超时！") << "the server's own words";
    EXPECT_NE(Find<CreditWithdrawCommitPanel>(CreditUI::CreditWithdrawCommitPanel), nullptr);
    // This form was opened with the mission name alone, so the field has to be left out of the
    // request.
    EXPECT_FALSE(CreditLoopback::Value(loop.Received(CreditHttpApiPath::REQUEST_WITHDRAW).at(0), "withdraw_channel"))
        << "no channel given, none sent";
}

}  // namespace
