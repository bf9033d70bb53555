#pragma once
// A small panel that shows the panel road end to end: a template with a
// Chinese title, an image and two buttons; the water button counts its taps
// in the status line, the close button (or the back key) closes the panel.
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class TestPanel : public AbstractPanel {
public:
    static constexpr int UIID = 109001;
    static constexpr const char* PANEL_NAME = "Test/TestPanel";
    static constexpr const char* DEFAULT_PREFIX_PATH = "Resources/UI/Panels/{0}";

    // The component type and the panel's registration (keeps a prefix already set).
    static void Register();
    // Register, then open it on the normal layer.
    static void ShowDemo();

    int clickCount() const { return m_ClickCount; }
    engine::Button* confirmButton() const { return m_BtnConfirm.get(); }
    engine::Button* closeButton() const { return m_BtnClose.get(); }
    engine::Text* statusText() const { return m_TxtStatus.get(); }

    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void BeforDestroy() override;

private:
    void OnConfirmClick();

    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TxtStatus;
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnClose;
    int m_ClickCount = 0;
};

}  // namespace Morvik
