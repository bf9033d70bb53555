#pragma once
// The developer's panel of the cash-reward SDK: one button per manager
// operation, each answer written to the log. A toggle shows and hides the
// buttons. Opened only outside release mode (ShowIfDebug).
#include <array>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class RichOXDemo : public AbstractPanel {
public:
    static engine::FieldTable Fields();
    // Opens the panel unless the game runs in release mode; false when it did not.
    static bool ShowIfDebug();
    bool isOpen() const { return m_Open; }

protected:
    void OnUIInit() override;
    void BeforDestroy() override;

private:
    void Toggle();
    void SetGroupShown(bool shown);
    void Bind(int index);
    std::string TaskId() const;

    bool m_Open = false;
    engine::Ref<engine::Button> demoBtn;
    engine::Ref<engine::CanvasGroup> demoGroup;
    engine::Ref<engine::InputField> taskIDInputField;
    engine::Ref<engine::InputField> realNameInputField;
    engine::Ref<engine::InputField> cardInputField;
    engine::Ref<engine::InputField> phoneInputField;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> button1;
    engine::Ref<engine::Button> button2;
    engine::Ref<engine::Button> button3;
    engine::Ref<engine::Button> button4;
    engine::Ref<engine::Button> button5;
    engine::Ref<engine::Button> button6;
    engine::Ref<engine::Button> button7;
    engine::Ref<engine::Button> button8;
    engine::Ref<engine::Button> button9;
    engine::Ref<engine::Button> button10;
    engine::Ref<engine::Button> button11;
    engine::Ref<engine::Button> button12;
    engine::Ref<engine::Button> button13;
    engine::Ref<engine::Button> button14;
    engine::Ref<engine::Button> button15;
    engine::Ref<engine::Button> button16;
    // button, then button1 .. button16.
    engine::Ref<engine::Button>& ButtonAt(int index);
};

}  // namespace Morvik
