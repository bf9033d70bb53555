/*
 * Indexes an actor's modules by simple class name through the actor's add and remove hooks.
 * AddModule creates a module from the registry and hands it to AddCom, which calls OnAddCom before
 * AwakeCom, so a module can already be found by name while it awakes.
 */
#include "framework/core/actor/AbstractModuleMgr.h"

#include "framework/core/log/Log.h"

namespace Morvik {

IModule* AbstractModuleMgr::GetModule(std::string_view name) const {
    auto it = m_ModuleMgrMap.find(name);
    return it == m_ModuleMgrMap.end() ? nullptr : it->second;
}

engine::ClassRegistry<AbstractModule>& AbstractModuleMgr::ModuleRegistry() {
    // Built on first use and never deleted, so it stays usable during static destruction.
    static auto* registry = new engine::ClassRegistry<AbstractModule>("Module");
    return *registry;
}

ICom* AbstractModuleMgr::AddModule(std::string_view name) {
    std::unique_ptr<AbstractModule> module = ModuleRegistry().create(name);
    if (!module) return nullptr;
    return AddCom(std::unique_ptr<AbstractCom>(std::move(module)));
}

void AbstractModuleMgr::OnAddCom(ICom* com) {
    auto* module = dynamic_cast<IModule*>(com);
    if (!module) return;
    std::string name = engine::simple_type_name(typeid(*com));
    // The first module keeps the name; a later one stays a component of the actor but is not
    // registered.
    if (m_ModuleMgrMap.contains(name)) {
        Log::e("ModuleMgr Already Add Module:" + name);
        return;
    }
    m_ModuleMgrMap.emplace(std::move(name), module);
    OnModuleRegister(module);
}

void AbstractModuleMgr::OnRemoveCom(ICom* com) {
    // A removed module is deleted, so its name must not keep pointing at it.
    auto* module = dynamic_cast<IModule*>(com);
    if (!module) return;
    // Matched by pointer, not name, so removing a module that was refused the name leaves the
    // holder's entry in place.
    for (auto it = m_ModuleMgrMap.begin(); it != m_ModuleMgrMap.end(); ++it)
        if (it->second == module) {
            m_ModuleMgrMap.erase(it);
            return;
        }
}

}  // namespace Morvik
