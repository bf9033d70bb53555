#pragma once
// Component types by name, for templates and for cloning object trees.
// Each folder registers its types from an explicit function called at
// start-up; an unknown name is logged and refused.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Copier = std::function<std::unique_ptr<Component>(const Component&)>;

    struct Entry {
        std::string name;
        std::type_index type;
        Factory create;
        Copier copy;  // empty for types that cannot be copied
        FieldTable fields;
        const Field* field(std::string_view field_name) const {
            for (const auto& f : fields)
                if (f.name == field_name) return &f;
            return nullptr;
        }
    };

    template <typename T>
    static bool register_type(std::string name, FieldTable fields = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Copier copier;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Factory factory;
        if constexpr (std::is_default_constructible_v<T>) {
            factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return add(Entry{std::move(name), std::type_index(typeid(T)), std::move(factory), std::move(copier), std::move(fields)});
    }

    // Null (with an error log) for an unknown name.
    static std::unique_ptr<Component> create(std::string_view name);
    static const Entry* find(std::string_view name);
    static const Entry* find(std::type_index type);
    // The fields of a registered type, to extend them for a derived type.
    static FieldTable fields_of(std::string_view name);

private:
    static bool add(Entry entry);
};

}  // namespace engine
