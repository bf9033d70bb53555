/*
 * Maps C++ objects to JSON-like output and XML and back, driven by one member table per class.
 * ValueCodec is specialised for each kind of value and calls itself for nested items, while a
 * FieldTable entry binds a member name to the codec of that member's type. Writing walks the
 * values and pushes them out. JSON-side reading runs the other way: the reader reports what it
 * meets to a sink, a set of plain functions with an untyped object pointer, and each container
 * names the target for its next child. XML reading is direct recursion over elements.
 */
#pragma once
// Object mapping for saved records. A class that is written to JSON, XML or
// the binary form lists its members once, in the order they are written:
//
//     struct PlotData : Morvik::DataDirtyHandler {
//         int m_Id = 0;
//         std::vector<int> m_Crops;
//         static const Morvik::FieldTable<PlotData>& Fields() {
//             static const Morvik::FieldTable<PlotData> table{
//                 {"m_Id", &PlotData::m_Id},
//                 {"m_Crops", &PlotData::m_Crops},
//             };
//             return table;
//         }
//     };
//
// Reading creates the object with its parameterless constructor, sets the
// members found in the input, skips members it does not know and leaves
// missing ones at their constructor values. A member of the wrong type or
// out of range fails the read. From JSON and CBOR a null where no null fits
// (as written for NaN and the infinities) keeps the member's constructor
// value, and a list or map item its type's default, with a warning. Members may be bool, integers,
// float, double, std::string, enums (as integers), std::vector, std::map
// with text or integer keys, std::optional, std::unique_ptr / shared_ptr
// (null allowed) and other mapped classes.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "engine/text/Numbers.h"
#include "framework/core/persistence/JsonMapping.h"

