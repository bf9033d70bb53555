// The apprentice panel over the UI root against the loopback credit server:
// the counter before the star need is known, a transform that pays its step
// once, the checks in front of a withdrawal, and the withdrawal's mission id;
// the friend lists, their star and award bubbles, and collect-all.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Template.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/CreditPlayerPort.h"
#include "framework/credit/core/remote/CreditRCHandlers.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/credit/rewards/tong/CreditTongUI.h"
#include "framework/credit/rewards/tong/TongPanels.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CreditHttpApiPath;
using Morvik::CreditTongInfoPanel;
using Morvik::CreditTongMgr;
using Morvik::CreditTongUI;

// Each test opens the real panel from its template, taps its buttons and lets the loopback server
// answer, then compares labels, toasts, bubbles and the requests received. The fixture installs
// the toast and player ports and gives the server a guest, whose id ties the server's rows to the
// local account. Tests prepare state on either side: rows in the server's store, or fields of the
// account and of the tong manager. Requests are answered while the runtime is pumped, so a tap
// that sends one is followed by a settle before its effect is read. Faults refuse or hold an
// answer.
struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};

// The game's player record as the panel sees it: only the level-1 count.
struct Player : Morvik::ICreditPlayer {
    // Starts at -1, a value no friend count has, so a reported 0 would differ from no report.
    int oneLevelFriend = -1;
    int WithdrawCount() override { return 0; }
    void AddWithdrawCount() override {}
    int WithdrawLimit() override { return 10; }
    std::string ProductName() override { return "test"; }
    void SetPanelPopShowing(bool) override {}
    void SetOneLevelFriend(int count) override { oneLevelFriend = count; }
};

class CreditTongInfoPanelTest : public testing_support::RuntimeTest {
protected:
    // The order matters: component types are registered before the UI root is built from its
    // template, and the ports are installed before a panel can open. The tong manager outlives a
    // test, so it is reset here and again in the destructor.
    CreditTongInfoPanelTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        Morvik::RegisterDownloadRes();
        Morvik::RegisterTongComponents();
        Morvik::RegisterTongPanels();
        Morvik::ToastService::Install(toasts);
        Morvik::CreditPlayerSlot::Install(player);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit->Init();
        tong->ResetForTests();
        userId = loop.RegisterGuest();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    // Outstanding requests are answered first, while the panels that wait for them still exist.
    // The panels go next, and a frame runs before the managers and ports they use are taken away.
    ~CreditTongInfoPanelTest() override {
        loop.Settle();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        tong->ResetForTests();
        Morvik::CreditRemoteConfMgr::ResetInstance();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditPlayerSlot::Uninstall(player.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }

    // The remote "tong_params" of the loopback server (steps 0.3, ...).
    void FetchTongParams() {
        // The handler is registered on the fresh instance before the runtime is pumped, so the
        // arriving configuration has a handler to land in. A failed ASSERT leaves only this
        // helper, not the test that called it.
        Morvik::CreditRemoteConfMgr* remote = Morvik::CreditRemoteConfMgr::ResetInstance();
        remote->tongHandler = remote->RegisterHandler("all", std::make_shared<Morvik::CreditRCTongHandler>());
        ASSERT_TRUE(loop.Settle());
        ASSERT_TRUE(remote->tongHandler->conf());
    }
    // My own videos, 10 stars each.
    void MakeStars(int videos) {
        for (int i = 0; i < videos; ++i) {
            // The clock moves before each video and each request is answered before the next, so
            // the stars are earned one by one: MakeStars(10) leaves 100.
            advance(1);
            credit->GenTongStar(nullptr, nullptr);
            ASSERT_TRUE(loop.Settle());
        }
    }
    CreditTongInfoPanel* Open() {
        Morvik::UIMgr::S()->OpenTopPanel(CreditTongUI::CreditTongInfoPanel);
        step();
        // EXPECT instead of ASSERT, because a fatal assertion can only be used in a function that
        // returns void. The panel is looked up after the answers and may be null, which the tests
        // check themselves.
        EXPECT_TRUE(loop.Settle());
        return Panel();
    }
    // Looked up again at each call, so it gives null once the panel has closed; one test relies on
    // that.
    CreditTongInfoPanel* Panel() const {
        return dynamic_cast<CreditTongInfoPanel*>(
            Morvik::UIMgr::S()->FindPanel(static_cast<int>(CreditTongUI::CreditTongInfoPanel)));
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->on_click().invoke();
    }
    // A reference to the live record: writing cash or wechatId through it changes what the panel
    // checks at the next tap.
    Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }

