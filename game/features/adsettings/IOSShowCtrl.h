#pragma once
// Objects shown or hidden by the version switch: when its value arrives
// (and once when created) every object of m_ObjOpen is switched on and every
// object of m_ObjClose off.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

class IOSShowCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> m_ObjOpen;
    std::vector<engine::Ref<engine::GameObject>> m_ObjClose;

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(int key, const Morvik::EventParams& param);
    void Apply();
    bool m_Listening = false;
};

void RegisterAdSettingsComponents();

}  // namespace Tallowin::Game
