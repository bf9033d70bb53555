#pragma once
// Member names of enumerations, for logs and for parsing names back.
//
// An enumeration that needs names declares, in its own namespace, a function
// found by argument-dependent lookup:
//     constexpr std::span<const Morvik::EnumMember<MyEnum>> EnumMembers(MyEnum);
// usually returning a constexpr array written next to the enumeration. A
// value listed twice answers with its first name.
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Morvik {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

// The member name, or empty for a value without one.
template <typename E>
requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const EnumMember<E>& member : std::span<const EnumMember<E>>(EnumMembers(value)))
            if (member.value == value) return member.name;
    }
    return {};
}

template <typename E>
requires NamedEnum<E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const EnumMember<E>& member : std::span<const EnumMember<E>>(EnumMembers(E{})))
        if (member.name == name) return member.value;
    return std::nullopt;
}

// The member name where there is one, else the decimal value; integers as decimals.
template <typename K>
requires std::is_enum_v<K> || std::is_integral_v<K> std::string KeyText(K key) {
    if constexpr (std::is_enum_v<K>) {
        std::string_view name = EnumName(key);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<K>>(key)));
    } else {
        return std::to_string(static_cast<long long>(key));
    }
}

}  // namespace Morvik
