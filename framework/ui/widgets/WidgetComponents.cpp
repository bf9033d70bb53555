/*
 * Puts the framework's widget types into the engine's component registry, pairing a string name
 * with each C++ type and, for types that have one, a table of fields. The work is one guarded
 * pass: animation components go in first through their own function, then the widgets named here,
 * then the screen adapters through theirs. Nothing is kept in this layer afterwards; the registry
 * holds the result.
 */
#include "framework/ui/widgets/WidgetComponents.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/animation/UIAnimations.h"
#include "framework/ui/tobrik/GButton.h"
#include "framework/ui/widgets/BasePlatformPanel.h"
#include "framework/ui/widgets/PopupMenu.h"
#include "framework/ui/widgets/ScreenAdapters.h"
#include "framework/ui/widgets/ScrollRectPaging.h"
#include "framework/ui/widgets/SmallControls.h"
#include "framework/ui/widgets/UListViews.h"

namespace Morvik {

void RegisterWidgetComponents() {
    static std::once_flag once;
    // The first caller runs the lambda, and callers arriving meanwhile wait for it to finish, so
    // on return the names are registered whichever thread did the work. Were the lambda to throw,
    // the flag would stay unset and the next call would start again from the first registration.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        RegisterAnimationComponents();
        ComponentRegistry::register_type<UListItemView>("UListItemView");
        ComponentRegistry::register_type<USimpleListView>("USimpleListView", USimpleListView::Fields());
        ComponentRegistry::register_type<USimpleDiffSizeListView>("USimpleDiffSizeListView",
                                                                  USimpleDiffSizeListView::Fields());
        ComponentRegistry::register_type<UGridListView>("UGridListView", UGridListView::Fields());
        ComponentRegistry::register_type<ScrollRectAutoAdjustPosition>("ScrollRectAutoAdjustPosition",
                                                                       ScrollRectAutoAdjustPosition::Fields());
        ComponentRegistry::register_type<ScrollRectProtect>("ScrollRectProtect", ScrollRectProtect::Fields());
        ComponentRegistry::register_type<TimeLabel>("TimeLabel", TimeLabel::Fields());
        ComponentRegistry::register_type<ToggleExtend>("ToggleExtend", ToggleExtend::Fields());
        ComponentRegistry::register_type<SoundButton>("SoundButton", SoundButton::Fields());
        ComponentRegistry::register_type<ButtonSoundCompo>("ButtonSoundCompo", ButtonSoundCompo::Fields());
        ComponentRegistry::register_type<PopButton>("PopButton", PopButton::Fields());
        ComponentRegistry::register_type<MultiStepProgressBar>("MultiStepProgressBar", MultiStepProgressBar::Fields());
        ComponentRegistry::register_type<TabControl>("TabControl");
        ComponentRegistry::register_type<PopupMenu>("PopupMenu", PopupMenu::Fields());
        ComponentRegistry::register_type<CustomPopopMeau>("CustomPopopMeau", CustomPopopMeau::Fields());
        ComponentRegistry::register_type<PopupAction>("PopupAction", PopupAction::Fields());
        // The key is the bare class name, without the Tobrik namespace.
        ComponentRegistry::register_type<Tobrik::GButton>("GButton", Tobrik::GButton::Fields());
        // The table comes from engine::Dropdown, not from DropdownCtrl, so a field declared only
        // in DropdownCtrl would not be in it.
        ComponentRegistry::register_type<DropdownCtrl>("DropdownCtrl", engine::Dropdown::ui_fields());
        ComponentRegistry::register_type<BasePlatformPanel>("BasePlatformPanel", BasePlatformPanel::Fields());
        RegisterScreenAdapterComponents();
    });
}

}  // namespace Morvik