    // A new player bound to me, holding stars for me; I stay the account's user.
    std::string AddFriend(int stars, bool verified = false) {
        // Writes the binding straight into the server's store. The stars are pending, still to be
        // collected, while the total is 7 higher so that the two can be told apart: AddFriend(5)
        // gives 5 pending and 12 in total. The friend counter supplies distinct, rising binding
        // times. A verified friend is one with a WeChat id on its user row.
        const std::string id = loop.OtherPlayer().id;
        {
            auto work = loop.server().store().Begin();
            work->Run(
                "INSERT OR REPLACE INTO tong_members (user_id, teacher_id, star, transform_count, pending_star, "
                "pending_grand_star, total_star, bound_ms) VALUES (?, ?, 0, 0, ?, 0, ?, ?)",
                {std::stoll(id), std::stoll(userId), std::int64_t{stars}, std::int64_t{stars + 7},
                 std::int64_t{++friends}});
            if (verified) work->Run("UPDATE users SET wechat_openid = ? WHERE id = ?", {"wx-" + id, std::stoll(id)});
            work->Commit();
        }
        // Creating the other player may have changed who is signed in; registering again must give
        // back my own id, or the requests that follow would not be mine.
        EXPECT_EQ(loop.RegisterGuest(), userId);
        return id;
    }
    // Reads the name from the server's store, so the expected text does not come from the panel
    // under test.
    std::string NameOf(const std::string& id) {
        auto work = loop.server().store().Begin();
        auto user = work->UserById(std::stoll(id));
        return user ? user->name : "<none>";
    }
    // Opened with its lists and bubbles in place (a bubble floats in a frame after its answer).
    CreditTongInfoPanel* OpenWithFriends() {
        CreditTongInfoPanel* panel = Open();
        step(2);
        return panel;
    }
    // Gives one "id:text" entry for each bubble, such as "3:+1" for an award. Empty references and
    // objects without the bubble component are left out, so the result can be shorter than the
    // list.
    static std::vector<std::string> BubbleTexts(const std::vector<engine::Ref<engine::GameObject>>& bubbles) {
        std::vector<std::string> texts;
        for (const auto& ref : bubbles)
            if (auto* bubble = ref ? ref->get_component<Morvik::CreditTongBubbleContri>() : nullptr)
                texts.push_back(bubble->bubbleId() + ":" + TextOf(bubble->m_TxtVal));
        return texts;
    }
    static Morvik::CreditTongBubbleContri* BubbleAt(const std::vector<engine::Ref<engine::GameObject>>& bubbles,
                                                    std::size_t i) {
        return i < bubbles.size() && bubbles[i] ? bubbles[i]->get_component<Morvik::CreditTongBubbleContri>() : nullptr;
    }
    // Looks at the whole hierarchy: a button that is active itself but sits under a hidden parent
    // does not count as shown.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->game_object()->active_in_hierarchy();
    }
    int Count(const std::string& path) { return loop.requests().Count(path); }
    std::string LastValue(const std::string& path, const std::string& key) {
        auto received = loop.Received(path);
        return received.empty() ? "<none>" : loop.Value(received.back(), key).value_or("<absent>");
    }

    // Declared first, so the loopback is up before the credit manager below is created; members
    // are initialised in the order of their declaration.
    testing_support::CreditLoopback loop{runtime(), data_dir()};
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::ResetInstance();
    CreditTongMgr* tong = CreditTongMgr::S();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::string userId;
    std::int64_t friends = 0;
};

