/*
 * Makes four component types known to the engine's registry under fixed names, guarded so that
 * repeated calls register them once.
 */
#include "game/start/PlainPanel.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "game/start/ApplicationMgr.h"
#include "game/start/LogoPanel.h"

namespace Tallowin::Game {

void RegisterStartPanelComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        // PlainPanel adds no fields of its own and hands over the base panel's table.
        engine::ComponentRegistry::register_type<PlainPanel>("PlainPanel", Morvik::AbstractPanel::PanelFields());
        engine::ComponentRegistry::register_type<LogoPanel>("LogoPanel", LogoPanel::Fields());
        engine::ComponentRegistry::register_type<AppLoader>("AppLoader");
        engine::ComponentRegistry::register_type<GameplayRoot>("GameplayRoot", GameplayRoot::Fields());
    });
}

}  // namespace Tallowin::Game
