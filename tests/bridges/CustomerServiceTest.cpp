// The customer-service chat and the small Android helpers over their desktop
// stand-ins.
#include <fstream>

#include <gtest/gtest.h>

#include "bridges/host/DesktopHostActivity.h"
#include "bridges/store/DesktopOppoHelper.h"
#include "bridges/udesk/DesktopUdeskHelper.h"
#include "framework/core/app/Settings.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/social/UDeskMgr.h"
#include "framework/services/startup/AndroidMgr.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;
using engine::LogKind;

constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";

// A complete, enabled configuration. Tests copy it and spoil one field, so a refusal can be put
// down to that field alone.
UdeskConfig Configured() {
    UdeskConfig config;
    config.enable = true;
    config.domain = "farm.udesk.example";
    config.appid = "a148faa8d76b100a";
    config.appkey = kAppKey;
    return config;
}

// Puts desktop objects in the host, chat and store slots, and keeps shared ownership so that tests
// can read back what reached them.
class CustomerServiceTest : public testing_support::RuntimeTest {
protected:
    CustomerServiceTest() {
        HostActivitySlot::Install(m_Host);
        UdeskHelperSlot::Install(m_Helper);
        OppoHelperSlot::Install(m_Oppo);
    }
    // The SDK configuration and the settings file are global too. They are reset here, or the
    // values one test loads would carry over into the next.
    ~CustomerServiceTest() override {
        HostActivitySlot::Uninstall(m_Host.get());
        UdeskHelperSlot::Uninstall(m_Helper.get());
        OppoHelperSlot::Uninstall(m_Oppo.get());
        SDKConfig::Reset();
        Settings::SetFile({});
    }

    std::shared_ptr<bridges::DesktopHostActivity> m_Host = std::make_shared<bridges::DesktopHostActivity>();
    std::shared_ptr<bridges::DesktopUdeskHelper> m_Helper = std::make_shared<bridges::DesktopUdeskHelper>();
    std::shared_ptr<bridges::DesktopOppoHelperFactory> m_Oppo = std::make_shared<bridges::DesktopOppoHelperFactory>();
};

TEST_F(CustomerServiceTest, TheChatOpensWithTheConfiguredValuesInOrder) {
    UDeskMgr* mgr = UDeskMgr::S();
    mgr->Init(Configured());
    ASSERT_TRUE(mgr->StartUdeskSDk("42"));
    auto calls = m_Helper->Calls();
    ASSERT_EQ(calls.size(), 1u);
    // The chat must be opened on the installed host activity itself, so the address is compared.
    EXPECT_EQ(calls[0].activity, m_Host.get());
    EXPECT_EQ(calls[0].appid, "a148faa8d76b100a");
    EXPECT_EQ(calls[0].appkey, kAppKey);
    EXPECT_EQ(calls[0].domain, "farm.udesk.example");
    EXPECT_EQ(calls[0].userid, "42");
    EXPECT_EQ(m_log.count(LogKind::Info, "Udesk Andorid Proxy call"), 1);
    // The key has to reach the helper, yet no log line may contain it.
    EXPECT_EQ(m_log.count(kAppKey), 0);
}

TEST_F(CustomerServiceTest, WithoutAConfigurationTheChatStaysClosed) {
    UDeskMgr* mgr = UDeskMgr::S();
    UdeskConfig off = Configured();
    off.enable = false;
    mgr->Init(off);
    EXPECT_FALSE(mgr->config());
    EXPECT_FALSE(mgr->hasProxy());
    EXPECT_FALSE(mgr->StartUdeskSDk("42"));

    // A configuration taken away: no built-in fallback account, no shared user id.
    mgr->Init(Configured());
    mgr->RefreshRemoteConfig(std::nullopt);
    EXPECT_FALSE(mgr->StartUdeskSDk("42"));

    UdeskConfig noHost = Configured();
    noHost.domain.clear();
    mgr->RefreshRemoteConfig(noHost);
    EXPECT_FALSE(mgr->StartUdeskSDk("42"));
    // The full configuration is restored first, so the user id passed next is the only remaining
    // reason to refuse.
    mgr->RefreshRemoteConfig(Configured());
    EXPECT_FALSE(mgr->StartUdeskSDk(""));
    EXPECT_TRUE(m_Helper->Calls().empty());
    // One warning for each refused start: switched off, taken away, no domain, and the rejected
    // user id.
    EXPECT_EQ(m_log.count(LogKind::Warning, "the chat does not open"), 4);
}

