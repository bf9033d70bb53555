#pragma once
// The toolkit's small operations on collections, scene objects, components
// and dates, and the build's platform flags.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/time/DateTime.h"

namespace Tobrik {

namespace ArrayAndListExtensions {

template <typename T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}
template <typename K, typename V>
bool IsNullOrEmpty(const std::map<K, V>* map) {
    return !map || map->empty();
}

// The element at a random index; the type's default for an empty list.
template <typename T>
T GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(Morvik::RandomHelper::Range(0, static_cast<int>(list.size())))];
}

// A single-cycle shuffle: every element leaves its place (element i swaps with one below i).
template <typename T>
void ShuffleList(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(Morvik::RandomHelper::Range(0, static_cast<int>(i)));
        std::swap(list[i], list[j]);
    }
}
template <typename T>
void ShuffleArray(std::vector<T>& array) {
    ShuffleList(array);
}

// The elements' text forms joined by the separator; empty for a missing or empty list.
template <typename T>
std::string ToString(const std::vector<T>* list, std::string_view separator) {
    if (!list || list->empty()) return {};
    std::ostringstream out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i) out << separator;
        out << (*list)[i];
    }
    return out.str();
}
template <typename T>
std::string ToString(const std::vector<T>* list, char separator) {
    return ToString(list, std::string_view(&separator, 1));
}

}  // namespace ArrayAndListExtensions

namespace DictionaryExtenstions {

// Adds and answers true; a present key leaves the map as it was and answers false.
template <typename Map, typename K, typename V>
bool AddIfKeyNotPresent(Map& map, const K& key, const V& value) {
    return map.try_emplace(key, value).second;
}
template <typename Map, typename K, typename V>
bool TryAddKey(Map& map, const K& key, const V& value) {
    return AddIfKeyNotPresent(map, key, value);
}
template <typename Map, typename K, typename V>
void AddOrUpdate(Map& map, const K& key, const V& value) {
    map.insert_or_assign(key, value);
}

}  // namespace DictionaryExtenstions

namespace IListExtensions {

template <typename T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}
template <typename T>
bool NotNullOrEmpty(const std::vector<T>* list) {
    return !IsNullOrEmpty(list);
}

// An unbiased random integer below bound from the cryptographic source; 0 when it fails.
std::uint32_t SecureBelow(std::uint32_t bound);

// A uniform shuffle driven by the cryptographic source, for lists of any length.
template <typename T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n > 1;) {
        const std::size_t k = SecureBelow(static_cast<std::uint32_t>(n));
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace IListExtensions

namespace SceneObjectExtensions {

// The component's transform when it is a UI rectangle, else null.
engine::Transform* rectTransform(const engine::Component* component);
// Breadth first: the object, then its children, then its grandchildren.
void IterateSceneObject(engine::GameObject* object, const std::function<void(engine::GameObject*)>& handler);
void SetAllLayer(engine::GameObject* object, int layer);
void Reset(engine::GameObject* object);
void ResetLocalAngle(engine::GameObject* object);
void ResetLocalPos(engine::GameObject* object);
void ResetLocalScale(engine::GameObject* object);
void SetAngle(engine::GameObject* object, engine::Vec3 angles);
void SetLocalPos(engine::GameObject* object, engine::Vec3 position);
void SetPos(engine::GameObject* object, engine::Vec3 position);

template <typename T>
T* AddMissingComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* found = object->get_component<T>()) return found;
    return object->add_component<T>();
}

}  // namespace SceneObjectExtensions

namespace DateTimeExtensions {

// Milliseconds since 1970-01-01 00:00:00.000 as decimal text (halves to even).
std::string ToTimeStamp(const Morvik::DateTime& date);
// 1970-01-01 plus the milliseconds in the text; none, with a warning, for text
// that is not a 64-bit decimal integer or a date out of range.
std::optional<Morvik::DateTime> GetTimeFromTimestamp(std::string_view text);

}  // namespace DateTimeExtensions

namespace Platform {

inline constexpr bool IsAndroid = true;
inline constexpr bool IsEditor = false;
inline constexpr bool IsIOS = false;
// A Unix or macOS system.
bool IsLinuxSystem();

}  // namespace Platform
}  // namespace Tobrik

namespace ComponentExtensions {
inline engine::Transform* rectTransform(const engine::Component* component) {
    return Tobrik::SceneObjectExtensions::rectTransform(component);
}
}  // namespace ComponentExtensions
