#pragma once
// Writes pictures as PNG files on a thread of its own, so a program that
// takes many (the tour, scripted screenshots) does not wait for the deflate
// in its frames. Pictures are written in the order given; finish() waits
// for all of them and answers the files that could not be written.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct FrameImage;

class PictureWriter {
public:
    PictureWriter();
    // Waits for the pictures still queued.
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Queues the picture (RGBA, rows top to bottom) for path, made or replaced whole.
    void write(std::filesystem::path path, FrameImage picture);
    // Waits until every queued picture is written; the paths that failed since the last call (logged).
    std::vector<std::filesystem::path> finish();

private:
    struct Job;
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::vector<std::filesystem::path> m_failed;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace engine
