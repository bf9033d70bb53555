// The credit hub and its small panels on the shipped layouts, paying through
// the loopback credit server: the hub's balance, name, feature buttons and
// bonus video; the floating coins; the account card; the common pop-ups.
#include <any>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/TweenShortcuts.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/scene/Preferences.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/panels/CreditCommonPanels.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/credit/panels/CreditPanels.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/credit/ports/CreditEntryPort.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/credit/rewards/coupon/CreditCouponPanels.h"
#include "framework/credit/rewards/coupon/CreditCouponUIID.h"
#include "framework/credit/rewards/jackpot/CreditDrawGroup.h"
#include "framework/credit/rewards/jackpot/CreditJackpotData.h"
#include "framework/credit/rewards/jackpot/CreditJackpotPanels.h"
#include "framework/credit/rewards/jackpot/CreditJackpotUI.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/AndroidShare.h"
#include "framework/services/ports/ClipboardPlugin.h"
#include "tests/framework/credit/rewards/CreditRewardsPanelFixture.h"

namespace {

using Morvik::CreditUI;

// Rewarded videos held until the test answers them.
class Videos final : public Morvik::IAdDisplayService {
public:
    // The readiness checks answer yes throughout, so a video that is not requested was held back
    // by the panel and not by the advert service.
    bool IsAdReady(const std::string&) override { return true; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return true; }
    // Keeps the request with its callback and plays nothing, so a test can look at the state
    // between the tap and the end of the video.
    void Show(Morvik::AdDisplayRequest request, const std::string& tag) override {
        tags.push_back(tag);
        requests.push_back(std::move(request));
    }
    void PlayInter(const std::string&, const std::string&, const std::string&) override {}
    std::string GetChannel() override { return "test"; }
    // Answers the latest request held; there must be one. It is moved out and removed from the
    // list before its callback runs, so a callback that asks for another video finds the list in
    // order.
    void Finish(bool shown, bool rewarded) {
        Morvik::AdDisplayRequest request = std::move(requests.back());
        requests.pop_back();
        request.onAdShowResult(shown, rewarded, false, "", "tid");
    }
    // Holds the unanswered requests, as Finish takes them out again, whereas tags keeps the whole
    // history.
    std::vector<Morvik::AdDisplayRequest> requests;
    std::vector<std::string> tags;
};

// Notes the addresses it is asked to open instead of starting a browser; the sharing calls do
// nothing.
class Browser final : public Morvik::IAndroidShare {
public:
    void StartShareChooser(const std::string&, const std::string&, const std::string&) override {}
    void shareText(const std::string&, const std::string&, const std::string&) override {}
    void sharePicture(const std::string&, const std::string&) override {}
    void openMarket(const std::string&) override {}
    void OpenURL(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// Keeps the copied text in memory, so the test neither reads nor changes the machine's own
// clipboard.
class Clipboard final : public Morvik::IClipboardPlugin {
public:
    void setText(const std::string& value) override { text = value; }
    std::string getText() override { return text; }
    std::string text;
};

class CreditHubPanelsTest : public credit_rewards_test::CreditRewardsPanelTest {
protected:
    CreditHubPanelsTest() {
        Morvik::RegisterCreditPanelComponents();
        Morvik::RegisterDownloadRes();  // the portrait's network image
        credit_rewards_test::LoadShipped<Morvik::TDCreditConstTable>();
        // Has to follow the loading of the constants' rows; the daily limit of the bonus video is
        // read from them.
        Morvik::TDCreditConstTable::InitConst();
        // Installed before a panel opens, so that the panels find these objects and not a real
        // service.
        Morvik::AdDisplayService::Install(videos);
        Morvik::AndroidShareSlot::Install(browser);
        Morvik::ClipboardPluginSlot::Install(clipboard);
        // The panels these tests open; the work panel stays out, as in a build without it.
        for (CreditUI id : {CreditUI::CreditTopEntryPanel, CreditUI::CreditMainPanel, CreditUI::CreditInfoPanel,
                            CreditUI::CreditPopPrizePanel, CreditUI::CreditCommonPopPanel, CreditUI::CreditPoptipPanel,
                            CreditUI::CreditLogoutPanel, CreditUI::CreditMixAdDisplayPanel})
            if (!Morvik::UIDataTable::Get(id))
                Morvik::UIDataTable::AddPanelData(id, std::nullopt, std::string(Morvik::CreditPanelPathOf(id)), true,
                                                  0);
        // Forgets the day on which the floating coins last came up, so the first opening of the
        // hub in a test counts as the first of the day.
        engine::Preferences::delete_key(Morvik::CreditMainPanel::POP_PRIZE_DAY_KEY);
        Account().nickname = "游客123";
        // Drops the lines of the set-up, so tests count their own lines alone.
        m_log.clear();
    }
    // Uninstall is given the very object that was installed. The members are still alive here,
    // since they are destroyed after this body.
    ~CreditHubPanelsTest() override {
        Morvik::ClipboardPluginSlot::Uninstall(clipboard.get());
        Morvik::AndroidShareSlot::Uninstall(browser.get());
        Morvik::AdDisplayService::Uninstall(videos.get());
    }
    // A reference into the shared record, not a copy: writing through it changes the account the
    // panels read.
    static Morvik::CreditLocalData& Account() { return Morvik::CreditLocalInfoMgr::S()->localData(); }
    template <typename P>
    P* Open(CreditUI id, Morvik::EventParams args = {}) {
        // The arguments reach the panel as its opening parameters. Half a second on the clock then
        // lets it load and settle before it is looked up; the result is null if it did not open.
        // The pointer must not be used after the panel has been closed, as a reopened panel is a
        // new object.
        Morvik::UIMgr::S()->OpenTopPanel(id, {}, std::move(args));
        advance(0.5);
        return Find<P>(id);
    }
    void Close(CreditUI id) {
        // Two frames later the panel is gone, and Find gives null for it.
        Morvik::UIMgr::S()->ClosePanelAsUIID(id);
        step(2);
    }

    // The slots share ownership of these objects; the fixture keeps its own handle to read what
    // they recorded.
    std::shared_ptr<Videos> videos = std::make_shared<Videos>();
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
    std::shared_ptr<Clipboard> clipboard = std::make_shared<Clipboard>();
};

TEST_F(CreditHubPanelsTest, TheHubShowsTheBalanceAndTheNameAndOpensTheFeaturesById) {
    Account().SetPtCount(12345);
    auto* hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->txtTokens()->text(), "12345") << "a plain integer";
    // The stored nickname is "游客123"; for display the word for guest is exchanged for the word for
    // user, and the rest stays.
    EXPECT_EQ(hub->txtName()->text(), "用户123");
    // Changed while the hub is open and read without a frame in between, so the label must follow
    // the balance at once.
    Account().SetPtCount(200);
    EXPECT_EQ(hub->txtTokens()->text(), "200") << "follows the balance";
    EXPECT_FALSE(hub->m_BtnReport->game_object()->active_self());

    // The first opening of a day brings the floating coins, once; leaving the hub takes them away.
    EXPECT_NE(Find<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel), nullptr);
    // Closes the hub alone; that the coins panel goes too is the hub's doing.
    Close(CreditUI::CreditMainPanel);
    EXPECT_EQ(Find<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel), nullptr);
    hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);  // a new instance: the old one went
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Find<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel), nullptr);

    // The account card opens; an id that has no panel in this build is refused with a line.
    Click(hub->m_BtnInfo);
    advance(0.5);
    EXPECT_NE(Find<Morvik::CreditInfoPanel>(CreditUI::CreditInfoPanel), nullptr);
    Close(CreditUI::CreditInfoPanel);
    // The fixture registers no work panel, so this tap must end in a warning rather than in an
    // attempt to open it.
    Click(hub->m_BtnWork);
    step();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "CreditMainPanel: panel 400022 is not in this build"), 1);
    for (const auto& button : {hub->m_BtnTask, hub->m_BtnLadder, hub->m_BtnWithdraw, hub->m_BtnWheel, hub->m_BtnAchieve,
                               hub->m_BtnJackpot, hub->m_BtnCoupon})
        ASSERT_TRUE(button) << "every feature has its button";
}

