// The configuration files against a loopback file server: the three files,
// the "ID" test, the stamp and the three-hour gate on the manual clock.
#include <atomic>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/scene/Preferences.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/time/DateTime.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/downloads/ResDownloader.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/ports/RemoteAdData.h"
#include "framework/services/ports/RemoteConfigClients.h"
#include "framework/services/remote/RemoteConfigMgr.h"
#include "framework/services/remote/TDRemoteConfig.h"
#include "tests/framework/resources/ResTestSupport.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

namespace fs = std::filesystem;
using download_test::ReadFile;
using Morvik::RemoteConfigMgr;
using Morvik::TDRemoteConfigTable;

constexpr const char* kRemoteTable = "ID\tValue\nstring\tstring\nId\tValue\nsecinter_time\t45\n";
constexpr std::int64_t kHourMs = 3600 * 1000;

class RemoteConfigMgrTest : public res_test::ResFixture {
protected:
    RemoteConfigMgrTest() {
        // Frames must not move the clock: the stamp is compared with the exact current ticks, and
        // the gate is tested to the second.
        clock().set_frame_step(0);
        Morvik::RegisterDownloadRes();
        Morvik::ResDownloader::S()->Reset();
        RemoteConfigMgr::S()->Reset();
        TDRemoteConfigTable::Clear();
        ::setenv("TALLOWIN_REMOTE_CONFIG_FILE_URL", (m_Server.url() + "/files/").c_str(), 1);
        // The version and the bundle id are written with spaces round them on purpose. PathOf
        // holds the trimmed forms, so a request is found on the server only if both are trimmed
        // before the address is built.
        resource_test::write_file(package / "Resources/Config/AppConfig.json",
                                  R"({"asset": "AppConfig", "m_IsResUpdateActive": true,
                                      "m_ResUpdateVersion": " 2.1 "})");
        resource_test::write_file(package / "Resources/Config/SDKConfig.json",
                                  R"({"asset": "SDKConfig", "bundleIDAndroid": " com.tallowin.farm "})");
        // Reset comes after the two files are written, so what is read from here on is this test's
        // package.
        Morvik::AppConfig::Reset();
        Morvik::SDKConfig::Reset();
        InitRes();
        Serve("app_config.txt", "ID\tValue\nstring\tstring\nId\tValue\ncom.tallowin.farm\tAndroid\n");
        Serve("remote_config.txt", kRemoteTable);
        Serve("ad_config.txt", "ID\tName\nint\tstring\nId\tName\n1\treward\n");
        Morvik::RemoteConfigClientsSlot::Install(m_Clients);
        Morvik::RemoteAdData::Install(m_AdData);
    }
    ~RemoteConfigMgrTest() override {
        RemoteConfigMgr::S()->Reset();
        // Uninstalling by raw pointer names exactly the object this fixture installed.
        Morvik::RemoteConfigClientsSlot::Uninstall(m_Clients.get());
        Morvik::RemoteAdData::Uninstall(m_AdData.get());
        Morvik::ResDownloader::S()->Reset();
        TDRemoteConfigTable::Clear();
        Morvik::AppConfig::Reset();
        Morvik::SDKConfig::Reset();
        ::unsetenv("TALLOWIN_REMOTE_CONFIG_FILE_URL");
    }

    // Mirrors the address layout: base, bundle id, version, then config and the file name. The
    // base variable ends in a slash, and the path still has just one there.
    static std::string PathOf(const std::string& name) { return "/files/com.tallowin.farm/2.1/config/" + name; }
    void Serve(const std::string& name, std::string body) {
        testing_support::LoopbackFile file;
        file.body = std::move(body);
        m_Server.serve_file(PathOf(name), file);
    }
    // One run; true when its listener was called.
    bool Run() {
        bool done = false;
        RemoteConfigMgr::S()->StartChecker(Morvik::Run<>([&] { done = true; }));
        // The listener alone is not enough to wait for: the run counts as over once the downloader
        // is idle too. A run that the gate holds off also ends here, since its listener is called
        // without a download.
        return pump_until([&] { return done && Morvik::ResDownloader::S()->downloadingTask() == nullptr; });
    }
    int Fetches(const std::string& name) const { return m_Server.count_path(PathOf(name)); }
    fs::path OnDisk(const std::string& name) const { return persistentRes() / "config" / name; }
    std::string Stamp() const { return engine::Preferences::get_string(RemoteConfigMgr::KEY_LAST_UPDATE_TIME); }
    // A negative value moves the clock back.
    void Later(std::int64_t ms) { clock().set_utc_now_ms(clock().utc_now_ms() + ms); }

    testing_support::LoopbackServer m_Server;
    // Counts the analytics adapters' checks.
    struct Clients final : Morvik::IRemoteConfigClients {
        void CheckRemoteConfig() override { ++checks; }
        int checks = 0;
    };
    // The ad layer: counts its "ad_config" parses and its re-setups. The parse
    // runs on the table thread, which may still be reading when a test ends,
    // so the parser holds its own counter.
    struct AdData final : Morvik::IRemoteAdData {
        Morvik::TDTableMetaData AdConfigTable() override {
            return Morvik::TDTableMetaData(
                [parses = parses](const Morvik::TableBytes*) {
                    // Runs on the table thread while the test thread reads the count, hence the
                    // atomic.
                    ++*parses;
                    return Morvik::TableParseResult::Success();
                },
                "ad_config");
        }
        void ReInitAllAdData() override { ++reInits; }
        std::shared_ptr<std::atomic<int>> parses = std::make_shared<std::atomic<int>>(0);
        int reInits = 0;
    };

    std::shared_ptr<Clients> m_Clients = std::make_shared<Clients>();
    // Bound to a field of the object above it. Members are initialised in declaration order, so
    // m_Clients has to stay declared before this reference, as m_AdData before the two further
    // down.
    int& m_Checks = m_Clients->checks;
    std::shared_ptr<AdData> m_AdData = std::make_shared<AdData>();
    int& m_AdReInits = m_AdData->reInits;
    std::atomic<int>& m_AdConfigParses = *m_AdData->parses;
};

