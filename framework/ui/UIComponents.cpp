#include "framework/ui/UIComponents.h"

#include <mutex>

#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UiComponents.h"
#include "framework/ui/SortingOrderObserver.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/widgets/WidgetComponents.h"

namespace Morvik {

void RegisterUIComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::register_ui_components();
        engine::register_anim_components();
        RegisterWidgetComponents();
        engine::ComponentRegistry::register_type<UIRoot>("UIRoot", UIRoot::Fields());
        engine::ComponentRegistry::register_type<SortingOrderObserver>("SortingOrderObserver",
                                                                       SortingOrderObserver::Fields());
    });
}

}  // namespace Morvik