namespace Morvik {

// Declared early because MappedClass names it, while its definition further down needs the codecs.
template <typename T>
class FieldTable;

// A class that only inherits Fields() from its base does not qualify, since that table is a
// FieldTable of the base. It needs a table of its own, which may list base members too.
template <typename T>
concept MappedClass = requires {
    { T::Fields() } -> std::convertible_to<const FieldTable<T>&>;
};

// Why a read failed: a path to the member and what was wrong.
struct MappingError {
    std::string message;
};

namespace mapping {

// Always answers false, so a codec can set the message and leave in one return statement.
inline bool Fail(MappingError& error, std::string message) {
    error.message = std::move(message);
    return false;
}

// tinyxml2 gives null for an element without text, as in <m_Name/>; the codecs get an empty text
// instead.
inline const char* XmlText(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

inline bool IsNil(const tinyxml2::XMLElement* element) { return element->BoolAttribute("nil", false); }

template <typename N>
bool ParseNumber(std::string_view text, N& value) {
    return engine::parse_number(engine::trim_blanks(text), value);
}

// Sink functions for values that are never containers.
template <const char* Expected>
bool NotAContainer(void*, json_io::Kind, json_io::Target&, std::string& error) {
    error = Expected;
    return false;
}
// Fillers for sink slots that are not used: these sinks either refuse to open a container or hand
// it on to another sink.
inline bool NoMembers(void*, std::string_view, std::size_t&, json_io::Target&, std::string&) { return false; }
inline bool NoItems(void*, json_io::Target&, std::string&) { return false; }
inline bool NotAScalar(std::string& error, const char* expected) {
    error = expected;
    return false;
}

// Named arrays and not literals, because NotAContainer takes its message as a template argument
// and a string literal cannot be one.
inline constexpr char kExpectedBool[] = "expected true or false";
inline constexpr char kExpectedInteger[] = "expected an integer";
inline constexpr char kExpectedNumber[] = "expected a number";
inline constexpr char kExpectedText[] = "expected a text";
inline constexpr char kExpectedArray[] = "expected an array";
inline constexpr char kExpectedObject[] = "expected an object";

template <typename N>
std::string NumberText(N value) {
    // Without a precision to_chars writes the shortest text that reads back as the same value. A
    // 64-bit integer needs at most 20 characters and a double 24, so the buffer is large enough.
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace mapping

// How one value type is written and read. Specialised below per kind.
template <typename V>
struct ValueCodec;

// The general template has no definition, so a member of an unsupported type fails to compile.
// Each specialisation offers ToJson, ToXml and FromXml plus kSink for the reader; whoever passes
// an object pointer to a sink must pair it with the sink of exactly that type.
template <>
struct ValueCodec<bool> {
    static void ToJson(bool value, json_io::Out& out) { json_io::PutBool(out, value); }
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        if (in.kind != json_io::Kind::Boolean) return mapping::NotAScalar(error, mapping::kExpectedBool);
        *static_cast<bool*>(object) = in.boolean;
        return true;
    }
    static inline const json_io::SinkOps kSink{&Scalar, &mapping::NotAContainer<mapping::kExpectedBool>,
                                               &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(bool value, tinyxml2::XMLElement* element) { element->SetText(value ? "true" : "false"); }
    static bool FromXml(const tinyxml2::XMLElement* element, bool& value, MappingError& error) {
        std::string_view text = mapping::XmlText(element);
        // The text is compared as it stands, without trimming, so " true" fails although numbers
        // may have blanks around them.
        if (text == "true")
            value = true;
        else if (text == "false")
            value = false;
        else
            return mapping::Fail(error, "expected true or false");
        return true;
    }
};

template <typename V>
requires(std::integral<V> && !std::same_as<V, bool>) struct ValueCodec<V> {
    static void ToJson(V value, json_io::Out& out) {
        // Unsigned types take their own path so that values above the largest int64 keep their
        // value.
        if constexpr (std::is_signed_v<V>)
            json_io::PutInt(out, value);
        else
            json_io::PutUInt(out, value);
    }
    // Takes each of the reader's number kinds and writes to the member only after the range check,
    // so a refused value leaves it unchanged.
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        V& value = *static_cast<V*>(object);
        if (in.kind == json_io::Kind::Unsigned) {
            // Compared as 64-bit unsigned, so no value is narrowed before the check: 300 for a
            // uint8_t is refused and not turned into 44.
            if (in.unsigned_integer > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
                return mapping::NotAScalar(error, "integer out of range");
            value = static_cast<V>(in.unsigned_integer);
            return true;
        }
        if (in.kind == json_io::Kind::Integer) {
            const std::int64_t v = in.integer;
            // For an unsigned V the minimum is 0, which refuses every negative value. The upper
            // check runs in uint64_t because the maximum of such a type may not fit int64_t, and
            // the test for v > 0 keeps negative values out of that cast.
            if (v < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<V>::max())))
                return mapping::NotAScalar(error, "integer out of range");
            value = static_cast<V>(v);
            return true;
        }
        // A whole number written as a real is accepted: 3.0 reads as 3, while 3.5 fails. NaN fails
        // because it never equals itself, and the infinities fail the range tests. For a 32-bit
        // int 2147483647.0 passes and 2147483648.0 does not.
        if (in.kind == json_io::Kind::Real) {
            const double v = in.real;
            // max + 1 is exact where max is not (2^63, 2^64).
            if (std::trunc(v) != v || v < static_cast<double>(std::numeric_limits<V>::min()) ||
                v >= static_cast<double>(std::numeric_limits<V>::max()) + 1.0)
                return mapping::NotAScalar(error, mapping::kExpectedInteger);
            value = static_cast<V>(v);
            return true;
        }
        return mapping::NotAScalar(error, mapping::kExpectedInteger);
    }
    static inline const json_io::SinkOps kSink{&Scalar, &mapping::NotAContainer<mapping::kExpectedInteger>,
                                               &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(V value, tinyxml2::XMLElement* element) { element->SetText(mapping::NumberText(value).c_str()); }
    static bool FromXml(const tinyxml2::XMLElement* element, V& value, MappingError& error) {
        if (!mapping::ParseNumber(mapping::XmlText(element), value)) return mapping::Fail(error, "expected an integer");
        return true;
    }
};

template <typename V>
requires std::floating_point<V>
struct ValueCodec<V> {
    static void ToJson(V value, json_io::Out& out) {
        if constexpr (std::same_as<V, float>)
            json_io::PutFloat(out, value);
        else
            json_io::PutDouble(out, static_cast<double>(value));
    }
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        V& value = *static_cast<V*>(object);
        // Integers are welcome for a floating member, so a file may hold 3 where the member is
        // 3.0. Other kinds, null included, are refused.
        switch (in.kind) {
            case json_io::Kind::Integer: value = static_cast<V>(static_cast<double>(in.integer)); return true;
            case json_io::Kind::Unsigned: value = static_cast<V>(static_cast<double>(in.unsigned_integer)); return true;
            case json_io::Kind::Real:
                // Never a non-finite value: it could not be written back (CBOR
                // can hold one; a double beyond the float range would become one).
                if constexpr (std::same_as<V, float>) {
                    // The bound lies halfway between the largest float and 2^128. Written as a
                    // negated "less than", the test also refuses NaN, for which every comparison
                    // is false.
                    if (!(std::fabs(in.real) < 0x1.ffffffp+127))  // from here on it rounds to infinity
                        return mapping::NotAScalar(error, "number out of range");
                } else if (!std::isfinite(in.real)) {
                    return mapping::NotAScalar(error, "number out of range");
                }
                value = static_cast<V>(in.real);
                return true;
            default: return mapping::NotAScalar(error, mapping::kExpectedNumber);
        }
    }
    static inline const json_io::SinkOps kSink{&Scalar, &mapping::NotAContainer<mapping::kExpectedNumber>,
                                               &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(V value, tinyxml2::XMLElement* element) { element->SetText(mapping::NumberText(value).c_str()); }
    static bool FromXml(const tinyxml2::XMLElement* element, V& value, MappingError& error) {
        // std::to_chars writes the values without digits as "inf", "-inf" and "nan".
        const std::string_view text = engine::trim_blanks(mapping::XmlText(element));
        // XML takes these values back, unlike the sink above, so a member holding an infinity or
        // NaN survives being written and read in this form.
        if (text == "inf" || text == "-inf") {
            value = text[0] == '-' ? -std::numeric_limits<V>::infinity() : std::numeric_limits<V>::infinity();
            return true;
        }
        if (text == "nan" || text == "-nan") {
            value = std::numeric_limits<V>::quiet_NaN();
            return true;
        }
        if (!mapping::ParseNumber(text, value)) return mapping::Fail(error, "expected a number");
        return true;
    }
};

template <>
struct ValueCodec<std::string> {
    static void ToJson(const std::string& value, json_io::Out& out) { json_io::PutString(out, value); }
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        std::string& value = *static_cast<std::string*>(object);
        // Null is a fitting value for a text and reads as empty; to keep null and empty apart the
        // member has to be a std::optional.
        if (in.kind == json_io::Kind::Null) {
            value.clear();
            return true;
        }
        if (in.kind != json_io::Kind::String) return mapping::NotAScalar(error, mapping::kExpectedText);
        // Takes the text out of the reader's scalar, which must not be used for its content
        // afterwards.
        value = std::move(*in.text);
        return true;
    }
    static inline const json_io::SinkOps kSink{&Scalar, &mapping::NotAContainer<mapping::kExpectedText>,
                                               &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(const std::string& value, tinyxml2::XMLElement* element) { element->SetText(value.c_str()); }
    static bool FromXml(const tinyxml2::XMLElement* element, std::string& value, MappingError&) {
        value = mapping::XmlText(element);
        return true;
    }
};

template <typename V>
requires std::is_enum_v<V>
struct ValueCodec<V> {
    using Underlying = std::underlying_type_t<V>;
    // An enum travels as its underlying integer, so renaming an enumerator leaves stored data
    // valid, while renumbering one changes what it means.
    static void ToJson(V value, json_io::Out& out) {
        ValueCodec<Underlying>::ToJson(static_cast<Underlying>(value), out);
    }
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        // The integer is read into a variable of its own type and converted only on success. Its
        // range is that of the underlying type; a number without an enumerator is kept.
        Underlying raw{};
        if (!ValueCodec<Underlying>::Scalar(&raw, in, error)) return false;
        *static_cast<V*>(object) = static_cast<V>(raw);
        return true;
    }
    static inline const json_io::SinkOps kSink{&Scalar, &mapping::NotAContainer<mapping::kExpectedInteger>,
                                               &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(V value, tinyxml2::XMLElement* element) {
        ValueCodec<Underlying>::ToXml(static_cast<Underlying>(value), element);
    }
    static bool FromXml(const tinyxml2::XMLElement* element, V& value, MappingError& error) {
        Underlying raw{};
        if (!ValueCodec<Underlying>::FromXml(element, raw, error)) return false;
        value = static_cast<V>(raw);
        return true;
    }
};

template <typename E, typename A>
struct ValueCodec<std::vector<E, A>> {
    // The size is announced first, so exactly one Append per item has to follow.
    static void ToJson(const std::vector<E, A>& value, json_io::Out& out) {
        json_io::PutArray(out, value.size());
        for (const auto& item : value) ValueCodec<E>::ToJson(item, json_io::Append(out));
    }
    using Vector = std::vector<E, A>;
    // Null is the one scalar a list accepts, and it empties the list.
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        if (in.kind != json_io::Kind::Null) return mapping::NotAScalar(error, mapping::kExpectedArray);
        static_cast<Vector*>(object)->clear();
        return true;
    }
    // Earlier content is dropped here, so constructor defaults do not mix with the items read. The
    // container target points back to this codec, whose Item then gets one call per element.
    static bool Open(void* object, json_io::Kind kind, json_io::Target& container, std::string& error) {
        if (kind != json_io::Kind::Array) return mapping::NotAScalar(error, mapping::kExpectedArray);
        static_cast<Vector*>(object)->clear();
        container = {&kSink, object};
        return true;
    }
    static bool Item(void* object, json_io::Target& child, std::string&) {
        auto& value = *static_cast<Vector*>(object);
        // The child target points into the vector, and the next emplace_back may move the storage.
        // An item must therefore be complete before the next one is asked for.
        value.emplace_back();
        if constexpr (std::same_as<E, bool>)
            child = {&kBoolTail, object};  // no address for a bit
        else
            child = {&ValueCodec<E>::kSink, &value.back()};
        return true;
    }
    // Stands in for the bool sink in a std::vector<bool>: the value is read into a local variable
    // and then copied to the last bit.
    static bool BoolTail(void* object, json_io::Scalar& in, std::string& error) {
        bool item = false;
        if (!ValueCodec<bool>::Scalar(&item, in, error)) return false;
        static_cast<Vector*>(object)->back() = item;
        return true;
    }
    // Gives the item just added its type's default. The slot stays in place, so later items keep
    // their positions.
    static void Defaulted(void* object, std::size_t, const json_io::Target& child) {
        if constexpr (std::same_as<E, bool>)
            static_cast<Vector*>(object)->back() = false;
        else
            *static_cast<E*>(child.object) = E{};
    }
    static inline const json_io::SinkOps kSink{&Scalar, &Open, &mapping::NoMembers, &Item, &Defaulted};
    static inline const json_io::SinkOps kBoolTail{&BoolTail, &mapping::NotAContainer<mapping::kExpectedBool>,
                                                   &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(const std::vector<E, A>& value, tinyxml2::XMLElement* element) {
        for (const auto& item : value) {
            tinyxml2::XMLElement* child = element->InsertNewChildElement("item");
            ValueCodec<E>::ToXml(item, child);
        }
    }
    static bool FromXml(const tinyxml2::XMLElement* element, std::vector<E, A>& value, MappingError& error) {
        value.clear();
        // Only children named "item" count; others are passed over. On failure the items read so
        // far stay in value.
        for (auto* child = element->FirstChildElement("item"); child; child = child->NextSiblingElement("item")) {
            E item{};
            if (!ValueCodec<E>::FromXml(child, item, error)) return false;
            value.push_back(std::move(item));
        }
        return true;
    }
};

namespace mapping {

// Map keys are written as texts (integer keys in decimal).
template <typename K>
std::string KeyText(const K& key) {
    // A text key is used unchanged. Enum keys go through their underlying integer, so a key with
    // the value 3 is written as "3".
    if constexpr (std::same_as<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return NumberText(static_cast<std::underlying_type_t<K>>(key));
    else
        return NumberText(key);
}

// The reverse of KeyText. Number keys may have blanks around them; a text key keeps its own.
template <typename K>
bool KeyFromText(std::string_view text, K& key) {
    if constexpr (std::same_as<K, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!ParseNumber(text, raw)) return false;
        key = static_cast<K>(raw);
        return true;
    } else {
        return ParseNumber(text, key);
    }
}

}  // namespace mapping

// Shared by std::map and std::unordered_map, whose codecs below only inherit it. A std::map is
// written in key order, an unordered one in whatever order it iterates.
template <typename Map>
struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static void ToJson(const Map& value, json_io::Out& out) {
        json_io::PutObject(out, value.size());
        for (const auto& [key, item] : value)
            ValueCodec<V>::ToJson(item, json_io::AddMember(out, mapping::KeyText(key)));
    }
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        if (in.kind != json_io::Kind::Null) return mapping::NotAScalar(error, mapping::kExpectedObject);
        static_cast<Map*>(object)->clear();
        return true;
    }
    // Clears like the list does, so entries set by a constructor vanish once the input holds an
    // object for this member.
    static bool Open(void* object, json_io::Kind kind, json_io::Target& container, std::string& error) {
        if (kind != json_io::Kind::Object) return mapping::NotAScalar(error, mapping::kExpectedObject);
        static_cast<Map*>(object)->clear();
        container = {&kSink, object};
        return true;
    }
    static bool Member(void* object, std::string_view name, std::size_t&, json_io::Target& child, std::string& error) {
        // The member name is the key here, so a name that does not convert, such as "x" for an
        // integer key, fails the read instead of being skipped.
        K key{};
        if (!mapping::KeyFromText(name, key)) {
            error = "bad key " + std::string(name);
            return false;
        }
        // A repeated key replaces the earlier value whole.
        auto [it, added] = static_cast<Map*>(object)->insert_or_assign(std::move(key), V{});
        // Both map types keep their elements in place when others are added, so this address stays
        // valid while the value is filled, however deep it nests.
        child = {&ValueCodec<V>::kSink, &it->second};
        return true;
    }
    // Relies on the child being the target that Member returned, so its object is the mapped
    // value. The key stays in the map.
    static void Defaulted(void*, std::size_t, const json_io::Target& child) { *static_cast<V*>(child.object) = V{}; }
    static inline const json_io::SinkOps kSink{&Scalar, &Open, &Member, &mapping::NoItems, &Defaulted};
    static void ToXml(const Map& value, tinyxml2::XMLElement* element) {
        for (const auto& [key, item] : value) {
            tinyxml2::XMLElement* child = element->InsertNewChildElement("item");
            child->SetAttribute("key", mapping::KeyText(key).c_str());
            ValueCodec<V>::ToXml(item, child);
        }
    }
    static bool FromXml(const tinyxml2::XMLElement* element, Map& value, MappingError& error) {
        value.clear();
        for (auto* child = element->FirstChildElement("item"); child; child = child->NextSiblingElement("item")) {
            const char* name = child->Attribute("key");
            K key{};
            // An item without a key attribute fails the read just like one whose key does not
            // convert.
            if (!name || !mapping::KeyFromText(name, key)) return mapping::Fail(error, "bad map key");
            V item{};
            if (!ValueCodec<V>::FromXml(child, item, error)) return false;
            // With a repeated key the last item wins, as in the JSON path.
            value.insert_or_assign(std::move(key), std::move(item));
        }
        return true;
    }
};

template <typename K, typename V, typename C, typename A>
struct ValueCodec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};
template <typename K, typename V, typename H, typename E, typename A>
struct ValueCodec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>> {};

