#pragma once
// Field tables: the named, settable fields of a component type, used by the
// template loader (set a field from JSON by the name a template gives it) and
// by cloning (references inside a cloned tree point into the clone).
//
//   ComponentRegistry::register_type<MainPanel>("MainPanel", {
//       engine::field("m_TxtCD", &MainPanel::m_TxtCD),      // Ref<Text>: a path in the template
//       engine::field("m_Speed", &MainPanel::m_Speed),      // float
//       engine::property("text", &Text::set_text),          // a setter taking the value
//   });
//
// Values: bool, numbers, strings, enums (integer), Vec2/Vec3 ([x,y(,z)]),
// Color ("#RRGGBB(AA)" or [r,g,b(,a)] from 0 to 1), Rect ([x,y,w,h]), Ref<T>
// to a GameObject or a component (a "/"-path from the template root, "" for
// the root itself), and std::vector of any of these.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Finds objects by their path in the template being built.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* object_at(std::string_view path) const = 0;
};

class CloneMap {
public:
    void add(const Object* original, Object* copy) { m_map[original] = copy; }
    // The copy of original, or original itself when it lies outside the cloned tree.
    template <typename T>
    T* map(T* original) const {
        auto it = m_map.find(original);
        return it == m_map.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

struct Field {
    std::string name;
    // False, with a reason, when the value does not fit the field.
    std::function<bool(Component&, const nlohmann::json&, const ReferenceResolver&, std::string&)> set;
    // Points the references of a cloned component into the clone; empty for plain values.
    std::function<void(Component&, const CloneMap&)> remap;
};

using FieldTable = std::vector<Field>;

namespace fields {

bool read(const nlohmann::json& v, bool& out, const ReferenceResolver&, std::string& error);
bool read(const nlohmann::json& v, std::string& out, const ReferenceResolver&, std::string& error);
bool read(const nlohmann::json& v, Vec2& out, const ReferenceResolver&, std::string& error);
bool read(const nlohmann::json& v, Vec3& out, const ReferenceResolver&, std::string& error);
bool read(const nlohmann::json& v, Color& out, const ReferenceResolver&, std::string& error);
bool read(const nlohmann::json& v, Rect& out, const ReferenceResolver&, std::string& error);
// A file named by a template: a path inside the assets folder (relative, no
// ".." part), since templates come from downloaded bundles.
bool read_asset_path(const nlohmann::json& v, std::string& out, std::string& error);

// A JSON number as N, when N can hold it: converting a number out of range
// is undefined, and templates come from outside.
template <typename N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) bool number_fits(const nlohmann::json& v, N& out) {
    if (v.is_number_integer() || v.is_number_unsigned()) {
        if constexpr (std::is_integral_v<N>) {
            constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<N>::max());
            constexpr auto lowest = static_cast<std::int64_t>(std::numeric_limits<N>::lowest());
            if (v.is_number_unsigned()) {
                if (v.get<std::uint64_t>() > max) return false;
            } else if (const auto i = v.get<std::int64_t>();
                       i < lowest || (i > 0 && static_cast<std::uint64_t>(i) > max)) {
                return false;
            }
        }
        out = v.get<N>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    if (!(d >= static_cast<double>(std::numeric_limits<N>::lowest()) &&
          d <= static_cast<double>(std::numeric_limits<N>::max())))
        return false;
    out = static_cast<N>(d);
    return true;
}

template <typename N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) bool read(const nlohmann::json& v, N& out,
                                                                        const ReferenceResolver&, std::string& error) {
    if (!v.is_number()) {
        error = "expected a number";
        return false;
    }
    if (!number_fits(v, out)) {
        error = "the number is out of range";
        return false;
    }
    return true;
}

template <typename E>
requires std::is_enum_v<E>
bool read(const nlohmann::json& v, E& out, const ReferenceResolver&, std::string& error) {
    if (!v.is_number_integer()) {
        error = "expected an integer";
        return false;
    }
    out = static_cast<E>(v.get<std::underlying_type_t<E>>());
    return true;
}

template <typename T>
bool read(const nlohmann::json& v, Ref<T>& out, const ReferenceResolver& resolver, std::string& error) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        error = "expected a path";
        return false;
    }
    const std::string path = v.get<std::string>();
    GameObject* object = resolver.object_at(path);
    if (!object) {
        error = "no object at \"" + path + "\"";
        return false;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        out = Ref<T>(object);
    } else {
        T* target = object->get_component<T>();
        if (!target) {
            error = "no " + simple_type_name(typeid(T)) + " at \"" + path + "\"";
            return false;
        }
        out = Ref<T>(target);
    }
    return true;
}

template <typename T>
bool read(const nlohmann::json& v, std::vector<T>& out, const ReferenceResolver& resolver, std::string& error) {
    if (!v.is_array()) {
        error = "expected a list";
        return false;
    }
    std::vector<T> items;
    items.reserve(v.size());
    for (const auto& element : v) {
        T item{};
        if (!read(element, item, resolver, error)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <typename T>
struct is_ref : std::false_type {};
template <typename T>
struct is_ref<Ref<T>> : std::true_type {};
template <typename T>
struct is_ref<std::vector<Ref<T>>> : std::true_type {};

template <typename T>
void remap_value(Ref<T>& ref, const CloneMap& map) {
    if (T* target = ref.get()) ref = Ref<T>(map.map(target));
}
template <typename T>
void remap_value(std::vector<Ref<T>>& refs, const CloneMap& map) {
    for (auto& r : refs) remap_value(r, map);
}

}  // namespace fields

// A member field set directly.
template <typename C, typename M>
Field field(std::string name, M C::*member) {
    Field f;
    f.name = std::move(name);
    f.set = [member](Component& c, const nlohmann::json& v, const ReferenceResolver& r, std::string& error) {
        return fields::read(v, static_cast<C&>(c).*member, r, error);
    };
    if constexpr (fields::is_ref<M>::value) {
        f.remap = [member](Component& c, const CloneMap& map) { fields::remap_value(static_cast<C&>(c).*member, map); };
    }
    return f;
}

// A value handed to a setter (for widgets whose fields must stay consistent).
template <typename C, typename V>
Field property(std::string name, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    Field f;
    f.name = std::move(name);
    f.set = [setter](Component& c, const nlohmann::json& v, const ReferenceResolver& r, std::string& error) {
        Value value{};
        if (!fields::read(v, value, r, error)) return false;
        (static_cast<C&>(c).*setter)(std::move(value));
        return true;
    };
    return f;
}

// A custom setter for anything else (a sprite by name, say).
template <typename C>
Field custom(std::string name, std::function<bool(C&, const nlohmann::json&, std::string&)> set) {
    Field f;
    f.name = std::move(name);
    f.set = [set = std::move(set)](Component& c, const nlohmann::json& v, const ReferenceResolver&,
                                   std::string& error) { return set(static_cast<C&>(c), v, error); };
    return f;
}

}  // namespace engine
