// The outside services' configuration record: loading, defaults, and the
// keys that only the deployment settings may give.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/core/app/Settings.h"
#include "framework/services/config/SDKConfig.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::SDKConfig;

// The configuration record and the settings file path are process-wide, so each test gets its own
// package folder and settings file, and the record is dropped both before and after it.
class SDKConfigTest : public testing_support::RuntimeTest {
protected:
    // The package path and the settings file are in place before the final Reset(), so the first
    // S() of a test loads from them. No SDKConfig.json is written here, so a test that writes none
    // takes the missing-asset path.
    SDKConfigTest() {
        package = data_dir() / "package";
        runtime().application().set_package_path(package);
        resource_test::write_file(package / "Resources/Config/ProjectConfig.json", "{}");
        settings = data_dir() / "deploy.json";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // SetFile names the file.
        std::ofstream(settings) << "{}";
        Morvik::Settings::SetFile(settings);
        SDKConfig::Reset();
    }
    ~SDKConfigTest() override {
        SDKConfig::Reset();
        Morvik::Settings::SetFile({});
    }
    // Changes only the file. A record that S() has already loaded stays as it is until Reset(), so
    // write first, then reset or load.
    void WriteAsset(const std::string& json) {
        resource_test::write_file(package / "Resources/Config/SDKConfig.json", json);
    }
    // Opening the stream truncates the file, so the given text replaces all earlier settings.
    // SetFile is not called again; the keys test relies on the new text being picked up from the
    // same path.
    void WriteSettings(const std::string& json) { std::ofstream(settings) << json; }

    std::filesystem::path package;
    std::filesystem::path settings;
};

TEST_F(SDKConfigTest, AMissingAssetGivesTheDefaultRecordOnceAndKeepsIt) {
    SDKConfig* config = SDKConfig::S();
    ASSERT_TRUE(config);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find SDK Config, Will Use Default App Config."), 1);
    EXPECT_EQ(SDKConfig::S(), config);
    // Still one error after the second S(): the default record is kept, and the missing asset is
    // not looked for again.
    EXPECT_EQ(m_log.count("Not Find SDK Config"), 1);

    // Defaults of every sub-record; the keyed ones are off without their key.
    EXPECT_TRUE(config->buglyConfig.isEnable);
    EXPECT_FALSE(config->lebianConfig.isEnable);
    EXPECT_FALSE(config->tGCenterMgrConfig.isEnable);
    EXPECT_TRUE(config->jpushConfig.isEnable);
    EXPECT_TRUE(config->dataAnalysisConfig.isEnable);
    EXPECT_TRUE(config->dataAnalysisConfig.embedsdkConfig.isEnable);
    EXPECT_FALSE(config->dataAnalysisConfig.embedsdkConfig.enableAF);
    EXPECT_FALSE(config->dataAnalysisConfig.appsflyerConfig.isEnable);
    EXPECT_FALSE(config->dataAnalysisConfig.GDTActionConfig.isEnable);
    EXPECT_TRUE(config->adsConfig.isEnable);
    EXPECT_TRUE(config->socialConfig.isEnable);
    EXPECT_FALSE(config->richOXConfig.isEnable);
    EXPECT_EQ(config->richOXConfig.roxChatConfig.interval, 10);
    EXPECT_EQ(config->buglyConfig.priority, 1);

    // S() hands out a pointer to the one shared record, so a write through it lasts until Reset().
    config->shopCheckCtrl = true;  // seen by every later reader
    EXPECT_TRUE(SDKConfig::S()->shopCheckCtrl);
}

TEST_F(SDKConfigTest, AdapterClassNamesOfTheSubRecords) {
    const SDKConfig config;
    const auto& a = config.dataAnalysisConfig;
    EXPECT_EQ(config.buglyConfig.adapterClassName(), "");
    EXPECT_EQ(config.lebianConfig.adapterClassName(), "");
    EXPECT_EQ(a.GDTActionConfig.adapterClassName(), "");
    EXPECT_EQ(a.trafficConfig.adapterClassName(), "");
    EXPECT_EQ(a.appsflyerConfig.adapterClassName(), "Morvik.AppsflyerDataAdapter");
    EXPECT_EQ(a.embedsdkConfig.adapterClassName(), "Morvik.EmbedSDKAdapter");
    EXPECT_EQ(a.gasdkConfig.adapterClassName(), "Morvik.GASdkAdapter");
    EXPECT_EQ(a.tdConfig.adapterClassName(), "Morvik.TalkingDataAdapter");
    EXPECT_EQ(Morvik::UmengConfig().adapterClassName(), "Morvik.UmengAdapter");
    // Read through the base, as the hub does.
    const Morvik::SDKAdapterConfig& base = a.embedsdkConfig;
    // This fails if adapterClassName stops being virtual, since a call through the base reference
    // would then give the base's own answer.
    EXPECT_EQ(base.adapterClassName(), "Morvik.EmbedSDKAdapter");
}

