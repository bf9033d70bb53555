#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/platform/LogSink.h"

namespace engine {
namespace {

struct RegistryState {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Entry*, std::less<>> by_name;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentRegistry::Entry>> by_type;
};

}  // namespace

namespace {
RegistryState& registry() {
    static RegistryState state;
    return state;
}
}  // namespace

bool ComponentRegistry::add(Entry entry) {
    RegistryState& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.by_name.count(entry.name)) {
        // Registering the same type again (a second start-up in tests) is harmless.
        if (r.by_name.at(entry.name)->type == entry.type) return true;
        LogSink::write(LogKind::Error, "Component type name registered twice: " + entry.name);
        return false;
    }
    auto owned = std::make_unique<Entry>(std::move(entry));
    Entry* raw = owned.get();
    r.by_type[raw->type] = std::move(owned);
    r.by_name[raw->name] = raw;
    return true;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) {
    const Entry* entry = find(name);
    if (!entry || !entry->create) {
        LogSink::write(LogKind::Error, "Unknown component type: " + std::string(name));
        return nullptr;
    }
    return entry->create();
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) {
    RegistryState& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.by_name.find(name);
    return it == r.by_name.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::type_index type) {
    RegistryState& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.by_type.find(type);
    return it == r.by_type.end() ? nullptr : it->second.get();
}

FieldTable ComponentRegistry::fields_of(std::string_view name) {
    const Entry* entry = find(name);
    return entry ? entry->fields : FieldTable{};
}

}  // namespace engine