TEST_F(CreditTongInfoPanelTest, BeforeTheNeedIsKnownTheCounterReadsMinusOneAndATransformAsksForTheSettings) {
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The label reads stars over need, and -1 stands for a need not yet known. The fill has to
    // stay at 0 instead of being worked out from that -1.
    EXPECT_EQ(TextOf(panel->m_TxtContri), "0/-1");
    EXPECT_FLOAT_EQ(panel->m_ImgFillContri->fill_amount(), 0);
    EXPECT_EQ(TextOf(panel->m_TmpSon), "一级好友(0)");
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::GET_TONG_INFO), 1);

    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"服务器校验失败，请检查网络后重试"});
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::GET_TONG_SETTINGS), 1);
    // The tap only fetched the settings. No transform goes out while the need is unknown, so no
    // stars can be spent on it.
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::TONG_STAR_TRANSFORM), 0);
}

// The settings' answer sets the star need whichever answer comes first:
// held at the server until the panel's tong info was answered, or refused
// at the start and fetched again by the transform button.
TEST_F(CreditTongInfoPanelTest, TheSettingsAnsweredAfterTheTongInfoStillSetTheNeed) {
    FetchTongParams();
    MakeStars(10);
    // Set before Init, because the request that Init sends is the one to be held.
    loop.faults().Set(CreditHttpApiPath::GET_TONG_SETTINGS, servers::Fault::Of(servers::FaultKind::Hold, 1));
    tong->Init();
    // Opened by hand instead of through Open(), whose settle waits for the requests to finish
    // while one is still held. Pump waits just for the label: ten videos of 10 stars give 100, the
    // need still -1.
    Morvik::UIMgr::S()->OpenTopPanel(CreditTongUI::CreditTongInfoPanel);
    step();
    ASSERT_TRUE(loop.Pump([&] { return Panel() && TextOf(Panel()->m_TxtContri) == "100/-1"; }));
    ASSERT_EQ(loop.faults().Held(CreditHttpApiPath::GET_TONG_SETTINGS), 1) << "the tong info came first";
    ASSERT_TRUE(loop.faults().Release(CreditHttpApiPath::GET_TONG_SETTINGS));
    ASSERT_TRUE(loop.Settle());
    // The open panel must refresh its label when the settings arrive by themselves, without a new
    // tong info answer.
    EXPECT_EQ(TextOf(Panel()->m_TxtContri), "100/100");
    Click(Panel()->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"兑换成功，获得现金<color=#FF0000>0.3</color>元"});
}

TEST_F(CreditTongInfoPanelTest, AfterARefusedSettingsFetchTheTransformButtonsOwnFetchLetsTheNextTapPay) {
    FetchTongParams();
    MakeStars(10);
    // Only one answer is refused, so the fetch started by Init fails and the one started by the
    // button goes through.
    loop.faults().Set(CreditHttpApiPath::GET_TONG_SETTINGS, servers::Fault::Code(-1, 1));
    tong->Init();
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "100/-1");
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    // The first tap brings the need, 100, but does not go on to transform by itself; the player
    // has to tap again.
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::TONG_STAR_TRANSFORM), 0);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "100/100");
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown, (std::vector<std::string>{"服务器校验失败，请检查网络后重试",
                                                       "兑换成功，获得现金<color=#FF0000>0.3</color>元"}));
}

TEST_F(CreditTongInfoPanelTest, ATransformPaysItsStepOnceAndWaitsForTheCashToBeWithdrawn) {
    FetchTongParams();
    tong->Init();
    MakeStars(10);
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "100/100");
    EXPECT_EQ(TextOf(panel->m_TxtStepMoney), "0.3元");

    advance(0.5);  // the player taps once the panel shows
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(toasts->shown, std::vector<std::string>{"兑换成功，获得现金<color=#FF0000>0.3</color>元"});
    EXPECT_DOUBLE_EQ(Account().cash, 0.3);
    // The count moves with the payment and selects the next step, so it must go up once for each
    // paid transform.
    EXPECT_EQ(tong->GetTongTransformCount(), 1);
    EXPECT_EQ(TextOf(panel->m_TxtCash), "当前余额：0.30元");

    Click(panel->m_BtnTransformStar);  // the stars are gone too, but the cash left comes first
    // Raised well above the need of 100, so too few stars cannot be what stops this tap; the 0.3
    // still in the account is.
    panel->m_CurContri = 1000;
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    // Neither of the two taps reached the server: the cash check comes before the request.
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::TONG_STAR_TRANSFORM), 1);
    EXPECT_EQ(toasts->shown.back(), "还有邀请奖励余额没有提现哦，请先去提现");

    // A refused transform says so.
    Account().cash = 0;
    loop.faults().Set(CreditHttpApiPath::TONG_STAR_TRANSFORM, servers::Fault::Code(-1, 1));
    Click(panel->m_BtnTransformStar);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown.back(), "兑换失败");
}

