// The global listener: interstitials paced by taps under the remote rule.
// Its tips for the credit server's replies are seen in the composed game
// (tests/app/CreditRepliesGameTest.cpp), with what the credit client sends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ports/AdDisplayService.h"
#include "game/start/GlobalListener.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;

// Every interstitial asked for, of placement "MainInter1".
class CountingAds final : public Morvik::IAdDisplayService {
public:
    bool IsAdReady(const std::string&) override { return true; }
    bool HasPlacement(const std::string&) override { return true; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return true; }
    void Show(Morvik::AdDisplayRequest, const std::string&) override {}
    void PlayInter(const std::string& tag, const std::string& inter, const std::string& placement) override {
        if (tag == "full_ads_texture" && inter == "inter_picture" && placement == "MainInter1") ++shows;
    }
    std::string GetChannel() override { return {}; }
    int shows = 0;
};

class GlobalListenerTest : public testing_support::RuntimeTest {
protected:
    GlobalListenerTest() {
        Morvik::AdDisplayService::Install(ads);
        listener = GlobalListener::S();
    }
    ~GlobalListenerTest() override { Morvik::AdDisplayService::Uninstall(ads.get()); }

    std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
    GlobalListener* listener = nullptr;
};

TEST_F(GlobalListenerTest, TapRules) {
    struct Case {
        const char* rule;
        int taps;
        std::vector<int> shows;
    };
    const Case cases[] = {
        {"0", 10, {}},           {"3", 9, {3, 6, 9}}, {"2|3", 10, {2, 5, 7, 10}},
        {"10|20", 30, {10, 30}}, {"1|2|3", 6, {}},    {"x", 4, {}},
    };
    for (const Case& c : cases) {
        listener->AddTrikTimes(0, "0");  // a rule of 0 starts the count again
        std::vector<int> shows;
        for (int tap = 1; tap <= c.taps; ++tap) {
            const int before = ads->shows;
            listener->AddTrikTimes(1, c.rule);
            if (ads->shows > before) shows.push_back(tap);
        }
        EXPECT_EQ(shows, c.shows) << c.rule;
    }
}

}  // namespace