TEST_F(SDKConfigTest, TheAssetsValuesAreReadAndBadOnesKeepTheirDefaults) {
    // Two values here have the wrong type: priority is a string and socialConfig is a number. The
    // other values are well formed, and many fields are left out to show that they keep their
    // defaults.
    WriteAsset(R"({"asset": "SDKConfig", "bundleIDAndroid": "com.example.farm", "shopCheckCtrl": true,
        "remoteConfUrl": "https://conf.example", "remoteConfAppName": "farm",
        "buglyConfig": {"isDebugMode": true, "buglyID_Android": "b-1", "priority": "high"},
        "lebianConfig": {"isEnable": true},
        "dataAnalysisConfig": {"gasdkConfig": {"closeCtrlList": true}, "tdConfig": {"appId": "td-7"},
            "trafficConfig": {"user_id": 12345678901, "appid_Android": 42}},
        "adsConfig": {"taurusXAdsConfig": {"appIDAndroid": "ads-1", "unitIDs": {"splash": "u-9"}}},
        "richOXConfig": {"isEnable": true, "strategyId": 3, "roxChatConfig": {"enable": true}},
        "tGCenterMgrConfig": {"isEnable": true, "appIDAndroid": "tg-1"},
        "socialConfig": 5})");
    SDKConfig* config = SDKConfig::S();
    ASSERT_TRUE(config);
    EXPECT_EQ(m_log.count("Not Find SDK Config"), 0);
    EXPECT_EQ(config->bundleID(), "com.example.farm");
    EXPECT_TRUE(config->shopCheckCtrl);
    EXPECT_EQ(config->remoteConfUrl, "https://conf.example");
    EXPECT_TRUE(config->buglyConfig.isDebugMode);
    EXPECT_TRUE(config->buglyConfig.isEnable);  // not in the asset
    // "high" is not a number, so the default 1 stays, while buglyID_Android beside it is still
    // read: a bad value costs only its own field.
    EXPECT_EQ(config->buglyConfig.priority, 1);
    EXPECT_EQ(config->buglyConfig.buglyID_Android, "b-1");
    EXPECT_TRUE(config->lebianConfig.isEnable);
    EXPECT_TRUE(config->dataAnalysisConfig.gasdkConfig.closeCtrlList);
    EXPECT_EQ(config->dataAnalysisConfig.tdConfig.appId, "td-7");
    // The id is above 2147483647, the largest 32-bit signed value, so the field must hold 64 bits.
    EXPECT_EQ(config->dataAnalysisConfig.trafficConfig.user_id, 12345678901);
    EXPECT_EQ(config->dataAnalysisConfig.trafficConfig.appid_Android, 42);
    EXPECT_EQ(config->adsConfig.taurusXAdsConfig.GetUnitID("splash"), "u-9");
    // A unit name that is not in the map gives an empty string, not an error.
    EXPECT_EQ(config->adsConfig.taurusXAdsConfig.GetUnitID("banner"), "");
    EXPECT_EQ(config->richOXConfig.strategyId, 3);
    EXPECT_TRUE(config->richOXConfig.roxChatConfig.enable);
    // The asset gives roxChatConfig only its enable flag, so nested records are merged field by
    // field and interval stays 10.
    EXPECT_EQ(config->richOXConfig.roxChatConfig.interval, 10);
    EXPECT_EQ(config->tGCenterMgrConfig.appIDAndroid, "tg-1");
    EXPECT_TRUE(config->socialConfig.isEnable);
    // One warning for the priority and one for socialConfig, whose whole sub-record falls back to
    // its defaults.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "SDKConfig: ignored a bad value"), 2);

    config->bundleIDAndroid = "changed";  // the copy changes, not the asset
    SDKConfig::Reset();
    EXPECT_EQ(SDKConfig::S()->bundleID(), "com.example.farm");
}

TEST_F(SDKConfigTest, AnAssetOfAnotherKindOrShapeIsNotUsed) {
    // The first asset is a readable object whose "asset" field names another kind, the second an
    // array. Neither may be used even in part, so the first one's shopCheckCtrl of true must not
    // show.
    for (const char* asset : {R"({"asset": "AppConfig", "shopCheckCtrl": true})", R"([1, 2])"}) {
        // Each pass starts with no record and an empty log, so the single error counted below
        // belongs to this asset alone.
        SDKConfig::Reset();
        m_log.clear();
        WriteAsset(asset);
        EXPECT_FALSE(SDKConfig::S()->shopCheckCtrl) << asset;
        EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find SDK Config"), 1) << asset;
    }
}

