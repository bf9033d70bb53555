// The global listener: interstitials paced by taps under the remote rule,
// and the credit server's replies turned into tips and toasts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ports/AdDisplayService.h"
#include "game/core/ports/TipsService.h"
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
        GameTips::Install(tipsSeen);
        Morvik::AdDisplayService::Install(ads);
        listener = GlobalListener::S();
    }
    ~GlobalListenerTest() override {
        Morvik::AdDisplayService::Uninstall(ads.get());
        GameTips::Uninstall(tipsSeen.get());
    }

    // Every tip asked for, in order.
    struct TipsSeen final : ITipsService {
        void ShowTipsMsg(const Morvik::EventParams& msg) override { asked.push_back(msg); }
        bool ShowSingleTipsMsg(const Morvik::EventParams& msg) override {
            asked.push_back(msg);
            return false;
        }
        void Recycle(TipsType) override {}
        std::vector<Morvik::EventParams> asked;
    };
    std::shared_ptr<TipsSeen> tipsSeen = std::make_shared<TipsSeen>();
    std::vector<Morvik::EventParams>& tips = tipsSeen->asked;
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

TEST_F(GlobalListenerTest, WithdrawalRepliesBecomeTipsOrToasts) {
    listener->Init();
    auto send = [](int code, double coin) {
        Morvik::WithdrawReply reply;
        reply.code = code;
        reply.msg.assign("服务器繁忙");
        reply.data.coin_delta = coin;
        Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditWXWithdrawJSCallBack, reply);
    };
    send(-8, 0);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(std::any_cast<TipsType>(tips[0][0]), TipsType::WithdrawWarning);
    send(0, 0.3);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(std::any_cast<TipsType>(tips[1][0]), TipsType::Common);
    EXPECT_EQ(std::any_cast<std::string>(tips[1][2]), "提现成功，请在微信查收~");
    send(-5, 0);
    EXPECT_EQ(tips.size(), 2u) << "another failure is a toast of the server's message";
    // A missing reply is ignored.
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditWXWithdrawJSCallBack);
    EXPECT_EQ(tips.size(), 2u);

    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditMissionVerified, Morvik::MissionVerifiedData{0});
    EXPECT_EQ(tips.size(), 2u);
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditMissionVerified, Morvik::MissionVerifiedData{30});
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(std::any_cast<TipsType>(tips[2][0]), TipsType::Cash);
    EXPECT_EQ(std::any_cast<int>(tips[2][1]), 30);
}

}  // namespace