TEST_F(CreditHubPanelsTest, TheBonusVideoPaysOnceACountAndRefusesPastTheDailyLimit) {
    auto* hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    const std::int64_t before = Balance();
    Click(hub->m_BtnMoreAd);
    // The tap merely asks for a video. Nothing is counted until Finish reports the reward.
    ASSERT_EQ(videos->requests.size(), 1u);
    EXPECT_EQ(videos->requests[0].placementId, "MainReward");
    EXPECT_TRUE(videos->requests[0].forceShow);
    EXPECT_EQ(videos->tags[0], "CreditBonusReward");
    videos->Finish(true, true);
    // Read before the exchange with the server has settled: the count goes up with the reward, not
    // with the server's answer.
    EXPECT_EQ(Account().bonusCount, 1);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.SubmittedMissions(), std::vector<std::string>{"daily_videoreward"});
    // The bonus is sent as "0", yet the balance grows by the server's own price for the mission,
    // so the amount is not the client's to choose.
    EXPECT_EQ(loop.Value(loop.Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT)[0], "bonus"), "0");
    // The hub asks for bonus 0; the server pays the video at its price.
    const std::int64_t price = testing_support::CreditLoopback::SeedBonus("daily_videoreward");
    EXPECT_GT(price, 0);
    EXPECT_EQ(Balance(), before + price);

    // Closed before the reward: nothing counted, nothing sent.
    Click(hub->m_BtnMoreAd);
    // Shown but not rewarded, as when a player closes the video early.
    videos->Finish(true, false);
    EXPECT_EQ(Account().bonusCount, 1);

    // A refused submit counts the video and shows no tip.
    loop.faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-8, 1));
    Click(hub->m_BtnMoreAd);
    videos->Finish(true, true);
    ASSERT_TRUE(loop.Settle());
    step(2);
    // The count goes to 2 although the server refused, because the video was watched; the refusal
    // itself stays without a message.
    EXPECT_EQ(Account().bonusCount, 2);
    EXPECT_TRUE(toasts->texts.empty());
    EXPECT_EQ(Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel), nullptr);

    // Sets the counter right at the limit rather than playing the remaining videos; the next tap
    // must then be stopped before a video is requested.
    Account().bonusCount = Morvik::CreditMainPanel::BonusDailyLimit();
    EXPECT_EQ(Account().bonusCount, 5) << "the credit constants' limit";
    Click(hub->m_BtnMoreAd);
    EXPECT_TRUE(videos->requests.empty()) << "past the limit nothing plays";
    ASSERT_EQ(toasts->texts.size(), 1u);
    EXPECT_EQ(toasts->texts[0], Morvik::TDCreditLanguageTable::GetFormat("WarningTomorrow", nullptr));
    // The comparison above would also hold if both texts were empty, so the text is checked to
    // have content.
    EXPECT_FALSE(toasts->texts[0].empty());
}

