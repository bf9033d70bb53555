/*
 * Drives the social manager through shares, play time, rating offers, market links, random share
 * texts and the promotion cell. Calls go in through the manager or a view and come out at a
 * recording share sheet, a recording analytics adapter, the stored preferences, the event system
 * and the log, which is where the tests look. The fixture puts config, sheet and analytics in
 * place before it initialises the manager. Time is moved by hand, so the time limits can be
 * checked to the second.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "bridges/share/DesktopShareSheet.h"
#include "engine/scene/Preferences.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/time/Timer.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/social/ExternalUrl.h"
#include "framework/services/social/SocialMgr.h"
#include "framework/services/social/TDSocialAdapter.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SocialMgr;
using Request = bridges::DesktopShareSheet::Request;

class SocialTest : public testing_support::RuntimeTest {
private:
    // Declared before the other members, so it is built before the constructor body registers the
    // recording adapter and is destroyed after the other members are gone.
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    // Init runs last, once the config, the share sheet and the analytics adapter it may lead to
    // are in place. The tests measure their play time from here.
    SocialTest() : m_Sheet(std::make_shared<bridges::DesktopShareSheet>()) {
        Morvik::SDKConfig::Reset();
        Morvik::SDKConfig::S()->bundleIDAndroid = "com.tallowin.farm";
        Morvik::AndroidShareSlot::Install(m_Sheet);
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
        SocialMgr::S()->Init();
    }
    ~SocialTest() override {
        Morvik::AndroidShareSlot::Uninstall(m_Sheet.get());
        Morvik::SDKConfig::Reset();
    }
    // Sends the event of a focus change by hand: false as when the game loses focus, true as when
    // it comes back.
    void Focus(bool focused) {
        Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnApplicationFocusChange, focused);
    }
    // Moves the wall clock (the play-time clock) without stepping frames.
    void Wait(double seconds) { clock().advance(seconds); }

    std::shared_ptr<bridges::DesktopShareSheet> m_Sheet;
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
};

TEST_F(SocialTest, TextSharesGoToTheSheetCountAndRaiseTheShareEvent) {
    testing_support::EventRecorder events({static_cast<int>(Morvik::EngineEventID::OnShare2Social)});
    // A chooser share passes the title twice, and the address follows the text after a line break.
    // The share by package goes through shareText instead and adds the package name as its last
    // argument.
    SocialMgr::S()->ShareTextWithURL("星幕剧场", "快来一起玩", "https://farm.example.com/i/42");
    SocialMgr::S()->ShareTextWithURLByPackage("星幕剧场", "快来", "https://farm.example.com", "com.tencent.mm");
    EXPECT_EQ(m_Sheet->Requests(),
              (std::vector<Request>{{"chooser", {"星幕剧场", "星幕剧场", "快来一起玩\nhttps://farm.example.com/i/42"}},
                                    {"shareText", {"星幕剧场", "快来\nhttps://farm.example.com", "com.tencent.mm"}}}));
    EXPECT_EQ(SocialMgr::S()->GetShareTime(), 2);
    // The count is kept in the preferences as well as in the manager, under this key; changing the
    // key would lose the stored count.
    EXPECT_EQ(engine::Preferences::get_int("share_key100"), 2);
    EXPECT_EQ(events.count(1000009), 2);
    EXPECT_TRUE(events.heard()[0].params.empty());
    EXPECT_EQ(m_Analytics->Count("Share2Social"), 2);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Init[SocialMgr]"), 1);
}

TEST_F(SocialTest, APictureShareIsNotCountedAndEndsFiveSecondsLater) {
    testing_support::EventRecorder events({static_cast<int>(Morvik::SDKEventID::OnShareImageFinish)});
    SocialMgr::S()->ShareImage("邀请", "/data/shareimg.png");
    EXPECT_EQ(m_Sheet->Requests(), (std::vector<Request>{{"sharePicture", {"邀请", "/data/shareimg.png"}}}));
    // The share count stays at 0 for a picture, yet the analytics event is still sent once. The
    // two must not be tied together.
    EXPECT_EQ(SocialMgr::S()->GetShareTime(), 0);
    EXPECT_EQ(m_Analytics->Count("Share2Social"), 1);
    // 4.9 seconds falls short of the five and 4.9 + 0.2 = 5.1 is past them, so the check does not
    // depend on a frame landing exactly on the limit.
    advance(4.9);
    EXPECT_EQ(events.count(2000010), 0);
    advance(0.2);
    EXPECT_EQ(events.count(2000010), 1);
}

TEST_F(SocialTest, PlayTimeLeavesOutTheTimeWithoutFocus) {
    Wait(100);
    EXPECT_FLOAT_EQ(SocialMgr::S()->GetGameTotalPlayingTime(), 100);
    // Losing focus also writes the total so far to the preferences. The 60 seconds that follow are
    // dropped, which leaves 100 + 40 = 140.
    Focus(false);
    EXPECT_FLOAT_EQ(engine::Preferences::get_float("record_runtime_12143"), 100);
    Wait(60);
    Focus(true);
    Wait(40);
    EXPECT_FLOAT_EQ(SocialMgr::S()->GetGameTotalPlayingTime(), 140);
}

TEST_F(SocialTest, TheRatePageIsOfferedAfterMoreThan1200SecondsOfPlay) {
    // The time since the last record must be more than 1200, not equal to it: 1201 - 1 = 1200 is
    // refused, and one second later 1202 - 1 = 1201 is enough.
    Wait(1201);
    EXPECT_FALSE(SocialMgr::S()->NeedShowRatePanel());  // the stored default is 1
    Wait(1);
    EXPECT_TRUE(SocialMgr::S()->NeedShowRatePanel());

    // Recording the panel starts the wait again from the present play time, 1202. Another 1200
    // seconds is again refused and 1201 accepted.
    SocialMgr::S()->RecordOpenRatePanel();
    EXPECT_FALSE(SocialMgr::S()->NeedShowRatePanel());
    Wait(1200);
    EXPECT_FALSE(SocialMgr::S()->NeedShowRatePanel());
    Wait(1);
    EXPECT_TRUE(SocialMgr::S()->NeedShowRatePanel());

    // Opening the market page stores -1 in place of a time, which ends the offers for good, even
    // after 100000 more seconds. It does not block the page itself: the second call opens and
    // reports again.
    SocialMgr::S()->OpenMarketRatePage();
    SocialMgr::S()->OpenMarketRatePage();
    Wait(100000);
    EXPECT_FALSE(SocialMgr::S()->NeedShowRatePanel());
    EXPECT_FLOAT_EQ(engine::Preferences::get_float("record_rate_1202"), -1);
    EXPECT_EQ(m_Analytics->Count("OpenMarketRatePage"), 2);
    EXPECT_EQ(m_Sheet->Requests(), (std::vector<Request>{{"OpenURL", {"market://details?id=com.tallowin.farm"}},
                                                         {"OpenURL", {"market://details?id=com.tallowin.farm"}}}));
}

TEST_F(SocialTest, MarketLinksCarryAnEncodedIdAndOnlyWebAndMarketPagesOpen) {
    // The id is percent-encoded as a whole, with & as %26, = as %3D and the space as %20, so it
    // cannot add a parameter of its own to the link. Analytics gets the id as it was passed in.
    SocialMgr::S()->OpenMarketDownloadPage("com.other.game&x=1 2");
    EXPECT_EQ(m_Sheet->Requests(),
              (std::vector<Request>{{"OpenURL", {"market://details?id=com.other.game%26x%3D1%202"}}}));
    EXPECT_EQ(m_Analytics->Count("CrossExt"), 1);
    EXPECT_EQ(Morvik::AnalyticsValueText(*m_Analytics->events().back().label), "com.other.game&x=1 2");
    EXPECT_EQ(SocialMgr::S()->GetMarketDetailPageURL(), "market://details?id=com.tallowin.farm");

    // Drops the market request made above, so that the size checked after the loop counts the
    // cases alone.
    m_Sheet->Clear();
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case, so HTTP opens too. An address without a scheme
    // is refused like one with a foreign scheme. The five refusals log a warning each and do not
    // reach the sheet, which holds the other three.
    for (const Case& c :
         {Case{"https://farm.example.com/a", true}, Case{"HTTP://farm.example.com", true},
          Case{"market://details?id=x", true}, Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
          Case{"intent://scan#Intent;end", false}, Case{"farm.example.com", false}, Case{"", false}}) {
        EXPECT_EQ(Morvik::ExternalUrl::Open(c.url), c.opens) << c.url;
    }
    EXPECT_EQ(m_Sheet->Requests().size(), 3u);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Refused to open"), 5);
}

TEST_F(SocialTest, TheFacadeDoesNotOfferTheAdapterSetUp) {
    // The facade answers these two calls with false and 0 and logs an error for each, while
    // sharing and opening another app's market page work through it.
    EXPECT_FALSE(SocialMgr::S()->InitWithConfig(nullptr, nullptr));
    EXPECT_EQ(SocialMgr::S()->GetPriorityScore(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "is not implemented"), 2);
    EXPECT_TRUE(SocialMgr::S()->supportShare2Social());
    SocialMgr::S()->RecommandApp("com.other.game");
    EXPECT_EQ(m_Sheet->Requests(), (std::vector<Request>{{"openMarket", {"com.other.game"}}}));
}

// Builds a table file in memory: three tab-separated header rows, then the given rows. A row needs
// all three columns, so one with no second parameter still ends in a tab.
Morvik::TableBytes TableText(const std::string& rows) {
    std::string text = "id\tp1\tp2\nstring\tstring\tstring\nId\tParam1\tParam2\n" + rows;
    return Morvik::TableBytes(text.begin(), text.end());
}

TEST_F(SocialTest, RandomTextsComeFromTheirKeyedGroup) {
    // A group is a key_Count row and texts numbered from 0. The rows cover a full group, a count
    // of 0 that still has a text, and a count of 3 with no texts. The second share_0 is logged and
    // dropped, so the first text stays.
    auto bytes = TableText(
        "share_Count\t2\t\nshare_0\t种菜啦\t\nshare_1\t收菜啦\t\nsolo_Count\t0\t\nsolo_0\t只有一条\t\n"
        "broken_Count\t3\t\nshare_0\tduplicate\t\n");
    EXPECT_TRUE(Morvik::TDSocialAdapterTable::Parse(&bytes).ok);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Parse Success TDSocialAdapter"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Id already exists share_0"), 1);

    std::set<std::string> seen;
    // With two texts, 60 draws make it all but certain that both turn up. An absent result would
    // add "?" to the set and fail the comparison.
    for (int i = 0; i < 60; ++i) seen.insert(SocialMgr::S()->GetRandomLanguageConfig("share").value_or("?"));
    EXPECT_EQ(seen, (std::set<std::string>{"种菜啦", "收菜啦"}));
    EXPECT_EQ(SocialMgr::S()->GetRandomLanguageConfig("solo"), "只有一条");

    EXPECT_FALSE(SocialMgr::S()->GetRandomLanguageConfig("missing"));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find RandomLanguageConfig:missing"), 1);
    // A count row whose texts are missing.
    bool anyMissing = false;
    // Once a draw has come back absent, the || skips the remaining calls. The number of logged
    // errors is therefore only known to be at least one.
    for (int i = 0; i < 30; ++i) anyMissing = anyMissing || !SocialMgr::S()->GetRandomLanguageConfig("broken");
    EXPECT_TRUE(anyMissing);
    EXPECT_GE(m_log.count(engine::LogKind::Error, "Invalid Count Config For RandomLanguageConfig:broken"), 1);
    EXPECT_FALSE(Morvik::TDSocialAdapterTable::GetData("nothing"));
}

}  // namespace

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/resources/tables/TDAppConfig.h"
#include "framework/services/remote/CrossExtension.h"

namespace {

TEST_F(SocialTest, ThePromotionCellShowsAnAppAndOpensOnlyItsWebOrMarketPage) {
    runtime().application().set_identifier("com.tallowin.farm");
    // An app is a row with its id and platform, and its details are rows whose key is that id plus
    // a suffix. The three other apps differ in their download row: a web address, none at all, and
    // one with a scheme that is refused.
    std::string text =
        "id\tvalue\nstring\tstring\nId\tValue\n"
        "com.tallowin.farm\tAndroid\n"
        "com.other.fish\tAndroid\ncom.other.fish.name\t钓鱼达人\ncom.other.fish.desc\t一起去钓鱼\n"
        "com.other.fish.download_android\thttps://fish.example.com/get\n"
        "com.other.cook\tUniversal\ncom.other.cook.name\t厨神\n"
        "com.other.bad\tAndroid\ncom.other.bad.download_android\tjavascript:steal()\n";
    Morvik::TableBytes bytes(text.begin(), text.end());
    ASSERT_TRUE(Morvik::TDAppConfigTable::Parse(&bytes).ok);
    Morvik::TDAppConfigTable::Reset();

    engine::GameObject* cell = engine::GameObject::create("cell");
    auto* name = engine::GameObject::create("name")->add_component<engine::Text>();
    auto* desc = engine::GameObject::create("desc")->add_component<engine::Text>();
    auto* view = cell->add_component<Morvik::CrossExtensionView>();
    // The labels are set by hand before the first SetIdentifyer, which writes the app's name and
    // description into them.
    view->m_NameLabel = name;
    view->m_DescLabel = desc;

    view->SetIdentifyer(std::string("com.other.fish"));
    EXPECT_EQ(name->text(), "钓鱼达人");
    EXPECT_EQ(desc->text(), "一起去钓鱼");
    view->OnClickDownloadButton();
    view->SetIdentifyer(std::string("com.other.cook"));  // no download address: its market page
    EXPECT_EQ(name->text(), "厨神");
    view->OnClickDownloadButton();
    view->SetIdentifyer(std::string("com.other.bad"));
    view->OnClickDownloadButton();
    view->SetIdentifyer(std::string("com.unknown"));  // stays on the last one
    EXPECT_EQ(view->configHandler()->identifier(), "com.other.bad");

    // Three clicks leave two requests: the fish app opens its own address, the cook app falls back
    // to its market page, and the third app's address is stopped with a warning.
    EXPECT_EQ(m_Sheet->Requests(), (std::vector<Request>{{"OpenURL", {"https://fish.example.com/get"}},
                                                         {"OpenURL", {"market://details?id=com.other.cook"}}}));
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Refused to open"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "No app of the app list named com.unknown"), 1);

    // A box that shows itself picks another app than this one.
    engine::GameObject* box = engine::GameObject::create("box");
    // The box stays inactive while the view is added and its flag set, so that m_AutoShow is
    // already true when activation makes the view pick an app.
    box->set_active(false);
    auto* autoView = box->add_component<Morvik::CrossExtensionView>();
    autoView->m_AutoShow = true;
    box->set_active(true);
    ASSERT_TRUE(autoView->configHandler());
    // The pick may be any of the other listed apps, so the test can only rule out the identifier
    // set for the running game.
    EXPECT_NE(autoView->configHandler()->identifier(), "com.tallowin.farm");
    Morvik::TDAppConfigTable::Reset();
}

}  // namespace
