/*
 * Checks the downloader that handles one file at a time: the received bytes replace the target
 * file, and a rejected, failed or stalled download leaves the old one as it was. Start hands over
 * the callbacks and Outcome collects what they report, while Download adds the waiting for the
 * end. The downloader is shared between tests, so a test waits for the downloads it has started to
 * end.
 */
#include <gtest/gtest.h>

#include "framework/resources/downloads/WWWDownloader.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

using download_test::ReadFile;
using download_test::WriteFile;
using Morvik::WWWDownloader;

class WWWDownloaderTest : public download_test::DownloadFixture {
protected:
    // The count starts at -1 and the texts start empty, so a test can see which callback ran:
    // success sets the file and the counts, an error sets the message.
    struct Outcome {
        bool ended = false;
        std::string error;
        std::string finished;
        int counts = -1;
    };
    // Returns false when the downloader refuses the task, and then no callback runs. The callbacks
    // hold a reference to the outcome, which must therefore live until the download has ended.
    bool Start(const std::string& url, Outcome& out, Morvik::OnDownloadValidCheck checker = nullptr,
               bool logError = true, int size = 1000) {
        return WWWDownloader::S()->AddDownloadTask(url, Target().string(), size, {},
                                                   Morvik::OnDownloadError([&out](std::string message) {
                                                       out.error = message;
                                                       out.ended = true;
                                                   }),
                                                   Morvik::OnDownloadFinished([&out](std::string file, int a, int b) {
                                                       out.finished = file;
                                                       out.counts = a + b;
                                                       out.ended = true;
                                                   }),
                                                   {}, std::move(checker), logError);
    }
    Outcome Download(const std::string& url, Morvik::OnDownloadValidCheck checker = nullptr, bool logError = true) {
        Outcome out;
        EXPECT_TRUE(Start(url, out, std::move(checker), logError));
        EXPECT_TRUE(PumpUntil([&] { return out.ended; }));
        return out;
    }
    std::filesystem::path Target() const { return data_dir() / "cache" / "remote.txt"; }

    void SetUp() override {
        testing_support::LoopbackFile file;
        file.body = "fresh content";
        m_Server.serve_file("/remote.txt", file);
    }
};

TEST_F(WWWDownloaderTest, WritesTheBytesAndFinishesWithZeroCounts) {
    WriteFile(Target(), "old");
    Outcome out = Download(Url("/remote.txt"));
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.finished, Target().string());
    EXPECT_EQ(out.counts, 0);
    EXPECT_EQ(ReadFile(Target()), "fresh content");
    // The slot has to be free again once the finished callback has run.
    EXPECT_FALSE(WWWDownloader::S()->isDownloading());
}

TEST_F(WWWDownloaderTest, RejectedOrFailedDownloadsLeaveTheOldFile) {
    WriteFile(Target(), "old");
    // The checker sees the complete bytes before the target is touched, so its refusal leaves the
    // old content.
    Outcome out = Download(Url("/remote.txt"), [](const std::vector<std::uint8_t>&) { return false; });
    EXPECT_EQ(out.error, "Raw Data Invalid.");
    EXPECT_EQ(ReadFile(Target()), "old");

    // The same 404 twice: logError decides whether the error callback receives a text, but the
    // callback is called in both cases.
    out = Download(Url("/missing.txt"), nullptr, false);
    EXPECT_EQ(out.error, "");  // not logged, so no text either
    out = Download(Url("/missing.txt"), nullptr, true);
    EXPECT_EQ(out.error, "WWWDownload :" + Url("/missing.txt") + ", WWW Errors:HTTP 404");
    EXPECT_EQ(ReadFile(Target()), "old");
}

TEST_F(WWWDownloaderTest, StalledProgressTimesOutAndTheLateAnswerIsDropped) {
    WriteFile(Target(), "old");
    m_Server.hold_replies(true);
    Outcome out;
    ASSERT_TRUE(Start(Url("/remote.txt"), out));
    // The request must have reached the server before the clock jumps, so that the timeout hits a
    // running download and not one still being sent.
    ASSERT_TRUE(PumpUntil([&] { return m_Server.request_count() == 1; }));
    // No progress for 10.5 simulated seconds is long enough to count as stalled.
    clock().advance(10.5);
    step();
    step();
    ASSERT_TRUE(out.ended);
    EXPECT_EQ(out.error, "TimeOut");

    // The next task is not answered by the stalled one's late reply.
    Outcome next;
    // Asks for a file that does not exist. If the late reply were taken for this task's answer, it
    // would finish with content instead of the 404. The replies are released only after the task
    // has started, so both are under way together.
    ASSERT_TRUE(Start(Url("/missing.txt"), next));
    m_Server.hold_replies(false);
    ASSERT_TRUE(PumpUntil([&] { return next.ended; }));
    EXPECT_NE(next.error.find("HTTP 404"), std::string::npos);
    EXPECT_EQ(ReadFile(Target()), "old");
}

TEST_F(WWWDownloaderTest, RefusesASecondTaskWhileBusy) {
    Outcome first, second;
    ASSERT_TRUE(Start(Url("/remote.txt"), first));
    EXPECT_FALSE(Start(Url("/remote.txt"), second));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "HttpDownloaderMgr is busy!"), 1);
    ASSERT_TRUE(PumpUntil([&] { return first.ended; }));
    // The refused task must not be told about the first one's result either.
    EXPECT_FALSE(second.ended);
}

}  // namespace
