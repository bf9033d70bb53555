#pragma once
// The small surface of nlohmann-json that the field mapping uses, kept out of
// line so that a saved class's header needs only the forward declarations.
//
// Records are written into an ordered tree (members in table order), which
// SaveJsonText prints compact, with numbers in the shortest form that reads
// back exactly (std::to_chars): the form every save file has had, which
// nlohmann's own printer does not give ("5" and "1e+06", not "5.0" and
// "1000000.0"). A float member is held as the double nearest its own
// shortest text, so it prints as that text ("0.3", not 0.30000001192092896).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Morvik::json_io {

using Out = nlohmann::ordered_json;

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

// A record's save text: fill builds the tree, which is printed compact.
std::string SaveJsonText(const std::function<void(Out&)>& fill);

// Reading goes from the parser's events straight into the record, with no
// tree in between (loading saves is on the start-up path). Each C++ type
// offers a SinkOps table; the reader keeps the stack of open containers.
enum class Kind { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

struct Scalar {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsigned_integer = 0;
    double real = 0;
    std::string* text = nullptr;  // for String; may be moved from
};

struct Target;

struct SinkOps {
    // One scalar value for object; false (error set) when it does not fit.
    bool (*scalar)(void* object, Scalar& value, std::string& error);
    // An array or object starts (kind says which); container is where its
    // items or members go.
    bool (*open)(void* object, Kind kind, Target& container, std::string& error);
    // Object members: where the member's value goes; child.ops stays null
    // for a member that is skipped. cursor starts at 0 for each object and
    // is the sink's to use (a class keeps where the next member should be).
    bool (*member)(void* object, std::string_view name, std::size_t& cursor, Target& child, std::string& error);
    // Array items: where the next item goes.
    bool (*item)(void* object, Target& child, std::string& error);
    // Containers only: the value that child (handed out by member or item;
    // cursor as member left it) stands for did not fit, and takes its
    // default: a class member its constructor's value, an item its type's.
    void (*defaulted)(void* object, std::size_t cursor, const Target& child) = nullptr;
};

struct Target {
    const SinkOps* ops = nullptr;
    void* object = nullptr;
};

enum class ReadResult { Ok, NotJson, NoMatch };

// Reads one JSON text (or CBOR bytes) into root. For NotJson error says
// where and why; for NoMatch (a value of the wrong type, a number out of
// range, a bad map key, nesting deeper than 64) it names the value and what
// was wrong: the text is not this record. Only a null where no null fits
// (the written form of NaN and the infinities) takes its default, with a
// warning naming its path; the rest still reads. Members the record does
// not have are skipped.
ReadResult ReadJsonText(std::string_view text, Target root, std::string& error);
ReadResult ReadCbor(std::string_view bytes, Target root, std::string& error);

// CBOR of a JSON text; null when the text is not JSON.
std::optional<std::string> CborOfJsonText(std::string_view text);

// Appends value as a quoted JSON string; ill-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace Morvik::json_io
