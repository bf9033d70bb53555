/*
 * Runs the capture routines on a headless 720x1280 renderer and checks what they pass to their
 * callbacks, save to disk and log. The captures are coroutines, so each test starts them on a host
 * component and then steps the runtime before it looks at the results. No test draws anything of
 * its own, so the clear colour set by the fixture is the expected picture.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/render/image/ImageEncode.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/services/device/CaptureHelper.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::CaptureHelper;

// Empty on purpose: it only gives start_routine a component to run on.
struct RoutineHost : engine::Component {};

class CaptureHelperTest : public testing_support::RuntimeTest {
protected:
    CaptureHelperTest() {
        runtime().application().set_identifier("com.tallowin.farm");
        runtime().set_clear_color(engine::Color{0.8f, 0.2f, 0.2f, 1});
        runtime().set_renderer(engine::SdlRenderer::create_headless(720, 1280));
        m_Host = engine::GameObject::create("capture host")->add_component<RoutineHost>();
    }
    RoutineHost* m_Host = nullptr;
};

// The clear colour is about (204, 51, 51) in bytes. The limits of 180 and 80 leave room for the
// small shifts that JPEG compression causes.
bool Reddish(const std::array<std::uint8_t, 4>& p) { return p[0] > 180 && p[1] < 80 && p[2] < 80; }

TEST_F(CaptureHelperTest, AScreenRectangleBecomesAJpegNamedByItsPrefix) {
    testing_support::EventRecorder events({static_cast<int>(Morvik::EngineEventID::OnShareCaptureEnd)});
    std::vector<std::pair<bool, std::string>> results;
    auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };
    m_Host->start_routine(CaptureHelper::CaptureScreenTexture("invite", 10, 20, 100, 50, record, true));
    EXPECT_TRUE(results.empty());  // the frame is read once it has been drawn
    step(3);
    // From x = 700 with a width of 40 the rectangle reaches 739, but the screen ends at 719, so
    // its right half lies outside.
    m_Host->start_routine(CaptureHelper::CaptureScreenTexture("invite", 700, 0, 40, 30, record, false));
    step(3);

    ASSERT_EQ(results.size(), 2u);
    // The name is a hash of the prefix followed by the application identifier, so it depends on
    // the identifier set in the fixture, and a repeated prefix writes to the same file.
    const std::string expected = CaptureHelper::persistentDataPath4Capture() +
                                 std::to_string(Morvik::DataClassFiles::GetStringHash("invitecom.tallowin.farm")) +
                                 ".jpg";
    EXPECT_EQ(results[0], std::make_pair(true, expected));
    EXPECT_EQ(results[1], std::make_pair(true, expected));  // the same file again
    // Two captures ran but one event came: only the first passed true as its last argument.
    EXPECT_EQ(events.count(static_cast<int>(Morvik::EngineEventID::OnShareCaptureEnd)), 1);

    // The second capture reached past the right edge: what is off the screen is black.
    std::ifstream in(expected, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);  // a JPEG
    EXPECT_EQ(bytes[1], 0xD8);
    auto picture = engine::Texture::from_memory("capture", bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 30);
    auto rgba = engine::read_pixels(*picture);
    EXPECT_TRUE(Reddish({rgba[0], rgba[1], rgba[2], rgba[3]}));
    // Row 15, column 39 of a 40-pixel row, four bytes per pixel: offset (15 * 40 + 39) * 4 = 2556.
    // The sum is held below 60 and not to 0 because JPEG is lossy.
    const std::uint8_t* right = &rgba[(15 * 40 + 39) * 4];
    EXPECT_LT(right[0] + right[1] + right[2], 60);
}

TEST_F(CaptureHelperTest, ACameraCaptureHandsOverTheScreenAndItsSavedPath) {
    auto* camera = engine::GameObject::create("Main Camera")->add_component<engine::Camera>();
    std::shared_ptr<engine::Texture> got;
    std::optional<std::string> path;
    int calls = 0;
    m_Host->start_routine(CaptureHelper::Capture(camera, true, [&](auto texture, const std::string* saved) {
        ++calls;
        got = texture;
        // The pointer is null when nothing was saved, so it is tested first, and the text is
        // copied for use after the callback.
        if (saved) path = *saved;
    }));
    step(3);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width(), 720);
    EXPECT_EQ(got->height(), 1280);
    ASSERT_TRUE(path);
    EXPECT_TRUE(std::filesystem::exists(*path));
    EXPECT_EQ(std::filesystem::path(*path).parent_path(),
              std::filesystem::path(CaptureHelper::persistentDataPath4Capture()).parent_path());
    EXPECT_EQ(m_log.count(engine::LogKind::Info, "Success Save Capture to:" + *path), 1);

    // Without saving there is no path; without a camera or listener nothing happens.
    m_Host->start_routine(CaptureHelper::Capture(camera, false, [&](auto, const std::string* saved) {
        ++calls;
        EXPECT_EQ(saved, nullptr);
    }));
    m_Host->start_routine(CaptureHelper::Capture(nullptr, true, [&](auto, const std::string*) { ++calls; }));
    step(3);
    // One call from the saving capture and one from the capture without saving; the null camera
    // added none.
    EXPECT_EQ(calls, 2);
}

TEST_F(CaptureHelperTest, AnEmptyRectangleFailsWithThePathItWouldHaveWritten) {
    std::optional<std::pair<bool, std::string>> result;
    // A width of 0 leaves nothing to read, yet the callback still runs, so a caller always learns
    // of this failure.
    m_Host->start_routine(CaptureHelper::CaptureScreenTexture(
        "empty", 0, 0, 0, 10, [&](bool ok, const std::string& path) { result.emplace(ok, path); }, false));
    step(3);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second, CaptureHelper::GetTextureSavePath(std::string("empty")));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Capture of 0x10 at (0,0) failed"), 1);
}

}  // namespace
