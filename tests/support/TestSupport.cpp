/*
 * Gives a test its own folder, a record of the log lines and a runtime whose clock the test moves
 * by hand. RuntimeTest ties these together: the folder becomes the runtime's data folder, and the
 * capture is listening before the runtime is built, so errors logged at start-up count too.
 * Listener and readers share the records under one mutex.
 */
#include "tests/support/TestSupport.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id keeps parallel test processes apart, the counter the folders of one process,
    // and the random number avoids a leftover folder when an id is reused.
    m_path = std::filesystem::temp_directory_path() / ("tallowin-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

LogCapture::LogCapture() {
    m_previous_echo = engine::LogSink::echo();
    // Setting the variable to any value, even an empty one, keeps the echo on.
    engine::LogSink::set_echo(std::getenv("TALLOWIN_TEST_LOG") != nullptr);
    m_listener = engine::LogSink::add_listener([this](engine::LogKind kind, std::string_view text) {
        std::lock_guard lock(m_mutex);
        m_records.push_back({kind, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::LogSink::remove_listener(m_listener);
    engine::LogSink::set_echo(m_previous_echo);
}

std::vector<LogRecord> LogCapture::records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

int LogCapture::count(engine::LogKind kind, const std::string& contains) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& r : m_records)
        if (r.kind == kind && r.text.find(contains) != std::string::npos) ++n;
    return n;
}

int LogCapture::count(const std::string& contains) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& r : m_records)
        if (r.text.find(contains) != std::string::npos) ++n;
    return n;
}

int LogCapture::errors() const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& r : m_records)
        if (r.kind == engine::LogKind::Error || r.kind == engine::LogKind::Exception) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

RuntimeTest::RuntimeTest() {
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = m_dir.path();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
}

// The runtime goes first, while the log capture and the data folder still exist.
RuntimeTest::~RuntimeTest() { m_runtime.reset(); }

void RuntimeTest::step(int frames) {
    for (int i = 0; i < frames; ++i) m_runtime->step_frame();
}

bool RuntimeTest::pump_until(const std::function<bool()>& done, double real_seconds, double clock_step) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
    // A condition that already holds returns true without stepping a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (clock_step > 0) clock().advance(clock_step);
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RuntimeTest::advance(double seconds, double frame) {
    auto& c = clock();
    double done = 0;
    // The tolerance absorbs rounding in the sum, which could otherwise add a sliver of a frame.
    // The last frame is cut to fit: 0.05 s in frames of 0.02 steps 0.02, 0.02 and 0.01.
    while (done + 1e-9 < seconds) {
        double dt = std::min(frame, seconds - done);
        c.advance(dt);
        m_runtime->step_frame();
        done += dt;
    }
}

}  // namespace testing_support
