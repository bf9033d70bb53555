/*
 * Creates the component class table on first use and returns a named entry's fields, or an empty
 * table for an unknown name.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

ComponentRegistry::Classes& ComponentRegistry::classes() {
    // Never deleted, so it stays usable while other statics are being destroyed at exit.
    static auto* registry = new Classes("Component");
    return *registry;
}

FieldTable ComponentRegistry::fields_of(std::string_view name) {
    const Entry* entry = find(name);
    return entry ? entry->fields : FieldTable{};
}

}  // namespace engine
