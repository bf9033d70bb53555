#pragma once
// Shared test fixtures: a temporary folder, a log capture, and a runtime on
// a manual clock.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/LogSink.h"
#include "engine/scene/Runtime.h"

namespace testing_support {

// A fresh folder under the system temp folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct LogRecord {
    engine::LogKind kind;
    std::string text;
};

// Records every log line while alive and silences the stderr echo.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<LogRecord> records() const;
    // Lines of this kind containing the text.
    int count(engine::LogKind kind, const std::string& contains) const;
    int count(const std::string& contains) const;
    int errors() const;  // Error and Exception lines
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogRecord> m_records;
    int m_listener = 0;
    bool m_previous_echo = true;
};

// A runtime on a manual clock with a temporary data folder.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    engine::Runtime& runtime() { return *m_runtime; }
    engine::ManualClock& clock() { return *m_runtime->manual_clock(); }
    void step(int frames = 1);
    // Steps frames of the given length until that much time passed.
    void advance(double seconds, double frame = 1.0 / 60.0);
    // Steps frames until done holds, waiting a little real time between them
    // for work on other threads (loopback traffic); each frame first moves the
    // clock by clock_step seconds. False when real_seconds passed first.
    bool pump_until(const std::function<bool()>& done, double real_seconds = 10, double clock_step = 0);
    const std::filesystem::path& data_dir() const { return m_dir.path(); }

    TempDir m_dir;
    LogCapture m_log;
    std::unique_ptr<engine::Runtime> m_runtime;
};

}  // namespace testing_support