TEST_F(RemoteConfigMgrTest, AFullRunFetchesTheThreeFilesStampsAndReloadsTheTable) {
    ASSERT_TRUE(Run());
    for (const char* name : {"app_config.txt", "remote_config.txt", "ad_config.txt"}) {
        EXPECT_EQ(Fetches(name), 1) << name;
        EXPECT_EQ(ReadFile(OnDisk(name)).substr(0, 2), "ID") << name;
    }
    // Exact equality works because the frame step is 0, so the time has not moved since the stamp
    // was written.
    EXPECT_EQ(Stamp(), std::to_string(Morvik::DateTime::LocalNow().Ticks()));
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Update Config Success:HotUpdateRes:remote_config.txt"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Config Update Finish."), 1);
    EXPECT_EQ(m_Checks, 2);  // at the start and at the end
    // The reload reads the downloaded copy, then sets the ads up again.
    ASSERT_TRUE(pump_until([&] { return m_AdReInits == 1; }));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("secinter_time", -99), 45);
    // No further waiting is needed: the parse has to be finished by the time the ads are set up
    // again.
    EXPECT_EQ(m_AdConfigParses.load(), 1);  // the ad layer's "ad_config" is read again too
}

// The gate opens only when more than 10800 s have passed. Run still succeeds while it is closed,
// because the listener is called either way, so the fetch count is what tells the two apart.
TEST_F(RemoteConfigMgrTest, TheStampHoldsTheNextRunOffForThreeHours) {
    ASSERT_TRUE(Run());
    struct Case {
        std::int64_t laterMs;
        int fetches;  // of remote_config.txt after this run
    };
    // Each case moves on from the one before; a download writes a new stamp.
    const Case cases[] = {
        {kHourMs, 1},             // 1 h
        {2 * kHourMs - 1000, 1},  // 10799 s after the stamp
        {1000, 1},                // exactly 10800 s
        {1000, 2},                // 10801 s: downloads, new stamp
        {-kHourMs, 2},            // the stamp now lies in the future
    };
    for (const Case& c : cases) {
        Later(c.laterMs);
        ASSERT_TRUE(Run());
        EXPECT_EQ(Fetches("remote_config.txt"), c.fetches) << c.laterMs;
    }
    // The clock is still an hour behind the last stamp, so a readable stamp would hold this run
    // off. The third fetch therefore comes from the text not being a number of ticks.
    engine::Preferences::set_string(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, "not ticks");
    ASSERT_TRUE(Run());
    EXPECT_EQ(Fetches("remote_config.txt"), 3);
}

TEST_F(RemoteConfigMgrTest, AFileThatDoesNotStartWithIDFailsTheRun) {
    // The test wants the exact first two characters: lower-case d, a leading space and an empty
    // body each fail it.
    for (const char* body : {"Id\tValue\n", " ID\tValue\n", ""}) {
        Serve("ad_config.txt", body);
        m_log.clear();
        m_AdReInits = 0;
        // With an empty stamp the gate lets the run through; finding it still empty afterwards
        // shows that a failed run writes none.
        engine::Preferences::set_string(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, "");
        ASSERT_TRUE(Run()) << body;  // the listener is still called
        EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Update Config Error:HotUpdateRes:ad_config.txt"), 1) << body;
        EXPECT_EQ(Stamp(), "") << body;
        EXPECT_FALSE(fs::exists(OnDisk("ad_config.txt"))) << body;
        // Gives a reload that was wrongly started some frames to show itself before the zeros are
        // checked.
        step(5);
        EXPECT_EQ(m_AdReInits, 0) << body;
        // remote_config.txt itself arrived in good order, yet one bad file is enough to keep the
        // table from being reloaded.
        EXPECT_EQ(TDRemoteConfigTable::count(), 0) << body;
    }
    // No stamp: the next run downloads everything again.
    EXPECT_EQ(Fetches("app_config.txt"), 3);
}

