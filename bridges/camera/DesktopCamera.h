#pragma once
// Desktop stand-in for the device camera: a desktop has none, so it "films"
// a still picture, given by the test or the demo (a code to scan).
#include <memory>
#include <mutex>

#include "framework/services/ports/CameraDevice.h"

namespace bridges {

class DesktopCamera final : public Morvik::ICameraDevice {
public:
    bool Play(int width, int height) override;
    void Stop() override;
    bool isPlaying() const override;
    std::shared_ptr<engine::Texture> Frame() override;

    void SetPicture(std::shared_ptr<engine::Texture> picture);
    void SetAvailable(bool available);
    int playCount() const;

private:
    mutable std::mutex m_Mutex;
    std::shared_ptr<engine::Texture> m_Picture;
    bool m_Available = true;
    bool m_Playing = false;
    int m_Plays = 0;
};

}  // namespace bridges
