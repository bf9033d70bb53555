/*
 * Runs package updates from end to end: bundles are built once as the shipped package and once as
 * the server's newer content, and the update has to fetch the difference, keep a record while it
 * is incomplete and install the new index at the end. Most tests go through CheckAndUpdate, which
 * waits for the check before it starts the update. Others call the package handler directly or
 * test the delete list and the archive unpacking on their own. The update manager, the downloader
 * and the URL settings are global, so the fixture sets them up and clears them around each test.
 */
#include <chrono>
#include <map>
#include <thread>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/net/WebClient.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/downloads/ResDownloader.h"
#include "framework/resources/downloads/ResUpdateMgr.h"
#include "framework/resources/downloads/ZipMgr.h"
#include "framework/resources/model/ResLoader.h"
#include "tests/framework/resources/ResTestSupport.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"
#include "tools/bundler/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;
using download_test::ReadFile;
using download_test::WriteFile;
using Morvik::ResPackage;
using Morvik::ResPackageHandler;
using Morvik::ResUpdateMgr;

// The folders and the server have default member initialisers, which run before the constructor
// body, so Pack and Serve can already use them there.
class ResPackageUpdateTest : public res_test::ResFixture {
protected:
    ResPackageUpdateTest() {
        // Frames add no time of their own, which leaves PumpUntil in control of when the clock
        // moves.
        clock().set_frame_step(0);
        Morvik::RegisterDownloadRes();
        Morvik::ResDownloader::S()->Reset();
        ResUpdateMgr::S()->Clear();
        Morvik::ResUpdateConfig::RES_WEB_URL = m_Server.url() + "/res/";
        Morvik::ResUpdateConfig::ZIP_WEB_URL = m_Server.url() + "/zip/";

        // The shipped package: three bundles built at time 100.
        WriteSource("a/one.json", R"({"name": "One"})");
        WriteSource("b/two.json", R"({"name": "Two"})");
        WriteSource("c/three.json", R"({"name": "Three"})");
        // The shipped package has to be built before the sources are overwritten below, otherwise
        // both builds would hold the same content.
        Pack(package / "Assets", 100);
        // The server's: a and b changed, built at time 200.
        WriteSource("a/one.json", R"({"name": "One", "version": 2})");
        WriteSource("b/two.json", R"({"name": "Two", "version": 2})");
        // Bundle c is packed again from an unchanged source with a later build time. It must still
        // not count as an update, which is why the tests expect two needed files and not three.
        Pack(server, 200);
        for (const char* name : {"ui/a", "ui/b", "ui/c"}) Serve(std::string("/res/") + name, ReadFile(server / name));
        // The index is requested with the package's "Assets/" prefix in its URL, while the bundles
        // above are requested without it.
        Serve("/res/Assets/ui/asset_bindle_config.bin", ReadFile(server / "ui/asset_bindle_config.bin"));
        InitRes();
    }
    // The URLs are static settings and would otherwise carry this server's address into later
    // tests.
    ~ResPackageUpdateTest() override {
        ResUpdateMgr::S()->Clear();
        Morvik::ResDownloader::S()->Reset();
        Morvik::ResUpdateConfig::RES_WEB_URL.clear();
        Morvik::ResUpdateConfig::ZIP_WEB_URL.clear();
    }