// Every step pays what the panel shows for it; past the last it shows none
// and the server pays none.
TEST_F(CreditTongInfoPanelTest, EveryStepPaysWhatThePanelShows) {
    FetchTongParams();
    tong->Init();
    {
        // Written before the panel opens, so its first tong info already carries these stars.
        // 100000 is plenty for all seven taps, so the last can fail only for want of a step.
        auto work = loop.server().store().Begin();
        work->Run(
            "INSERT OR REPLACE INTO tong_members (user_id, teacher_id, star, transform_count, pending_star, "
            "pending_grand_star, total_star, bound_ms) VALUES (?, 0, 100000, 0, 0, 0, 100000, 0)",
            {std::stoll(userId)});
        work->Commit();
    }
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> shown;
    std::vector<std::string> paid;
    // The loop variable hides the fixture's step() inside this body; frames are run here through
    // advance and Settle.
    for (int step = 0; step < 7; ++step) {
        // Cash left from the step before would block the tap, as the previous test shows, and
        // nothing would be paid.
        Account().cash = 0;  // withdrawn before the next
        // Read before the tap, since a paid transform moves the label on to the next step's
        // amount.
        shown.push_back(TextOf(panel->m_TxtStepMoney));
        toasts->shown.clear();
        advance(1);
        Click(panel->m_BtnTransformStar);
        ASSERT_TRUE(loop.Settle());
        // Fatal on purpose: the next line reads the first toast, which must exist and be the only
        // one.
        ASSERT_EQ(toasts->shown.size(), 1u);
        paid.push_back(toasts->shown[0]);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.3元", "0.5元", "1元", "2元", "5元", "10元", "0元"}));
    const std::vector<std::string> expected = {"兑换成功，获得现金<color=#FF0000>0.3</color>元",
                                               "兑换成功，获得现金<color=#FF0000>0.5</color>元",
                                               "兑换成功，获得现金<color=#FF0000>1</color>元",
                                               "兑换成功，获得现金<color=#FF0000>2</color>元",
                                               "兑换成功，获得现金<color=#FF0000>5</color>元",
                                               "兑换成功，获得现金<color=#FF0000>10</color>元",
                                               "兑换失败"};
    EXPECT_EQ(paid, expected);
    // Six paid steps and a refused seventh: a failure must not advance the count.
    EXPECT_EQ(tong->GetTongTransformCount(), 6);
}

TEST_F(CreditTongInfoPanelTest, AWithdrawalNeedsTheWholeStepsCash) {
    FetchTongParams();
    CreditTongInfoPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const struct {
        double cash;
        int count;
        const char* toast;
    } cases[] = {{0, 1, "当前现金还不够提现"}, {0.29, 1, "当前现金还不够提现"}};
    for (const auto& c : cases) {
        Account().cash = c.cash;
        // Set by hand in place of a real transform. A count of n refers to the nth step, the one
        // just paid: 1 means 0.3, so 0.29 falls short by a cent.
        tong->m_TransfromCount = c.count;
        toasts->shown.clear();
        Click(panel->m_BtnWithdraw);
        EXPECT_EQ(toasts->shown, std::vector<std::string>{c.toast}) << c.cash;
    }
    // Cash 0.30 against the 0.3 step, without WeChat: the binding comes first.
    Account().cash = 0.30;
    Account().wechatId.clear();
    toasts->shown.clear();
    Click(panel->m_BtnWithdraw);
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"请先绑定微信"});

    // With WeChat, the step's offer is paid from the transform cash, once.
    Account().wechatId = "wx-me";
    {
        auto work = loop.server().store().Begin();
        // The account's cash is only the client's figure. The server has its own on the user row,
        // which must be set as well before the payment is requested.
        work->Run("UPDATE users SET cash = 30 WHERE id = ?", {std::stoll(userId)});
        work->Commit();
    }
    Click(panel->m_BtnWithdraw);
    ASSERT_TRUE(loop.Settle());
    ASSERT_EQ(loop.requests().Count(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1);
    auto paid = loop.Received(CreditHttpApiPath::REQUEST_WX_WITHDRAW).back();
    EXPECT_EQ(loop.Value(paid, "mission_id"), "tong_draw_03");
    EXPECT_EQ(loop.Value(paid, "comment"), "裂变_" + userId);
    // The payment takes the whole 0.3 from the account and the open label follows, so the tap
    // below is turned away by the panel and the request count stays 1.
    EXPECT_DOUBLE_EQ(Account().cash, 0);
    EXPECT_EQ(TextOf(panel->m_TxtCash), "当前余额：0.00元");
    toasts->shown.clear();
    Click(panel->m_BtnWithdraw);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"当前现金还不够提现"});
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1);

    // A 5 yuan step goes to the commit form instead of a WeChat payment.
    Account().cash = 5;
    // Count 5 selects the fifth of the steps 0.3, 0.5, 1, 2, 5, 10, so the 5 yuan in the account
    // cover it exactly.
    tong->m_TransfromCount = 5;
    Click(panel->m_BtnWithdraw);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::REQUEST_WX_WITHDRAW), 1);

    // The amount is written with one decimal and its point dropped: 0.3 gives 03, 3.0 gives 30 and
    // 5.0 gives 50. The leading zero must stay, as the server looks the offer up by this id.
    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 0.3f), "tong_draw_03");
    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 3.0f), "tong_draw_30");
    EXPECT_EQ(CreditTongInfoPanel::WithdrawMissionId("tong_draw_", 5.0f), "tong_draw_50");
}

