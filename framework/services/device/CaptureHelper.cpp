/*
 * Takes finished frames from the renderer and turns them into textures and JPEG files. The capture
 * routines keep one order: FrameSource switches frame keeping on, WaitForDrawnFrame suspends, and
 * ReadFrame then fetches the picture, so the frame that is read was drawn after the request.
 * CaptureAsUITransform works out a rectangle and hands over to CaptureScreenTexture, which cuts it
 * from the frame and writes the file. File names are hashes that include the application's
 * identifier.
 */
#include "framework/services/device/CaptureHelper.h"

#include <algorithm>
#include <vector>

#include "engine/render/image/ImageEncode.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/resources/files/FilePath.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {
namespace {

// The renderer that draws the frames; a window keeps a copy of each frame
// from now on, as its back buffer is gone once shown.
engine::SdlRenderer* FrameSource() {
    engine::Runtime* runtime = engine::Runtime::current();
    // Null without a runtime or with another kind of renderer; callers pass it on unchecked, as
    // ReadFrame logs it and gives nullopt.
    auto* renderer = runtime ? dynamic_cast<engine::SdlRenderer*>(runtime->renderer()) : nullptr;
    if (renderer && !renderer->headless()) renderer->set_capture_frames(true);
    return renderer;
}

// Waits until the frame of the call has been drawn: at least one frame
// ends before the one in which the routine goes on.
engine::Routine WaitForDrawnFrame() {
    // The test comes after the wait, so there is at least one suspension. If the count is 1 on
    // resuming, the routine waits once more and goes on at 2; without a runtime it ends after one
    // wait.
    do {
        co_await engine::NextFrame{};
    } while (engine::Runtime::current() && engine::Runtime::get().clock().frame_count() < 2);
}

std::optional<engine::FrameImage> ReadFrame(engine::SdlRenderer* renderer) {
    if (!renderer) {
        Log::e("Capture: no drawing renderer");
        return std::nullopt;
    }
    return renderer->last_frame();
}

// A rectangle of the frame (origin bottom left); pixels off the screen are black.
std::vector<std::uint8_t> Cut(const engine::FrameImage& frame, int x0, int y0, int width, int height) {
    // The cast makes the product a size_t rather than an int. Width and height must be positive,
    // which CaptureScreenTexture checks before it calls.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int row = 0; row < height; ++row) {
        // Turns the bottom-left origin into rows counted from the top. With a frame 720 high, y0 =
        // 100 and height = 200, row 0 reads frame row 420 and row 199 reads 619, which has 100
        // rows below it.
        int frameRow = frame.height - (y0 + height) + row;
        if (frameRow < 0 || frameRow >= frame.height) continue;
        for (int col = 0; col < width; ++col) {
            int x = x0 + col;
            std::uint8_t* to = &rgba[(static_cast<std::size_t>(row) * width + col) * 4];
            // Set before the column test, so pixels to the left or right of the frame come out
            // opaque black.
            to[3] = 255;
            if (x < 0 || x >= frame.width) continue;
            const std::uint8_t* from = &frame.rgba[(static_cast<std::size_t>(frameRow) * frame.width + x) * 4];
            std::copy_n(from, 3, to);
        }
    }
    return rgba;
}

std::string BundleIdentifier() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->application().identifier() : std::string();
}

}  // namespace

std::string CaptureHelper::persistentDataPath4Capture() { return FilePath::GetPersistentPath("Capture/"); }

std::string CaptureHelper::GetTextureSavePath(const engine::Camera* camera) {
    std::string name = camera ? camera->game_object()->name() : std::string();
    // The frame number is part of the hashed name, so captures of one camera in different frames
    // do not share a name by design.
    std::int64_t frame = engine::Runtime::current() ? engine::Runtime::get().clock().frame_count() : 0;
    return persistentDataPath4Capture() +
           std::to_string(DataClassFiles::GetStringHash(name + std::to_string(frame) + BundleIdentifier())) + ".jpg";
}

