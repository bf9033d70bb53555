#include <memory>

#include <gtest/gtest.h>

#include "game/features/share/ShareMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Tallowin::Game::ShareMgr;

class FakeCredit final : public Tallowin::Game::IInviteShareCredit {
public:
    std::string InviteCode() override { return "K7Q2"; }
    std::string ShareLink() override { return "https://farm.example.com/invite"; }
    void SetShareSlogan(const std::string& t, const std::string& d, const std::string& u) override {
        title = t;
        desc = d;
        url = u;
    }
    void DoShare() override { ++shares; }
    std::string title, desc, url;
    int shares = 0;
};

TEST(ShareMgrTest, TheInviteCodeGoesIntoTheTextThatTheCreditLayerShares) {
    auto credit = std::make_shared<FakeCredit>();
    Tallowin::Game::InviteShareCreditSlot::Install(credit);
    EXPECT_TRUE(ShareMgr::S()->DoShare());
    EXPECT_EQ(credit->title, "星幕剧场");
    EXPECT_NE(credit->desc.find("记得填写邀请码【K7Q2】获得额外奖励"), std::string::npos);
    EXPECT_EQ(credit->desc.find("{0}"), std::string::npos);
    EXPECT_EQ(credit->url, "https://farm.example.com/invite");
    EXPECT_EQ(credit->shares, 1);
    Tallowin::Game::InviteShareCreditSlot::Uninstall(credit.get());

    testing_support::LogCapture log;
    EXPECT_FALSE(ShareMgr::S()->DoShare());
    EXPECT_EQ(log.count(engine::LogKind::Warning, "no credit layer"), 1);
}

}  // namespace
