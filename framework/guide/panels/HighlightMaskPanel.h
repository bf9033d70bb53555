#pragma once
// The tutorial's dark mask. Whoever opens it may give a listener of the
// mask's sorting order, called at open and after every change of the order,
// so that a highlighted node can stay one order above it.
#include "engine/scene/Fields.h"
#include "framework/core/events/Run.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class HighlightMaskPanel : public AbstractPanel {
public:
    static constexpr const char* PANEL_NAME = "Guide/HighlightMaskPanel2";

    static engine::FieldTable Fields() { return PanelFields(); }

protected:
    void OnPanelOpen(const EventParams& args) override;
    void OnSortingLayerUpdate() override;

private:
    Run<int> m_OnSortingLayerUpdateListener;
};

}  // namespace Morvik
