#pragma once
// The main screen's online button: made once with the main screen, it starts
// the online red packets' countdown and opens the sign-in panel.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Tallowin::Game {

class BtnOnline : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnMain;

    void OnClick();
    static engine::FieldTable Fields();

protected:
    void Awake() override;
};

}  // namespace Tallowin::Game
