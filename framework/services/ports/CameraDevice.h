#pragma once
// The device camera and the QR reader as the scan demo uses them. Bridges
// fill the slots; with one empty the demo logs and does not scan.
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ports/ServiceSlot.h"

namespace engine {
class Texture;
}

namespace Morvik {

class ICameraDevice {
public:
    virtual ~ICameraDevice() = default;
    // Starts the first camera at about that size; false when there is none.
    virtual bool Play(int width, int height) = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    // The latest picture (null before the first).
    virtual std::shared_ptr<engine::Texture> Frame() = 0;
};
using CameraDeviceSlot = ServiceSlot<ICameraDevice>;

class IQRCodeReader {
public:
    virtual ~IQRCodeReader() = default;
    // The text of a code in the picture, or none.
    virtual std::optional<std::string> Decode(const engine::Texture& picture) = 0;
};
using QRCodeReaderSlot = ServiceSlot<IQRCodeReader>;

}  // namespace Morvik
