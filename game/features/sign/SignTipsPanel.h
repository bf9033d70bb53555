#pragma once
// The small notice of the seven-day tasks and the phone-fee exchange: the
// caller passes a SignTipsType, the pop-up shows its text over the mask.
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class SignTipsPanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_ConfirmButton;
    engine::Ref<engine::Text> m_TipsLabel;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

}  // namespace Tallowin::Game
