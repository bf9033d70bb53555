#include "framework/ui/dialogs/DialogPanels.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "framework/ui/dialogs/MsgBox.h"
#include "framework/ui/dialogs/TipsBehaviour.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void RegisterDialogPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentRegistry::register_type<FloatMessageItem>("FloatMessageItem", FloatMessageItem::Fields());
        engine::ComponentRegistry::register_type<FloatMessagePanel>("FloatMessagePanel", FloatMessagePanel::Fields());
        engine::ComponentRegistry::register_type<MsgBoxPanel>("MsgBoxPanel", MsgBoxPanel::Fields());
        engine::ComponentRegistry::register_type<TipsPanel>("TipsPanel", TipsPanel::Fields());
    });
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    if (!UIDataTable::Get(EngineUI::FloatMessagePanel))
        UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, typeid(FloatMessagePanel), "Framework/FloatMessagePanel",
                                  true, 1);
    if (!UIDataTable::Get(EngineUI::MsgBoxPanel))
        UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, typeid(MsgBoxPanel), "Framework/MsgBoxPanel", true, 1);
}

}  // namespace Morvik