TEST_F(CreditHubPanelsTest, TheCoinsScatterShowTheirAmountsAndPayOncePerShow) {
    auto* prize = Open<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel);
    ASSERT_NE(prize, nullptr);
    // Gives the coins another second to reach their places, since their positions are measured
    // below.
    advance(1.0);
    const auto& coins = prize->coins();
    // Six are needed at least, because the coin at index 5 is used further down.
    ASSERT_GE(coins.size(), 6u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        Morvik::CreditPopPrizeItemBase* coin = coins[i].get();
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->isShowing());
        const engine::Vec2 at = coin->game_object()->transform().anchored_position();
        // The last coin is a special one: a fixed 150, placed apart from the others. It bobs by 10
        // about y = -680, and 0.5 is added for rounding.
        if (i + 1 == coins.size()) {
            EXPECT_EQ(coin->reward(), 150);
            EXPECT_EQ(coin->txtGas()->text(), "+150");
            EXPECT_NEAR(at.y, -680, 10.5) << "bobbing 10 about its place";
            EXPECT_GE(at.x, -200);
            EXPECT_LE(at.x, 200);
        } else {
            // The other coins carry one of three amounts, and the label must show the same amount
            // that is later submitted.
            EXPECT_TRUE(coin->reward() == 10 || coin->reward() == 20 || coin->reward() == 30) << coin->reward();
            EXPECT_EQ(coin->txtGas()->text(), "+" + std::to_string(coin->reward()));
            // The upper bound is widened for the bobbing as well: a coin placed at -50 may be
            // found as high as -39.5.
            EXPECT_GE(at.y, -500);
            EXPECT_LE(at.y, -50 + 10.5);
        }
    }
    const std::int64_t before = Balance();
    Morvik::CreditPopPrizeItemBase* first = coins[0].get();
    // Tells whether the coin's image still catches taps, which is how a collected coin is taken
    // out of play while it stays visible.
    auto takesTaps = [](Morvik::CreditPopPrizeItemBase* coin) {
        return coin->btnCoin()->game_object()->get_component<engine::Image>()->raycast_target();
    };
    EXPECT_TRUE(takesTaps(first));
    Click(engine::Ref<engine::Button>(first->btnCoin()));
    EXPECT_FALSE(takesTaps(first)) << "a collected coin lets the taps through at once";
    // The second tap falls before the server's answer, just when a double submission would be
    // possible; the single mission in the list below rules it out.
    Click(engine::Ref<engine::Button>(first->btnCoin()));
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.SubmittedMissions(), std::vector<std::string>{"daily_popcoin"}) << "two taps, one submission";
    EXPECT_EQ(loop.Value(loop.Received(Morvik::CreditHttpApiPath::MISSION_SUBMIT)[0], "bonus"),
              std::to_string(first->reward()));
    EXPECT_GT(Balance(), before);
    // The coin goes once the answer is there, not with the tap.
    EXPECT_FALSE(first->isShowing());

    // A click on the advert collects the coin at the fifth place, only while it shows.
    Morvik::EventSystem::S()->Send(Morvik::SDKEventID::OnMixViewViewClicked);
    // Index 5 is the fifth place counted from 0. The click on the advert collects this coin
    // without a tap on it.
    EXPECT_TRUE(coins[5]->clicked());
    Morvik::EventSystem::S()->Send(Morvik::SDKEventID::OnMixViewViewClicked);
    ASSERT_TRUE(loop.Settle());
    // One submission from the tap and one from the first advert click; the repeated click must add
    // none.
    EXPECT_EQ(loop.Submits(), 2);

    // The closing of the prize pop-up is announced by this event, and the coins panel closes
    // itself on hearing it.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditGetPropClosed);
    step(2);
    EXPECT_EQ(Find<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel), nullptr);
}

