/*
 * Encodes pictures as PNG and writes them on one background thread, in the order write() queued
 * them. One mutex guards the queue, the busy flag and the failed paths; m_wake announces work or
 * stopping, and m_idle tells finish() that nothing is left.
 */
#include "engine/render/backend/PictureWriter.h"

#include "engine/render/image/ImageEncode.h"
#include "engine/render/backend/SdlRenderer.h"

namespace engine {

struct PictureWriter::Job {
    std::filesystem::path path;
    FrameImage picture;
};

PictureWriter::PictureWriter() : m_thread([this] { run(); }) {}

PictureWriter::~PictureWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // run() returns only once the queue is empty, so jobs still waiting are written before this
    // join ends.
    m_thread.join();
}

void PictureWriter::write(std::filesystem::path path, FrameImage picture) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(Job{std::move(path), std::move(picture)});
    }
    m_wake.notify_one();
}

std::vector<std::filesystem::path> PictureWriter::finish() {
    std::unique_lock lock(m_mutex);
    // The job being written has already left the queue, so an empty queue alone does not mean
    // done.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    // Empties the list too, so each failure is reported once.
    return std::exchange(m_failed, {});
}

void PictureWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Encoding and writing run unlocked, so write() can queue more meanwhile.
        lock.unlock();
        const std::vector<std::uint8_t> png = encode_png(job.picture.rgba, job.picture.width, job.picture.height);
        const bool ok = !png.empty() && write_file_whole(job.path, png);
        lock.lock();
        if (!ok) m_failed.push_back(job.path);
        m_busy = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace engine
