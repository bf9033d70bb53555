#pragma once
// Classes by name, for making what templates, tables and settings name
// (components, modules, handlers). Each folder fills its registry from an
// explicit function called at start-up. Registering a name again for the
// same class is harmless (start-up may run twice); for another class, or
// without a factory, it is refused and logged. An unknown name is logged and
// refused, and a factory that throws is logged: nothing is ever made from
// an arbitrary name, and no exception leaves create.
//
// Info is what a registry keeps beside each factory (the component registry
// keeps a copier and the fields); an entry derives from it.
#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/LogSink.h"
#include "engine/scene/Component.h"

namespace engine {

struct NoClassInfo {};

template <typename Base, typename Info = NoClassInfo>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    struct Entry : Info {
        std::string name;
        std::type_index type = typeid(void);  // void for a bare factory
        Factory create;                       // empty for a class that cannot be made without arguments
    };

    // kind names the registry in its log lines ("Module", "Component").
    explicit ClassRegistry(std::string kind) : m_kind(std::move(kind)) {}

    // T under its simple type name ("FarmModule").
    template <typename T>
    requires std::derived_from<T, Base>
    bool register_class() { return register_class<T>(simple_type_name(typeid(T))); }

    template <typename T>
    requires std::derived_from<T, Base>
    bool register_class(std::string name, Info info = {}) {
        Factory factory;
        if constexpr (std::default_initializable<T>) factory = [] { return std::unique_ptr<Base>(new T()); };
        return add(std::move(name), typeid(T), std::move(factory), std::move(info), true);
    }

    bool register_factory(std::string name, Factory factory) {
        return add(std::move(name), typeid(void), std::move(factory), Info{}, false);
    }

    std::unique_ptr<Base> create(std::string_view name) const {
        const Entry* entry = find(name);
        if (!entry || !entry->create) {
            LogSink::write(LogKind::Error, m_kind + " Not Registered:" + std::string(name));
            return nullptr;
        }
        try {
            return entry->create();
        } catch (const std::exception& e) {
            LogSink::write(LogKind::Error, "Create " + m_kind + " " + std::string(name) + " failed: " + e.what());
        } catch (...) {
            LogSink::write(LogKind::Error, "Create " + m_kind + " " + std::string(name) + " failed");
        }
        return nullptr;
    }

    const Entry* find(std::string_view name) const {
        std::lock_guard lock(m_mutex);
        auto it = m_by_name.find(name);
        return it == m_by_name.end() ? nullptr : it->second.get();
    }
    const Entry* find(std::type_index type) const {
        std::lock_guard lock(m_mutex);
        auto it = m_by_type.find(type);
        return it == m_by_type.end() ? nullptr : it->second;
    }
    bool has(std::string_view name) const { return find(name) != nullptr; }

    std::vector<std::string> names() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> out;
        for (const auto& [name, entry] : m_by_name) out.push_back(name);
        return out;
    }

private:
    bool add(std::string name, std::type_index type, Factory factory, Info info, bool typed) {
        if (name.empty() || (!typed && !factory)) {
            LogSink::write(LogKind::Error, m_kind + " Invalid Registration:" + name);
            return false;
        }
        std::lock_guard lock(m_mutex);
        if (auto it = m_by_name.find(name); it != m_by_name.end()) {
            if (typed && it->second->type == type) return true;
            LogSink::write(LogKind::Error, m_kind + " Already Registered:" + name);
            return false;
        }
        auto entry = std::make_unique<Entry>();
        static_cast<Info&>(*entry) = std::move(info);
        entry->name = name;
        entry->type = type;
        entry->create = std::move(factory);
        if (typed) m_by_type.emplace(type, entry.get());
        m_by_name.emplace(std::move(name), std::move(entry));
        return true;
    }

    std::string m_kind;
    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> m_by_name;
    std::unordered_map<std::type_index, const Entry*> m_by_type;
};

}  // namespace engine