// A tapped coin goes only with the server's answer; a refusal pays nothing
// and shows the server's words: the credit pop-up for the codes that have
// one, the common toast for those that have that, else the message itself.
TEST_F(CreditHubPanelsTest, ARefusedCoinPaysNothingAndShowsTheServersWords) {
    // Supplies the opener behind the slot, so that a refusal which has a pop-up of its own can
    // bring it up.
    auto pop = std::make_shared<Morvik::CreditCommonPopOpener>();
    Morvik::CreditCommonPopSlot::Install(pop);
    auto* prize = Open<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel);
    ASSERT_NE(prize, nullptr);
    advance(1.0);
    const auto& coins = prize->coins();
    const std::int64_t before = Balance();
    // The pop-up case comes last because the loop leaves its pop-up open; a toast case after it
    // would find that panel where it expects none.
    const struct {
        int code;
        const char* toast;  // nullptr: the pop-up
        const char* words;
    } cases[] = {
        {-12, "奖励金额超过了上限", nullptr},
        {-8, "这个奖励今天已超过领取次数上限", nullptr},
        {-21, nullptr, "当前版本过低，请升级到最新版本"},
    };
    ASSERT_GE(coins.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].code);
        // Emptied for each case, as the whole list is compared with the one toast expected.
        toasts->texts.clear();
        // Each case taps a coin of its own, since a refused coin disappears too.
        Morvik::CreditPopPrizeItemBase* coin = coins[i].get();
        loop.faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(cases[i].code, 1));
        Click(engine::Ref<engine::Button>(coin->btnCoin()));
        EXPECT_TRUE(coin->isShowing()) << "not taken before the answer";
        ASSERT_TRUE(loop.Settle());
        step(2);
        // Refused or paid, the coin goes once the server has answered; the difference lies in the
        // balance and the message.
        EXPECT_FALSE(coin->isShowing());
        auto* shown = Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel);
        if (cases[i].toast) {
            EXPECT_EQ(toasts->texts, std::vector<std::string>{cases[i].toast});
            EXPECT_EQ(shown, nullptr);
        } else {
            EXPECT_TRUE(toasts->texts.empty());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->txtWarning()->text(), cases[i].words);
        }
    }
    // Neither the balance shown nor the server's figure in the account may have moved after three
    // refusals.
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(Account().ServerCoin, before);

    // A coin paid: the balance grows by what it showed, and it goes.
    Morvik::CreditPopPrizeItemBase* paid = coins[std::size(cases)].get();
    Click(engine::Ref<engine::Button>(paid->btnCoin()));
    ASSERT_TRUE(loop.Settle());
    EXPECT_FALSE(paid->isShowing());
    // With no fault set any more the coin pays exactly the amount on its label.
    EXPECT_EQ(Balance(), before + paid->reward());
    // The opener is local to this test, so it is taken out here and not by the fixture.
    Morvik::CreditCommonPopSlot::Uninstall(pop.get());
}

TEST_F(CreditHubPanelsTest, TheAccountCardShowsTheAccountAndDoesWhatItsButtonsSay) {
    // Set before the card opens, so that its first drawing already has to deal with the missing
    // invite code.
    Account().userId = "u-42";
    Account().inviteCode.clear();
    auto* card = Open<Morvik::CreditInfoPanel>(CreditUI::CreditInfoPanel);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_TxtName->text(), "用户123");
    EXPECT_EQ(card->m_TxtUserId->text(), "ID:u-42");
    EXPECT_FALSE(card->m_TxtInviteCode->game_object()->active_self()) << "hidden without a code";
    EXPECT_TRUE(card->m_ImgPortraitDefualt->active_self());

    Account().wxnickname = "小麦游客";
    Account().inviteCode = "K7Q2";
    // The fields were changed directly above; the card takes them over when this event says that
    // the account has been fetched.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditUserInfoFetched);
    // A filled WeChat name goes before the nickname, and the word for guest is exchanged in it in
    // the same way.
    EXPECT_EQ(card->m_TxtName->text(), "小麦用户") << "the WeChat name first";
    EXPECT_TRUE(card->m_TxtInviteCode->game_object()->active_self());
    EXPECT_EQ(card->m_TxtInviteCode->text(), "邀请码:K7Q2");
    Click(card->m_BtnCopy);
    // The clipboard receives the bare code, without the label text in front of it.
    EXPECT_EQ(clipboard->text, "K7Q2");

    Click(card->m_BtnUA);
    Click(card->m_BtnPA);
    EXPECT_EQ(browser->urls.size(), 2u) << "both agreements open in the browser";

    Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
    // Both are switched on first, so that turning the toggles off below is a real change.
    audio->set_isSoundEnable(true);
    audio->set_isMusicEnable(true);
    // Setting the toggle is enough to run its listener, which passes the state on to the audio
    // manager.
    card->m_ToggleSound->set_is_on(false);
    card->m_ToggleMusic->set_is_on(false);
    EXPECT_FALSE(audio->isSoundEnable());
    EXPECT_FALSE(audio->isMusicEnable());
    card->m_ToggleSound->set_is_on(true);
    EXPECT_TRUE(audio->isSoundEnable());

    Click(card->m_BtnLogout);
    advance(0.5);
    EXPECT_NE(Find<Morvik::CreditLogoutPanel>(CreditUI::CreditLogoutPanel), nullptr);
    Close(CreditUI::CreditLogoutPanel);
    // The key is reported as used up at once, while the panel needs the following frames to close;
    // hence the wait before the lookup.
    EXPECT_EQ(card->OnBackKeyDown(), Morvik::BackKeyCodeResult::BLOCK);
    advance(1.0);
    EXPECT_EQ(Find<Morvik::CreditInfoPanel>(CreditUI::CreditInfoPanel), nullptr) << "the back key closes it";
}

