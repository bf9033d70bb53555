/*
 * Runs the download manager against a loopback server and checks the callbacks, the target file
 * and the partial file kept beside it under an added .temp. Start hands a task to the shared
 * manager, and each callback notes itself in an Outcome; Download also steps frames until the task
 * has ended. The fixture's clock stands still unless a test moves it, so waiting for traffic does
 * not by itself cause a time-out. The manager takes one task at a time, so a test must let one end
 * before it starts the next.
 */
#include <optional>

#include <gtest/gtest.h>

#include "framework/resources/downloads/HttpDownloaderMgr.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

using download_test::Pattern;
using download_test::ReadFile;
using download_test::WriteFile;
using Morvik::HttpDownloaderMgr;

struct Outcome {
    std::vector<std::string> calls;  // "begin:N", "progress:a/b", "finish:a/b", "error:msg"
    // Set by both the error and the finish callback, so a wait on it ends either way.
    bool ended = false;
    std::string error;
};

class HttpDownloaderMgrTest : public download_test::DownloadFixture {
protected:
    // The callbacks hold a reference to out, so it has to outlive the task. The target is captured
    // by value because the path passed in may be a temporary.
    bool Start(const std::string& url, const std::filesystem::path& target, Outcome& out) {
        return HttpDownloaderMgr::S()->AddDownloadTask(
            url, target.string(), Morvik::OnDownloadProgress([&out](int a, int b) {
                out.calls.push_back("progress:" + std::to_string(a) + "/" + std::to_string(b));
            }),
            Morvik::OnDownloadError([&out](std::string message) {
                out.calls.push_back("error:" + message);
                out.error = message;
                out.ended = true;
            }),
            Morvik::OnDownloadFinished([&out, target](std::string file, int a, int b) {
                EXPECT_EQ(file, target.string());
                out.calls.push_back("finish:" + std::to_string(a) + "/" + std::to_string(b));
                out.ended = true;
            }),
            Morvik::OnDownloadBegin([&out](int total) { out.calls.push_back("begin:" + std::to_string(total)); }));
    }
    Outcome Download(const std::string& url, const std::filesystem::path& target) {
        Outcome out;
        EXPECT_TRUE(Start(url, target, out));
        EXPECT_TRUE(PumpUntil([&] { return out.ended; }));
        return out;
    }
    std::filesystem::path Target() const { return data_dir() / "dl" / "file.bin"; }
    std::filesystem::path Partial() const { return data_dir() / "dl" / "file.bin.temp"; }
};

TEST_F(HttpDownloaderMgrTest, APartialFileResumesFromItsLastByte) {
    const std::string body = Pattern(3000);
    testing_support::LoopbackFile file;
    file.body = body;
    m_Server.serve_file("/file.bin", file);
    // 1000 bytes are on disk, numbered 0 to 999. The request starts at 999, so the last byte is
    // fetched again, and the final count still covers the whole file: 3000/3000.
    WriteFile(Partial(), body.substr(0, 1000));

    Outcome out = Download(Url("/file.bin"), Target());
    ASSERT_EQ(m_Server.requests().size(), 1u);
    EXPECT_EQ(m_Server.requests()[0].headers["range"], "bytes=999-");
    ASSERT_FALSE(out.calls.empty());
    EXPECT_EQ(out.calls.back(), "finish:3000/3000");
    EXPECT_EQ(ReadFile(Target()), body);
    EXPECT_FALSE(std::filesystem::exists(Partial()));
}

TEST_F(HttpDownloaderMgrTest, AnEmptyPartialFileOrAServerIgnoringTheRangeStartsFromZero) {
    const std::string body = Pattern(2500);
    testing_support::LoopbackFile file;
    file.body = body;
    file.ignore_range = true;
    m_Server.serve_file("/file.bin", file);

    // An empty partial file has no last byte to start from, so the request carries no range
    // header.
    WriteFile(Partial(), "");
    Outcome out = Download(Url("/file.bin"), Target());
    EXPECT_EQ(m_Server.requests()[0].headers.count("range"), 0u);
    EXPECT_EQ(out.calls.back(), "finish:2500/2500");
    EXPECT_EQ(ReadFile(Target()), body);

    // A stale partial file: the whole body arrives with 200 and replaces it instead of being appended.
    WriteFile(Partial(), std::string(1800, 'z'));
    out = Download(Url("/file.bin"), Target());
    // The 1800 old bytes lead to a request from 1799 onward, but the server sends all 2500.
    // Appending those would leave stale z bytes at the front.
    EXPECT_EQ(m_Server.requests()[1].headers["range"], "bytes=1799-");
    EXPECT_EQ(out.calls.back(), "finish:2500/2500");
    EXPECT_EQ(ReadFile(Target()), body);
}

TEST_F(HttpDownloaderMgrTest, TenSecondsOfSilenceTimeOutAndLateEventsAreIgnored) {
    testing_support::LoopbackFile file;
    file.body = Pattern(500);
    m_Server.serve_file("/file.bin", file);
    WriteFile(Target(), "the good old file");
    m_Server.hold_replies(true);

    Outcome out;
    ASSERT_TRUE(Start(Url("/file.bin"), Target(), out));
    // The request must have reached the server before the clock moves, so that the silence
    // measured is that of a running download.
    ASSERT_TRUE(PumpUntil([&] { return m_Server.request_count() == 1; }));
    // 9.5 seconds is still below the limit of ten; the further second below makes 10.5 and passes
    // it.
    clock().advance(9.5);
    step();
    EXPECT_FALSE(out.ended);
    clock().advance(1.0);
    step();
    step();
    ASSERT_TRUE(out.ended);
    EXPECT_EQ(out.error, "Time-Out," + Url("/file.bin"));
    EXPECT_FALSE(HttpDownloaderMgr::S()->isDownloading());

    // The held reply arrives late: it reaches neither the callbacks nor the files.
    const auto calls = out.calls;
    m_Server.hold_replies(false);
    // 60 frames of at least 2 ms each give the released reply time to arrive before the
    // comparison.
    PumpFor(60);
    EXPECT_EQ(out.calls, calls);
    EXPECT_EQ(ReadFile(Target()), "the good old file");
}

