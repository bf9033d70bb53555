// The ad views over the mediation stand-in: where a banner and a mixed view
// land in dp, the mixed view's retries on game time, and the ads panel that
// keeps its advert only while it is the top panel.
#include <fstream>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Template.h"
#include "framework/ads/ADVideoPanel.h"
#include "framework/ads/AbstractAdsPanel.h"
#include "framework/ads/AdViews.h"
#include "framework/ads/NativeAdView.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIRoot.h"
#include "tests/bridges/MediationAdTestSupport.h"

namespace {

using mediation_test::MediationAdTest;
using Morvik::AdsMgr;

// One panel carries an advert and the other only covers it. Neither adds anything to its base
// class, so the behaviour tested is that of the framework's panels.
class AdsTestPanel final : public Morvik::AbstractAdsPanel {};
class CoverTestPanel final : public Morvik::AbstractPanel {};

constexpr int kAdsPanel = 990001;
constexpr int kCoverPanel = 990002;

// A printf format with three places: object name, component type, and extra fields for that
// component. The third follows the type directly, so it must be empty or begin with a comma. A
// further percent sign in the text would have to be doubled.
const char* kPanelJson = R"({"name": "%s", "ui": true, "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "%s"%s}],
  "children": [{"name": "AdView", "ui": true, "layer": 5,
    "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -900], "sizeDelta": [600, 300]},
    "components": [{"type": "AdMixViewView"}]}]})";

class AdViewsTest : public MediationAdTest {
protected:
    AdViewsTest() {
        Morvik::RegisterAdViewComponents();
        // The fixture is built anew for each test, but the component types are registered once per
        // process; the static initialiser runs the lambda the first time only.
        static const bool registered = [] {
            engine::ComponentRegistry::register_type<AdsTestPanel>("AdsTestPanel", AdsTestPanel::PanelFields());
            engine::ComponentRegistry::register_type<CoverTestPanel>("CoverTestPanel", CoverTestPanel::PanelFields());
            return true;
        }();
        (void)registered;
        ClearAdState();
        // A mixed view on "Tips", a banner on "Bottom", and the defaults' rewarded videos.
        LoadTables({"Reward0_A\t2\tReward0\tzindosdk\t300\trv-300", "Banner_A\t0\tBanner0\tzindosdk\t50\tbn-1",
                    "Mix_A\t5\tMixView\tzindosdk\t80\tmv-1"},
                   {"Bottom\tBanner0\t\ttrue\tfalse\t0\t-1\t0", "Tips\tMixView\t\ttrue\tfalse\t0\t-1\t0",
                    "MixView\tMixView\t\ttrue\tfalse\t0\t-1\t0", "MainReward\tReward0\t\ttrue\tfalse\t0\t-1\t5",
                    "Broken\t\t\ttrue\tfalse\t0\t-1\t5"});
        // At 320 dpi one dp is two pixels, since dp are based on 160 dpi. The dp values expected
        // in the banner and panel tests rest on this.
        runtime().application().set_screen(720, 1280, 320);
    }
    ~AdViewsTest() override {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
    }

    engine::GameObject* PanelRoot() { return Morvik::UIMgr::S()->uiRoot()->panelRoot(); }

    // The object hangs under the panel root, and the view belongs to that object, so the returned
    // pointer is valid only as long as the object lives.
    template <typename V>
    V* MakeView(const char* name) {
        engine::GameObject* object = engine::GameObject::create_ui(name, PanelRoot());
        object->transform().set_size_delta({300, 250});
        return object->add_component<V>();
    }

    // Game time in frames short enough that none is clipped to the longest frame.
    void GameSeconds(double seconds) {
        advance(seconds, 0.25);
        for (int i = 0; i < 3; ++i) {
            m_Sdk->Flush();
            step();
        }
    }

