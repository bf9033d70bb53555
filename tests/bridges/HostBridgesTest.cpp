// The services' small Android bridges over their desktop stand-ins.
#include <cstdlib>

#include <gtest/gtest.h>

#include "bridges/DesktopBridges.h"
#include "framework/core/ports/AndroidPermissionsManager.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/startup/HostActivityMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;

class HostBridgesTest : public testing_support::RuntimeTest {
protected:
    HostBridgesTest() : m_Bridges(bridges::MakeDesktopBridges()) {
        SDKConfig::Reset();
        HostActivitySlot::Install(m_Bridges.host);
        CrashReporterSlot::Install(m_Bridges.crash);
        UpdateSdkSlot::Install(m_Bridges.update);
        DeviceInfoSlot::Install(m_Bridges.device);
    }
    ~HostBridgesTest() override {
        HostActivitySlot::Uninstall(m_Bridges.host.get());
        CrashReporterSlot::Uninstall(m_Bridges.crash.get());
        UpdateSdkSlot::Uninstall(m_Bridges.update.get());
        DeviceInfoSlot::Uninstall(m_Bridges.device.get());
        SDKConfig::Reset();
    }
    bridges::DesktopBridges m_Bridges;
};

TEST_F(HostBridgesTest, HostActivityCallsRunOnItsOwnThreadAndTheMarkIsAnsweredAtOnce) {
    m_Bridges.host->SetCustomMark("rir");
    HostActivityMgr::S()->reportGdtPoint("game_init");
    HostActivityMgr::S()->reportGdtPoint("game_start_app");
    BuglyInitHandler::Init();
    EXPECT_EQ(HostActivityMgr::S()->GetCustomMark(), "rir");
    m_Bridges.host->Flush();
    EXPECT_EQ(m_Bridges.host->ReportedPoints(), (std::vector<std::string>{"game_init", "game_start_app"}));
    EXPECT_EQ(m_Bridges.host->InitBuglyCount(), 1);
    EXPECT_TRUE(m_Bridges.host->RanOnOwnThread());

    // Without a host activity the calls are logged and answer nothing.
    HostActivitySlot::Uninstall(m_Bridges.host.get());
    HostActivityMgr::S()->reportGdtPoint("lost");
    EXPECT_EQ(HostActivityMgr::S()->GetCustomMark(), "");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "no host activity"), 2);
    m_Bridges.host->Flush();
    EXPECT_EQ(m_Bridges.host->ReportedPoints().size(), 2u);
}

// The desktop host carries the mark its setting names, none by default.
TEST_F(HostBridgesTest, TheDesktopMarkIsASetting) {
    EXPECT_EQ(HostActivityMgr::S()->GetCustomMark(), "");
    ::setenv("TALLOWIN_HOST_CUSTOM_MARK", "rir", 1);
    const bridges::DesktopBridges marked = bridges::MakeDesktopBridges();
    ::unsetenv("TALLOWIN_HOST_CUSTOM_MARK");
    EXPECT_EQ(marked.host->GetCustomMark(), "rir");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "host_custom_mark"), 0) << "a known setting";
}

TEST_F(HostBridgesTest, DeviceIdIsTheEncodedSecureIdOrAndroidThenTheDeviceIdentifier) {
    m_Bridges.device->SetIdentifier("dev-42");
    m_Bridges.host->SetSecureSetting("android_id", "abc123");
    EXPECT_EQ(DeviceID::Get(), "YWJjMTIz_dev-42");
    EXPECT_EQ(m_log.errors(), 0);

    m_Bridges.host->SetSecureSetting("android_id", "");
    EXPECT_EQ(DeviceID::Get(), "android_dev-42");

    auto unreadable = std::make_shared<bridges::DesktopHostActivity>();
    HostActivitySlot::Install(unreadable);
    EXPECT_EQ(DeviceID::Get(), "android_dev-42");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "secure setting android_id is not readable"), 1);
    HostActivitySlot::Uninstall(unreadable.get());
    EXPECT_EQ(DeviceID::Get(), "android_dev-42");

    EXPECT_EQ(DeviceInfoHelper::GetUUID(), "dev-42");
    EXPECT_EQ(DeviceInfoHelper::GetDeviceModel(), "Desktop");
    EXPECT_FALSE(DeviceInfoHelper::HasIDFA());
    EXPECT_TRUE(PlatformHelper::IsLinuxSystem());
    EXPECT_FALSE(PlatformHelper::IsAndroid);
}