TEST_F(RemoteConfigMgrTest, ExtraNamesMustBePlainAndTheSwitchCanTurnItAllOff) {
    // An extra name must be a bare file name: a parent step, a subfolder and the empty string are
    // turned down by the return value.
    EXPECT_FALSE(RemoteConfigMgr::S()->AddExtendConfig("../secret.txt"));
    EXPECT_FALSE(RemoteConfigMgr::S()->AddExtendConfig("sub/x.txt"));
    EXPECT_FALSE(RemoteConfigMgr::S()->AddExtendConfig(""));
    EXPECT_TRUE(RemoteConfigMgr::S()->AddExtendConfig("shop_config.txt"));
    Serve("shop_config.txt", "ID\tValue\n");
    ASSERT_TRUE(Run());
    EXPECT_EQ(Fetches("shop_config.txt"), 1);
    EXPECT_NE(Stamp(), "");

    resource_test::write_file(package / "Resources/Config/AppConfig.json",
                              R"({"asset": "AppConfig", "m_IsResUpdateActive": false})");
    Morvik::AppConfig::Reset();
    // Clears the stamp of the run above, so that the switch, and not the three-hour gate, is what
    // stops the next download.
    engine::Preferences::set_string(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, "");
    m_Checks = 0;
    bool done = false;
    RemoteConfigMgr::S()->StartChecker(Morvik::Run<>([&] { done = true; }));
    // Checked without pumping a frame: with the switch off, StartChecker calls the listener before
    // it returns.
    EXPECT_TRUE(done);  // at once
    // One check rather than the two of a full run.
    EXPECT_EQ(m_Checks, 1);
    step(5);
    EXPECT_EQ(Fetches("app_config.txt"), 1);
}

TEST_F(RemoteConfigMgrTest, AddressesAreEncodedAndOnlyHttpsLeavesTheMachine) {
    // The slashes become %2F and the space %20, so the whole id stays one path segment. The slash
    // inside the asset name config/app_config.txt is kept as a separator.
    resource_test::write_file(package / "Resources/Config/SDKConfig.json",
                              R"({"asset": "SDKConfig", "bundleIDAndroid": "com.farm/../x y"})");
    Morvik::SDKConfig::Reset();
    RemoteConfigMgr& mgr = *RemoteConfigMgr::S();
    EXPECT_EQ(mgr.GetAssetUrl("config/app_config.txt"),
              m_Server.url() + "/files/com.farm%2F..%2Fx%20y/2.1/config/app_config.txt");
    ::setenv("TALLOWIN_REMOTE_CONFIG_FILE_URL", "https://files.example.org", 1);
    // This base has no slash at its end, and one is put in.
    EXPECT_EQ(mgr.GetAssetUrl("config/a.txt"), "https://files.example.org/com.farm%2F..%2Fx%20y/2.1/config/a.txt");
    // Plain http is accepted for the loopback server above, but not for another host, nor for a
    // host name that merely begins with localhost. The loopback address does not help a scheme
    // such as ftp, and an empty base gives no address.
    for (const char* refused : {"http://files.example.org", "http://localhost.example.org", "ftp://127.0.0.1", ""}) {
        ::setenv("TALLOWIN_REMOTE_CONFIG_FILE_URL", refused, 1);
        // The same manager follows each change of the variable without a reset, so the base is
        // read at the time of the call.
        EXPECT_EQ(mgr.GetAssetUrl("config/a.txt"), std::nullopt) << refused;
    }
}

// The float form writes a 0 before each later part: 1.2.3 reads as 1.0203 and 1.10 as 1.010. So
// 1.10 lies below 1.9, which is 1.09, while CompareVersion puts it above. Text that is no number
// gives 0.
TEST(RemoteConfigVersionTest, SafetyParseFloatAndThePartwiseCompare) {
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.9"), 1.09f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.10"), 1.01f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("3"), 3.0f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("x"), 0.0f);
    struct Case {
        const char *a, *b;
        int expected;
    };
    // Parts are compared as whole numbers, 10 above 9, and a part that one side lacks counts as 0,
    // so 1.2 equals 1.2.0. The first differing part decides: 0.9.9 is below 1.0 on its first part.
    const Case cases[] = {{"1.10", "1.9", 1},  {"1.9", "1.10", -1},   {"1.2", "1.2.0", 0},
                          {"2.0.1", "2.0", 1}, {"1.0.0", "1.0.0", 0}, {"0.9.9", "1.0", -1}};
    for (const Case& c : cases) EXPECT_EQ(RemoteConfigMgr::CompareVersion(c.a, c.b), c.expected) << c.a << " " << c.b;
}

}  // namespace
