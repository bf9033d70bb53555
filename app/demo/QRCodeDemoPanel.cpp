/*
 * Shows the drawing and scanning of a QR code on a desktop: it supplies a camera that films a
 * generated code card, and a code reader, where none is installed, then opens the panel from a
 * frame hook and starts both halves.
 */
#include "app/demo/QRCodeDemoPanel.h"

#include <memory>
#include <mutex>

#include "bridges/camera/DesktopCamera.h"
#include "bridges/qrreader/ZbarQRCodeReader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/services/device/QRCodeDemos.h"
#include "framework/services/device/QRCodeHelper.h"
#include "framework/services/ports/CameraDevice.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Tallowin::App {

void QRCodeDemoPanel::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        Morvik::RegisterDeviceDemoComponents();
        engine::ComponentRegistry::register_type<QRCodeDemoPanel>("QRCodeDemoPanel", PanelFields());
    });
    if (!Morvik::UIDataTable::Get(UIID))
        Morvik::UIDataTable::AddPanelData(UIID, typeid(QRCodeDemoPanel), "Demo/QRCodeDemoPanel", true, 0);
}

void QRCodeDemoPanel::ShowDemo(engine::Runtime& runtime) {
    Register();
    // The desktop has no camera: the demo films a code card.
    if (!Morvik::CameraDeviceSlot::Get()) {
        auto camera = std::make_shared<bridges::DesktopCamera>();
        // The picture is set before the camera goes into the slot, so whoever takes it from there
        // finds a code to film.
        camera->SetPicture(Morvik::QRCodeHelper::GenQRCodeTexture("欢迎来到星幕农场！", 300, 300));
        Morvik::CameraDeviceSlot::Install(camera);
    }
    if (!Morvik::QRCodeReaderSlot::Get())
        Morvik::QRCodeReaderSlot::Install(std::make_shared<bridges::ZbarQRCodeReader>());
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame] {
        // The panel is opened on call 2 and its components are looked up on call 6, which gives
        // them four frames to appear; one that is not found is skipped.
        ++*frame;
        if (*frame == 2) Morvik::UIMgr::S()->OpenPanel(UIID);
        if (*frame != 6) return;
        if (auto* draw = engine::GameObject::find_object_of_type<Morvik::QRCodeDrawDemo>()) draw->Draw();
        if (auto* scan = engine::GameObject::find_object_of_type<Morvik::QRCodeScanDemo>()) scan->StartScan();
    });
}

}  // namespace Tallowin::App
