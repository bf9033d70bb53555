/*
 * Checks QR code pictures by reading them back with a real decoder and by looking at single pixels
 * around the code. The helper is tested first, alone and over a background picture, with a log
 * capture in each test to count refusals. The second half runs the drawing and scanning demos
 * inside the engine runtime, where a generated picture serves as the camera's view. Pixel
 * positions count from the bottom left, as the helper's offsets do.
 */
#include <vector>

#include <gtest/gtest.h>

#include "bridges/qrreader/ZbarQRCodeReader.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"
#include "framework/services/device/QRCodeHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::QRCodeHelper;
using Pos = Morvik::QRCodeHelper::QRCodeNestPosEnum;

// Builds a one-colour RGBA picture. The half-transparent alpha of 128 is deliberate: the nesting
// test expects 255 afterwards, which shows that the alpha wasn't carried over.
std::shared_ptr<engine::Texture> Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 128;
    }
    return engine::Texture::from_rgba("background", width, height, rgba);
}

// The pixel at (x, y) counted from the bottom left.
std::array<std::uint8_t, 4> At(const std::vector<std::uint8_t>& rgba, int width, int height, int x, int y) {
    // The buffer holds the top row first, so y is flipped: in a 720x1280 picture, (0, 0) is pixel
    // 1279 * 720 = 920880, at byte 3683520. The point must lie inside the picture.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Matches the exact colour given to Solid in the nesting tests and ignores alpha.
bool IsRed(const std::array<std::uint8_t, 4>& p) { return p[0] == 200 && p[1] == 30 && p[2] == 30; }

TEST(QRCodeHelperTest, APictureDecodesBackToItsText) {
    testing_support::LogCapture log;
    const std::string texts[] = {"https://farm.example.com/share?mobid=AbC123&uid=42", "邀请码【K7Q2】快来一起种菜"};
    for (const std::string& text : texts) {
        auto picture = QRCodeHelper::GenQRCodeTexture(text, 256, 256);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 256);
        EXPECT_EQ(picture->height(), 256);
        // Comparing whole lists also demands that exactly one code is found. The second text
        // checks that characters outside ASCII survive the round trip.
        EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(*picture), std::vector<std::string>{text}) << text;
    }
    // Larger, not square, and another error-correction level still read back.
    Morvik::QrCodeEncodingOptions options;
    options.ErrorCorrection = 'H';
    options.Margin = 4;
    auto wide = QRCodeHelper::GenQRCodeTexture("tallowin", 400, 300, &options);
    ASSERT_TRUE(wide);
    EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(*wide), std::vector<std::string>{"tallowin"});
    EXPECT_EQ(log.errors(), 0);
}

TEST(QRCodeHelperTest, SizesBelow256AreRefused) {
    testing_support::LogCapture log;
    // One side at a time is a pixel short, so width and height are each shown to be checked; 256
    // itself is accepted.
    EXPECT_FALSE(QRCodeHelper::GenQRCodeTexture("x", 255, 256));
    EXPECT_FALSE(QRCodeHelper::GenQRCodeTexture("x", 256, 255));
    EXPECT_EQ(log.count(engine::LogKind::Error, "二维码分辨率不可低于256"), 2);
    EXPECT_TRUE(QRCodeHelper::GenQRCodeTexture("x", 256, 256));
}

