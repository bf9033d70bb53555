/*
 * Gathers the component registrations that UI templates depend on into one call, which
 * RegisterSmallPanels also makes before adding its panels.
 */
#include "framework/ui/panels/UIComponents.h"

#include <mutex>

#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiRegistration.h"
#include "framework/ui/animation/TweenBehaviour.h"
#include "framework/ui/panels/SortingOrderObserver.h"
#include "framework/ui/panels/UIRoot.h"
#include "framework/ui/panels/WorldUI.h"
#include "framework/ui/widgets/WidgetComponents.h"

namespace Morvik {

void RegisterUIComponents() {
    static std::once_flag once;
    // The flag lets the block complete once per process; a second thread arriving meanwhile waits
    // until it has finished, so each caller returns with the types registered.
    std::call_once(once, [] {
        // Widgets, animations and the UI root's camera.
        engine::register_engine_components();
        RegisterTweenBehaviours();
        RegisterWidgetComponents();
        engine::ComponentRegistry::register_type<UIRoot>("UIRoot", UIRoot::Fields());
        engine::ComponentRegistry::register_type<SortingOrderObserver>("SortingOrderObserver",
                                                                       SortingOrderObserver::Fields());
        RegisterWorldUIComponents();
    });
}

}  // namespace Morvik
