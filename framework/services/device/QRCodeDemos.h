#pragma once
// Three small scene components around the QR and capture helpers: a drawing
// demo (a code in the corner of a background picture), a camera scanner,
// and a tester that shows a capture of the UI camera.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

namespace Morvik {

class QRCodeDrawDemo : public engine::Component {
public:
    static constexpr int kInset = 10;
    static constexpr int kCodeSize = 256;

    // The picture the button draws: the background 10 px from the top left,
    // the code 10 px from the bottom right.
    void Draw();
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> DrawButton;
    engine::Ref<engine::RawImage> QRCode;
    std::string QRCodeText;
    std::string m_TextTest;  // the background picture, a package path

protected:
    void Start() override;
};

class QRCodeScanDemo : public engine::Component {
public:
    static constexpr float kDecodeInterval = 3;
    static constexpr int kCameraSize = 300;

    void StartScan();
    bool isScanning() const { return m_IsScanning; }
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> Sacnning;
    engine::Ref<engine::RawImage> CameraTexture;
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
    void Update() override;

private:
    void Listen();

    bool m_IsScanning = false;
    float interval = kDecodeInterval;
};

class CaptureHelperTester : public engine::Component {
public:
    static engine::FieldTable Fields();

    engine::Ref<engine::RawImage> m_Image;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Texture> m_Tex;
};

void RegisterDeviceDemoComponents();

}  // namespace Morvik
