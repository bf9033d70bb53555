/*
 * Checks what reaches the Android share port when the share manager is asked to share. A recording
 * sheet is put into the port's slot before the social manager starts, and the credit and SDK
 * settings are reset around each test because they are singletons. One test follows the invite
 * code and the configured link into the shared text. The other raises the application-quit flag
 * and expects a warning and no share.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ports/SlotFills.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/credit/CreditMgr.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/AndroidShare.h"
#include "framework/services/social/SocialMgr.h"
#include "game/features/share/ShareMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Tallowin::Game::ShareMgr;

// The system share sheet: what it was asked to show.
class Sheet final : public Morvik::IAndroidShare {
public:
    void StartShareChooser(const std::string& title, const std::string& subject, const std::string& text) override {
        // The order title, subject, text is what the tests index by: share[0] is the title and
        // share[2] the text.
        shares.push_back({title, subject, text});
    }
    void shareText(const std::string&, const std::string&, const std::string&) override {}
    void sharePicture(const std::string&, const std::string&) override {}
    void openMarket(const std::string&) override {}
    void OpenURL(const std::string&) override {}
    std::vector<std::vector<std::string>> shares;
};

class ShareMgrTest : public testing_support::RuntimeTest {
protected:
    ShareMgrTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);  // the credit settings' share link
        // Reset after the package path is set, so that settings loaded earlier from another path
        // are not used.
        Morvik::CreditHttpConfig::Reset();
        Morvik::SDKConfig::Reset();
        m_Fills.Fill<Morvik::IAndroidShare>(m_Sheet);
        Morvik::SocialMgr::S()->Init();
    }
    ~ShareMgrTest() override {
        Morvik::SDKConfig::Reset();
        Morvik::CreditHttpConfig::Reset();
    }

    std::shared_ptr<Sheet> m_Sheet = std::make_shared<Sheet>();
    // Declared after the sheet, so it is destroyed first.
    Morvik::SlotFills m_Fills;
};

TEST_F(ShareMgrTest, TheInviteCodeGoesIntoTheTextThatTheCreditManagerShares) {
    // The code has to be in the local data before DoShare, which builds the text from it.
    Morvik::CreditLocalInfoMgr::S()->localData().inviteCode = "K7Q2";
    const std::string link = Morvik::CreditHttpConfig::S()->shareLink();
    // With an empty link the check of the text's ending would compare two empty strings and pass
    // for any text.
    ASSERT_FALSE(link.empty());
    EXPECT_TRUE(ShareMgr::S()->DoShare());
    ASSERT_EQ(m_Sheet->shares.size(), 1u);
    const std::vector<std::string>& share = m_Sheet->shares[0];
    EXPECT_EQ(share[0], "星幕剧场");
    const std::string& text = share[2];
    EXPECT_NE(text.find("记得填写邀请码【K7Q2】获得额外奖励"), std::string::npos) << text;
    EXPECT_EQ(text.find("{0}"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - link.size()), link);
}

TEST_F(ShareMgrTest, NothingIsSharedWithoutTheCreditManager) {
    // Lowers the quit flag on scope exit, also when DoShare throws, so later tests can make their
    // singletons again.
    struct Quitting {
        Quitting() { Morvik::MonoSingleton::set_isApplicationQuit(true); }
        ~Quitting() { Morvik::MonoSingleton::set_isApplicationQuit(false); }
    };
    testing_support::LogCapture log;
    {
        Quitting quitting;  // the credit manager is not made any more
        EXPECT_FALSE(ShareMgr::S()->DoShare());
    }
    EXPECT_EQ(log.count(engine::LogKind::Warning, "no credit manager"), 1);
    EXPECT_TRUE(m_Sheet->shares.empty());
}

}  // namespace