    // Test panels in a package of their own, beside the shipped UI root.
    void WritePanels() {
        char json[2048];
        std::filesystem::create_directories(m_Package.path() / "Resources/UI/Panels/AdsTest");
        // The extra fields bind the panel's m_AdView to the child named "AdView" and turn its
        // mixed view on. The cover panel below is written with no extra fields.
        std::snprintf(json, sizeof json, kPanelJson, "AdsTestPanel", "AdsTestPanel",
                      ", \"m_AdView\": \"AdView\", \"m_MixView\": 1");
        std::ofstream(m_Package.path() / "Resources/UI/Panels/AdsTest/Ads.json") << json;
        std::snprintf(json, sizeof json, kPanelJson, "CoverTestPanel", "CoverTestPanel", "");
        std::ofstream(m_Package.path() / "Resources/UI/Panels/AdsTest/Cover.json") << json;
        // The package path has to point at the temporary directory before a test panel is opened,
        // because the "AdsTest/..." paths registered below exist only there.
        runtime().application().set_package_path(m_Package.path());
        Morvik::UIDataTable::AddPanelData(kAdsPanel, std::type_index(typeid(AdsTestPanel)), "AdsTest/Ads", true, 0);
        Morvik::UIDataTable::AddPanelData(kCoverPanel, std::type_index(typeid(CoverTestPanel)), "AdsTest/Cover", true,
                                          0);
        // The toast and the guide hand get the plain cover panel only if the table has no entry
        // for them, so existing registrations are left as they are.
        for (int covering : {static_cast<int>(Morvik::EngineUI::GuideHandPanel),
                             static_cast<int>(Morvik::EngineUI::FloatMessagePanel)})
            if (!Morvik::UIDataTable::Get(covering))
                Morvik::UIDataTable::AddPanelData(covering, std::type_index(typeid(CoverTestPanel)), "AdsTest/Cover",
                                                  true, 0);
    }

    // As a member it is still there while the destructor body destroys the panels that were read
    // from it.
    testing_support::TempDir m_Package;
};

TEST_F(AdViewsTest, AMixedViewWithoutAMixInterfaceShowsNothing) {
    StartAds();
    // The units get time to load first, so the absence of SDK calls below cannot be put down to an
    // advert that was not ready.
    Seconds(5.5);
    auto* view = MakeView<Morvik::AdMixViewView>("View");
    // Three ways to have no mixed interface: a row whose first interface is empty, a row that
    // names a rewarded video, and no placement name at all.
    for (const char* placement : {"Broken", "MainReward", ""}) {
        SCOPED_TRACE(placement);
        view->BindAdInterface(placement);
        EXPECT_EQ(view->adInterface(), nullptr);
        m_Sdk->ClearCalls();
        view->ShowAd(0, 300, 0);
        EXPECT_FALSE(view->isRetrying());
        EXPECT_TRUE(m_Sdk->Calls().empty());
    }
}

TEST_F(AdViewsTest, AFailedMixedShowIsRetriedOnGameTimeUntilItShows) {
    StartAds();
    auto* view = MakeView<Morvik::AdMixViewView>("View");
    view->BindAdInterface("Tips");
    ASSERT_NE(view->adInterface(), nullptr);
    int showed = 0;
    const Morvik::OnEvent counter(Morvik::CallableToken(this),
                                  [&showed](int, const Morvik::EventParams&) { ++showed; });
    Morvik::EventSystem::S()->Register(Morvik::SDKEventID::OnMixViewViewShowed, counter);
    // Two retries, 3.5 s apart, fall at 3.5 s and 7 s. The advert loads at about 5 s, so the first
    // finds nothing and the second succeeds; the checks at 5.5 s and 8 s lie on either side of the
    // second.
    view->SetRetryParams(3.5, 2);
    view->ShowAd(0, 300, 0);  // nothing loaded yet
    EXPECT_TRUE(view->isRetrying());
    EXPECT_EQ(showed, 0);
    GameSeconds(5.5);  // loaded at the waterfall's first tick, after the first retry
    EXPECT_EQ(showed, 0);
    EXPECT_TRUE(view->isRetrying());
    GameSeconds(2.5);  // the second retry
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(view->isRetrying());
    EXPECT_TRUE(view->isShowingAd());
    EXPECT_EQ(m_Sdk->Count("show:mv-1:Tips"), 1) << "shown with the placement as its scene";
    // The handler writes to a local variable through a reference, so it must be gone before the
    // test returns. Removal uses the same event object that was registered.
    Morvik::EventSystem::S()->UnRegister(Morvik::SDKEventID::OnMixViewViewShowed, counter);
}

TEST_F(AdViewsTest, TheDefaultRetriesComeTwiceTwoSecondsApartAndAHideCancelsThem) {
    // Every load fails, so no retry can succeed and the view has to use up all it has.
    m_Sdk->ScriptUnit("mv-1", {.loadError = "no fill"});
    StartAds();
    auto* view = MakeView<Morvik::AdMixViewView>("View");
    view->BindAdInterface("Tips");
    // Without SetRetryParams the retries fall at 2 s and 4 s. At 3 s one is left, and at 5.5 s
    // none.
    view->ShowAd(0, 300, 0);
    GameSeconds(3.0);
    EXPECT_TRUE(view->isRetrying()) << "one retry spent, one left";
    GameSeconds(2.5);
    EXPECT_FALSE(view->isRetrying()) << "both spent";

    // A new call starts with a full set of retries, although the earlier ones were used up.
    view->ShowAd(0, 300, 0);
    EXPECT_TRUE(view->isRetrying());
    view->HideAd();
    EXPECT_FALSE(view->isRetrying()) << "a hide cancels the retries";
    EXPECT_FALSE(view->isShowingAd());
}

