#pragma once
// A look at the QR helpers: draws an invitation code into a farm picture and
// scans the desktop camera's picture (a code card).
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::App {

class QRCodeDemoPanel : public Morvik::AbstractPanel {
public:
    static constexpr int UIID = 109010;
    static void Register();
    // Opens the panel; a few frames later presses both of its buttons.
    static void ShowDemo(engine::Runtime& runtime);
};

}  // namespace Tallowin::App
