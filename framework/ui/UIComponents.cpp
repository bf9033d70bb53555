#include "framework/ui/UIComponents.h"

#include <mutex>

#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "framework/ui/SortingOrderObserver.h"
#include "framework/ui/animation/TweenBehaviour.h"
#include "framework/ui/UIRoot.h"

namespace Morvik {

void RegisterUIComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Widgets, animations and the UI root's camera.
        engine::register_engine_components();
        RegisterTweenBehaviours();
        engine::ComponentRegistry::register_type<UIRoot>("UIRoot", UIRoot::Fields());
        engine::ComponentRegistry::register_type<SortingOrderObserver>("SortingOrderObserver",
                                                                       SortingOrderObserver::Fields());
    });
}

}  // namespace Morvik
