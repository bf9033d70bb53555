/*
 * Keeps one table of component classes, built on first use and left allocated, so code running at
 * exit can still use it.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/platform/LogSink.h"
namespace engine {

ComponentRegistry::Classes& ComponentRegistry::classes() {
    static auto* registry = new Classes("Component");
    return *registry;
}

FieldTable ComponentRegistry::fields_of(std::string_view name) {
    const Entry* entry = find(name);
    return entry ? entry->fields : FieldTable{};
}

}  // namespace engine
