#pragma once
// Button behaviours placed in templates: press feedback, a click sound,
// a button that opens a game panel, a two-state button, and an object shown
// only while the gameplay control flag is off.
#include <functional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventHandlers.h"

namespace Tallowin::Game {

// Shrinks its button while pressed.
class PopBtn : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vec3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
    float m_ScaleTime = 0.07f;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    engine::Vec3 normalScale() const { return m_NormalScale; }
    static engine::FieldTable Fields();

protected:
    void Awake() override;

private:
    engine::Vec3 m_NormalScale = engine::Vec3::one();
    engine::Ref<engine::Button> m_BtnSelf;
};

// Plays its sound on press.
class ClickPlaySound : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::string audioName;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData&) override {}
    static engine::FieldTable Fields();
};

// A click opens a game panel on the top layer.
class OpenPanelBtn : public engine::Component {
public:
    int uIID = -1;
    engine::Ref<engine::Button> button;  // its own button when empty

    static engine::FieldTable Fields();

protected:
    void Awake() override;
};

// Two states shown by two objects, one click action.
class ButtonToggle : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::GameObject> m_oBjOpen;
    engine::Ref<engine::GameObject> m_oBjClose;
    engine::Ref<engine::Button> m_BtnSelf;

    // Replaces every listener of the button with one that runs the action.
    void SetAction(Action ac);
    void SetIsOn(bool isOn);
    static engine::FieldTable Fields();

private:
    Action m_Action;
};

// At start, shows its object exactly when the gameplay control flag
// (GameplayControlSlot) is off; with the slot empty the flag reads off.
class ControlHide : public engine::Component {
protected:
    void Start() override;
};

// Kept for templates that carry it; it does nothing.
class BtnDelayShowCtrl : public engine::Component {};

}  // namespace Tallowin::Game
