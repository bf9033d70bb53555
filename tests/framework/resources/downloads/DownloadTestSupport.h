#pragma once
// A runtime whose manual clock stands still unless a test moves it, with a
// loopback server, for the downloader tests.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "framework/core/singletons/MonoSingleton.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace download_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Bytes that differ from position to position, so a misplaced resume shows.
inline std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

class DownloadFixture : public testing_support::RuntimeTest {
protected:
    DownloadFixture() {
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        clock().set_frame_step(0);
    }

    // Steps frames (no clock time passes) until done holds; the real wait is the loopback traffic.
    bool PumpUntil(const std::function<bool()>& done, double realSeconds = 10) { return pump_until(done, realSeconds); }
    // Frames for a short real while, for things that must not happen.
    void PumpFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Url(const std::string& path) const { return m_Server.url() + path; }

    testing_support::LoopbackServer m_Server;
};

}  // namespace download_test