std::string CaptureHelper::GetTextureSavePath(const std::string& prefixName) {
    // No frame number here: the same prefix leads to the same path, so a repeated capture aims at
    // the same file.
    return persistentDataPath4Capture() +
           std::to_string(DataClassFiles::GetStringHash(prefixName + BundleIdentifier())) + ".jpg";
}

engine::Routine CaptureHelper::Capture(engine::Camera* camera, bool autoSave, CaptureListener listener) {
    // The listener is not called in this case, and nothing is saved.
    if (!listener || !camera) co_return;
    // The wait below spans frames, so the path is later built from this reference and not from the
    // raw pointer.
    engine::Ref<engine::Camera> alive(camera);
    engine::SdlRenderer* renderer = FrameSource();
    engine::Routine drawn = WaitForDrawnFrame();
    co_await drawn;
    std::optional<engine::FrameImage> frame = ReadFrame(renderer);
    std::shared_ptr<engine::Texture> texture;
    if (frame) texture = engine::Texture::from_rgba("Capture", frame->width, frame->height, frame->rgba);
    std::string path;
    bool hasPath = false;
    if (autoSave) {
        if (!texture) {
            Log::e("Capture failed: no frame to save");
        } else {
            path = GetTextureSavePath(alive.get());
            hasPath = true;
            if (engine::write_image(path, *texture, engine::ImageFormat::Jpeg))
                Log::i("Success Save Capture to:" + path);
            else
                Log::e("Capture save failed:" + path);
        }
    }
    // Called without a frame too, with a null texture. The path points to a local of this routine,
    // so a listener that needs it later must copy the string.
    listener(texture, hasPath ? &path : nullptr);
}

engine::Routine CaptureHelper::CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                                    CaptureCallback callBack, bool sendEvent) {
    engine::SdlRenderer* renderer = FrameSource();
    engine::Routine drawn = WaitForDrawnFrame();
    co_await drawn;
    std::string path = GetTextureSavePath(prefixName);
    std::optional<engine::FrameImage> frame = ReadFrame(renderer);
    // Sent once the frame has been read, whether or not that worked, and before the cutting and
    // saving.
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureEnd);
    bool ok = false;
    // A negative size is possible: CaptureAsUITransform passes one when its corners are swapped.
    // It must not reach the allocation in Cut.
    if (!frame || width <= 0 || height <= 0) {
        Log::e("Capture of {0}x{1} at ({2},{3}) failed", width, height, capX, capY);
    } else {
        auto texture = engine::Texture::from_rgba(prefixName, width, height, Cut(*frame, capX, capY, width, height));
        ok = texture && engine::write_image(path, *texture, engine::ImageFormat::Jpeg);
        if (!ok) Log::e("Capture save failed:" + path);
    }
    if (callBack) callBack(ok, path);
}

engine::Routine CaptureHelper::CaptureAsUITransform(std::string prefixName, const engine::Transform* leftBottom,
                                                    const engine::Transform* topRight, CaptureCallback callBack,
                                                    bool sendEvent) {
    UIRoot* root = UIMgr::S() ? UIMgr::S()->uiRoot() : nullptr;
    engine::Camera* camera = root ? root->uiCamera() : nullptr;
    if (!leftBottom || !topRight || !camera) {
        Log::e("CaptureAsUITransform needs both elements and the UI camera");
        if (callBack) callBack(false, GetTextureSavePath(prefixName));
        co_return;
    }
    // Both positions are read before the wait, so the elements are not touched after it. The casts
    // below cut off fractions: x from 10.6 to 110.4 gives a start of 10 and a width of 99.
    engine::Vec3 from = camera->world_to_screen_point(leftBottom->position());
    engine::Vec3 to = camera->world_to_screen_point(topRight->position());
    // Goes out before the wait, so listeners can still change the screen ahead of the captured
    // frame. The matching end event comes from CaptureScreenTexture, which gets the same
    // sendEvent.
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    engine::Routine capture = CaptureScreenTexture(std::move(prefixName), static_cast<int>(from.x),
                                                   static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                                                   static_cast<int>(to.y - from.y), std::move(callBack), sendEvent);
    co_await capture;
}

}  // namespace Morvik