TEST_F(CustomerServiceTest, TheKeyComesOnlyFromTheSettingAndItsAbsenceIsNamed) {
    std::filesystem::path package = data_dir() / "package";
    runtime().application().set_package_path(package);
    resource_test::write_file(package / "Resources/Config/ProjectConfig.json", "{}");
    // The asset carries an appkey of its own. It serves as a marker: it must neither be used nor
    // show up in the log.
    resource_test::write_file(package / "Resources/Config/SDKConfig.json",
                              R"({"asset": "SDKConfig", "udeskConfig": {"enable": true, "domain": "farm.udesk.example",
                                   "appid": "a148faa8d76b100a", "appkey": "fromtheasset"}})");
    std::ofstream(data_dir() / "deploy.json") << "{}";
    Settings::SetFile(data_dir() / "deploy.json");
    // Drops the loaded configuration, so the next S() builds it from the files and settings just
    // put in place.
    SDKConfig::Reset();
    UDeskMgr::S()->Init(SDKConfig::S()->udeskConfig);
    // The asset says enable is true, but without the key from the setting the manager keeps no
    // configuration.
    EXPECT_FALSE(UDeskMgr::S()->config());
    EXPECT_EQ(m_log.count(LogKind::Warning, "the setting udesk_app_key is not set"), 1);
    EXPECT_EQ(m_log.count("fromtheasset"), 0);

    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the configuration is loaded again.
    std::ofstream(data_dir() / "deploy.json") << R"({"udesk_app_key": ")" << kAppKey << R"("})";
    SDKConfig::Reset();
    UDeskMgr::S()->Init(SDKConfig::S()->udeskConfig);
    ASSERT_TRUE(UDeskMgr::S()->StartUdeskSDk("7"));
    EXPECT_EQ(m_Helper->Calls().at(0).appkey, kAppKey);
    EXPECT_EQ(m_log.count(kAppKey), 0);
}

TEST_F(CustomerServiceTest, AndroidHelpersReachTheHostAndANewStoreHelperEachTime) {
    m_Host->SetSecureSetting("android_id", "9774d56d682e549c");
    EXPECT_EQ(AndroidMgr::S()->GetAndroidID(), "9774d56d682e549c");
    AndroidMgr::S()->ShowOppoMore();
    AndroidMgr::S()->ShowOppoExit();
    AndroidMgr::S()->ShowOppoExit();
    // One helper is created per call, not shared: one for the "more" page and two for the exits
    // make 3.
    EXPECT_EQ(m_Oppo->created(), 3);
    EXPECT_EQ(m_Oppo->moreShown(), 1);
    EXPECT_EQ(m_Oppo->exitShown(), 2);
    EXPECT_EQ(m_Oppo->lastExitActivity(), m_Host.get());

    AndroidMgr::S()->test();
    EXPECT_EQ(m_log.count(LogKind::Error, "false"), 1);
    EXPECT_EQ(m_log.count(LogKind::Error, "clas.test01  =  test01111"), 1);

    // Emptying the slots in the middle of the test shows the fallback: an empty id and a logged
    // warning instead of a failure.
    HostActivitySlot::Uninstall(m_Host.get());
    OppoHelperSlot::Uninstall(m_Oppo.get());
    EXPECT_EQ(AndroidMgr::S()->GetAndroidID(), "");
    AndroidMgr::S()->ShowOppoMore();
    EXPECT_EQ(m_log.count(LogKind::Warning, "no OPPO store helper"), 1);
}

}  // namespace
