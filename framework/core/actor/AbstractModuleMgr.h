#pragma once
// An actor that also keeps its module components under their simple class
// names. Plain modules can be created by name from the module registry,
// filled at start-up.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/ClassRegistry.h"
#include "framework/core/actor/AbstractActor.h"

namespace Morvik {

class AbstractModuleMgr : public AbstractActor {
public:
    IModule* GetModule(std::string_view name) const;
    template <typename T>
    T* GetModule() const {
        return dynamic_cast<T*>(GetModule(engine::simple_type_name(typeid(T))));
    }

    // Creates the registered plain module of that name and adds it; null when unknown or refused.
    ICom* AddModule(std::string_view name);
    static engine::ClassRegistry<AbstractModule>& ModuleRegistry();

protected:
    void OnAddCom(ICom* com) override;
    void OnRemoveCom(ICom* com) override;
    virtual void OnModuleRegister(IModule* /*module*/) {}

private:
    std::map<std::string, IModule*, std::less<>> m_ModuleMgrMap;
};

}  // namespace Morvik