TEST_F(CreditTongInfoPanelTest, FriendsFillTheItemsByPositionAndAFriendsStarsFloatAboveItsItemUntilCollected) {
    const std::string first = AddFriend(0);
    const std::string second = AddFriend(5);
    const std::string third = AddFriend(0);
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->m_TmpSon), "一级好友(3)");
    EXPECT_EQ(player->oneLevelFriend, 3);                       // kept in the player record
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_STUDENTS), 1);  // no level-2 friends: no request
    // The page size is the number of friends here; a later test covers the limit.
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STUDENTS, "page_size"), "3");
    ASSERT_EQ(Count(CreditHttpApiPath::GET_USER_BASIC_INFO), 1);
    // One request asks for all names, its ids joined by commas in the order the friends were
    // added. The items are filled in that same order.
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_USER_BASIC_INFO, "target_user_ids"), first + "," + second + "," + third);

    // The layout brings four items. Three friends fill the first three, and the fourth keeps its
    // invite button.
    ASSERT_EQ(panel->m_InviteItemsLevel1.size(), 4u);
    const std::string ids[] = {first, second, third};
    for (std::size_t i = 0; i < 3; ++i) {
        Morvik::CreditTongInviteItem* item = panel->m_InviteItemsLevel1[i].get();
        EXPECT_EQ(item->itemId(), ids[i]);
        EXPECT_EQ(TextOf(item->m_TxtName), NameOf(ids[i]));
        EXPECT_TRUE(Shown(item->m_BtnInfo));
        EXPECT_FALSE(Shown(item->m_BtnInvite));
        EXPECT_TRUE(item->m_ImgPortraitDefualt->game_object()->active_self());  // no portrait address
    }
    Morvik::CreditTongInviteItem* empty = panel->m_InviteItemsLevel1[3].get();
    EXPECT_TRUE(Shown(empty->m_BtnInvite));
    EXPECT_FALSE(Shown(empty->m_BtnInfo));

    // One bubble, above the second item.
    ASSERT_EQ(BubbleTexts(panel->m_ObjInPools), std::vector<std::string>{second + ":+5"});
    const engine::Vec3 bubble = panel->m_ObjInPools[0]->transform().position();
    const engine::Vec3 item = panel->m_InviteItemsLevel1[1]->transform().position();
    // 0.8 scene units up, up to 0.3 aside (a scene unit is 100 pixels at this size).
    EXPECT_NEAR(bubble.y - item.y, 80, 1e-3f);
    EXPECT_LE(std::abs(bubble.x - item.x), 30 + 1e-3f);
    EXPECT_TRUE(panel->m_ObjInPools[0]->active_in_hierarchy());

    // A filled item's info button tells about the friend.
    panel->m_InviteItemsLevel1[1]->m_BtnInfo->on_click().invoke();
    ASSERT_TRUE(loop.Settle());
    // The toast tells the total and not what is pending: 5 stars plus the 7 added by AddFriend
    // make 12. The friend was added without a WeChat id, hence not verified.
    EXPECT_EQ(toasts->shown.back(), "该好友尚未验证，累计贡献了12点贡献值");

    // Collected once: the bubble goes back to the pool, a second tap sends nothing.
    engine::Ref<engine::GameObject> tapped = panel->m_ObjInPools[0];
    Morvik::CreditTongBubbleContri* contri = BubbleAt(panel->m_ObjInPools, 0);
    Click(contri->m_BtnGet);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown.back(), "贡献值+5");
    EXPECT_EQ(panel->m_CurContri, 5);
    EXPECT_EQ(TextOf(panel->m_TxtContri), "5/-1");
    EXPECT_TRUE(panel->m_ObjInPools.empty());
    EXPECT_FALSE(tapped->active_in_hierarchy());
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STAR, "student_uid"), second);
    Click(contri->m_BtnGet);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_STAR), 1);

    // Closing returns every bubble and forgets the items.
    panel->OnClickClose();
    step();
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(CreditTongInfoPanelTest, AFailedCollectionLeavesTheBubbleShownButDeaf) {
    AddFriend(10);
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_ObjInPools.size(), 1u);
    // Refuses a single answer. A second request would succeed, so the unchanged count below shows
    // that the tap was ignored, not refused again.
    loop.faults().Set(CreditHttpApiPath::GET_TONG_STAR, servers::Fault::Code(-1, 1));
    Morvik::CreditTongBubbleContri* bubble = BubbleAt(panel->m_ObjInPools, 0);
    Click(bubble->m_BtnGet);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(toasts->shown.back(), "获取失败，请重试");
    // The clicked mark is set by the tap and not cleared by the failure; SetVal clears it, which
    // is what makes a pooled bubble usable again.
    EXPECT_TRUE(bubble->game_object()->active_in_hierarchy());
    Click(bubble->m_BtnGet);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_STAR), 1);
    // Reused through SetVal, it answers again.
    bubble->SetVal(3, "x", nullptr);
    EXPECT_FALSE(bubble->clicked());
}