// Nullable holders: null in JSON, nil="true" in XML.
template <typename Holder, typename E>
struct NullableCodec {
    static void ToJson(const Holder& value, json_io::Out& out) {
        if (!value)
            json_io::PutNull(out);
        else
            ValueCodec<E>::ToJson(*value, out);
    }
    // Null empties the holder. Anything else first puts a new default value into it, then lets the
    // value's own sink fill that, so nothing of an earlier value remains.
    static bool Scalar(void* object, json_io::Scalar& in, std::string& error) {
        Holder& value = *static_cast<Holder*>(object);
        if (in.kind == json_io::Kind::Null) {
            value = Holder{};
            return true;
        }
        Assign(value, E{});
        return ValueCodec<E>::kSink.scalar(&*value, in, error);
    }
    static bool Open(void* object, json_io::Kind kind, json_io::Target& container, std::string& error) {
        Holder& value = *static_cast<Holder*>(object);
        Assign(value, E{});
        // The inner sink sets the container target to itself and the held value. Later members and
        // items bypass the holder, which is why its own slots for them are fillers.
        return ValueCodec<E>::kSink.open(&*value, kind, container, error);
    }
    static inline const json_io::SinkOps kSink{&Scalar, &Open, &mapping::NoMembers, &mapping::NoItems};
    static void ToXml(const Holder& value, tinyxml2::XMLElement* element) {
        if (!value)
            element->SetAttribute("nil", true);
        else
            ValueCodec<E>::ToXml(*value, element);
    }
    static bool FromXml(const tinyxml2::XMLElement* element, Holder& value, MappingError& error) {
        if (mapping::IsNil(element)) {
            value = Holder{};
            return true;
        }
        // Read into a local first, so a failed read leaves the holder as it was.
        E item{};
        if (!ValueCodec<E>::FromXml(element, item, error)) return false;
        Assign(value, std::move(item));
        return true;
    }
    // Picks the way to fill by holder type. Reading through a holder needs a value type that can
    // be default-constructed and moved.
    static void Assign(Holder& value, E&& item) {
        if constexpr (std::same_as<Holder, std::optional<E>>)
            value = std::move(item);
        else if constexpr (std::same_as<Holder, std::unique_ptr<E>>)
            value = std::make_unique<E>(std::move(item));
        else
            value = std::make_shared<E>(std::move(item));
    }
};

