#pragma once
// A selectable that raises on_click when clicked while interactable.
// Listeners may add or remove listeners while on_click runs (see UiEvent).
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    UiEvent<>& on_click() { return m_on_click; }

    // The base click handling; widgets built on a button call it first.
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_on_click;
};

}  // namespace engine
