#pragma once
// The base of the list items inside credit panels: it knows the panel that
// holds it and hears the panel's open and close.
#include "engine/scene/Component.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class CreditPanelItemBase : public engine::Component {
public:
    virtual void OnInit(AbstractPanel* panel) { m_HoldingPanel = panel; }
    virtual void OnOpen(const EventParams& /*args*/) {}
    virtual void OnClose() {}
    AbstractPanel* holdingPanel() const { return m_HoldingPanel; }

protected:
    // Not owned: the panel owns the item's object.
    AbstractPanel* m_HoldingPanel = nullptr;
};

}  // namespace Morvik