template <typename E>
struct ValueCodec<std::optional<E>> : NullableCodec<std::optional<E>, E> {};
template <typename E>
struct ValueCodec<std::unique_ptr<E>> : NullableCodec<std::unique_ptr<E>, E> {};
template <typename E>
struct ValueCodec<std::shared_ptr<E>> : NullableCodec<std::shared_ptr<E>, E> {};

// The member list of one class: name and the four conversions of each member.
template <typename T>
class FieldTable {
public:
    struct Entry {
        // C may be a base of T: taking the address of an inherited member through the derived
        // class gives a pointer typed with the base, and such members can be listed as well.
        template <typename C, typename M>
        requires std::is_base_of_v<C, T> Entry(const char* member_name, M C::*member) : name(member_name) {
            to_json = [member](const T& object, json_io::Out& out) {
                ValueCodec<M>::ToJson(static_cast<const C&>(object).*member, out);
            };
            // Reading calls this once per member read, so it is a plain function
            // over the member pointer's bytes rather than a std::function.
            static_assert(sizeof(member) <= sizeof(member_bytes) && std::is_trivially_copyable_v<M C::*>);
            // Plain bytes can be copied with the entry. The entries are copied out of the
            // initializer list into the table, so the functions below take the entry as an
            // argument and hold no address of their own.
            std::memcpy(member_bytes, &member, sizeof(member));
            // This lambda captures nothing and so converts to a function pointer. The types C and
            // M are fixed in its code; only the member pointer comes from the stored bytes.
            target_of = [](const Entry& entry, T& object) {
                M C::*stored;
                std::memcpy(&stored, entry.member_bytes, sizeof(stored));
                return json_io::Target{&ValueCodec<M>::kSink, &(static_cast<C&>(object).*stored)};
            };
            // The member's value in a new object, for a read value that did not fit.
            reset_of = [](const Entry& entry, T& object) {
                // For a class without a default constructor, or a member that cannot be
                // move-assigned, the reset does nothing and the member keeps what it holds.
                if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<M>) {
                    M C::*stored;
                    std::memcpy(&stored, entry.member_bytes, sizeof(stored));
                    // Builds a whole object to obtain one member, a cost paid only when a value
                    // has to be replaced.
                    T fresh{};
                    static_cast<C&>(object).*stored = std::move(static_cast<C&>(fresh).*stored);
                }
            };
            to_xml = [member](const T& object, tinyxml2::XMLElement* element) {
                ValueCodec<M>::ToXml(static_cast<const C&>(object).*member, element);
            };
            from_xml = [member](const tinyxml2::XMLElement* element, T& object, MappingError& error) {
                return ValueCodec<M>::FromXml(element, static_cast<C&>(object).*member, error);
            };
        }

