#include <gtest/gtest.h>

#include "framework/cash_reward/H5ShareCallback.h"
#include "tests/bridges/cash_reward/CashRewardFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using Morvik::OXEventID;
using Morvik::OXRespond;

class CashRewardShareTest : public testing_support::CashRewardTest {};

TEST_F(CashRewardShareTest, InstallParametersBindTheirInviterOnceAPerRun) {
    // Set before Init, so the parameters are already there when the manager asks for them.
    m_Sdk->SetInstallParams({{"uid", "master-7"}, {"channel", "wx"}});
    testing_support::EventRecorder events(
        {static_cast<int>(OXEventID::OnROXShareRestoreParam), static_cast<int>(OXEventID::OnROXSectInfoRefresh)});
    Ox()->Init();
    Ox()->SetUserId("credit-70");
    Ox()->RegisterVisitor("desktop", nullptr, 1);  // a second user answer before the parameters
    Deliver(5);
    EXPECT_EQ(events.count(static_cast<int>(OXEventID::OnROXShareRestoreParam)), 1);
    EXPECT_EQ(Ox()->GetRestoreParamValue("uid"), "master-7");
    // Two user answers but one bind: the binding is guarded for the run, not repeated for each
    // answer.
    EXPECT_EQ(Requests("BindInviter"), 1);
    EXPECT_EQ(m_Sdk->boundInviter(), "master-7");
    EXPECT_EQ(m_log.count("ox_sect bind master success:id master-7"), 1);
    EXPECT_EQ(m_Sdk->shareSteps(), (std::vector<std::string>{"bind"}));
    EXPECT_EQ(m_log.count("ox_share:uid/master-7"), 1);
    EXPECT_GE(events.count(static_cast<int>(OXEventID::OnROXSectInfoRefresh)), 1);
    EXPECT_EQ(m_log.count("ox_sect_setting_fetched"), 2);
    EXPECT_EQ(Ox()->GetInviteValidAwardsSetting().size(), 3u);
    EXPECT_EQ(m_Sdk->chatInterval(), 10);
}

TEST_F(CashRewardShareTest, ParametersWithoutAnInviterBindNothing) {
    // Two ways of having no inviter: the uid key is absent, or it is there with an empty value.
    for (const Morvik::OXParams& params : {Morvik::OXParams{{"channel", "wx"}}, Morvik::OXParams{{"uid", ""}}}) {
        Restart();
        m_Sdk->SetInstallParams(params);
        StartAs("credit-71");
        Deliver();
        EXPECT_EQ(Requests("BindInviter"), 0);
        EXPECT_TRUE(m_Sdk->boundInviter().empty());
    }
}

TEST_F(CashRewardShareTest, TheH5PagesLinkRequestIsAnsweredWithTheLinkOrTheUrlAndFailed) {
    StartAs("credit-72");
    ASSERT_NE(Ox()->h5ShareCallback(), nullptr);
    m_Sdk->RequestH5ShareLink("https://h5.example.com/invite", {{"uid", "credit-72"}});
    Deliver();
    ASSERT_TRUE(m_Sdk->lastH5Answer());
    EXPECT_EQ(m_Sdk->lastH5Answer()->url, "https://h5.example.com/invite?uid=credit-72");
    EXPECT_EQ(m_Sdk->lastH5Answer()->code, 0);
    EXPECT_EQ(m_Sdk->lastH5Answer()->msg, "success");

    // The failure's own code 3 and message stop at the manager: the page gets -1, "failed" and the
    // address it sent, without the query.
    m_Sdk->FailNext("GenShareUrl", 3, "链接服务不可用");
    m_Sdk->RequestH5ShareLink("https://h5.example.com/invite", {{"uid", "credit-72"}});
    Deliver();
    EXPECT_EQ(m_Sdk->lastH5Answer()->url, "https://h5.example.com/invite");
    EXPECT_EQ(m_Sdk->lastH5Answer()->code, -1);
    EXPECT_EQ(m_Sdk->lastH5Answer()->msg, "failed");
    EXPECT_EQ(m_log.count("ox_h5_gen_url:https://h5.example.com/invite"), 2);

    // The share's QR code is a picture of the link.
    const auto png = Ox()->GetQRCodeBytes("https://h5.example.com/invite?uid=credit-72", 300, 300);
    ASSERT_TRUE(png);
    // The size is asserted first because the next line reads bytes 1 to 3, where a PNG signature
    // spells its name.
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
}

TEST_F(CashRewardShareTest, ShareOperationsWaitForTheShareStart) {
    Morvik::SDKConfig::S()->richOXConfig.roxShareConfig.enable = false;
    StartAs("credit-73");
    // One counter serves both callbacks, so 0 at the end shows that neither ran, not even with a
    // failure.
    int answers = 0;
    Ox()->GenShareUrl("https://h5.example.com", {}, [&](const OXRespond<std::string>&) { ++answers; });
    Ox()->GetInstallParams([&](const OXRespond<Morvik::OXParams>&) { ++answers; });
    EXPECT_FALSE(Ox()->GetQRCodeBytes("https://h5.example.com", 200, 200));
    Deliver();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ROXShare has Not initialized before using Function GenShareUrl"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ROXShare has Not initialized before using Function GetQRCodeBytes"),
              1);
}

TEST_F(CashRewardShareTest, TheApprenticeNetworkKeepsItsRewardAndLists) {
    StartAs("credit-74");
    EXPECT_TRUE(Ox()->GetSectApprenticeList(1).empty());
    EXPECT_TRUE(Ox()->GetSectApprenticeList(9).empty());
    // Level 1 is valid and merely empty, while 9 is out of range; both return an empty list, and
    // the log tells them apart.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "ox_sect_apprentice level out of range"), 1);
    Ox()->GenContribution(40, nullptr);
    Deliver();
    Ox()->GetAllContribution(nullptr);
    Deliver();
    EXPECT_EQ(Ox()->chiefInfo().currentReward, 40);
    Ox()->SectTransform(nullptr);
    Deliver();
    EXPECT_EQ(Ox()->chiefInfo().currentReward, 0);
    // The 40 of reward became 0.4 of cash, a hundred to one, and left the reward at 0.
    EXPECT_DOUBLE_EQ(m_Sdk->AssetOf("现金"), 0.4);
    int invited = -1;
    Ox()->GetInviteAward(1, [&](const OXRespond<Morvik::OXInviteAward>& r) { invited = r.code; });
    Deliver();
    EXPECT_EQ(invited, 12);  // nobody invited yet
}

}  // namespace