TEST_F(CreditTongInfoPanelTest, FriendsWithStarsBeyondTheLayoutGetNewItemsAndAPageAsksForAtMost200) {
    std::vector<std::string> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(AddFriend(i + 1));
    ids.push_back(AddFriend(0));  // beyond the layout and without stars: no item
    ids.push_back(AddFriend(6));
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    // Five of the six friends have stars and the layout has four items, so one more is created.
    ASSERT_EQ(panel->m_InviteItemsLevel1.size(), 5u);
    Morvik::CreditTongInviteItem* created = panel->m_InviteItemsLevel1[4].get();
    EXPECT_EQ(created->transform().parent(), panel->m_InviteItemsLevel1[0]->transform().parent());
    EXPECT_TRUE(created->game_object()->active_in_hierarchy());
    // By position: the fifth friend's name lands on the created item, the sixth has no item left.
    EXPECT_EQ(created->itemId(), ids[4]);
    // Bubbles follow the items. The created item went to the fifth friend, who has no stars, so
    // the sixth friend's 6 float nowhere.
    EXPECT_EQ(BubbleTexts(panel->m_ObjInPools),
              (std::vector<std::string>{ids[0] + ":+1", ids[1] + ":+2", ids[2] + ":+3", ids[3] + ":+4"}));

    // Called directly with a count of 350, which saves adding that many friends; the request is
    // cut to 200 and asks for page 0.
    panel->FetchStuLevelInfo(panel->m_InviteItemsLevel1, 350, 1);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STUDENTS, "page_size"), "200");
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STUDENTS, "cur_page"), "0");
}