TEST_F(CreditHubPanelsTest, TheCommonPopUpsShowTheirTextsAndRunTheirActions) {
    auto* pop = Open<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel, {std::string()});
    ASSERT_NE(pop, nullptr);
    // An empty text is shown as the word "null", so the pop-up does not come up blank.
    EXPECT_EQ(pop->txtWarning()->text(), "null");
    Close(CreditUI::CreditCommonPopPanel);
    pop = Open<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel, {std::string("余额不足")});
    EXPECT_EQ(pop->txtWarning()->text(), "余额不足");
    Close(CreditUI::CreditCommonPopPanel);

    // The arguments are title, description and button text, in that order; two actions may follow
    // them, as in the loop below.
    auto* tip = Open<Morvik::CreditPoptipPanel>(CreditUI::CreditPoptipPanel,
                                                {std::string("标题"), std::string("说明"), std::string("好的")});
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTitle()->text(), "标题");
    EXPECT_EQ(tip->txtDesc()->text(), "说明");
    EXPECT_EQ(tip->textBtn()->text(), "好的");
    Click(tip->m_BtnConfirm);
    step(2);
    EXPECT_EQ(Find<Morvik::CreditPoptipPanel>(CreditUI::CreditPoptipPanel), nullptr) << "three arguments: only closes";

    int confirmed = 0, closed = 0;
    struct Case {
        // A pointer to member names the button without a panel, as each pass opens a panel of its
        // own.
        engine::Ref<engine::Button> Morvik::CreditPoptipPanel::*button;
        int confirms, closes;
    };
    // The confirm button runs the first action and the close button the second. A tap on the
    // background runs neither, but it closes the panel like the others.
    for (const Case& c :
         {Case{&Morvik::CreditPoptipPanel::m_BtnConfirm, 1, 0}, Case{&Morvik::CreditPoptipPanel::m_BtnClose, 0, 1},
          Case{&Morvik::CreditPoptipPanel::m_BtnBg, 0, 0}}) {
        // Set back in each pass, because the expected counts are those of a single tap.
        confirmed = closed = 0;
        tip = Open<Morvik::CreditPoptipPanel>(
            CreditUI::CreditPoptipPanel,
            {std::string("标题"), std::string("说明"), std::string("好的"),
             Morvik::Run<>([&confirmed] { ++confirmed; }), Morvik::Run<>([&closed] { ++closed; })});
        ASSERT_NE(tip, nullptr);
        Click(tip->*c.button);
        step(2);
        EXPECT_EQ(confirmed, c.confirms);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(Find<Morvik::CreditPoptipPanel>(CreditUI::CreditPoptipPanel), nullptr);
    }
}

TEST_F(CreditHubPanelsTest, TheFullScreenMixedViewShowsWithAnArgumentAndClosesOnItsClick) {
    auto* mix = Open<Morvik::CreditMixAdDisplayPanel>(CreditUI::CreditMixAdDisplayPanel);
    ASSERT_NE(mix, nullptr);
    // The panel itself opens without an argument; it is the mixed view inside that depends on it.
    EXPECT_EQ(mix->curView(), nullptr) << "without an argument nothing shows";
    Close(CreditUI::CreditMixAdDisplayPanel);
    mix = Open<Morvik::CreditMixAdDisplayPanel>(CreditUI::CreditMixAdDisplayPanel, {true});
    ASSERT_NE(mix, nullptr);
    ASSERT_NE(mix->curView(), nullptr);
    EXPECT_EQ(mix->curView()->adPlacementName(), "FullscreenMixView");
    // A click on the advert is reported as a global event, and the panel closes on it.
    Morvik::EventSystem::S()->Send(Morvik::SDKEventID::OnMixViewViewClicked);
    step(2);
    EXPECT_EQ(Find<Morvik::CreditMixAdDisplayPanel>(CreditUI::CreditMixAdDisplayPanel), nullptr);
}

// The jackpot as the credit start leaves it: its tables, its record and its panels.
void StartShippedJackpot() {
    // Rows come first, then the two indexes by server id, then the start of the record, which can
    // rely on both. A test that calls this ends by unloading the record again.
    credit_rewards_test::LoadShipped<Morvik::TDCreditJPTaskTable>();
    credit_rewards_test::LoadShipped<Morvik::TDCreditPrizeTable>();
    credit_rewards_test::LoadShipped<Morvik::TDCreditDrawItemTable>();
    Morvik::TDCreditJPTaskTable::InitAchievementServerDict();
    Morvik::TDCreditDrawItemTable::InitServerDict();
    Morvik::StartJackpot();
}

