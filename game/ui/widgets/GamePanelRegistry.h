#pragma once
// A game panel registered with its own type, as its entry in the UIID table
// describes it. A panel already registered stays as it is.
#include <string>
#include <typeindex>

#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/UIID.h"

namespace Tallowin::Game {

template <typename T>
void AddGamePanel(UIID id) {
    if (Morvik::UIDataTable::Get(id)) return;
    const UIIDPanel& panel = UIIDPanelOf(id);
    Morvik::UIDataTable::AddPanelData(id, std::type_index(typeid(T)), std::string(panel.path), panel.singleton,
                                      panel.cacheCount);
}

}  // namespace Tallowin::Game