TEST_F(CreditTongInfoPanelTest, AwardBubblesFloatAboveTheItemOfTheirCountAndAreClaimedOnce) {
    for (int i = 0; i < 4; ++i) AddFriend(0, true);
    const struct {
        std::vector<std::string> awards;
        std::vector<std::string> bubbles;
    } cases[] = {
        {{"0", "3"}, {}},  // an id below 1 ends the placement
        {{"abc", "3"}, {}},
        {{"1", "3"}, {"1:+200", "3:+1"}},
        {{"3", "5"}, {"3:+1"}},  // 4 verified friends reach 3, not 5; claimed below
    };
    for (const auto& c : cases) {
        tong->m_LstAwards.clear();
        for (const std::string& id : c.awards)
            tong->m_LstAwards.push_back({id, id == "1" ? 0 : 1, id == "1" ? 200.0 : 1.0});
        CreditTongInfoPanel* panel = OpenWithFriends();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_VerifiedInvitedCount, 4);
        EXPECT_EQ(BubbleTexts(panel->m_AwardObjPools), c.bubbles) << c.awards[0];
        if (c.awards[0] == "3") {
            const engine::Vec3 bubble = panel->m_AwardObjPools[0]->transform().position();
            // Award ids count friends from 1 and items from 0, so award 3 floats above the item at
            // index 2.
            EXPECT_NEAR(bubble.y - panel->m_InviteItemsLevel1[2]->transform().position().y, 80, 1e-3f);
            Morvik::CreditTongBubbleContri* award = BubbleAt(panel->m_AwardObjPools, 0);
            Click(award->m_BtnGet);
            // Tapped again before the first answer has arrived, so the bubble must turn deaf at
            // the tap and not when the claim succeeds.
            Click(award->m_BtnGet);
            ASSERT_TRUE(loop.Settle());
            EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_INVITE_REWARD), 1);
            EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_INVITE_REWARD, "count"), "3");
            EXPECT_TRUE(panel->m_AwardObjPools.empty());
        }
        panel->OnClickClose();
        step();
    }
    // The summary now marks the award 3 claimed: it floats no more.
    tong->m_LstAwards = {{"1", 0, 200.0}, {"3", 1, 1.0}};
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(BubbleTexts(panel->m_AwardObjPools), std::vector<std::string>{"1:+200"});
}

TEST_F(CreditTongInfoPanelTest, CollectAllTakesEveryFriendsStarsAndClaimsEveryAward) {
    AddFriend(5, true);
    AddFriend(0, true);
    AddFriend(8, true);
    AddFriend(0, true);
    AddFriend(0, true);
    // A cash award and one the server does not know: neither answer touches
    // the counter, whichever comes first.
    tong->m_LstAwards = {{"3", 1, 1.0}, {"4", 1, 2.0}};
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_ObjInPools.size(), 2u);
    ASSERT_EQ(panel->m_AwardObjPools.size(), 2u);
    toasts->shown.clear();
    Click(panel->m_BtnAllGetContri);
    ASSERT_TRUE(loop.Settle());
    // One request collects from everybody. It names no student, so the key is absent, and its
    // answer adds 5 + 8 = 13 to the counter.
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_STAR), 1);
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STAR, "student_uid"), "<absent>");
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_INVITE_REWARD), 2);
    EXPECT_TRUE(panel->m_ObjInPools.empty());
    EXPECT_EQ(BubbleTexts(panel->m_AwardObjPools), std::vector<std::string>{"4:+2"});  // refused: stays
    EXPECT_EQ(panel->m_CurContri, 13);
    // The requests may be answered in either order, so the toasts are sorted before they are
    // compared.
    std::sort(toasts->shown.begin(), toasts->shown.end());
    EXPECT_EQ(toasts->shown, (std::vector<std::string>{"奖励条件验证失败，不可领取", "贡献值+13"}));
}