        std::string name;
        std::function<void(const T&, json_io::Out&)> to_json;
        // Where a read member's value goes.
        json_io::Target target(T& object) const { return target_of(*this, object); }
        json_io::Target (*target_of)(const Entry&, T&) = nullptr;
        void (*reset_of)(const Entry&, T&) = nullptr;
        // Room for any member pointer up to two machine words; the static_assert above stops the
        // build if a platform needs more.
        alignas(std::max_align_t) unsigned char member_bytes[2 * sizeof(void*)] = {};
        std::function<void(const T&, tinyxml2::XMLElement*)> to_xml;
        std::function<bool(const tinyxml2::XMLElement*, T&, MappingError&)> from_xml;
    };

    // The entries do not change after this, so the positions in the index and the pointers from
    // Find stay good as long as the table lives. With a name listed twice, emplace keeps the first
    // position for lookups.
    FieldTable(std::initializer_list<Entry> entries) : m_Entries(entries) {
        for (std::size_t i = 0; i < m_Entries.size(); ++i) m_Index.emplace(m_Entries[i].name, i);
    }

    const std::vector<Entry>& entries() const { return m_Entries; }
    const Entry* Find(std::string_view name) const {
        auto it = m_Index.find(name);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second];
    }
    // The same, trying the entry at cursor first: files list the members in
    // table order, so reading one finds each name without a lookup. cursor
    // moves past the entry found.
    const Entry* Find(std::string_view name, std::size_t& cursor) const {
        // With members a, b, c and cursor 0, "a" matches directly and moves the cursor to 1. "c"
        // then misses b, is found through the index and sets it to 3. An unknown name leaves the
        // cursor alone.
        if (cursor < m_Entries.size() && m_Entries[cursor].name == name) return &m_Entries[cursor++];
        auto it = m_Index.find(name);
        if (it == m_Index.end()) return nullptr;
        cursor = it->second + 1;
        return &m_Entries[it->second];
    }

