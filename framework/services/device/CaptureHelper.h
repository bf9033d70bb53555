#pragma once
// Screen captures to pictures and JPEG files in the capture folder
// ("<persistent data>/Capture/"). The captures are routines: a component
// starts them, and they read the frame once it has been drawn. They read the
// engine's own framebuffer, so they need the drawing renderer (headless or
// window); without one they fail with a log.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace engine {
class Camera;
class Texture;
class Transform;
}  // namespace engine

namespace Morvik {

class CaptureHelper {
public:
    using CaptureListener = std::function<void(std::shared_ptr<engine::Texture> texture, const std::string* path)>;
    using CaptureCallback = std::function<void(bool success, const std::string& path)>;

    // The picture of the screen as the camera's frame shows it; with
    // autoSave also written as JPEG (the path is null when it was not).
    static engine::Routine Capture(engine::Camera* camera, bool autoSave, CaptureListener listener);
    // The screen rectangle from (capX, capY), counted from the bottom left,
    // as a JPEG file of GetTextureSavePath(prefixName).
    static engine::Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height,
                                                CaptureCallback callBack, bool sendEvent);
    // The screen rectangle between two UI elements.
    static engine::Routine CaptureAsUITransform(std::string prefixName, const engine::Transform* leftBottom,
                                                const engine::Transform* topRight, CaptureCallback callBack,
                                                bool sendEvent);

    static std::string GetTextureSavePath(const engine::Camera* camera);
    static std::string GetTextureSavePath(const std::string& prefixName);
    static std::string persistentDataPath4Capture();
};

}  // namespace Morvik
