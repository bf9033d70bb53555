/*
 * Drives the shared download queue against a loopback server and checks the order in which tasks
 * are started and answered, then loads a hot-update resource by downloading its file. The fake
 * tasks append to one vector owned by the test, so a single comparison shows the order across
 * tasks. The queue is a singleton that is handed raw task pointers, so the fixture resets it on
 * both sides of a test. Each test queues its work, pumps until the expected number of entries or
 * answers has arrived, and then compares.
 */
#include <gtest/gtest.h>

#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/downloads/HotUpdateRes.h"
#include "framework/resources/downloads/ResDownloader.h"
#include "framework/resources/model/ResMgr.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

using download_test::ReadFile;
using Morvik::eResState;
using Morvik::HotUpdateRes;
using Morvik::IRes;
using Morvik::ResDownloader;

// A task that records what the queue does with it.
class FakeTask : public Morvik::IDownloadTask {
public:
    // The log is borrowed, not owned: a test declares its vector before its tasks, so the vector
    // outlives them.
    FakeTask(std::string path, std::string url, std::vector<std::string>* log)
        : m_Path(std::move(path)), m_Url(std::move(url)), m_Log(log) {}
    std::string localResPath() const override { return m_Path; }
    bool needDownload() const override { return m_Wanted; }
    std::string url() const override { return m_Url; }
    // Matches the served bodies: "body of /a" is exactly 10 bytes.
    int fileSize() const override { return 10; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int, int) override {}
    // This call stands for the start of a download in the log. A task that is given up before it
    // runs therefore has a "fail:" entry with no "start:" before it.
    void DeleteOldResFile() override { m_Log->push_back("start:" + m_Path); }
    void OnDownLoadResult(bool result) override { m_Log->push_back((result ? "ok:" : "fail:") + m_Path); }
    bool OnValidCheck(const std::vector<std::uint8_t>&) override { return true; }
    bool m_Wanted = true;

private:
    std::string m_Path, m_Url;
    std::vector<std::string>* m_Log;
};

class ResDownloaderTest : public download_test::DownloadFixture {
protected:
    ResDownloaderTest() {
        ResDownloader::S()->Reset();
        Morvik::RegisterDownloadRes();
        for (const char* name : {"/a", "/b", "/c", "/d"}) {
            testing_support::LoopbackFile file;
            file.body = std::string("body of ") + name;
            m_Server.serve_file(name, file);
        }
    }
    // The tasks are locals of the test body and are gone by now, so the queue must not keep
    // pointers to them for the next test.
    ~ResDownloaderTest() override { ResDownloader::S()->Reset(); }
    std::string Path(const std::string& name) const { return (data_dir() / "q" / name).string(); }
};

// The first task starts at once because the queue is idle. The other three wait and are taken from
// the newest end, so the order is a, d, c, b.
TEST_F(ResDownloaderTest, RunsOneTaskAtATimeTheNewestWaitingFirst) {
    std::vector<std::string> log;
    FakeTask a(Path("a"), Url("/a"), &log), b(Path("b"), Url("/b"), &log), c(Path("c"), Url("/c"), &log),
        d(Path("d"), Url("/d"), &log);
    auto* queue = ResDownloader::S();
    queue->AddDownloadTask(&a);
    queue->AddDownloadTask(&b);
    queue->AddDownloadTask(&c);
    queue->AddDownloadTask(&d);
    c.m_Wanted = false;  // nobody wants it by its turn
    // A different object with the path and URL of b: the duplicate is recognised by what the task
    // describes, not by its address.
    FakeTask again(Path("b"), Url("/b"), &log);
    queue->AddDownloadTask(&again);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Task Already Added"), 1);

    // Seven entries: a start and an answer for a, d and b, and a lone failure for c, which was no
    // longer wanted.
    ASSERT_TRUE(PumpUntil([&] { return log.size() >= 7; }));
    // Extra pumping gives a wrongly queued duplicate the chance to show up before the comparison.
    PumpFor(5);
    EXPECT_EQ(
        log, (std::vector<std::string>{"start:" + Path("a"), "ok:" + Path("a"), "start:" + Path("d"), "ok:" + Path("d"),
                                       "fail:" + Path("c"), "start:" + Path("b"), "ok:" + Path("b")}));
    EXPECT_EQ(ReadFile(Path("d")), "body of /d");
    EXPECT_FALSE(queue->HasDownloadTask(&a));
}

TEST_F(ResDownloaderTest, ARemovedTaskNeverStartsAndARemovedRunningTaskIsNotAnswered) {
    std::vector<std::string> log;
    FakeTask a(Path("a"), Url("/a"), &log), b(Path("b"), Url("/b"), &log), c(Path("c"), Url("/c"), &log);
    auto* queue = ResDownloader::S();
    queue->AddDownloadTask(&a);
    queue->AddDownloadTask(&b);
    queue->AddDownloadTask(&c);
    EXPECT_TRUE(queue->RemoveDownloadTask(&a));  // running: its answer only frees the slot
    EXPECT_TRUE(queue->RemoveDownloadTask(&c));
    // The three entries are the start of a and both entries of b. There is no answer for a, and c
    // leaves no trace at all.
    ASSERT_TRUE(PumpUntil([&] { return log.size() >= 3; }));
    PumpFor(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start:" + Path("a"), "start:" + Path("b"), "ok:" + Path("b")}));
}

TEST_F(ResDownloaderTest, AHotUpdateResourceLoadsByDownloadingItsFile) {
    IRes* res = Morvik::ResMgr::S()->GetRes("HotUpdateRes:remote/a", true);
    auto* hot = dynamic_cast<HotUpdateRes*>(res);
    ASSERT_NE(hot, nullptr);
    hot->SetUpdateInfo(Path("a"), Url("/a"), 8, nullptr);
    // Progress reported before LoadAsync is ignored; the same call made while loading, further
    // down, gives 50 percent as 0.5.
    hot->SetDownloadProgress(99, 50);
    EXPECT_FLOAT_EQ(hot->progress(), 0.0f);  // not loading yet
    hot->AddRef();
    std::vector<bool> results;
    hot->RegisteResListener(Morvik::ResListener([&](bool ok, IRes*) { results.push_back(ok); }));
    hot->LoadAsync();
    EXPECT_EQ(hot->resState(), eResState::kLoading);
    hot->SetDownloadProgress(99, 50);
    EXPECT_FLOAT_EQ(hot->progress(), 0.5f);
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(hot->resState(), eResState::kReady);
    EXPECT_EQ(ReadFile(Path("a")), "body of /a");

    // A failed download keeps the file that was there.
    IRes* other = Morvik::ResMgr::S()->GetRes("HotUpdateRes:remote/missing", true);
    auto* missing = dynamic_cast<HotUpdateRes*>(other);
    // Points at the file the first resource has just written, so its unchanged content shows that
    // a failed download neither deletes nor truncates it.
    missing->SetUpdateInfo(Path("a"), Url("/missing"), 8, nullptr);
    missing->AddRef();
    results.clear();
    missing->RegisteResListener(Morvik::ResListener([&](bool ok, IRes*) { results.push_back(ok); }));
    missing->LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    // A failure puts the resource back into the waiting state instead of leaving it in loading.
    EXPECT_EQ(missing->resState(), eResState::kWaiting);
    EXPECT_EQ(ReadFile(Path("a")), "body of /a");
    hot->SubRef();
    missing->SubRef();
}

}  // namespace
