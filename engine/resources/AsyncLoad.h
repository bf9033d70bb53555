#pragma once
// Asynchronous loads. A request is answered in a later frame: its work runs
// at the start of the next frame (before the updates and routines), so a
// routine that waits for is_done() resumes in that frame at the earliest.
// Without a live runtime the work runs at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Runtime;

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool is_done() const { return m_done; }
    float progress() const { return m_done ? 1.0f : 0.0f; }
    void mark_done() { m_done = true; }

private:
    bool m_done = false;
};

// An asset load; asset() is null until done, and after it when nothing was loaded.
class AssetRequest : public AsyncOperation {
public:
    const std::shared_ptr<Asset>& asset() const { return m_asset; }
    void set_asset(std::shared_ptr<Asset> asset) { m_asset = std::move(asset); }

private:
    std::shared_ptr<Asset> m_asset;
};

// Runs posted work at the start of the next frame (a per-runtime service).
class AsyncLoadQueue {
public:
    explicit AsyncLoadQueue(Runtime& runtime);
    ~AsyncLoadQueue();
    AsyncLoadQueue(const AsyncLoadQueue&) = delete;
    AsyncLoadQueue& operator=(const AsyncLoadQueue&) = delete;

    // The current runtime's queue; without a runtime, work runs at once.
    static void post(std::function<void()> work);
    std::size_t pending() const { return m_jobs.size(); }

private:
    void run_due();

    struct Job {
        std::int64_t frame;
        std::function<void()> work;
    };
    Runtime& m_runtime;
    int m_hook = 0;
    std::vector<Job> m_jobs;
};

}  // namespace engine
