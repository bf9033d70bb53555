#pragma once
// The three closed registries from which the guide tables' class names are
// made: commands, triggers and runtime parameters. Only a name registered
// here can ever be created; the first registration of a name stays.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class AbstractGuideCommand;
class ITrigger;
class IRuntimeParam;

template <typename Base>
class GuideFactory {
public:
    using Creator = std::function<std::shared_ptr<Base>()>;

    void RegisterCreator(const std::string& name, Creator creator) {
        if (!creator || name.empty()) return;
        if (m_CreatorMap.contains(name)) {
            Log::w("Already Add Creator for :" + name);
            return;
        }
        m_CreatorMap.emplace(name, std::move(creator));
    }

    // The class's simple name; a class without a constructor without arguments is left out.
    template <typename T>
    void Register() {
        if constexpr (std::is_default_constructible_v<T> && std::is_convertible_v<T*, Base*>)
            RegisterCreator(engine::simple_type_name(typeid(T)),
                            [] { return std::shared_ptr<Base>(std::make_shared<T>()); });
    }

    // Null for a name without a creator; the caller logs.
    std::shared_ptr<Base> Create(std::string_view name) const {
        auto it = m_CreatorMap.find(name);
        return it == m_CreatorMap.end() ? nullptr : it->second();
    }
    bool Has(std::string_view name) const { return m_CreatorMap.find(name) != m_CreatorMap.end(); }

private:
    std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

class GuideCommandFactory : public GuideFactory<AbstractGuideCommand>, public TSingleton<GuideCommandFactory> {
public:
    void OnSingletonInit() override {}
};
class GuideTriggerFactory : public GuideFactory<ITrigger>, public TSingleton<GuideTriggerFactory> {
public:
    void OnSingletonInit() override {}
};
class RuntimeParamFactory : public GuideFactory<IRuntimeParam>, public TSingleton<RuntimeParamFactory> {
public:
    void OnSingletonInit() override {}
};

}  // namespace Morvik
