/*
 * Ties each component type to the name and the table of settable members that templates use for
 * it. The whole list runs once per process, inside a single call_once, so callers need not
 * coordinate.
 */
#include "game/ui/widgets/GameUIComponents.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/widgets/Anim.h"
#include "game/ui/widgets/ButtonWidgets.h"
#include "game/ui/widgets/FrameAnims.h"
#include "game/ui/widgets/ParticleCtrller.h"
#include "game/ui/widgets/RedPacketPanel.h"
#include "game/ui/widgets/WorldUIPanel.h"

namespace Tallowin::Game {

void RegisterGameUIComponents() {
    static std::once_flag once;
    // Later calls return without registering again, and a call made from another thread during the
    // first one waits until the list is complete. If a registration throws, the flag stays unset
    // and the next call starts the list from the top.
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        // The string is the name templates refer to, so it has to stay the same even if the C++
        // type is renamed.
        ComponentRegistry::register_type<RedPacketPanel>("RedPacketPanel", RedPacketPanel::Fields());
        ComponentRegistry::register_type<RedPacketCtrl>("RedPacketCtrl", RedPacketCtrl::Fields());
        ComponentRegistry::register_type<WorldUIPanel>("WorldUIPanel", WorldUIPanel::Fields());
        ComponentRegistry::register_type<PopBtn>("PopBtn", PopBtn::Fields());
        ComponentRegistry::register_type<ClickPlaySound>("ClickPlaySound", ClickPlaySound::Fields());
        ComponentRegistry::register_type<OpenPanelBtn>("OpenPanelBtn", OpenPanelBtn::Fields());
        ComponentRegistry::register_type<ButtonToggle>("ButtonToggle", ButtonToggle::Fields());
        // An empty table means the type offers a template nothing to set.
        ComponentRegistry::register_type<ControlHide>("ControlHide", {});
        ComponentRegistry::register_type<BtnDelayShowCtrl>("BtnDelayShowCtrl", {});
        ComponentRegistry::register_type<SequenceAnim>("SequenceAnim", SequenceAnim::Fields());
        ComponentRegistry::register_type<ImagesAnim>("ImagesAnim", ImagesAnim::Fields());
        ComponentRegistry::register_type<SpriteRenderFrameAnim>("SpriteRenderFrameAnim",
                                                                SpriteRenderFrameAnim::Fields());
        ComponentRegistry::register_type<ParticleCtrller>("ParticleCtrller", {});
        ComponentRegistry::register_type<AutoRecycleSceneObject>("AutoRecycleSceneObject",
                                                                 AutoRecycleSceneObject::Fields());
        // Set through a property, so the value goes through the mask's setter instead of being
        // written straight into a member.
        ComponentRegistry::register_type<MyMask>(
            "MyMask", {engine::property("showMaskGraphic", &engine::Mask::set_show_mask_graphic)});
        // Both touch graphics inherit these setters from Graphic, so one table builder serves the
        // two and keeps their settings alike.
        const auto touchFields = [] {
            return engine::FieldTable{engine::property("color", &engine::Graphic::set_color),
                                      engine::property("raycastTarget", &engine::Graphic::set_raycast_target)};
        };
        ComponentRegistry::register_type<ImageNoSprite>("ImageNoSprite", touchFields());
        ComponentRegistry::register_type<NoOverdrawImage>("NoOverdrawImage", touchFields());
    });
}

}  // namespace Tallowin::Game
