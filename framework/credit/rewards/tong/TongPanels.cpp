#include "framework/credit/rewards/tong/TongPanels.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"
#include "framework/credit/rewards/tong/CreditTongUI.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void RegisterTongComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<CreditTongBubbleContri>("CreditTongBubbleContri",
                                                                         CreditTongBubbleContri::Fields());
        engine::ComponentRegistry::register_type<CreditTongInviteItem>("CreditTongInviteItem",
                                                                       CreditTongInviteItem::Fields());
        engine::ComponentRegistry::register_type<CreditTongInfoPanel>("CreditTongInfoPanel",
                                                                      CreditTongInfoPanel::Fields());
    });
}

void RegisterTongPanels() {
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    const int id = static_cast<int>(CreditTongUI::CreditTongInfoPanel);
    if (!UIDataTable::Get(id))
        UIDataTable::AddPanelData(id, std::type_index(typeid(CreditTongInfoPanel)), CreditTongInfoPanel::PANEL_PATH,
                                  true, 0);
}

}  // namespace Morvik