TEST_F(SDKConfigTest, KeysComeOnlyFromTheSettingsAndSwitchTheirServices) {
    // The asset tries to supply five keys and also turns several services on. The settings file
    // still holds "{}", so the first load shows the services without any key.
    WriteAsset(R"({"asset": "SDKConfig", "dataAnalysisConfig": {
        "appsflyerConfig": {"isEnable": true, "appKey": "fromAsset1"},
        "embedsdkConfig": {"enableAF": true, "afAppKey": "fromAsset2"},
        "GDTActionConfig": {"isEnable": true, "appSecretKey": "fromAsset3", "userActionSetId": "1"},
        "trafficConfig": {"secure_key": "fromAsset4"}},
        "udeskConfig": {"enable": true, "appkey": "fromAsset5"}})");
    SDKConfig* config = SDKConfig::S();
    const auto& a = config->dataAnalysisConfig;
    EXPECT_EQ(a.appsflyerConfig.appKey, "");
    EXPECT_EQ(a.embedsdkConfig.afAppKey, "");
    EXPECT_EQ(a.GDTActionConfig.appSecretKey, "");
    EXPECT_EQ(a.trafficConfig.secure_key, "");
    EXPECT_EQ(config->udeskConfig.appkey, "");
    // The asset asked for true, but a keyed service stays off while its key is missing.
    EXPECT_FALSE(a.appsflyerConfig.isEnable);
    EXPECT_FALSE(a.embedsdkConfig.enableAF);
    EXPECT_TRUE(a.embedsdkConfig.isEnable);  // the embedded adapter itself needs no key
    EXPECT_FALSE(a.GDTActionConfig.isEnable);
    EXPECT_FALSE(a.trafficConfig.isEnable);
    EXPECT_FALSE(config->udeskConfig.enable);
    // One warning for each of the five keys found in the asset.
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "is a deployment setting"), 5);

    // The asset stays on disk unchanged, so the second load joins its switches with the keys from
    // the settings: appsflyerConfig is on because the asset says so and its key is now present.
    WriteSettings(R"({"appsflyer_app_key": "AFKEY0123456789abcdefg", "embed_af_app_key": "EMBEDKEY0123456789abcd",
        "gdt_app_secret_key": "gdt-secret", "traffic_secure_key": "traffic-secret", "udesk_app_key": "udesk-secret"})");
    SDKConfig::Reset();
    config = SDKConfig::S();
    // The reference a belongs to the record from before Reset(), so the sub-record is fetched
    // again from the new one.
    const auto& b = config->dataAnalysisConfig;
    EXPECT_EQ(b.appsflyerConfig.appKey, "AFKEY0123456789abcdefg");
    EXPECT_EQ(b.embedsdkConfig.afAppKey, "EMBEDKEY0123456789abcd");
    EXPECT_TRUE(b.appsflyerConfig.isEnable);
    EXPECT_TRUE(b.embedsdkConfig.enableAF);
    EXPECT_TRUE(b.GDTActionConfig.isEnable);
    EXPECT_EQ(b.trafficConfig.secure_key, "traffic-secret");
    EXPECT_TRUE(config->udeskConfig.enable);

    // No key reaches the log or a dump.
    const std::string dump = config->Dump().dump();
    // Only the start of some keys is searched for, so a shortened key would be caught too, and
    // "fromAsset" covers all five asset values. The log was not cleared, so both loads are
    // checked.
    for (const char* secret : {"AFKEY", "EMBEDKEY", "gdt-secret", "traffic-secret", "udesk-secret", "fromAsset"}) {
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret;
        EXPECT_EQ(m_log.count(secret), 0) << secret;
    }
    // A key that is set is dumped as a mask, while the plain id checked next stays readable
    // although it sits beside a key.
    EXPECT_EQ(config->Dump()["dataAnalysisConfig"]["embedsdkConfig"]["afAppKey"], "***");
    EXPECT_EQ(config->Dump()["dataAnalysisConfig"]["GDTActionConfig"]["userActionSetId"], "1");
}

TEST_F(SDKConfigTest, TheShippedAssetLoadsWithoutWarnings) {
    // The fixture's ProjectConfig.json already created this folder. copy_file throws if the target
    // exists, so no asset may be written before it.
    std::filesystem::copy_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/Config/SDKConfig.json",
                               package / "Resources/Config/SDKConfig.json");
    SDKConfig* config = SDKConfig::S();
    // This text also matches the bad-value warnings. The missing-asset error spells the name with
    // a space, so it needs its own check.
    EXPECT_EQ(m_log.count("SDKConfig"), 0);
    EXPECT_EQ(m_log.count("Not Find SDK Config"), 0);
    // The shipped asset holds the built-in defaults, with the cash-reward SDK switched on and the
    // mediation app ids and splash unit named.
    SDKConfig defaults;
    // A record built by hand has not gone through S(), so the key step is run here before the two
    // are compared. The settings are "{}", so neither side has a key.
    defaults.ApplySecrets();
    Morvik::RichOXConfig& ox = defaults.richOXConfig;
    ox.isEnable = ox.roxH5Config.enable = ox.roxShareConfig.enable = ox.roxSectConfig.enable = ox.roxChatConfig.enable =
        true;
    ox.strategyId = 11;
    Morvik::TaurusXAdsConfig& mediation = defaults.adsConfig.taurusXAdsConfig;
    mediation.appIDAndroid = "zd-app-tallowin";
    mediation.appIDIos = "zd-ios-app-tallowin";
    mediation.unitIDs["splash"] = "zd-sp-001";
    // Comparing the dumps covers every dumped field at once, so a changed default or a changed
    // shipped asset must be matched in the lines above.
    EXPECT_EQ(config->Dump(), defaults.Dump());
    // Called last because its log line contains "SDKConfig" and would break the zero count above.
    config->InitSDKConfig();
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Init[SDKConfig]"), 1);
}

}  // namespace