TEST_F(CreditHubPanelsTest, TheJackpotTileOpensTheBoardAndTheGetPiecePopUpComesAtTheFirstEntryOnly) {
    StartShippedJackpot();
    // Refers to the shared record, so it must not be used after Unload.
    Morvik::CreditJackpotData& record = *Morvik::CreditJPInfoMgr::Jackpot();
    auto* hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    // The first opening of the hub brought the floating coins over it; they are closed before the
    // tile is tapped.
    Close(CreditUI::CreditPopPrizePanel);
    Click(hub->m_BtnJackpot);
    advance(0.5);
    auto* jackpot = Find<Morvik::CreditJackpotPanel>(Morvik::CreditJackpotUI::CreditJackpotPanel);
    ASSERT_NE(jackpot, nullptr);
    auto* getPiece = Find<Morvik::CreditGetPiecePanel>(Morvik::CreditJackpotUI::CreditGetPiecePanel);
    ASSERT_NE(getPiece, nullptr) << "the first entry";
    Click(getPiece->m_BtnConfirm);
    advance(0.5);
    EXPECT_EQ(Find<Morvik::CreditGetPiecePanel>(Morvik::CreditJackpotUI::CreditGetPiecePanel), nullptr);
    // Confirming the pop-up gives the one chance of the first entry, and the board's text follows
    // it.
    EXPECT_EQ(record.m_DrawCount, 1);
    EXPECT_EQ(jackpot->m_TxtChance->text(), "剩余抽奖机会：1次");

    // Below ten phone pieces the address button explains instead of opening the form.
    Click(jackpot->m_PrizeGroup->m_BtnAddress);
    advance(0.5);
    auto* tip = Find<Morvik::CreditPoptipPanel>(CreditUI::CreditPoptipPanel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTitle()->text(), "碎片不足");
    EXPECT_EQ(tip->txtDesc()->text(), "碎片不足10个,升级福牌,每天看视频都能获得抽奖机会哦~");
    EXPECT_EQ(Find<Morvik::AbstractPanel>(Morvik::CreditJackpotUI::CreditPrizeAddressPanel), nullptr);
    Close(CreditUI::CreditPoptipPanel);

    // The video task's item: "明天再来" once the day's chances are gone, whatever its progress.
    Morvik::CreditMoreChanceItemBase* video = jackpot->m_MoreChance->m_ChanceItemArray[0].get();
    // The comparison is by address: the item works on the record's own task, so changes to the
    // record below reach it.
    ASSERT_EQ(video->task(), record.m_ADTask.get());
    // Completed alone could suggest something to collect; with no chance left the item must still
    // say "come back tomorrow" and lock its button.
    record.m_ADTask->completed = true;
    record.m_ADTask->hasChance = false;
    step();
    EXPECT_EQ(video->m_ButtonTxt->text(), "明天再来");
    EXPECT_FALSE(video->m_GetBtn->interactable());

    // The draw spends the chance; with none left the button says so.
    Click(jackpot->m_BtnDraw);
    // The chance is taken at the tap, while the draw is still running.
    EXPECT_EQ(record.m_DrawCount, 0);
    EXPECT_FALSE(jackpot->m_DrawGroup->IsDrawStop());
    // Lets the draw run to its end on the clock; the exchange with the server is settled
    // separately.
    advance(2.5);
    ASSERT_TRUE(loop.Settle());
    EXPECT_TRUE(jackpot->m_DrawGroup->IsDrawStop());
    // A tap without a chance starts no draw and answers with a toast.
    Click(jackpot->m_BtnDraw);
    EXPECT_EQ(toasts->texts.back(), "抽奖机会用完了，做任务获得更多机会吧");

    Morvik::UIMgr::S()->ClosePanelAsUIID(Morvik::CreditJackpotUI::CreditJackpotPanel);
    step(2);
    Click(hub->m_BtnJackpot);
    advance(0.5);
    EXPECT_NE(Find<Morvik::CreditJackpotPanel>(Morvik::CreditJackpotUI::CreditJackpotPanel), nullptr);
    EXPECT_EQ(Find<Morvik::CreditGetPiecePanel>(Morvik::CreditJackpotUI::CreditGetPiecePanel), nullptr)
        << "not at the second entry";
    // The panels go first, because they still refer to the record that is unloaded afterwards.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    Morvik::CreditJPInfoMgr::Unload();
}

TEST_F(CreditHubPanelsTest, TheJackpotPaysADoneLevelTaskItsChanceOnce) {
    StartShippedJackpot();
    Morvik::CreditJackpotData& record = *Morvik::CreditJPInfoMgr::Jackpot();
    // Marks the first entry as done, so its pop-up stays away and the chance it gives does not mix
    // with the counts below.
    record.m_HvEnterDraw_Lv4Panel = 1;
    Morvik::CreditJPTaskData& level5 = *record.m_CreditJPTaskDataList.front();
    Morvik::CreditJPTaskData& level10 = *record.m_CreditJPTaskDataList[1];
    ASSERT_EQ(level5.portId, "act_jackpot_level_5");
    // Reached while the panel is open: the level trigger claims it.
    Morvik::UIMgr::S()->OpenTopPanel(Morvik::CreditJackpotUI::CreditJackpotPanel);
    advance(0.5);
    // Settles first, so that a submission sent on opening would be counted in the next line.
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 0) << "nothing is done yet";
    // The trigger sends its value as text. "4" completes the level 5 task and leaves the level 10
    // task open; "5" completes that one further down.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditTaskTrigger, std::string("CheckMaxLvlUp"),
                                   std::string("4"));
    ASSERT_TRUE(level5.completed);
    EXPECT_FALSE(level10.completed);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.SubmittedMissions(), std::vector<std::string>{"act_jackpot_level_5"});
    EXPECT_TRUE(level5.rewarded);
    EXPECT_EQ(record.m_DrawCount, 1);
    // The index ends up one past the level paid: 6 after level 5, and 11 after level 10 at the
    // end.
    EXPECT_EQ(record.m_CurrentLvlDrawIndex, 6);
    EXPECT_EQ(toasts->texts.back(), "获得升到5级");

    // Reached with the panel closed: paid at the next opening, and only once.
    Morvik::UIMgr::S()->ClosePanelAsUIID(Morvik::CreditJackpotUI::CreditJackpotPanel);
    step(2);
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditTaskTrigger, std::string("CheckMaxLvlUp"),
                                   std::string("5"));
    // The task is completed while the panel is closed, but nothing is submitted: the count stays
    // at 1 until the next opening.
    ASSERT_TRUE(level10.completed);
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.Submits(), 1);
    // The first opening pays the waiting task. The second finds it already rewarded and must send
    // nothing, so two missions stand in the list and the draw count is 2.
    for (int opening = 0; opening < 2; ++opening) {
        Morvik::UIMgr::S()->OpenTopPanel(Morvik::CreditJackpotUI::CreditJackpotPanel);
        advance(0.5);
        ASSERT_TRUE(loop.Settle());
        Morvik::UIMgr::S()->ClosePanelAsUIID(Morvik::CreditJackpotUI::CreditJackpotPanel);
        step(2);
    }
    EXPECT_EQ(loop.SubmittedMissions(), (std::vector<std::string>{"act_jackpot_level_5", "act_jackpot_level_10"}));
    EXPECT_TRUE(level10.rewarded);
    EXPECT_EQ(record.m_DrawCount, 2);
    EXPECT_EQ(record.m_CurrentLvlDrawIndex, 11);
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    Morvik::CreditJPInfoMgr::Unload();
}