private:
    // Being transparent, together with equal_to<>, it lets the index be searched with a
    // string_view without building a std::string. The standard guarantees that equal text hashes
    // the same in both types.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::vector<Entry> m_Entries;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_Index;
};

template <typename T>
requires MappedClass<T>
struct ValueCodec<T> {
    // Every listed member is written, defaults included, under its table name. Renaming an entry
    // makes reading skip the value in older data.
    static void ToJson(const T& value, json_io::Out& out) {
        const auto& entries = T::Fields().entries();
        json_io::PutObject(out, entries.size());
        for (const auto& entry : entries) entry.to_json(value, json_io::AddMember(out, entry.name));
    }
    static bool Scalar(void*, json_io::Scalar& in, std::string& error) {
        // A value member cannot be null: it keeps the constructor's value.
        return in.kind == json_io::Kind::Null || mapping::NotAScalar(error, mapping::kExpectedObject);
    }
    // Unlike lists and maps, the object is not cleared, and this is how members absent from the
    // input keep their values.
    static bool Open(void* object, json_io::Kind kind, json_io::Target& container, std::string& error) {
        if (kind != json_io::Kind::Object) return mapping::NotAScalar(error, mapping::kExpectedObject);
        container = {&kSink, object};
        return true;
    }
    // Members the class does not know are skipped; missing ones keep their values.
    static bool Member(void* object, std::string_view name, std::size_t& cursor, json_io::Target& child, std::string&) {
        // For an unknown name child is left untouched and the answer is still true, so the read
        // goes on.
        if (const auto* entry = T::Fields().Find(name, cursor)) child = entry->target(*static_cast<T*>(object));
        return true;
    }
    // cursor is past the member's entry (see Find).
    static void Defaulted(void* object, std::size_t cursor, const json_io::Target&) {
        const auto& entries = T::Fields().entries();
        // Find leaves the cursor one past the entry it returned, so 3 stands for entries[2]. The
        // test guards against a cursor of 0, when no member has been found yet.
        if (cursor > 0 && cursor <= entries.size()) {
            const auto& entry = entries[cursor - 1];
            entry.reset_of(entry, *static_cast<T*>(object));
        }
    }
    static inline const json_io::SinkOps kSink{&Scalar, &Open, &Member, &mapping::NoItems, &Defaulted};
    // Each member becomes a child element named after its entry, so table names must be valid XML
    // element names.
    static void ToXml(const T& value, tinyxml2::XMLElement* element) {
        for (const auto& entry : T::Fields().entries()) {
            tinyxml2::XMLElement* child = element->InsertNewChildElement(entry.name.c_str());
            entry.to_xml(value, child);
        }
    }
    static bool FromXml(const tinyxml2::XMLElement* element, T& value, MappingError& error) {
        const FieldTable<T>& table = T::Fields();
        for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            // Elements may come in any order, since each is looked up by name. If one occurs
            // twice, the later one is read over the earlier.
            const auto* entry = table.Find(child->Name());
            if (!entry) continue;
            if (!entry->from_xml(child, value, error)) {
                // Each level puts its element name in front while the failure travels outwards,
                // giving for example "m_Plot.m_Id.expected an integer". List and map items add no
                // step of their own. Members read before the failure keep their new values.
                error.message = std::string(child->Name()) + "." + error.message;
                return false;
            }
        }
        return true;
    }
};

}  // namespace Morvik