    void WriteSource(const std::string& file, const std::string& content) { WriteFile(source / file, content); }
    // Builds one bundle per name, each from a single source file, and writes them with their index
    // below the given folder. Leaving a name out of the list is how a test makes the server drop a
    // bundle. A failed assertion here returns from Pack only, not from its caller.
    void Pack(const fs::path& out, std::int64_t buildTime, const std::vector<std::string>& bundles = {"a", "b", "c"}) {
        const std::map<std::string, std::string> files{{"a", "a/one.json"}, {"b", "b/two.json"}, {"c", "c/three.json"}};
        std::vector<Tallowin::Tools::BundleListing> listing;
        for (const std::string& bundle : bundles) listing.push_back({"ui/" + bundle, {files.at(bundle)}, {}});
        Tallowin::Tools::BundleBuildOptions options{source, out, buildTime};
        std::string error;
        ASSERT_TRUE(Tallowin::Tools::BundleBuilder::Build(listing, options, &error)) << error;
    }
    // Serving a path again replaces the earlier answer, which the tests use to repair or change a
    // file between two updates. With failAfter set, the answer breaks off after that many bytes;
    // the default sends it whole.
    void Serve(const std::string& path, std::string body, std::size_t failAfter = std::string::npos) {
        testing_support::LoopbackFile file;
        file.body = std::move(body);
        file.fail_after = failAfter;
        m_Server.serve_file(path, file);
    }
    // The clock moves a quarter second a frame, so the retry pauses pass without waiting for them, but
    // only while no request is in flight: a slow loopback answer must never look like a stalled download.
    // The real-time bound only ends a test that hangs.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Four idle frames make one simulated second, so a pause of several seconds passes in
            // a few dozen milliseconds.
            if (engine::WebClient::get().pending() == 0) clock().advance(0.25);
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Check, then update; answers the update's result.
    std::optional<bool> CheckAndUpdate(int* needCount = nullptr) {
        // The optionals tell "not answered yet" apart from an answer of false, which is a valid
        // result for both calls.
        std::optional<bool> checked, updated;
        ResUpdateMgr::S()->CheckUpdate(Morvik::Run<bool>([&](bool need) { checked = need; }));
        EXPECT_TRUE(PumpUntil([&] { return checked.has_value(); }));
        // Read between the two steps, so the number is the result of the check and not of the
        // update.
        if (needCount) *needCount = ResUpdateMgr::S()->needUpdateFileCount();
        // Started even when the check found nothing; the tests expect such an update to succeed
        // with a count of zero.
        ResUpdateMgr::S()->StartUpdate(Morvik::Run<bool>([&](bool ok) { updated = ok; }));
        EXPECT_TRUE(PumpUntil([&] { return updated.has_value(); }));
        return updated;
    }
    // Events are kept as "name:number", so a finished update of this package reads "ui:1".
    void AddPackage() {
        ResPackage ui("ui", "Assets/");
        ResUpdateMgr::S()->AddPackage(&ui, ResUpdateMgr::PackageListener([this](ResPackage* done, int event) {
            m_PackageEvents.push_back(done->packageName() + ":" + std::to_string(event));
        }));
    }
    fs::path Downloaded(const std::string& name) const { return persistentRes() / "Assets" / name; }
    // Sits beside the installed index and is expected to exist only while an update is incomplete.
    fs::path RecordFile() const { return persistentRes() / "Assets/ui/update_config.bin"; }

    std::vector<std::string> m_PackageEvents;
    fs::path source = data_dir() / "source";
    fs::path server = data_dir() / "server";
    testing_support::LoopbackServer m_Server;
};

