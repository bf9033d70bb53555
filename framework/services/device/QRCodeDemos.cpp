/*
 * Scene components that try out the QR and capture helpers, tied to their scene objects through
 * the field tables registered at the end. The drawing demo composes background and code in one
 * byte buffer and uploads it as a single texture. The scanner swaps between two states: waiting
 * for a click with its listener attached, or polling the camera in Update with the listener
 * removed. The tester starts one capture and shows the result when the listener is called.
 */
#include "framework/services/device/QRCodeDemos.h"

#include <algorithm>
#include <vector>

#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/services/device/CaptureHelper.h"
#include "framework/services/device/QRCodeHelper.h"
#include "framework/services/ports/CameraDevice.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {
namespace {

// Copies src into dst (both RGBA, rows top to bottom) with src's top left at (x, y); clipped.
void Blit(std::vector<std::uint8_t>& dst, int dstWidth, int dstHeight, const engine::Texture& src, int x, int y) {
    // Expects dst to hold dstWidth * dstHeight * 4 bytes; the two range tests below keep the
    // writes inside it.
    const std::vector<std::uint8_t> pixels = engine::read_pixels(src);
    if (pixels.empty()) return;
    for (int row = 0; row < src.height(); ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= dstHeight) continue;
        const std::uint8_t* from = &pixels[static_cast<std::size_t>(row) * src.width() * 4];
        for (int col = 0; col < src.width(); ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= dstWidth) continue;
            std::uint8_t* to = &dst[(static_cast<std::size_t>(ty) * dstWidth + tx) * 4];
            // Over what is there (the white page), so transparent corners stay light.
            const std::uint8_t* px = from + col * 4;
            // Integer blend by the source's alpha: a value of 100 with alpha 128 over white gives
            // (12800 + 32385) / 255 = 177. Alpha 255 gives the source value and alpha 0 leaves the
            // page as it was.
            for (int k = 0; k < 3; ++k)
                to[k] = static_cast<std::uint8_t>((px[k] * px[3] + to[k] * (255 - px[3])) / 255);
            to[3] = 255;
        }
    }
}

}  // namespace

engine::FieldTable QRCodeDrawDemo::Fields() {
    return {engine::field("DrawButton", &QRCodeDrawDemo::DrawButton), engine::field("QRCode", &QRCodeDrawDemo::QRCode),
            engine::field("QRCodeText", &QRCodeDrawDemo::QRCodeText),
            engine::field("m_TextTest", &QRCodeDrawDemo::m_TextTest)};
}

void QRCodeDrawDemo::Start() {
    // The second argument marks the listener's owner, the key by which remove_listeners finds it
    // in the scanner below.
    if (engine::Button* button = DrawButton.get()) button->on_click().add_listener([this] { Draw(); }, this);
}

void QRCodeDrawDemo::Draw() {
    engine::RawImage* target = QRCode.get();
    engine::RectTransform* rect = target ? target->game_object()->rect_transform() : nullptr;
    if (!rect) return;
    const int width = static_cast<int>(rect->rect().width), height = static_cast<int>(rect->rect().height);
    if (width <= 0 || height <= 0) return;
    // Filling with 255 makes an opaque white page, which stays visible where no picture is drawn
    // or one fails to load.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    if (!m_TextTest.empty()) {
        std::filesystem::path path = m_TextTest;
        // An absolute path is used as it stands.
        if (path.is_relative()) path = engine::Runtime::get().application().package_path() / path;
        if (auto background = engine::Texture::load(path)) Blit(rgba, width, height, *background, kInset, kInset);
    }
    // Drawn after the background, so it lies on top. On a 400x300 page its top left is at (134,
    // 34). On a page 200 wide, left is -66 and Blit cuts off the first 66 columns.
    if (auto code = QRCodeHelper::GenQRCodeTexture(QRCodeText, kCodeSize, kCodeSize))
        Blit(rgba, width, height, *code, width - kInset - kCodeSize, height - kInset - kCodeSize);
    target->set_texture(engine::Texture::from_rgba("QRCodeDrawDemo", width, height, rgba));
}