TEST_F(HttpDownloaderMgrTest, AFailedDownloadKeepsTheTargetAndItsPartialFileForAResume) {
    const std::string body = Pattern(4000);
    testing_support::LoopbackFile file;
    file.body = body;
    file.chunk = 500;
    // Three chunks of 500 bytes get through, then the transfer breaks. Those 1500 bytes stay in
    // the partial file, and the next request begins at 1499.
    file.fail_after = 1500;
    m_Server.serve_file("/file.bin", file);
    WriteFile(Target(), "the good old file");

    Outcome out = Download(Url("/file.bin"), Target());
    EXPECT_EQ(out.error.rfind("#OnReadCallback:", 0), 0u) << out.error;
    EXPECT_EQ(ReadFile(Target()), "the good old file");
    EXPECT_EQ(ReadFile(Partial()), body.substr(0, 1500));

    file.fail_after = std::string::npos;
    m_Server.serve_file("/file.bin", file);
    out = Download(Url("/file.bin"), Target());
    EXPECT_EQ(m_Server.requests().back().headers["range"], "bytes=1499-");
    EXPECT_EQ(out.calls.back(), "finish:4000/4000");
    EXPECT_EQ(ReadFile(Target()), body);
}

TEST_F(HttpDownloaderMgrTest, ErrorRepliesAndUnsafeAddressesFail) {
    Outcome out = Download(Url("/missing.bin"), Target());
    EXPECT_EQ(out.error, "HTTP 404," + Url("/missing.bin"));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "StatusCode=404"), 1);

    // Plain http to a host other than the loopback one is refused, and the refusal arrives through
    // the error callback just as the 404 does.
    out = Download("http://example.org/file.bin", Target());
    EXPECT_EQ(out.error.rfind("#StartHttpWebRequest:request refused", 0), 0u) << out.error;
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(HttpDownloaderMgrTest, RefusesTasksWhileBusyOrIncomplete) {
    Outcome first, second;
    ASSERT_TRUE(Start(Url("/a"), Target(), first));
    // Accepted but not started yet: still busy, so the first task keeps its own address and target.
    EXPECT_FALSE(Start(Url("/b"), data_dir() / "other", second));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "HttpDownloaderMgr is busy!"), 1);
    EXPECT_EQ(HttpDownloaderMgr::S()->targetFile(), Target().string());
    // Nothing is served at /a, so this task ends with an error. It must end first, or the calls
    // below would be refused as busy and not for what each one lacks.
    ASSERT_TRUE(PumpUntil([&] { return first.ended; }));

    auto* mgr = HttpDownloaderMgr::S();
    Morvik::OnDownloadError onError([](std::string) {});
    Morvik::OnDownloadFinished onFinish([](std::string, int, int) {});
    const struct {
        std::string uri, path;
        bool error, finish;
        const char* line;
    } cases[] = {
        {"", "x", true, true, "uri is empty"},
        {Url("/a"), "", true, true, "LocalPath is empty"},
        {Url("/a"), "x", false, true, "onError & onFinshed should not be null!"},
        {Url("/a"), "x", true, false, "onError & onFinshed should not be null!"},
    };
    for (const auto& c : cases) {
        m_log.clear();
        EXPECT_FALSE(mgr->AddDownloadTask(c.uri, c.path, {}, c.error ? onError : Morvik::OnDownloadError(),
                                          c.finish ? onFinish : Morvik::OnDownloadFinished(), {}));
        EXPECT_EQ(m_log.count(engine::LogKind::Error, c.line), 1) << c.line;
    }
}

TEST_F(HttpDownloaderMgrTest, OverMobileDataALargeFileStopsWithAnErrorAndKeepsItsPartialFile) {
    runtime().application().set_internet_reachability(engine::NetworkReachability::ViaCarrierDataNetwork);
    testing_support::LoopbackFile file;
    // 1048576 bytes is the largest size that downloads over mobile data without a stop; the one
    // byte added below makes the next file end in DownloadOrExit.
    file.body = Pattern(1048576);
    m_Server.serve_file("/file.bin", file);
    Outcome out = Download(Url("/file.bin"), Target());
    EXPECT_EQ(out.calls.back(), "finish:1048576/1048576");

    file.body += "!";
    m_Server.serve_file("/big.bin", file);
    const auto big = data_dir() / "dl" / "big.bin";
    out = Download(Url("/big.bin"), big);
    // The begin callback comes before the stop, so the caller already knows the total when the
    // error arrives.
    EXPECT_EQ(out.calls.front(), "begin:1048577");
    EXPECT_EQ(out.error, "DownloadOrExit," + Url("/big.bin"));
    EXPECT_TRUE(HttpDownloaderMgr::S()->isWaitDownloadOrExit());
    EXPECT_TRUE(std::filesystem::exists(data_dir() / "dl" / "big.bin.temp"));
    EXPECT_FALSE(std::filesystem::exists(big));
    // The waiting flag outlasts the failed task and is cleared by this call.
    HttpDownloaderMgr::S()->WorkForground();
    EXPECT_FALSE(HttpDownloaderMgr::S()->isWaitDownloadOrExit());
}

}  // namespace