TEST_F(ResPackageUpdateTest, AnInterruptedUpdateResumesWithOnlyTheMissingBundle) {
    AddPackage();
    // The second changed bundle breaks off every time: the update gives up after its passes.
    Serve("/res/ui/b", ReadFile(server / "ui/b"), 20);
    // Bundle b now breaks off after 20 bytes on each request, while a arrives whole.
    int need = 0;
    EXPECT_EQ(CheckAndUpdate(&need), false);
    EXPECT_EQ(need, 2);
    // One request for a although the update made several passes: later passes ask only for what is
    // still missing.
    EXPECT_EQ(m_Server.count_path("/res/ui/a"), 1);
    EXPECT_EQ(m_Server.count_path("/res/ui/b"), ResPackageHandler::MAX_UPDATE_PASSES);
    EXPECT_EQ(m_Server.count_path("/res/ui/c"), 0);  // unchanged
    EXPECT_EQ(ReadFile(Downloaded("ui/a")), ReadFile(server / "ui/a"));
    EXPECT_FALSE(fs::exists(Downloaded("ui/b")));
    // A search from position 0 that returns 0 means the file starts with this text, so a is the
    // first recorded line.
    EXPECT_EQ(ReadFile(RecordFile()).rfind("ui/a:", 0), 0u);  // the record keeps what arrived
    // The new index must not be installed yet, because it describes a version of b that has not
    // arrived.
    EXPECT_FALSE(fs::exists(Downloaded("ui/asset_bindle_config.bin")));

    // A new start: the next check counts a as current and downloads only b.
    ResUpdateMgr::S()->Clear();
    m_PackageEvents.clear();
    // After this restart the progress survives only on disk. Without the record file a would count
    // as outdated again, since the installed index is still the shipped one.
    InitRes();
    AddPackage();
    Serve("/res/ui/b", ReadFile(server / "ui/b"));
    EXPECT_EQ(CheckAndUpdate(&need), true);
    EXPECT_EQ(need, 1);
    EXPECT_EQ(m_PackageEvents, std::vector<std::string>{"ui:1"});  // RES_UPDATE_EVENT_FINISH
    // The server's count covers both runs, so a value of 1 shows that the second run did not fetch
    // a again.
    EXPECT_EQ(m_Server.count_path("/res/ui/a"), 1);
    EXPECT_EQ(ReadFile(Downloaded("ui/b")), ReadFile(server / "ui/b"));
    // Once the new index is in place it describes all the bundles itself, and the record is
    // removed.
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_EQ(ReadFile(Downloaded("ui/asset_bindle_config.bin")), ReadFile(server / "ui/asset_bindle_config.bin"));

    // The installed index is in use: nothing more to update, and the assets come from the new bundles.
    EXPECT_EQ(CheckAndUpdate(&need), true);
    EXPECT_EQ(need, 0);
    // Loads the resource system afresh, so the asset below is found through the installed index.
    InitRes();
    Morvik::ResLoader* loader = Morvik::ResLoader::Allocate("test");
    auto one = loader->LoadSync<engine::TemplateAsset>("one");
    ASSERT_NE(one, nullptr);
    // The shipped version has no "version" field and would give the default 0, so a 2 can only
    // come from the downloaded bundle.
    EXPECT_EQ(one->description().value("version", 0), 2);
    loader->Recycle2Cache();
}

TEST_F(ResPackageUpdateTest, TheUpdateDeletesOnlyTheBundlesTheServerDropped) {
    AddPackage();
    // This first update puts b into the persistent folder; without it there would be no downloaded
    // file for the second one to delete.
    ASSERT_EQ(CheckAndUpdate(), true);
    ASSERT_TRUE(fs::exists(Downloaded("ui/b")));
    const fs::path other = persistentRes() / "Assets/other/x";  // a file no index of this package names
    WriteFile(other, "kept");

    // The server's next build changes a and no longer has b.
    WriteSource("a/one.json", R"({"name": "One", "version": 3})");
    // Only the folder is emptied. The loopback server still answers for the old ui/b, so the drop
    // is visible to the client through the new index alone.
    fs::remove_all(server);
    Pack(server, 300, {"a", "c"});
    Serve("/res/ui/a", ReadFile(server / "ui/a"));
    Serve("/res/Assets/ui/asset_bindle_config.bin", ReadFile(server / "ui/asset_bindle_config.bin"));
    ASSERT_EQ(CheckAndUpdate(), true);

    EXPECT_FALSE(fs::exists(Downloaded("ui/b")));
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Delete Dropped Res:ui/b"), 1);
    // Counting the bare prefix as well shows that b was the only deletion, because the line above
    // already accounts for one.
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Delete Dropped Res:"), 1);
    EXPECT_EQ(ReadFile(Downloaded("ui/a")), ReadFile(server / "ui/a"));
    EXPECT_EQ(ReadFile(other), "kept");
    EXPECT_TRUE(fs::exists(package / "Assets/ui/b"));  // the installed package is not ours to change
    // The shipped copy of b stays on disk, but the index in use no longer knows the bundle, so it
    // cannot be found by name.
    EXPECT_EQ(Morvik::AssetDataTable::S()->GetABUnit("ui/b"), nullptr);
    EXPECT_NE(Morvik::AssetDataTable::S()->GetABUnit("ui/c"), nullptr);
}

