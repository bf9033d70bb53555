#pragma once
// Classes by simple name, for creating things named in tables and settings
// (modules, guide commands, adapters, handlers). Each folder fills its
// registry from an explicit function called at start-up. A name registered
// twice keeps its first entry; an unknown name is logged and refused.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/log/Log.h"

namespace Morvik {

template <typename Base>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    // kind names the registry in its log lines ("Module", "GuideCommand").
    explicit ClassRegistry(std::string kind) : m_Kind(std::move(kind)) {}

    template <typename T>
        requires std::derived_from<T, Base>
    bool Register() {
        return Register(engine::simple_type_name(typeid(T)), [] { return std::unique_ptr<Base>(new T()); });
    }

    bool Register(std::string name, Factory factory) {
        if (!factory || name.empty()) {
            Log::e(m_Kind + " Invalid Registration:" + name);
            return false;
        }
        if (m_Factories.contains(name)) {
            Log::e(m_Kind + " Already Registered:" + name);
            return false;
        }
        m_Factories.emplace(std::move(name), std::move(factory));
        return true;
    }

    std::unique_ptr<Base> Create(std::string_view name) const {
        auto it = m_Factories.find(name);
        if (it == m_Factories.end()) {
            Log::e(m_Kind + " Not Registered:" + std::string(name));
            return nullptr;
        }
        return it->second();
    }

    bool Has(std::string_view name) const { return m_Factories.find(name) != m_Factories.end(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, factory] : m_Factories) names.push_back(name);
        return names;
    }

private:
    std::string m_Kind;
    std::map<std::string, Factory, std::less<>> m_Factories;
};

}  // namespace Morvik