TEST_F(AdViewsTest, OnATallScreenTheMixedViewLosesThePanelRootsTopOffset) {
    StartAds();
    Seconds(5.5);
    // The panel root ends 60 below the top of the canvas.
    engine::Transform& root = PanelRoot()->transform();
    root.set_anchored_position({0, 60});
    root.set_size_delta({0, 0});
    root.set_pivot({0.5f, 1.0f});
    auto* view = MakeView<Morvik::AdMixViewView>("View");
    view->BindAdInterface("Tips");
    struct Case {
        int width, height;
        float dpi;
        Morvik::AdGridPoint dp;
    };
    // The 1280 screen keeps y at 300. On the taller ones the root's offset of 60 comes off first:
    // 300 - 60 = 240, halved to 120 at 320 dpi. At 1080 wide the scale is 1.5, so 240 becomes 360.
    for (const Case& c : {Case{720, 1280, 160, {50, 300}}, Case{720, 1600, 160, {50, 240}},
                          Case{720, 1600, 320, {25, 120}}, Case{1080, 2400, 160, {75, 360}}}) {
        SCOPED_TRACE(c.height);
        runtime().application().set_screen(c.width, c.height, c.dpi);
        // The x value is passed in pixels and grows with the width: 50 at 720 and 75 at 1080. At
        // 320 dpi the 50 pixels become 25 dp.
        view->SetMixViewAdPosY(50 * c.width / 720.0f, 300, 0);
        EXPECT_EQ(view->lastDp(), c.dp);
    }
}

TEST_F(AdViewsTest, TheBannerLandsCentredOnTheViewInDpAndFollowsItWhenDynamic) {
    StartAds();
    Seconds(5.5);
    auto* view = MakeView<Morvik::AdBannerView>("Banner");
    // Showing on enable is switched off, so the ShowAd below is the only one and the show can be
    // counted exactly.
    view->m_AutoShowOnEnable = false;
    view->BindAdInterface("Bottom");
    ASSERT_NE(view->adInterface(), nullptr);
    const engine::Vec3 screen = Morvik::AdViewScreen::WorldToScreen(view->game_object()->transform().position());
    EXPECT_NEAR(screen.x, 360, 1) << "the view sits at the middle of the screen";
    EXPECT_NEAR(screen.y, 640, 1);
    view->ShowAd();
    // (360 × 160 ÷ 320 − 300 ÷ 2, (1280 − 640) × 160 ÷ 320 − 250 ÷ 2)
    EXPECT_GE(m_Sdk->Count("position:bn-1:30,195"), 1);
    EXPECT_EQ(m_Sdk->Count("show:bn-1:"), 1);
    // Showing resizes the view to the banner: 300 by 250 dp at two pixels per dp gives 600 by 500,
    // in place of the 300 by 250 set by MakeView.
    EXPECT_NEAR(view->game_object()->transform().size_delta().x, 600, 2) << "300 dp wide at 320 dpi";
    EXPECT_NEAR(view->game_object()->transform().size_delta().y, 500, 2);

    // A shift of 100 pixels moves the centre to 460, so the left edge would be 460 / 2 - 150 = 80
    // dp. The height does not change and stays at 195.
    view->game_object()->transform().set_anchored_position({100, 0});
    step();
    EXPECT_EQ(m_Sdk->Count("position:bn-1:80,195"), 0) << "a fixed banner stays";
    view->m_IsDynamicPosition = true;
    step();
    EXPECT_GE(m_Sdk->Count("position:bn-1:80,195"), 1) << "a dynamic one follows its view";
    // The banner is drawn by the SDK and not by the scene, so destroying the view has to hide it
    // explicitly. The step lets the destruction take effect.
    engine::GameObject::destroy(view->game_object());
    step();
    EXPECT_GE(m_Sdk->Count("hide:bn-1"), 1);
}

