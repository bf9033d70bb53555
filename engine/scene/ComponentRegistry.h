#pragma once
// Component types by name, for templates and for cloning object trees: a
// ClassRegistry that also keeps each type's copier and fields. Each folder
// registers its types from an explicit function called at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

// What the registry keeps beside each component factory.
struct ComponentInfo {
    std::function<std::unique_ptr<Component>(const Component&)> copy;  // empty for types that cannot be copied
    FieldTable fields;
    const Field* field(std::string_view field_name) const {
        for (const auto& f : fields)
            if (f.name == field_name) return &f;
        return nullptr;
    }
};

class ComponentRegistry {
public:
    using Classes = ClassRegistry<Component, ComponentInfo>;
    using Entry = Classes::Entry;

    template <typename T>
    static bool register_type(std::string name, FieldTable fields = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentInfo info;
        if constexpr (std::is_copy_constructible_v<T>) {
            info.copy = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        info.fields = std::move(fields);
        return classes().register_class<T>(std::move(name), std::move(info));
    }

    // Null (with an error log) for an unknown name.
    static std::unique_ptr<Component> create(std::string_view name) { return classes().create(name); }
    static const Entry* find(std::string_view name) { return classes().find(name); }
    static const Entry* find(std::type_index type) { return classes().find(type); }
    // The fields of a registered type, to extend them for a derived type.
    static FieldTable fields_of(std::string_view name);

    static Classes& classes();
};

}  // namespace engine
