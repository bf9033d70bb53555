/*
 * Checks how the rating manager counts review offers and where it sends the player to rate. The
 * channel name set on the desktop mediation SDK decides which handler the manager uses, so the
 * tests that depend on it set the channel before they first ask for the manager. The fixture
 * installs that SDK, the display service and a recording share sheet over a fresh config, and
 * takes them out again afterwards. Results are read from the manager, the log and the sheet's
 * recorded requests.
 */
#include <memory>

#include <gtest/gtest.h>

#include "bridges/ad_mediation/DesktopMediationSdk.h"
#include "bridges/share/DesktopShareSheet.h"
#include "framework/ads/AdServices.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/social/RateMgr.h"
#include "framework/services/social/SocialMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::RateMgr;

class RatingTest : public testing_support::RuntimeTest {
protected:
    RatingTest() {
        Morvik::SDKConfig::Reset();
        Morvik::SDKConfig::S()->bundleIDAndroid = "com.tallowin.farm";
        Morvik::SDKConfig::S()->iosAppID = "1550000000";
        Morvik::AdDisplayService::Install(m_Display);
        Morvik::MediationSdkSlot::Install(m_Ads);
        Morvik::AndroidShareSlot::Install(m_Sheet);
    }
    // Uninstall is given the raw pointer of the object it takes out. The members are destroyed
    // after this body, so the pointers are still valid here.
    ~RatingTest() override {
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::MediationSdkSlot::Uninstall(m_Ads.get());
        Morvik::AndroidShareSlot::Uninstall(m_Sheet.get());
        Morvik::SDKConfig::Reset();
    }
    std::shared_ptr<bridges::DesktopMediationSdk> m_Ads = std::make_shared<bridges::DesktopMediationSdk>();
    std::shared_ptr<Morvik::AdsDisplayService> m_Display = std::make_shared<Morvik::AdsDisplayService>();
    std::shared_ptr<bridges::DesktopShareSheet> m_Sheet = std::make_shared<bridges::DesktopShareSheet>();
};

TEST_F(RatingTest, EveryNthOfferAsksAndTheCountLivesInThisProcessOnly) {
    m_Ads->SetChannel("huawei");
    RateMgr* rate = RateMgr::S();
    EXPECT_EQ(typeid(*rate->handler()), typeid(Morvik::Plugin::RateHandler));
    std::vector<bool> asked;
    // The count goes up before it is compared: with frequency 2 the counts 1, 2, 3, 4 answer no,
    // yes, no, yes. The call with frequency 1 then asks at count 5.
    for (int i = 0; i < 4; ++i) asked.push_back(rate->RequestReviewCount(2));
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(rate->RequestReviewCount(1));
    EXPECT_EQ(rate->rateCount(), 5);
    EXPECT_FALSE(rate->IsInSandbox());
    EXPECT_EQ(rate->Android_App_ID(), "com.tallowin.farm");
    EXPECT_EQ(rate->iOS_App_ID(), "1550000000");
    rate->OpenRatingPage();  // the base handler opens nothing
    EXPECT_TRUE(m_Sheet->Requests().empty());
}

TEST_F(RatingTest, AFrequencyBelowOneAsksNothing) {
    RateMgr* rate = RateMgr::S();
    // Both values log their own warning and leave the count at 0, so a bad frequency does not use
    // up an offer.
    for (int frequency : {0, -3}) {
        EXPECT_FALSE(rate->RequestReviewCount(frequency));
        EXPECT_EQ(m_log.count(engine::LogKind::Warning,
                              "RequestReviewCount with frequency " + std::to_string(frequency) + ": nothing asked"),
                  1);
    }
    EXPECT_EQ(rate->rateCount(), 0);
}

TEST_F(RatingTest, OnXiaomiTheRatingPageIsTheMarketPageAndIsNeverOfferedAgain) {
    m_Ads->SetChannel("xiaomi");
    RateMgr* rate = RateMgr::S();
    EXPECT_EQ(typeid(*rate->handler()), typeid(Morvik::Plugin::RateHandler_Android));
    Morvik::SocialMgr::S()->Init();
    // 5000 seconds is well past the 1200 seconds of play the panel waits for, so the later refusal
    // comes from the opened rating page and not from too little time.
    clock().advance(5000);
    EXPECT_TRUE(Morvik::SocialMgr::S()->NeedShowRatePanel());
    rate->OpenRatingPage();
    EXPECT_FALSE(Morvik::SocialMgr::S()->NeedShowRatePanel());
    ASSERT_EQ(m_Sheet->Requests().size(), 1u);
    EXPECT_EQ(m_Sheet->Requests()[0].args, std::vector<std::string>{"market://details?id=com.tallowin.farm"});
}

}  // namespace