// The list is the local index minus the remote one, walked from the end: with a, b, c, d locally
// and a, c remotely the result is d, b.
TEST(ResPackageDeleteListTest, ListsTheLocalBundlesTheRemoteIndexLacksLastFirst) {
    auto table = [](const std::vector<std::string>& names) {
        auto made = std::make_unique<Morvik::AssetDataTable>();
        for (const std::string& name : names) made->AddAssetBundleName(name, std::nullopt, "m", 10, 1);
        return made;
    };
    // A missing list and an empty one both become an empty vector here, so the refusals at the end
    // test the optional itself.
    auto names = [](const std::optional<std::vector<Morvik::ABUnit>>& list) {
        std::vector<std::string> out;
        if (list)
            for (const Morvik::ABUnit& unit : *list) out.push_back(unit.abName);
        return out;
    };
    testing_support::LogCapture log;
    const auto local = table({"ui/a", "ui/b", "ui/c", "ui/d"});
    // The temporary remote table is destroyed at the end of the full expression, after its names
    // have been copied out as strings.
    EXPECT_EQ(names(ResPackageHandler::CalculateDeleteList(local.get(), table({"ui/a", "ui/c"}).get())),
              (std::vector<std::string>{"ui/d", "ui/b"}));
    // Neither a different order nor an additional remote bundle causes a deletion.
    EXPECT_EQ(names(ResPackageHandler::CalculateDeleteList(local.get(),
                                                           table({"ui/d", "ui/c", "ui/b", "ui/a", "ui/e"}).get())),
              std::vector<std::string>{});
    // An index without bundles (one that could not be read) drops nothing.
    EXPECT_FALSE(ResPackageHandler::CalculateDeleteList(local.get(), table({}).get()));
    // Without both indexes there is nothing to compare, and the answer is no list instead of a
    // list naming everything.
    EXPECT_FALSE(ResPackageHandler::CalculateDeleteList(nullptr, local.get()));
    EXPECT_FALSE(ResPackageHandler::CalculateDeleteList(local.get(), nullptr));
}

TEST_F(ResPackageUpdateTest, ATamperedBundleIsRejectedAndTheUpdateFails) {
    AddPackage();
    std::string tampered = ReadFile(server / "ui/a");
    // XOR with a nonzero value is certain to change the byte. As the length stays equal, comparing
    // sizes could not notice it; the content itself has to be compared with the index entry.
    tampered[tampered.size() / 2] ^= 0x5a;  // same size, other bytes
    Serve("/res/ui/a", tampered);
    EXPECT_EQ(CheckAndUpdate(), false);
    // At least one and not exactly one, because a rejected bundle may be tried again in a later
    // pass.
    EXPECT_GE(m_log.count(engine::LogKind::Error, "Bundle Does Not Match Its Index Entry:ui/a"), 1);
    EXPECT_FALSE(fs::exists(Downloaded("ui/a")));
    // One bad bundle does not stop the others from being stored, but it does keep the new index
    // from being installed.
    EXPECT_EQ(ReadFile(Downloaded("ui/b")), ReadFile(server / "ui/b"));
    EXPECT_FALSE(fs::exists(Downloaded("ui/asset_bindle_config.bin")));
}

TEST_F(ResPackageUpdateTest, AnUnsafeOrUnreadableIndexFindsNothingToUpdate) {
    res_test::IndexBuilder evil("ui", 300);
    // The bundle name climbs out of the resource folder. The whole index is refused for it, so no
    // other entry is considered either.
    evil.Bundle("../../outside", {}, "x", 300);
    Serve("/res/Assets/ui/asset_bindle_config.bin", evil.bytes());
    AddPackage();
    // Starts at -1 so that the 0 expected below must have been written by the check.
    int need = -1;
    EXPECT_EQ(CheckAndUpdate(&need), true);  // nothing needed
    EXPECT_EQ(need, 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Download remote abConfig File Failed."), 1);

    Serve("/res/Assets/ui/asset_bindle_config.bin", "not an index");
    // Cleared so that the second count covers the unreadable index alone.
    m_log.clear();
    EXPECT_EQ(CheckAndUpdate(&need), true);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Download remote abConfig File Failed."), 1);
}

// Covers two separate busy guards, the manager's and the package handler's. In both cases a
// refused caller still gets its answer, so it cannot wait forever.
TEST_F(ResPackageUpdateTest, BusyCallsAreAnsweredAndTheBlackListIsKept) {
    ResPackage ui("ui", "Assets/");
    ui.set_updateBlackList({"ui/b"});
    ResUpdateMgr::S()->AddPackage(&ui, {});
    std::optional<bool> first, second;
    ResUpdateMgr::S()->CheckUpdate(Morvik::Run<bool>([&](bool need) { first = need; }));
    ResUpdateMgr::S()->CheckUpdate(Morvik::Run<bool>([&](bool need) { second = need; }));
    // No frame has been pumped since the call, so the refusal was delivered before CheckUpdate
    // returned.
    EXPECT_EQ(second, false);  // refused at once, not left waiting
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "ResUpdateMgr is Working."), 1);
    ASSERT_TRUE(PumpUntil([&] { return first.has_value(); }));
    // Bundles a and b both differ on the server; with b on the black list one remains.
    EXPECT_EQ(ResUpdateMgr::S()->needUpdateFileCount(), 1);  // b is never updated

    ResPackageHandler* handler = ResUpdateMgr::S()->currentUpdateHandler();
    EXPECT_EQ(handler, nullptr);  // not updating
    // A handler used without the manager, to reach its own guard and not the manager's.
    ResPackageHandler alone(ui);
    int calls = 0;
    alone.CheckUpdateList(ResPackageHandler::Listener([&](ResPackageHandler*) { ++calls; }));
    alone.CheckUpdateList(ResPackageHandler::Listener([&](ResPackageHandler*) { ++calls; }));
    // Of the two listeners only the refused one has been called so far. The accepted check answers
    // after pumping, which makes the two calls awaited below.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Package Handler is Working."), 1);
    ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
}