TEST_F(CreditHubPanelsTest, TheCouponTileOpensTheListOnTheCashCouponsCurrentPeriod) {
    clock().set_utc_now_ms(1798632000LL * 1000);  // 2026-12-30 12:00 UTC, in the seeded period "cash_2026_h2"
    // The server takes its time from the test's clock, so both sides agree on the current period.
    loop.FollowClock();
    Morvik::RegisterCreditCouponPanels();
    // Removes a coupon manager that may be left over, before this test makes its own.
    Morvik::CreditCouponInfoMgr::Unload();
    auto coupons = std::make_unique<Morvik::CreditCouponInfoMgr>();
    auto* hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    Close(CreditUI::CreditPopPrizePanel);
    Click(hub->m_BtnCoupon);
    // The tap leads to an exchange with the server before the list appears, so that is settled
    // before the panel is looked up.
    ASSERT_TRUE(loop.Settle());
    advance(0.5);
    ASSERT_NE(Find<Morvik::CreditCouponPanel>(Morvik::CreditCouponUIID::CreditCouponPanel), nullptr);
    // The open panel sends a request of its own for the tickets; its period id is what the test
    // reads.
    ASSERT_TRUE(loop.Settle());
    const auto asked = loop.Received(Morvik::CreditHttpApiPath::GET_COUPON_ACT_TICKETS);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(testing_support::CreditLoopback::Value(asked[0], "period_id"), "cash_2026_h2");
    Morvik::UIMgr::S()->ClosePanelAsUIID(Morvik::CreditCouponUIID::CreditCouponPanel);
    step(2);

    // No period to open: the tap is answered with a toast, not silence.
    loop.faults().Set(Morvik::CreditHttpApiPath::GET_COUPON_ACT_INFO, servers::Fault::Code(-1, 1));
    // The tile asks for the activity again on this tap, so the refusal set above is met and no
    // panel opens.
    Click(hub->m_BtnCoupon);
    ASSERT_TRUE(loop.Settle());
    advance(0.5);
    EXPECT_EQ(Find<Morvik::CreditCouponPanel>(Morvik::CreditCouponUIID::CreditCouponPanel), nullptr);
    EXPECT_EQ(toasts->texts.back(), "提现券活动暂未开启，敬请期待");
    // The panels are destroyed before the manager they take their data from.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    coupons.reset();
    Morvik::CreditCouponInfoMgr::Unload();
}

TEST_F(CreditHubPanelsTest, TheEntryButtonOpensTheHubOnlyWhileTheGameLetsItShow) {
    struct Gate : Morvik::ICreditEntryGate {
        // Starts closed, so the entry button has to hide on its first showing.
        bool mayShow = false;
        bool MayShowEntry() override { return mayShow; }
    };
    auto gate = std::make_shared<Gate>();
    Morvik::CreditEntryGateSlot::Install(gate);
    Morvik::CreditMgr::S()->ShowEntryUI();
    advance(0.5);
    auto* entry = Find<Morvik::CreditTopEntryPanel>(CreditUI::CreditTopEntryPanel);
    ASSERT_NE(entry, nullptr);
    engine::GameObject* button = entry->game_object()->find_child("BtnEnter");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->active_self()) << "hidden while something lies over the main screen";
    // Calls the handler directly, as a hidden button cannot be tapped: the handler must ask the
    // gate for itself and not rely on the button being out of sight.
    entry->OnClickEnter();
    advance(0.5);
    EXPECT_EQ(Find<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel), nullptr);

    gate->mayShow = true;
    // One frame is enough for the change, so the gate is asked while the panel runs and not just
    // when it opens.
    step();
    EXPECT_TRUE(button->active_self());
    entry->OnClickEnter();
    advance(0.5);
    EXPECT_NE(Find<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel), nullptr);
    Close(CreditUI::CreditMainPanel);

    Morvik::CreditEntryGateSlot::Uninstall(gate.get());
    // Set to false after the gate was taken out: if the entry still asked it, the button would
    // vanish. With no gate installed the button shows.
    gate->mayShow = false;
    step();
    EXPECT_TRUE(button->active_self()) << "without the game's answer it shows";
}

}  // namespace

