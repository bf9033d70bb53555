#include "framework/ui/panels/UIComponents.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/ui/panels/SortingOrderObserver.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

void RegisterUIComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::register_ui_components();
        engine::ComponentRegistry::register_type<UIRoot>("UIRoot", UIRoot::Fields());
        engine::ComponentRegistry::register_type<SortingOrderObserver>("SortingOrderObserver",
                                                                       SortingOrderObserver::Fields());
    });
}

}  // namespace Morvik