engine::FieldTable QRCodeScanDemo::Fields() {
    return {engine::field("Sacnning", &QRCodeScanDemo::Sacnning),
            engine::field("CameraTexture", &QRCodeScanDemo::CameraTexture),
            engine::field("text", &QRCodeScanDemo::text)};
}

void QRCodeScanDemo::Start() { Listen(); }

void QRCodeScanDemo::Listen() {
    if (engine::Button* button = Sacnning.get()) button->on_click().add_listener([this] { StartScan(); }, this);
}

void QRCodeScanDemo::StartScan() {
    // Removed before the camera starts, so a second click cannot start another scan. Each way out
    // of scanning calls Listen again, or the button would stay dead.
    if (engine::Button* button = Sacnning.get()) button->on_click().remove_listeners(this);
    auto camera = CameraDeviceSlot::Get();
    if (!camera || !camera->Play(kCameraSize, kCameraSize)) {
        Log::w("QRCodeScanDemo: no camera");
        Listen();
        return;
    }
    // Cleared once the camera runs; after a failed start the last result stays on show.
    if (engine::Text* label = text.get()) label->set_text("");
    interval = kDecodeInterval;  // the first decode comes with the first frame
    m_IsScanning = true;
}

void QRCodeScanDemo::Update() {
    if (!m_IsScanning) return;
    auto camera = CameraDeviceSlot::Get();
    auto reader = QRCodeReaderSlot::Get();
    // A missing service just skips this frame. Scanning stays on and resumes when both slots are
    // filled.
    if (!camera || !reader) return;
    std::shared_ptr<engine::Texture> frame = camera->Frame();
    // Done ahead of the interval test, so the view follows the camera between decodes.
    if (engine::RawImage* view = CameraTexture.get()) view->set_texture(frame);
    interval += engine::Runtime::get().clock().delta_time();
    if (interval < kDecodeInterval) return;
    // Starts again from zero and drops the overshoot, so tries are at least kDecodeInterval apart:
    // at 0.5 s a frame, every sixth frame decodes.
    interval = 0;
    if (!frame) return;
    std::optional<std::string> found = reader->Decode(*frame);
    // No code in the picture: scanning goes on and the next interval is already running.
    if (!found) return;
    if (engine::Text* label = text.get()) label->set_text(*found);
    m_IsScanning = false;
    camera->Stop();
    Listen();
}

engine::FieldTable CaptureHelperTester::Fields() { return {engine::field("m_Image", &CaptureHelperTester::m_Image)}; }

void CaptureHelperTester::Start() {
    UIRoot* root = UIMgr::S() ? UIMgr::S()->uiRoot() : nullptr;
    engine::Camera* camera = root ? root->uiCamera() : nullptr;
    // With a null camera, Capture ends without calling the listener and the image keeps its
    // texture. autoSave is false, so the path is null and is ignored here.
    start_routine(
        CaptureHelper::Capture(camera, false, [this](std::shared_ptr<engine::Texture> texture, const std::string*) {
            m_Tex = std::move(texture);
            if (engine::RawImage* image = m_Image.get()) image->set_texture(m_Tex);
        }));
}

// Gives up this component's share of the picture.
void CaptureHelperTester::OnDestroy() { m_Tex.reset(); }

void RegisterDeviceDemoComponents() {
    engine::ComponentRegistry::register_type<QRCodeDrawDemo>("QRCodeDrawDemo", QRCodeDrawDemo::Fields());
    engine::ComponentRegistry::register_type<QRCodeScanDemo>("QRCodeScanDemo", QRCodeScanDemo::Fields());
    engine::ComponentRegistry::register_type<CaptureHelperTester>("CaptureHelperTester", CaptureHelperTester::Fields());
}

}  // namespace Morvik