// A zip of the given entries; a link entry is marked as a symbolic link.
std::string MakeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries,
                    const std::string& link = "") {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (const auto& [name, body] : entries) {
        // The last argument 0 leaves the buffer with the caller. The bytes are read when the
        // archive is closed, so the entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // On Unix the upper 16 bits of the attributes hold the file mode: octal 0120000 marks a
        // symbolic link and 0777 its permissions. The entry's body is then the link target.
        if (name == link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (0120777u << 16));
    }
    zip_close(archive);
    return ReadFile(path);
}

// Two of the refused archives begin with a harmless entry. It must not appear on disk, which means
// that all the names are checked before the first file is written.
TEST_F(ResPackageUpdateTest, ArchivesUnpackOnlyWhenEveryEntryStaysInside) {
    const fs::path out = data_dir() / "unpacked";
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string link;
    } refused[] = {
        {"parent", {{"fine.txt", "ok"}, {"../x", "escape"}}, ""},
        {"absolute", {{"/etc/x", "escape"}}, ""},
        {"nested parent", {{"a/../../x", "escape"}}, ""},
        {"link", {{"fine.txt", "ok"}, {"link", "/etc/passwd"}}, "link"},
    };
    for (const auto& c : refused) {
        const fs::path zip = data_dir() / (std::string(c.name) + ".zip");
        MakeZip(zip, c.entries, c.link);
        std::string why;
        EXPECT_FALSE(Morvik::ZipMgr::UnZip(zip.string(), out.string(), {},
                                           Morvik::Run<std::string>([&why](std::string w) { why = w; })))
            << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_FALSE(fs::exists(out / "fine.txt")) << c.name;  // nothing written
        EXPECT_FALSE(fs::exists(data_dir() / "x")) << c.name;
    }

    // The whole package as one archive: downloaded, then unpacked into the resource folder.
    Serve("/zip/ui.zip", MakeZip(data_dir() / "ui.zip", {{"ui/a", "bundle a"}, {"ui/asset_bindle_config.bin", "i"}}));
    // The archive holds paths relative to the "Assets/" folder, so its entry "ui/a" must end up
    // where Downloaded looks for it.
    ResPackageHandler handler(ResPackage("ui", "Assets/"));
    bool downloaded = false;
    handler.DownloadPackage(ResPackageHandler::Listener([&](ResPackageHandler*) { downloaded = true; }));
    ASSERT_TRUE(PumpUntil([&] { return downloaded; }));
    EXPECT_TRUE(handler.downloadResult());
    bool unpacked = false;
    // Unpacking works on the archive that DownloadPackage has stored, so the order matters. It
    // finishes inside the call, and no pumping is needed before the flag is read.
    handler.UnZipPackage(ResPackageHandler::Listener([&](ResPackageHandler*) { unpacked = true; }));
    EXPECT_TRUE(unpacked);
    EXPECT_TRUE(handler.unzipResult());
    EXPECT_EQ(ReadFile(Downloaded("ui/a")), "bundle a");
}

}  // namespace