TEST(QRCodeHelperTest, TheNestedCodeLandsWhereTheOffsetsSay) {
    testing_support::LogCapture log;
    auto background = Solid(720, 1280, 200, 30, 30);
    struct Case {
        Pos pos;
        int offsetX, offsetY;
        int left;  // the code's left edge
    };
    // From the right, the left edge is 720 - offset - 256: an offset of 100 gives 364, and 0 gives
    // 464. From the left it is the offset itself. In the last case 1024 + 256 = 1280, so the code
    // just touches the top edge and must still be accepted.
    for (const Case& c : {Case{Pos::RightBottom, 100, 80, 364}, Case{Pos::LeftBottom, 100, 80, 100},
                          Case{Pos::LeftBottom, 0, 0, 0}, Case{Pos::RightBottom, 0, 1024, 464}}) {
        auto nested = QRCodeHelper::GenNestedQRCodeTexture(background.get(), "https://farm.example.com/i/42", c.pos,
                                                           c.offsetX, c.offsetY, 256, 256);
        ASSERT_TRUE(nested);
        ASSERT_EQ(nested->width(), 720);
        ASSERT_EQ(nested->height(), 1280);
        auto rgba = engine::read_pixels(*nested);
        // Both positions measure the vertical offset from the bottom edge.
        const int bottom = c.offsetY;
        // The quiet zone's corners are light; just outside them the background shows.
        EXPECT_EQ(At(rgba, 720, 1280, c.left, bottom)[0], 255) << c.left;
        // A 256 px code covers left to left + 255, so left - 1 and left + 256 are the first
        // background pixels on either side.
        EXPECT_EQ(At(rgba, 720, 1280, c.left + 255, bottom + 255)[0], 255);
        // The guards skip a side where the code lies flush with the picture's edge, as there is no
        // pixel beyond it to read.
        if (c.left > 0) {
            EXPECT_TRUE(IsRed(At(rgba, 720, 1280, c.left - 1, bottom)));
        }
        if (c.left + 256 < 720) {
            EXPECT_TRUE(IsRed(At(rgba, 720, 1280, c.left + 256, bottom)));
        }
        if (bottom > 0) {
            EXPECT_TRUE(IsRed(At(rgba, 720, 1280, c.left, bottom - 1)));
        }
        if (bottom + 256 < 1280) {
            EXPECT_TRUE(IsRed(At(rgba, 720, 1280, c.left, bottom + 256)));
        }
        // An RGB copy: the background's alpha is gone.
        EXPECT_EQ(At(rgba, 720, 1280, 719, 1279)[3], 255);
        EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(*nested),
                  std::vector<std::string>{"https://farm.example.com/i/42"});
    }
    EXPECT_EQ(log.errors(), 0);
}

TEST(QRCodeHelperTest, ANestedCodeThatCannotBeMadeOrDoesNotFitIsRefused) {
    testing_support::LogCapture log;
    auto background = Solid(720, 1280, 200, 30, 30);
    EXPECT_FALSE(QRCodeHelper::GenNestedQRCodeTexture(background.get(), "x", Pos::RightBottom, 100, 80, 200, 200));
    EXPECT_EQ(log.count(engine::LogKind::Error, "二维码分辨率不可低于256"), 1);

    struct Case {
        Pos pos;
        int offsetX, offsetY;
    };
    // One overflow per case: 720 - 500 - 256 = -36 on the left, 500 + 256 = 756 past 720, 1100 +
    // 256 = 1356 past 1280, then a negative offset on each axis.
    for (const Case& c : {Case{Pos::RightBottom, 500, 80}, Case{Pos::LeftBottom, 500, 80},
                          Case{Pos::LeftBottom, 0, 1100}, Case{Pos::LeftBottom, -1, 0}, Case{Pos::LeftBottom, 0, -5}}) {
        // Cleared in each round so that the count of 1 belongs to this case alone.
        log.clear();
        EXPECT_FALSE(
            QRCodeHelper::GenNestedQRCodeTexture(background.get(), "x", c.pos, c.offsetX, c.offsetY, 256, 256));
        EXPECT_EQ(log.count(engine::LogKind::Error, "reaches past the 720x1280 picture"), 1);
    }
    auto small = Solid(200, 200, 200, 30, 30);
    // With zero offsets the 256 px code is still larger than the 200 px picture.
    EXPECT_FALSE(QRCodeHelper::GenNestedQRCodeTexture(small.get(), "x", Pos::LeftBottom, 0, 0, 256, 256));
    EXPECT_FALSE(QRCodeHelper::GenNestedQRCodeTexture(nullptr, "x", Pos::LeftBottom, 0, 0, 256, 256));

    // An unknown position copies the background and draws no code.
    auto plain = QRCodeHelper::GenNestedQRCodeTexture(background.get(), "x", static_cast<Pos>(7), 0, 0, 256, 256);
    // A non-null result therefore doesn't prove that a code was drawn.
    ASSERT_TRUE(plain);
    EXPECT_TRUE(bridges::ZbarQRCodeReader::DecodeAll(*plain).empty());
}

}  // namespace