TEST_F(CreditTongInfoPanelTest, CachedStarsFloatAsTheOwnBubbleBesideTheCounter) {
    // Set before the panel opens, which is when the own bubble is first placed.
    Account().tongData->cachedStar = 7;
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_SelfBubble);
    // The own bubble is kept in the same list as the friends' bubbles, under my own user id, and
    // that id is sent as the student when it is tapped.
    EXPECT_EQ(BubbleTexts(panel->m_ObjInPools), std::vector<std::string>{userId + ":+7"});
    const engine::Vec3 offset =
        panel->m_SelfBubble->transform().position() - panel->m_TxtContri->transform().position();
    EXPECT_NEAR(offset.x, 150, 1e-3f);
    EXPECT_NEAR(offset.y, 30, 1e-3f);
    Click(panel->m_SelfBubble->m_BtnGet);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(LastValue(CreditHttpApiPath::GET_TONG_STAR, "student_uid"), userId);

    // Without cached stars it hides again.
    Account().tongData->cachedStar = 0;
    // The handler is called directly to make the panel look at the cached stars again; no video is
    // watched here.
    panel->OnCreditTongGenStar(0, {});
    EXPECT_FALSE(panel->m_SelfBubble->game_object()->active_self());
}

TEST_F(CreditTongInfoPanelTest, WithoutTheSummaryNoListIsFetchedAndTheItemsStayDeaf) {
    // This friend's stars would show a bubble if the list were fetched in spite of the missing
    // summary.
    AddFriend(5);
    loop.faults().Set(CreditHttpApiPath::GET_TONG_INFO, servers::Fault::Code(-1, 1));
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(toasts->shown.back(), "用户信息获取失败，请检查网络");
    EXPECT_EQ(Count(CreditHttpApiPath::GET_TONG_STUDENTS), 0);
    EXPECT_TRUE(panel->m_ObjInPools.empty());
    // The items get their callback only as part of filling the lists, so a tap on one has nothing
    // to call.
    EXPECT_FALSE(panel->m_InviteItemsLevel1[0]->m_InviteCallback);
}

// A window-sized picture of the panel with friends and their bubbles
// (tong_screenshot.png, or $TALLOWIN_TONG_SCREENSHOT), checked where a player looks.
TEST_F(CreditTongInfoPanelTest, APictureOfThePanelWithFriendsAndBubbles) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    // The runtime takes over the renderer in the next line; this plain pointer stays valid for as
    // long as the runtime keeps it.
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    // Three verified friends reach award 3, which floats above the third item, while the 20 stars
    // float above the second, so the two sampled bubbles stand over different items.
    AddFriend(0, true);
    AddFriend(20, true);
    AddFriend(0, true);
    tong->m_LstAwards = {{"3", 1, 1.0}};
    CreditTongInfoPanel* panel = OpenWithFriends();
    ASSERT_NE(panel, nullptr);
    step(30);
    const char* env = std::getenv("TALLOWIN_TONG_SCREENSHOT");
    // An unset and an empty variable both fall back to the default name, which is relative to the
    // working directory.
    const std::string path = env && *env ? env : "tong_screenshot.png";
    ASSERT_TRUE(target->save_png(path));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // UI world positions are screen pixels from the bottom left.
    auto pixel = [&](engine::Vec3 p, engine::Vec2 offset) {
        // Image rows count from the top, so the height is flipped: a point at y 300 in the 1280
        // high frame is read from row 980.
        return frame->pixel(static_cast<int>(p.x + offset.x), frame->height - static_cast<int>(p.y + offset.y));
    };
    ASSERT_EQ(panel->m_ObjInPools.size(), 1u);
    ASSERT_EQ(panel->m_AwardObjPools.size(), 1u);
    // The star of each bubble is gold, over the item's white card or the page.
    for (const auto* bubbles : {&panel->m_ObjInPools, &panel->m_AwardObjPools}) {
        // Sampled 6 pixels above the bubble's centre, where the star is drawn. White would pass
        // the red and green limits too; only the low blue rules it out.
        const auto star = pixel((*bubbles)[0]->transform().position(), {0, 6});
        EXPECT_GT(star[0], 200);
        EXPECT_GT(star[1], 150);
        EXPECT_LT(star[2], 80) << "gold, not white";
    }
}

}  // namespace