namespace {

// Window-sized pictures of the hub and the account card (credit_hub.png and
// credit_info.png, or the folder in $TALLOWIN_CREDIT_SCREENSHOTS).
class CreditHubScreenshotTest : public CreditHubPanelsTest {
protected:
    CreditHubScreenshotTest() {
        auto renderer = engine::SdlRenderer::create_headless(720, 1280);
        // The plain pointer is taken before the renderer moves into the runtime, which owns it
        // from then on; it serves to save and read the frames.
        target = renderer.get();
        runtime().set_renderer(std::move(renderer));
    }
    static std::filesystem::path Picture(const char* name) {
        // An unset or empty variable means the current folder.
        const char* env = std::getenv("TALLOWIN_CREDIT_SCREENSHOTS");
        return std::filesystem::path(env && *env ? env : ".") / name;
    }
    engine::SdlRenderer* target = nullptr;
};

TEST_F(CreditHubScreenshotTest, TheHubAndTheAccountCard) {
    engine::Preferences::delete_key(Morvik::CreditMainPanel::POP_PRIZE_DAY_KEY);
    Account().SetPtCount(2860);
    Account().userId = "10086";
    Account().inviteCode = "K7Q2M9";
    auto* hub = Open<Morvik::CreditMainPanel>(CreditUI::CreditMainPanel);
    ASSERT_NE(hub, nullptr);
    // The floating coins would cover the hub in the picture.
    Close(CreditUI::CreditPopPrizePanel);
    advance(0.5);
    ASSERT_TRUE(target->save_png(Picture("credit_hub.png").string()));
    auto frame = target->last_frame();
    ASSERT_TRUE(frame.has_value());
    // x = 360 is the middle of the 720 wide window; the third channel is the blue one. It is a
    // rough check that the card was really drawn and the picture is not blank.
    const auto header = frame->pixel(360, 260);
    EXPECT_GT(header[2], 180) << "the blue balance card";

    Click(hub->m_BtnInfo);
    // A full second, so that the picture shows the card at rest.
    advance(1.0);
    ASSERT_NE(Find<Morvik::CreditInfoPanel>(CreditUI::CreditInfoPanel), nullptr);
    ASSERT_TRUE(target->save_png(Picture("credit_info.png").string()));
}

// A coin the server refused with a code of its own pop-up: the coins of the
// show and the server's words over them (credit_coin_refused.png).
TEST_F(CreditHubScreenshotTest, ACoinRefusedWithThePopUp) {
    auto pop = std::make_shared<Morvik::CreditCommonPopOpener>();
    Morvik::CreditCommonPopSlot::Install(pop);
    auto* prize = Open<Morvik::CreditPopPrizePanel>(CreditUI::CreditPopPrizePanel);
    ASSERT_NE(prize, nullptr);
    advance(1.0);
    // The fault holds for one answer, and -21 is a code whose words come as a pop-up rather than a
    // toast.
    loop.faults().Set(Morvik::CreditHttpApiPath::MISSION_SUBMIT, servers::Fault::Code(-21, 1));
    Click(engine::Ref<engine::Button>(prize->coins()[0]->btnCoin()));
    ASSERT_TRUE(loop.Settle());
    advance(1.0);
    auto* shown = Find<Morvik::CreditCommonPopPanel>(CreditUI::CreditCommonPopPanel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->txtWarning()->text(), "当前版本过低，请升级到最新版本");
    // The tapped coin is gone and its neighbour remains, so the picture shows the rest of the
    // coins behind the words.
    EXPECT_FALSE(prize->coins()[0]->isShowing());
    EXPECT_TRUE(prize->coins()[1]->isShowing());
    ASSERT_TRUE(target->save_png(Picture("credit_coin_refused.png").string()));
    Morvik::CreditCommonPopSlot::Uninstall(pop.get());
}

TEST_F(CreditHubScreenshotTest, TheJackpotPanel) {
    StartShippedJackpot();
    Morvik::CreditJackpotData& record = *Morvik::CreditJPInfoMgr::Jackpot();
    record.m_HvEnterDraw_Lv4Panel = 1;  // the board, not the first entry's pop-up
    record.ResetData();
    // Puts some progress on the board for the picture; 3.2 phone pieces stay below the ten that
    // the address form asks for.
    record.AddPhoneChips(3.2);
    record.AddCoinBagPiece(6);
    Morvik::UIMgr::S()->OpenTopPanel(Morvik::CreditJackpotUI::CreditJackpotPanel);
    advance(0.5);
    auto* jackpot = Find<Morvik::CreditJackpotPanel>(Morvik::CreditJackpotUI::CreditJackpotPanel);
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->m_TxtChance->text(), "剩余抽奖机会：10次");
    ASSERT_TRUE(target->save_png(Picture("credit_jackpot.png").string()));
    // Panels first, then the record they read.
    Morvik::UIMgr::S()->DestroyAllPanel();
    step();
    Morvik::CreditJPInfoMgr::Unload();
}

}  // namespace