#include "bridges/camera/DesktopCamera.h"
#include "engine/scene/GameObject.h"
#include "framework/services/device/QRCodeDemos.h"

namespace {

// The demos are components on game objects, so they need the runtime that the helper tests above
// do without.
class QRCodeDemoTest : public testing_support::RuntimeTest {
protected:
    engine::GameObject* UiObject(const std::string& name, float width, float height) {
        engine::GameObject* object = engine::GameObject::create(name);
        // The transform has to become a rect before rect_transform() can be given a size.
        object->transform().make_rect();
        object->rect_transform()->set_size_delta({width, height});
        return object;
    }
};

TEST_F(QRCodeDemoTest, TheDrawingDemoPutsTheCodeInTheBottomRightCorner) {
    engine::GameObject* host = UiObject("demo", 600, 600);
    auto* image = host->add_component<engine::RawImage>();
    auto* demo = host->add_component<Morvik::QRCodeDrawDemo>();
    demo->QRCode = image;
    demo->QRCodeText = "https://farm.example.com/demo";
    demo->Draw();
    ASSERT_TRUE(image->texture());
    // The drawn picture takes its size from the 600 px rect of the object.
    EXPECT_EQ(image->texture()->width(), 600);
    auto rgba = engine::read_pixels(*image->texture());
    EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(rgba, 600, 600),
              std::vector<std::string>{"https://farm.example.com/demo"});
    // The code's corner, 10 px in from the right and the bottom, is its light quiet zone.
    EXPECT_EQ(At(rgba, 600, 600, 600 - 10 - 256, 10)[0], 255);
}

TEST_F(QRCodeDemoTest, TheScannerReadsTheCameraOnItsFirstFrameAndStops) {
    auto camera = std::make_shared<bridges::DesktopCamera>();
    auto reader = std::make_shared<bridges::ZbarQRCodeReader>();
    // Camera and reader are installed before the scan starts, since the demo gets both through
    // these slots.
    Morvik::CameraDeviceSlot::Install(camera);
    Morvik::QRCodeReaderSlot::Install(reader);
    camera->SetPicture(QRCodeHelper::GenQRCodeTexture("扫一扫 tallowin", 300, 300));

    engine::GameObject* host = UiObject("scan", 300, 300);
    auto* label = UiObject("label", 300, 40)->add_component<engine::Text>();
    auto* scan = host->add_component<Morvik::QRCodeScanDemo>();
    scan->text = label;
    scan->CameraTexture = host->add_component<engine::RawImage>();
    step();
    scan->StartScan();
    EXPECT_TRUE(scan->isScanning());
    // One frame is enough to decode the picture; finding a text ends the scan and also stops the
    // camera.
    step();
    EXPECT_EQ(label->text(), "扫一扫 tallowin");
    EXPECT_FALSE(scan->isScanning());
    EXPECT_FALSE(camera->isPlaying());

    // Without a camera nothing scans.
    camera->SetAvailable(false);
    scan->StartScan();
    EXPECT_FALSE(scan->isScanning());
    // The fixture knows nothing of these two slots, so the test empties them itself. The checks
    // above are EXPECTs, which let it get here even when one fails.
    Morvik::CameraDeviceSlot::Uninstall(camera.get());
    Morvik::QRCodeReaderSlot::Uninstall(reader.get());
}

}  // namespace
