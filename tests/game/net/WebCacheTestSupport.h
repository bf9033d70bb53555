#pragma once
// A runtime with a loopback server whose address is every web host of the
// deployment settings, and small PNG pictures to serve.
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/image/ImageEncode.h"
#include "framework/core/app/Settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

namespace webcache_test {

inline std::string Png(int width, int height, std::uint8_t red = 255) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {red, 0, 0, 255});
    const std::vector<std::uint8_t> png = engine::encode_image(rgba, width, height, engine::ImageFormat::Png);
    return std::string(png.begin(), png.end());
}

class WebFixture : public testing_support::RuntimeTest {
protected:
    WebFixture() {
        const auto file = data_dir() / "settings.json";
        std::ofstream(file) << "{\"game_image_host\": \"" << m_Server.url() << "\", \"game_social_host\": \""
                            << m_Server.url() << "\", \"game_resource_host\": \"" << m_Server.url() << "\"}";
        Morvik::Settings::SetFile(file);
    }
    ~WebFixture() override { Morvik::Settings::SetFile({}); }

    void ServePicture(const std::string& path, int width, int height) {
        testing_support::LoopbackFile file;
        file.body = Png(width, height);
        file.content_type = "image/png";
        m_Server.serve_file(path, file);
    }
    std::string Url(const std::string& path) const { return m_Server.url() + path; }
    // Steps frames until done holds; false after ten seconds of real time.
    bool PumpUntil(const std::function<bool()>& done) { return pump_until(done, 10); }
    // A few frames with a little real time between them, for answers that should not come.
    void Settle() {
        int frames = 0;
        pump_until([&] { return ++frames > 20; }, 2);
    }

    testing_support::LoopbackServer m_Server;
};

}  // namespace webcache_test
