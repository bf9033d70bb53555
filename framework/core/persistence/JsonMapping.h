#pragma once
// The small surface of nlohmann-json that the field mapping uses, kept out of
// line so that a saved class's header needs only the forward declarations.
//
// Records are written into an ordered tree (members in table order) and read
// from a plain one. Save files are then printed by SaveJsonText: compact, and
// with numbers in the shortest form that reads back exactly (std::to_chars),
// which is how every save file has been written, so files stay the same byte
// for byte. A float member is held as the double nearest its own shortest
// text, so it prints as that text ("0.3", not the float's exact value).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Morvik::json_io {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;

// Writing: each Put sets out to one value.
void PutNull(Out& out);
void PutBool(Out& out, bool value);
void PutInt(Out& out, std::int64_t value);
void PutUInt(Out& out, std::uint64_t value);
void PutDouble(Out& out, double value);  // non-finite as null
void PutFloat(Out& out, float value);    // non-finite as null
void PutString(Out& out, std::string_view value);
void PutArray(Out& out, std::size_t reserve);
Out& Append(Out& array);
void PutObject(Out& out, std::size_t reserve);
// A new member; names are not checked for repeats (tables and maps have none).
Out& AddMember(Out& object, std::string_view name);

// Reading.
enum class Kind { Null, Boolean, Integer, Unsigned, Real, String, Array, Object, Other };
Kind KindOf(const In& in);
bool GetBool(const In& in);
std::int64_t GetInt(const In& in);
std::uint64_t GetUInt(const In& in);
double GetDouble(const In& in);  // any number
std::string_view GetString(const In& in);
// Items of an array, members of an object.
std::size_t Size(const In& in);
const In& ItemAt(const In& array, std::size_t index);
using MemberVisitor = bool (*)(void* context, std::string_view name, const In& value);
// Visits the members until visit answers false; answers whether all were visited.
bool ForEachMember(const In& object, void* context, MemberVisitor visit);

// A record's save text: fill builds the tree, which is printed compact.
std::string SaveJsonText(const std::function<void(Out&)>& fill);
// Parses text and hands the tree to map. False when text is not one JSON
// value (error says where and why) or when map answers false.
bool ReadJsonText(std::string_view text, const std::function<bool(const In&)>& map, std::string& error);
// The same over CBOR bytes.
bool ReadCbor(std::string_view bytes, const std::function<bool(const In&)>& map, std::string& error);
// CBOR of a JSON text; null when the text is not JSON.
std::optional<std::string> CborOfJsonText(std::string_view text);

// Appends value as a quoted JSON string; ill-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace Morvik::json_io