TEST_F(AdViewsTest, AnAdsPanelKeepsItsAdvertOnlyUnderAToastOrTheGuideHand) {
    WritePanels();
    StartAds();
    Seconds(5.5);
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    ui->OpenPanel(kAdsPanel);
    step(2);
    auto* panel = dynamic_cast<AdsTestPanel*>(ui->FindPanel(kAdsPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->adView(), nullptr);
    EXPECT_TRUE(panel->adView()->isShowingAd()) << "the top panel shows its advert";
    // The child sits 900 pixels below the top edge, which is 450 dp at 320 dpi.
    EXPECT_EQ(panel->adView()->lastDp().y, 450) << "at the view's anchored height, in dp";

    struct Case {
        int cover;
        bool keeps;
    };
    for (const Case& c : {Case{static_cast<int>(Morvik::EngineUI::FloatMessagePanel), true},
                          Case{static_cast<int>(Morvik::EngineUI::GuideHandPanel), true}, Case{kCoverPanel, false}}) {
        SCOPED_TRACE(c.cover);
        ui->OpenTopPanel(c.cover);
        step(2);
        // The panel decides about its advert when it hears this event, so it is sent by hand after
        // each opening and closing.
        Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnPanelUpdate);
        EXPECT_EQ(panel->adView()->isShowingAd(), c.keeps);
        ui->ClosePanelAsUIID(c.cover);
        step(2);
        Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnPanelUpdate);
        // Closing the cover brings the advert back in every case, so each round starts from the
        // same state.
        EXPECT_TRUE(panel->adView()->isShowingAd());
    }
    ui->ClosePanelAsUIID(kAdsPanel);
    step(2);
    EXPECT_GE(m_Sdk->Count("hide:mv-1"), 1) << "closing hides the advert";
}

TEST_F(AdViewsTest, TheNativeViewShowsItsLoadingStateWithoutAHandler) {
    StartAds();
    engine::GameObject* object = engine::GameObject::create_ui("Native", PanelRoot());
    engine::GameObject* root = engine::GameObject::create_ui("Root", object);
    engine::GameObject* loading = engine::GameObject::create_ui("Loading", object);
    auto* view = object->add_component<Morvik::NativeAdView>();
    // The view is built in code and not from a template, so the two objects it switches between
    // are assigned by hand.
    view->m_Root = root;
    view->m_Loading = loading;
    view->ShowAd("");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Not Find AdHandler:"), 0) << "an empty name does nothing";
    view->ShowAd("Native0");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Not Find AdHandler:Native0"), 1);
    EXPECT_TRUE(view->isLoadingShown());
    EXPECT_FALSE(root->active_self());
    const float turned = loading->transform().local_rotation();
    // Half of a 5 s turn, backwards, is -180 degrees. The tolerance leaves room for frame lengths.
    advance(2.5);
    EXPECT_NEAR(loading->transform().local_rotation() - turned, -180, 5) << "a turn every 5 s";
}

TEST_F(AdViewsTest, TheAdTestPanelListsTheRewardHandlersAndCountsShowsPerPlatform) {
    // The test panel's layout comes from the shipped assets, unlike the panels that WritePanels
    // makes.
    runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
    // The shows are counted in a preference named after the platform. A value left from an earlier
    // run would change both the progress text and the final count.
    engine::Preferences::delete_key("zindosdk");
    // A released game has no way to the test panels.
    Morvik::AppConfig::S()->set_appMode(Morvik::APP_MODE::ReleaseMode);
    Morvik::RegisterAdTestPanels();
    EXPECT_EQ(Morvik::UIDataTable::Get(Morvik::SDKUI::VideoADPanel), nullptr);
    // The mode must change before StartAds: the release-mode registration above added nothing, and
    // the panel has to be in the table by the time it is opened.
    Morvik::AppConfig::S()->set_appMode(Morvik::APP_MODE::DebugMode);
    StartAds();
    Morvik::UIMgr::S()->OpenPanel(Morvik::SDKUI::VideoADPanel);
    step(2);
    auto* panel = dynamic_cast<Morvik::ADVideoPanel*>(
        Morvik::UIMgr::S()->FindPanel(static_cast<int>(Morvik::SDKUI::VideoADPanel)));
    ASSERT_NE(panel, nullptr);
    // The fixture's table gives "Reward0" a single unit, rv-300, hence a single row.
    ASSERT_EQ(panel->items().size(), 1u) << "one row a handler of \"Reward0\"";
    Morvik::VideoItem* row = panel->items()[0];
    EXPECT_EQ(row->platform(), "zindosdk");
    EXPECT_EQ(panel->ProgressText(), "您暂时还未观看过广告");
    row->OnClickShow();  // not loaded yet: not counted
    EXPECT_EQ(panel->ProgressText(), "您暂时还未观看过广告");
    ASSERT_TRUE(LoadUntilReady("Reward0"));
    row->OnClickShow();
    Seconds(1.0);
    // The progress text is refreshed by this click. It names the shows per platform and then the
    // total, which are both 1 here.
    panel->OnClickProgress();
    EXPECT_EQ(panel->txtProgress()->text(), "已经看zindosdk平台1个广告\n恭喜你，共计观看了1个广告");
    EXPECT_EQ(engine::Preferences::get_int("zindosdk"), 1) << "kept under the platform's name";
}

}  // namespace
