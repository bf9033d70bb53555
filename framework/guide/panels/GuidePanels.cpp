/*
 * Registers the guide's component types with the engine and its two panels with the UI table, so
 * that both can be found by name or panel id. One call does everything, in a fixed order: the
 * shared UI components first, then the guide's own types, then the panel entries that refer to
 * those types.
 */
#include "framework/guide/panels/GuidePanels.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/guide/panels/GuideHandPanel.h"
#include "framework/guide/panels/GuideHighlightMask.h"
#include "framework/guide/panels/HighlightMaskPanel.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void RegisterGuidePanels() {
    static std::once_flag once;
    // Later calls return at once, and a call made during the first one from another thread waits
    // until it has finished.
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentRegistry::register_type<GuideHandPanel>("GuideHandPanel", GuideHandPanel::Fields());
        engine::ComponentRegistry::register_type<HighlightMaskPanel>("HighlightMaskPanel",
                                                                     HighlightMaskPanel::Fields());
        engine::ComponentRegistry::register_type<GuideHighlightMask>("GuideHighlightMask",
                                                                     GuideHighlightMask::Fields());
        // HighlightMaskImage takes the field table registered under "RawImage", so that type must
        // be registered before this line.
        engine::FieldTable imageFields = engine::ComponentRegistry::fields_of("RawImage");
        engine::ComponentRegistry::register_type<HighlightMaskImage>("HighlightMaskImage", std::move(imageFields));
        UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, typeid(HighlightMaskPanel),
                                  HighlightMaskPanel::PANEL_NAME, true, 0);
        UIDataTable::AddPanelData(EngineUI::GuideHandPanel, typeid(GuideHandPanel), GuideHandPanel::PANEL_NAME, true,
                                  0);
    });
}

}  // namespace Morvik