TEST_F(HostBridgesTest, CrashReporterStartsOnlyWhenSwitchedOn) {
    BuglyConfig& config = SDKConfig::S()->buglyConfig;
    config.buglyID_Android = "bugly-1";
    config.isDebugMode = true;
    config.isEnable = false;
    BuglyMgr::S()->Init();
    m_Bridges.crash->Flush();
    EXPECT_TRUE(m_Bridges.crash->Starts().empty());
    EXPECT_EQ(m_log.count("Init[BuglyMgr]"), 0);

    config.isEnable = true;
    BuglyMgr::S()->Init();
    m_Bridges.crash->Flush();
    EXPECT_EQ(m_Bridges.crash->Starts(), std::vector<std::string>{"bugly-1"});
    EXPECT_TRUE(m_Bridges.crash->DebugMode());
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Init[BuglyMgr]"), 1);
}

TEST_F(HostBridgesTest, UpdateSdkIsLeftAloneByDefaultAndItsFailuresAreOnlyLogged) {
    LebianMgr::S()->Init();
    m_Bridges.update->Flush();
    EXPECT_EQ(m_log.count(engine::LogKind::Info, ">>>>>>>>>>>> lebian sdk is not enable"), 1);
    EXPECT_EQ(m_Bridges.update->QueriesRun(), 0);
    EXPECT_FALSE(m_Bridges.update->PrivacyChecked());

    SDKConfig::S()->lebianConfig.isEnable = true;
    LebianMgr::S()->Init();
    m_Bridges.update->Flush();
    EXPECT_EQ(m_Bridges.update->QueriesRun(), 1);
    EXPECT_TRUE(m_Bridges.update->PrivacyChecked());
    EXPECT_EQ(m_log.count(engine::LogKind::Info, ">>>>>>>>>>>> lebian sdk inited"), 1);

    m_Bridges.update->SetFailure("class not found");
    LebianMgr::S()->Init();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "call lebian sdk method error:class not found"), 2);
    EXPECT_EQ(m_log.count(">>>>>>>>>>>> lebian sdk inited"), 2);  // start-up goes on

    UpdateSdkSlot::Uninstall(m_Bridges.update.get());
    LebianMgr::S()->Init();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "call lebian sdk method error:no update SDK"), 2);
}

TEST_F(HostBridgesTest, PermissionAnswersFromTheHelpersThreadReachOnlyTheAttachedActionOnTheMainThread) {
    MainThreadHandler::Loop().OnceLoop();
    ThreadMgr::S()->Init();
    AndroidPermissionsManager::Install(m_Bridges.permissions);
    m_Bridges.permissions->ScriptPermission(AndroidPermissionDefine::READ_PHONE_STATE,
                                            bridges::PermissionAnswer::Denied);
    std::vector<std::string> granted;
    bool onMainThread = true;
    auto callback = std::make_shared<const AndroidPermissionCallback>(
        [&](std::string name) {
            onMainThread &= !m_Bridges.permissions->IsHelperThread();
            granted.push_back(std::move(name));
        },
        nullptr, nullptr);
    AndroidPermissionsManager::RequestPermission(
        {AndroidPermissionDefine::STORAGE_PERMISSION, AndroidPermissionDefine::READ_PHONE_STATE}, callback);
    m_Bridges.permissions->Flush();
    EXPECT_TRUE(granted.empty());  // handed over, not yet run
    step();
    EXPECT_EQ(granted, std::vector<std::string>{"android.permission.ACCESS_NETWORK_STATE"});
    EXPECT_TRUE(onMainThread);
    AndroidPermissionsManager::Uninstall(m_Bridges.permissions.get());
}

}  // namespace
