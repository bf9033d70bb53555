#include <gtest/gtest.h>

#include "bridges/DesktopBridges.h"
#include "engine/scene/Preferences.h"
#include "framework/ads/AdServices.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/UtilityMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CustomExtensions;

class DeviceServicesTest : public testing_support::RuntimeTest {
protected:
    DeviceServicesTest() : m_Bridges(bridges::MakeDesktopBridges()) {
        Morvik::SplitAppHandler::Install(m_Bridges.channel);
        Morvik::CustomVibration::Install(m_Bridges.vibrator);
        Morvik::NativeToast::Install(m_Bridges.toast);
        Morvik::AdDisplayService::Install(m_Display);
        Morvik::MediationSdkSlot::Install(m_Bridges.mediation);
    }
    ~DeviceServicesTest() override {
        Morvik::SplitAppHandler::Uninstall(m_Bridges.channel.get());
        Morvik::CustomVibration::Uninstall(m_Bridges.vibrator.get());
        Morvik::NativeToast::Uninstall(m_Bridges.toast.get());
        Morvik::AdDisplayService::Uninstall(m_Display.get());
        Morvik::MediationSdkSlot::Uninstall(m_Bridges.mediation.get());
    }
    bridges::DesktopBridges m_Bridges;
    std::shared_ptr<Morvik::AdsDisplayService> m_Display = std::make_shared<Morvik::AdsDisplayService>();
};

TEST_F(DeviceServicesTest, TheChannelComesFromThePackageElseFromTheAdSdk) {
    m_Bridges.mediation->SetChannel("mediation_cn");
    struct Case {
        std::optional<std::string> package;
        bool creationFails;
        const char* want;
    };
    const Case cases[] = {{"huawei", false, "huawei"},
                          {"", false, "mediation_cn"},
                          {std::nullopt, false, "mediation_cn"},
                          {"huawei", true, "mediation_cn"}};
    for (const Case& c : cases) {
        auto reader = std::make_shared<bridges::DesktopChannelReader>(c.package);
        reader->SetCreationFails(c.creationFails);
        Morvik::SplitAppHandler::Install(reader);
        m_log.clear();
        EXPECT_EQ(CustomExtensions::GetSDKChannel(), c.want);
        EXPECT_EQ(m_log.count(engine::LogKind::Info,
                              "channel id: " + (c.creationFails ? std::string() : c.package.value_or(""))),
                  1);
        Morvik::SplitAppHandler::Uninstall(reader.get());
    }

    // The reader is made once, then held.
    Morvik::SplitAppHandler::Install(m_Bridges.channel);
    m_Bridges.channel->SetChannelId("oppo");
    EXPECT_EQ(CustomExtensions::GetSDKChannel(), "oppo");
    EXPECT_EQ(CustomExtensions::GetSDKChannel(), "oppo");
    EXPECT_EQ(m_Bridges.channel->CreationCount(), 1);
    EXPECT_EQ(m_Bridges.channel->ReadCount(), 2);
}

TEST_F(DeviceServicesTest, BuzzFollowsTheStoredSwitch) {
    CustomExtensions::DoBuzz(30);  // "BuzzState" absent: on
    engine::Preferences::set_int("BuzzState", 0);
    CustomExtensions::DoBuzz(40);
    engine::Preferences::set_int("BuzzState", 2);
    CustomExtensions::DoBuzz(50);
    Morvik::UtilityMgr::S()->Vibrate();
    EXPECT_EQ(m_Bridges.vibrator->Calls(),
              (std::vector<std::int64_t>{30, 50, bridges::DesktopVibrator::kDefaultMilliseconds}));
}

TEST_F(DeviceServicesTest, NativeToastsAreShownOnTheirOwnThread) {
    CustomExtensions::ShowToast("已复制");
    m_Bridges.toast->Flush();
    EXPECT_EQ(m_Bridges.toast->Shown(), std::vector<std::string>{"已复制"});
}

TEST_F(DeviceServicesTest, TheRatioOfTheSystemLanguage) {
    Morvik::UtilityMgr* utility = Morvik::UtilityMgr::S();
    struct Case {
        const char* language;
        float ratio;
    };
    const Case cases[] = {
        {"Japanese", 1.0f}, {"Spanish", 0.6f}, {"Greek", 0.36f}, {"Russian", 0.1f}, {"Klingon", 0.1f}};
    for (const Case& c : cases) {
        utility->SetSystemLanguageProvider([&c] { return std::string(c.language); });
        EXPECT_FLOAT_EQ(utility->getRatio(), c.ratio) << c.language;
    }
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "lang ==>Japaneseratio ==>1"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "nodic lang ==>Klingonratio ==>0.1"), 1);
    EXPECT_EQ(utility->ratioDic().size(), 14u);
    utility->SetSystemLanguageProvider(nullptr);

    struct Locale {
        const char* locale;
        const char* name;
    };
    const Locale locales[] = {
        {"ja_JP.UTF-8", "Japanese"},     {"nb_NO", "Norwegian"}, {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"}, {"C", "Unknown"},       {"sr_RS@latin", "SerboCroatian"}};
    for (const Locale& l : locales) EXPECT_EQ(Morvik::UtilityMgr::LanguageNameFromLocale(l.locale), l.name);
}

}  // namespace
