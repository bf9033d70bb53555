#pragma once
// The chat button of the main screen: it opens the order chat, points a
// finger at itself while there is an order to take or to hand in, and says
// which with one of two tips. Past the last scripted order level it hides.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

class MainChatCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::GameObject> m_ObjFinger;
    engine::Ref<engine::GameObject> m_ObjTips0;  // an order waits in the chat
    engine::Ref<engine::GameObject> m_ObjTips1;  // the accepted order is complete

    // The highest order level that still shows the button.
    static constexpr int LAST_CHAT_LEVEL = 50;

    void OnOrderStateChange(int key, const Morvik::EventParams& parm);

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool m_Listening = false;
    bool m_FingerWanted = false;
};

}  // namespace Tallowin::Game
