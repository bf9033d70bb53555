// The banner, mix and lazy-mix interfaces over test handlers whose SDK
// answers from its own thread.
#include <gtest/gtest.h>

#include "framework/ads/interfaces/AdBannerInterface.h"
#include "framework/ads/interfaces/AdMixAdInterface.h"
#include "tests/framework/ads/AdTestSupport.h"

namespace {

using Morvik::AdHandler;
using Morvik::AdState;
using Morvik::AdType;

class AdMixInterfaceTest : public ad_test::AdFixture {
protected:
    // Registered before any interface is made, under the platform name that the rows of these
    // tests carry.
    AdMixInterfaceTest() { m_Zindo = m_Source.Add(std::make_shared<ad_test::TestAdapter>("zindosdk")); }
    std::shared_ptr<ad_test::TestAdapter> m_Zindo;
};

TEST_F(AdMixInterfaceTest, AMixViewTakesItsTemplateAndSizeFromItsNativeViewRow) {
    runtime().application().set_screen(720, 1280);
    Morvik::TableBytes bytes =
        ad_test::Bytes(ad_test::Table("string\tstring\tstring\tfloat\tstring\tstring\tfloat",
                                      "Id\tLayoutName\tWidthType\tWidth\tInteractiveArea\tHeightType\tHeight",
                                      {"MixView\ttaurusx_ads_nativead_medium\tRatio\t0.5\ttitle|button\tPixel\t320.7",
                                       "Odd\ttaurusx_native_layout\tInch\t3\t\tRatio\t0.25"}));
    ASSERT_TRUE(Morvik::TDAdNativeViewTable::Parse(&bytes));
    // On the 720 by 1280 screen a ratio of 0.5 gives 360 wide and 0.25 gives 320 high, and 320.7
    // pixels are cut to 320, not rounded. The width type Inch is not known and gives 0, as does a
    // name without a row. Areas are split at the bar, and an empty cell gives no areas.
    struct Case {
        std::string name;
        int width, height;
        std::string style;
        std::vector<std::string> areas;
    } cases[] = {{"MixView", 360, 320, "taurusx_ads_nativead_medium", {"title", "button"}},
                 {"Odd", 0, 320, "taurusx_native_layout", {}},
                 {"NoRow", 0, 0, "", {}}};
    for (const Case& c : cases) {
        auto mix = Make<Morvik::AdMixAdInterface>(c.name, AdType::MixView);
        auto lazy = Make<Morvik::AdLazyMixAdInterface>(c.name, AdType::MixViewLazy);
        // The plain and the lazy interface must read the row alike, so both views go through the
        // same checks.
        for (const Morvik::AdMixView* view : {&mix->view(), &lazy->view()}) {
            EXPECT_EQ(view->m_Width, c.width) << c.name;
            EXPECT_EQ(view->m_Height, c.height) << c.name;
            EXPECT_EQ(view->m_AdStyle, c.style) << c.name;
            EXPECT_EQ(view->m_AdInteractAreas, c.areas) << c.name;
        }
    }
}

TEST_F(AdMixInterfaceTest, ALazyMixViewStillLoadingIsGivenUpAfterEightChecksASecondApart) {
    LoadAdConfig({"Lazy_A\t7\tLazyMix\tzindosdk\t200\tlazy-a", "Lazy_B\t7\tLazyMix\tzindosdk\t100\tlazy-b"});
    auto lazy = Make<Morvik::AdLazyMixAdInterface>("LazyMix", AdType::MixViewLazy);
    // A lazy view accepts the show with nothing loaded: it starts the load of its best handler,
    // counts as showing at once and then checks about once a second whether the ad has come.
    ASSERT_TRUE(lazy->ShowAd(""));
    EXPECT_TRUE(lazy->isShowing());
    EXPECT_FALSE(lazy->ShowAd(""));
    EXPECT_EQ(m_Zindo->calls(), std::vector<std::string>{"load:Lazy_A"});

    // Frames of 1.01 s: each passes one due check.
    advance(1.01 * 7, 1.01);
    EXPECT_EQ(lazy->waitLoadCount(), 7);
    EXPECT_TRUE(lazy->isChecking());
    // The eighth check finds the handler still loading, since the adapter never answers, and ends
    // the checking. The five seconds after it show that the count stays at 8.
    advance(1.01, 1.01);
    EXPECT_EQ(lazy->waitLoadCount(), 8);
    EXPECT_FALSE(lazy->isChecking());
    advance(5, 0.5);
    EXPECT_EQ(lazy->waitLoadCount(), 8);
    // Given up, it still counts as showing until hidden.
    EXPECT_TRUE(lazy->isShowing());
    lazy->HideAd();
    EXPECT_FALSE(lazy->isShowing());
    EXPECT_EQ(lazy->currentHandler(), nullptr);
    // The handler is told to hide although it was never shown, because it was the current one.
    EXPECT_EQ(m_Zindo->calls().back(), "hide:Lazy_A");
}

TEST_F(AdMixInterfaceTest, ALazyMixViewShowsItsHandlerOnceLoadedAndTakesTheNextAfterAFailure) {
    LoadAdConfig({"Lazy_A\t7\tLazyMix\tzindosdk\t200\tlazy-a", "Lazy_B\t7\tLazyMix\tzindosdk\t100\tlazy-b"});
    auto lazy = Make<Morvik::AdLazyMixAdInterface>("LazyMix", AdType::MixViewLazy);
    // Held as a copy, so the test can answer for this handler whatever the interface does with its
    // current one.
    const auto a = lazy->GetHandlerList()[0];
    ASSERT_TRUE(lazy->ShowAd(""));
    // Two checks pass while the ad is still loading, so the wait count is above zero when the
    // answer comes.
    advance(1.01 * 2, 1.01);
    m_Zindo->Loaded(a);
    ASSERT_TRUE(Deliver([&] { return a->adState() == AdState::Loaded; }));
    // The load callback alone does not show the ad, as the state is still Loaded just before this.
    // The next due check finds it loaded and shows it.
    advance(1.01, 1.01);
    EXPECT_EQ(a->adState(), AdState::Showing);
    EXPECT_EQ(m_Zindo->calls(), (std::vector<std::string>{"load:Lazy_A", "show:Lazy_A"}));
    m_Zindo->Opened(a);
    // The SDK's report that the ad has opened sets the wait count back to zero.
    ASSERT_TRUE(Deliver([&] { return lazy->waitLoadCount() == 0; }));

    // Hidden, the failed best one is passed over at the next show.
    lazy->HideAd();
    // The failure comes after the hide, so it triggers no show by itself. The handler is then in
    // its back-off, and the next show goes to the second best.
    m_Zindo->Failed(a, "no fill");
    ASSERT_TRUE(Deliver([&] { return a->adState() == AdState::Failed; }));
    ASSERT_TRUE(lazy->ShowAd(""));
    EXPECT_EQ(lazy->currentHandler(), lazy->GetHandlerList()[1]);
    EXPECT_EQ(m_Zindo->calls().back(), "load:Lazy_B");
}

TEST_F(AdMixInterfaceTest, AMixInterfaceShowsItsReadyHandlerAndHidesEveryHandler) {
    LoadAdConfig({"Mix_A\t5\tMixView\tzindosdk\t200\tmix-a", "Mix_B\t5\tMixView\tzindosdk\t100\tmix-b"});
    auto mix = Make<Morvik::AdMixAdInterface>("MixView", AdType::MixView);
    std::vector<bool> readiness;
    mix->On_AdStateUpdateEvent += Morvik::Run<bool>([&](bool ready) { readiness.push_back(ready); });
    const auto b = mix->GetHandlerList()[1];
    // Only the lower eCPM is loaded, so the show has to choose by readiness first and not by rank
    // alone.
    b->PreLoadAd();
    m_Zindo->Loaded(b);
    ASSERT_TRUE(Deliver([&] { return mix->isAdReady(); }));
    ASSERT_TRUE(mix->ShowAd(""));
    EXPECT_EQ(m_Zindo->calls().back(), "show:Mix_B");
    mix->HideAd();
    EXPECT_FALSE(mix->isShowing());
    // The two counts are added so that the order of the hides does not matter. Mix_A was never
    // loaded or shown and is hidden all the same.
    EXPECT_EQ(std::count(m_Zindo->calls().begin(), m_Zindo->calls().end(), "hide:Mix_A") +
                  std::count(m_Zindo->calls().begin(), m_Zindo->calls().end(), "hide:Mix_B"),
              2);
    // Ready once when Mix_B loaded, and no longer ready once that ad was used by the show.
    EXPECT_EQ(readiness, (std::vector<bool>{true, false}));
}

class AdBannerTest : public AdMixInterfaceTest {
protected:
    AdBannerTest() {
        // The lower banner stands first in the table, so At(0) being the high one depends on
        // sorting by eCPM.
        LoadAdConfig(
            {"Banner_Low\t0\tBanner0\tzindosdk\t10\tbanner-low", "Banner_High\t0\tBanner0\tzindosdk\t50\tbanner-high"});
        m_Banner = Make<Morvik::AdBannerInterface>("Banner0", AdType::Banner);
    }
    // Gives access to set_ready, which the plain handler type lacks. The cast is unchecked and
    // relies on the test adapter making this type for banners; the reference is good while
    // m_Banner keeps its list.
    ad_test::TestBannerHandler& At(int i) {
        return static_cast<ad_test::TestBannerHandler&>(*m_Banner->GetHandlerList()[static_cast<std::size_t>(i)]);
    }
    std::shared_ptr<Morvik::AdBannerInterface> m_Banner;
};

TEST_F(AdBannerTest, TheBestReadyBannerShowsOnceAndAFailureWhileShownHandsOverToTheNext) {
    m_Banner->PreLoadAd();
    // Banners ask for their ads together, best first, without waiting for a tick between them as
    // the rewarded waterfall does.
    EXPECT_EQ(m_Zindo->calls(), (std::vector<std::string>{"load:Banner_High", "load:Banner_Low"}));
    EXPECT_FALSE(m_Banner->ShowAd(""));  // nothing ready

    // Readiness is set directly on the handlers, with no loaded answer sent through the SDK
    // thread.
    At(0).set_ready(true);
    At(1).set_ready(true);
    Seconds(2);
    ASSERT_TRUE(m_Banner->ShowAd(""));
    EXPECT_EQ(m_Banner->currentHandler()->config()->id(), "Banner_High");
    EXPECT_EQ(m_Banner->refreshTime(), 2);
    EXPECT_FALSE(m_Banner->ShowAd(""));  // already shown

    // Taken away before the failure is sent, so that the hand-over finds just the low banner
    // ready.
    At(0).set_ready(false);
    m_Zindo->Failed(m_Banner->currentHandler(), "no fill");
    ASSERT_TRUE(Deliver([&] { return m_Banner->currentHandler()->config()->id() == "Banner_Low"; }));
    EXPECT_TRUE(m_Banner->isBannerShow());
    EXPECT_EQ(m_Zindo->calls().back(), "show:Banner_Low");

    m_Banner->HideAd();
    EXPECT_FALSE(m_Banner->isBannerShow());
    EXPECT_EQ(m_Banner->currentHandler(), nullptr);
    // The hide goes to the banner that took over, which shows that the hand-over also moved the
    // current handler.
    EXPECT_EQ(m_Zindo->calls().back(), "hide:Banner_Low");
}

}  // namespace
