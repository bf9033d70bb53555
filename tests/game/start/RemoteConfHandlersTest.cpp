/*
 * Checks the path from the game's hooks to the display service: TipsHooks and ActivitySwitches
 * reach their filled slots, which ask the handler held by CreditRemoteConfMgr, and a recording
 * display notes what is played. Without that handler the hooks do nothing. A second test checks
 * the key of the handlers that GameRCHandlers makes.
 */
#include <gtest/gtest.h>

#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "game/features/adsettings/AdRemoteHandlers.h"
#include "game/start/RemoteConfHandlers.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// Reports every placement as ready, so a missing interstitial cannot be put down to the display.
// Videos and interstitials are kept apart to show which kind was asked for.
class InterDisplay final : public Morvik::IAdDisplayService {
public:
    bool IsAdReady(const std::string&) override { return true; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return true; }
    void Show(Morvik::AdDisplayRequest, const std::string&) override { ++videos; }
    void PlayInter(const std::string& tag, const std::string&, const std::string&) override { inters.push_back(tag); }
    std::string GetChannel() override { return ""; }

    int videos = 0;
    std::vector<std::string> inters;
};

class RemoteConfHandlersTest : public testing_support::RuntimeTest {
protected:
    RemoteConfHandlersTest() {
        Morvik::CreditRemoteConfMgr::ResetInstance();
        // The display already exists here, since member initializers run before the constructor
        // body.
        m_Fills.Fill<Morvik::IAdDisplayService>(m_Display);
        m_Fills.Fill<ITipsHooks>(std::make_shared<AdsInterTipsHooks>());
        m_Fills.Fill<IActivitySwitches>(std::make_shared<AdsInterActivitySwitches>());
        Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = 100000;  // the balance step of rate 100
    }
    ~RemoteConfHandlersTest() override {
        // The coin balance and the handler set by a test sit in singletons that outlive the
        // fixture, so both are put back.
        Morvik::CreditLocalInfoMgr::S()->localData().ServerCoin = 0;
        Morvik::CreditRemoteConfMgr::ResetInstance();
    }

    Morvik::SlotFills m_Fills;
    std::shared_ptr<InterDisplay> m_Display = std::make_shared<InterDisplay>();
};

TEST_F(RemoteConfHandlersTest, TheTipsCloseInterstitialsGoThroughTheAdsInterHandler) {
    // Before the key/value client holds the handler: nothing plays, the switches read off.
    TipsHooks::PlayBoostCloseInter();
    // The slots are filled at this point; it is the missing handler that keeps the list empty.
    EXPECT_TRUE(m_Display->inters.empty());
    EXPECT_FALSE(ActivitySwitches::GetSevenActivity());

    Morvik::CreditRemoteConfMgr::S()->adsInterHandler = std::make_shared<AdsInterHandler>();
    TipsHooks::PlayBoostCloseInter();
    TipsHooks::PlayPackCloseInter();
    // The tags come in call order: the boost tip first, then the pack tip.
    EXPECT_EQ(m_Display->inters, (std::vector<std::string>{"inter_allboost_close", "redpacket"}));
    EXPECT_EQ(m_Display->videos, 0);
    EXPECT_FALSE(ActivitySwitches::GetPhoneActivity());  // the default of "ads_inter"
}

TEST_F(RemoteConfHandlersTest, TheGameMakesEachOfItsHandlersWithItsKey) {
    GameRCHandlers makers;
    EXPECT_EQ(makers.MakeServerCoinStepHandler()->key(), "server_coin_step");
    EXPECT_EQ(makers.MakeShowInterPictureHandler()->key(), "inter_picture_mgr");
    EXPECT_EQ(makers.MakeAdsInterHandler()->key(), "ads_inter");
    EXPECT_EQ(makers.MakeIOSRcHandler()->key(), "ios_rc_ctrl");
}

}  // namespace
