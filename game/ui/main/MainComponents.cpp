/*
 * Makes the main screen's types known to the engine and the panel system. One function registers
 * each component under a name with its field table; the other enters the two panels into
 * UIDataTable, with their type, path and caching settings. Both can be called repeatedly.
 */
#include "game/ui/main/MainComponents.h"

#include <mutex>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/UIID.h"
#include "game/ui/main/BtnOnline.h"
#include "game/ui/main/FeatureButtons.h"
#include "game/ui/main/MainChatCtrl.h"
#include "game/ui/main/MainPanel.h"
#include "game/ui/main/OrderInfoPanel.h"
#include "game/ui/main/OrderWidgets.h"

namespace Tallowin::Game {

void RegisterMainComponents() {
    static std::once_flag once;
    // The flag is static, so the registrations run once per process, and a concurrent caller waits
    // until they are done.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<MainPanel>("MainPanel", MainPanel::Fields());
        ComponentRegistry::register_type<MainChatCtrl>("MainChatCtrl", MainChatCtrl::Fields());
        ComponentRegistry::register_type<OrdersRoot>("OrdersRoot", OrdersRoot::Fields());
        ComponentRegistry::register_type<ChatOrderCtrl>("ChatOrderCtrl", ChatOrderCtrl::Fields());
        ComponentRegistry::register_type<OrderItem>("OrderItem", OrderItem::Fields());
        ComponentRegistry::register_type<OrderItems>("OrderItems", OrderItems::Fields());
        ComponentRegistry::register_type<OrderInfoPanel>("OrderInfoPanel", OrderInfoPanel::Fields());
        ComponentRegistry::register_type<OrderInfoItem>("OrderInfoItem", OrderInfoItem::Fields());
        ComponentRegistry::register_type<BtnOnline>("BtnOnline", BtnOnline::Fields());
        ComponentRegistry::register_type<TaskCtrl>("TaskCtrl", TaskCtrl::Fields());
        ComponentRegistry::register_type<MainWheelCtrl>("MainWheelCtrl", MainWheelCtrl::Fields());
    });
}

void RegisterMainPanels() {
    // A prefix set earlier is kept; this value only fills an empty one.
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    // The type index ties each panel id to its class, so a new panel here needs both, plus an
    // entry that UIIDPanelOf can return.
    const std::pair<UIID, std::type_index> panels[] = {{UIID::MainPanel, typeid(MainPanel)},
                                                       {UIID::OrderInfoPanel, typeid(OrderInfoPanel)}};
    for (const auto& [id, type] : panels) {
        // An id already in the table is skipped, so an earlier entry wins and a second call does
        // not add it again.
        if (Morvik::UIDataTable::Get(id)) continue;
        const UIIDPanel& panel = UIIDPanelOf(id);
        Morvik::UIDataTable::AddPanelData(id, type, std::string(panel.path), panel.singleton, panel.cacheCount);
    }
}

}  // namespace Tallowin::Game
