#pragma once
// The keep-the-red-packet pop-up (UIID::OnlinePanel): after a video it pays
// an online cash red packet; its close button pays nothing. Nothing in the
// game opens it yet.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class OnlinePanel : public AbstractAnimPopPanel {
public:
    engine::Ref<engine::Button> m_BtnDouble;  // the video
    engine::Ref<engine::Button> m_BtnGet;     // closes
    engine::Ref<engine::Text> m_TextCash;
    std::string m_Cash;

    static void OpenCashRewardPanel(int count);
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnGet.get()); }
};

}  // namespace Tallowin::Game
