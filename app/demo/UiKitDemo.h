#pragma once
// Shows one piece of the UI kit on the first scene, for a look or a
// screenshot: "toast" (a toast over the test panel), "msgbox" (a modal
// message box over it), "anim-panel" (the warehouse panel opening), "qr"
// (the QR drawing and scanning demo), "cross-promo" (the promotion panel) or
// "redpoint" (the badge tree); "ad-wait" and "ad-overlay" (the rewarded video's looks).
#include <string_view>

#include "engine/scene/Runtime.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Tallowin::App {

// The warehouse card: opens with its animation, closes with it on its button.
class WarehouseDemoPanel : public Morvik::AbstractAnimPanel {
public:
    static constexpr int UIID = 109002;
    static void Register();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void BeforDestroy() override;
    void OnPanelHideComplete() override;

private:
    engine::Ref<engine::Button> m_BtnClose;
};

// False for an unknown name.
bool start_ui_demo(engine::Runtime& runtime, std::string_view what);
// Whether start_ui_demo knows the name.
bool is_ui_demo(std::string_view what);

}  // namespace Tallowin::App
