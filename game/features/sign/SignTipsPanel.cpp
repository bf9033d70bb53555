#include "game/features/sign/SignTipsPanel.h"

#include "framework/ui/panels/EngineUI.h"
#include "game/features/sign/SignRules.h"
#include "game/features/sign/SignWidgets.h"

namespace Tallowin::Game {

engine::FieldTable SignTipsPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_CloseBtn", &SignTipsPanel::m_CloseBtn));
    fields.push_back(engine::field("m_ConfirmButton", &SignTipsPanel::m_ConfirmButton));
    fields.push_back(engine::field("m_TipsLabel", &SignTipsPanel::m_TipsLabel));
    return fields;
}

void SignTipsPanel::OnUIInit() {
    sign_ui::Bind(m_CloseBtn, this, [this] { CloseSelfPanel(); });
    sign_ui::Bind(m_ConfirmButton, this, [this] { CloseSelfPanel(); });
}

void SignTipsPanel::OnPanelOpen(const Morvik::EventParams& args) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    int kind = -1;
    if (!args.empty()) {
        if (const auto* type = std::any_cast<SignTipsType>(&args[0]))
            kind = static_cast<int>(*type);
        else if (const auto* number = std::any_cast<int>(&args[0]))
            kind = *number;
    }
    sign_ui::SetText(m_TipsLabel, SignTipsText(kind));
}

void SignTipsPanel::OnClose() { CloseDependPanel(Morvik::EngineUI::MaskPanel); }

}  // namespace Tallowin::Game
