/*
 * Switches two lists of scene objects, one on and one off, when the component awakes and again
 * each time the version switch reports a new value. Awake and OnDestroy frame the listening
 * period.
 */
#include "game/features/adsettings/IOSShowCtrl.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/base/EventID.h"

namespace Tallowin::Game {

engine::FieldTable IOSShowCtrl::Fields() {
    return {engine::field("m_ObjOpen", &IOSShowCtrl::m_ObjOpen), engine::field("m_ObjClose", &IOSShowCtrl::m_ObjClose)};
}

void IOSShowCtrl::Awake() {
    // Remembers whether registering succeeded, so that OnDestroy takes back only a registration
    // that exists.
    m_Listening =
        Morvik::EventSystem::S()->Register(EventID::OnRCIosPullEnd, Morvik::OnEvent(this, &IOSShowCtrl::OnEvent));
    Apply();
}

void IOSShowCtrl::OnDestroy() {
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(EventID::OnRCIosPullEnd, Morvik::OnEvent(this, &IOSShowCtrl::OnEvent));
    m_Listening = false;
}

void IOSShowCtrl::OnEvent(int /*key*/, const Morvik::EventParams& /*param*/) { Apply(); }

void IOSShowCtrl::Apply() {
    for (const auto& object : m_ObjOpen)
        if (engine::GameObject* target = object.get()) target->set_active(true);
    // Runs after the opening loop, so an object listed in both ends up switched off. Empty
    // references are skipped.
    for (const auto& object : m_ObjClose)
        if (engine::GameObject* target = object.get()) target->set_active(false);
}

void RegisterAdSettingsComponents() {
    static std::once_flag once;
    std::call_once(once,
                   [] { engine::ComponentRegistry::register_type<IOSShowCtrl>("IOSShowCtrl", IOSShowCtrl::Fields()); });
}

}  // namespace Tallowin::Game
