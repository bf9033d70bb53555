#pragma once
// The main screen's buttons of the feature panels, which they open by id: the
// task button with its badge, worked out once before its first frame, and
// the lucky wheel's button.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Tallowin::Game {

class TaskCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_Btnself;
    engine::Ref<engine::GameObject> m_ObjTips;

    void UpdateTaskInfo();
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Start() override { UpdateTaskInfo(); }
};

class MainWheelCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> m_Btnself;
    static engine::FieldTable Fields();

protected:
    void Awake() override;
};

}  // namespace Tallowin::Game
