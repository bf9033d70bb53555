#include "framework/core/persistence/JsonMapping.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"
#include "framework/core/log/Log.h"

namespace Morvik::json_io {
namespace {

template <typename Number>
void AppendNumber(std::string& text, Number value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void Print(const Out& value, std::string& text) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            text += '{';
            bool first = true;
            for (const auto& [name, member] : value.get_ref<const Out::object_t&>()) {
                if (!first) text += ',';
                first = false;
                AppendJsonString(text, name);
                text += ':';
                Print(member, text);
            }
            text += '}';
            return;
        }
        case nlohmann::json::value_t::array: {
            text += '[';
            bool first = true;
            for (const Out& item : value.get_ref<const Out::array_t&>()) {
                if (!first) text += ',';
                first = false;
                Print(item, text);
            }
            text += ']';
            return;
        }
        case nlohmann::json::value_t::string: AppendJsonString(text, value.get_ref<const std::string&>()); return;
        case nlohmann::json::value_t::boolean: text += value.get<bool>() ? "true" : "false"; return;
        case nlohmann::json::value_t::number_integer: AppendNumber(text, value.get<std::int64_t>()); return;
        case nlohmann::json::value_t::number_unsigned: AppendNumber(text, value.get<std::uint64_t>()); return;
        case nlohmann::json::value_t::number_float: AppendNumber(text, value.get<double>()); return;
        default: text += "null"; return;
    }
}

// nlohmann's SAX events into the targets' sinks.
class MappingSax {
public:
    explicit MappingSax(Target root) : m_Root(root) {}

    ReadResult result() const { return m_Result; }
    std::string& error() { return m_Error; }
    // Logged only for a text that reads: a damaged one is reported as such.
    void LogWarnings() const {
        for (const std::string& warning : m_Named) Log::w("{0}", warning);
        if (m_Warnings > m_Named.size())
            Log::w("{0} more saved nulls did not fit and read as their defaults", m_Warnings - m_Named.size());
    }

    bool null() {
        Scalar value;
        m_NullValue = true;
        const bool go_on = OnScalar(value);
        m_NullValue = false;
        return go_on;
    }
    bool boolean(bool b) {
        Scalar value;
        value.kind = Kind::Boolean;
        value.boolean = b;
        return OnScalar(value);
    }
    bool number_integer(std::int64_t n) {
        Scalar value;
        value.kind = Kind::Integer;
        value.integer = n;
        if (n == 0) {
            // Only "-0" comes here (a plain 0 is unsigned, and CBOR has no
            // negative integer zero): a float member keeps the sign.
            value.kind = Kind::Real;
            value.real = -0.0;
        }
        return OnScalar(value);
    }
    bool number_unsigned(std::uint64_t n) {
        Scalar value;
        value.kind = Kind::Unsigned;
        value.unsigned_integer = n;
        return OnScalar(value);
    }
    bool number_float(double n, const std::string&) {
        Scalar value;
        value.kind = Kind::Real;
        value.real = n;
        return OnScalar(value);
    }
    bool string(std::string& text) {
        Scalar value;
        value.kind = Kind::String;
        value.text = &text;
        return OnScalar(value);
    }
    bool binary(nlohmann::json::binary_t&) {
        if (m_Skip > 0 || Failed()) return true;
        Target slot;
        if (!Slot(slot)) return false;
        if (!slot.ops) return true;
        m_Error = "binary data where a value was expected";
        return Defaulted(slot);
    }
    bool start_object(std::size_t) { return OnOpen(Kind::Object); }
    bool start_array(std::size_t) { return OnOpen(Kind::Array); }
    bool end_object() { return OnClose(); }
    bool end_array() { return OnClose(); }
    bool key(std::string& name) {
        if (m_Skip > 0 || Failed()) return true;
        Frame& frame = m_Stack.back();
        frame.name = name;
        frame.next = Target{};
        if (!frame.container.ops->member(frame.container.object, name, frame.cursor, frame.next, m_Error)) {
            frame.next = Target{};
            return Mismatch();
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        m_Result = ReadResult::NotJson;
        m_Error = e.what();
        return false;
    }

private:
    struct Frame {
        Target container;
        bool object = false;
        std::size_t items = 0;   // array items begun
        std::size_t cursor = 0;  // the container sink's own
        std::string name;        // the current member
        Target next;             // where the current member's value goes
    };

    // Where the value that starts now goes; ops null when it is skipped.
    bool Slot(Target& slot) {
        if (m_Stack.empty()) {
            slot = m_Root;
            return true;
        }
        Frame& frame = m_Stack.back();
        if (frame.object) {
            slot = frame.next;
            return true;
        }
        ++frame.items;
        return frame.container.ops->item(frame.container.object, slot, m_Error) || Mismatch();
    }

    bool OnScalar(Scalar& value) {
        if (m_Skip > 0 || Failed()) return true;
        Target slot;
        if (!Slot(slot)) return false;
        if (!slot.ops) return true;
        return slot.ops->scalar(slot.object, value, m_Error) || Defaulted(slot);
    }

    bool OnOpen(Kind kind) {
        if (Failed()) return true;
        if (m_Stack.size() + static_cast<std::size_t>(m_Skip) >= kMaxDepth) return Mismatch(kTooDeep);
        if (m_Skip > 0) {
            ++m_Skip;
            return true;
        }
        Target slot;
        if (!Slot(slot)) return false;
        if (!slot.ops) {
            m_Skip = 1;
            return true;
        }
        Frame frame;
        frame.object = kind == Kind::Object;
        if (!slot.ops->open(slot.object, kind, frame.container, m_Error)) {
            if (!Defaulted(slot)) return false;
            m_Skip = 1;
            return true;
        }
        m_Stack.push_back(std::move(frame));
        return true;
    }

    bool OnClose() {
        if (Failed()) return true;
        if (m_Skip > 0) {
            --m_Skip;
            return true;
        }
        m_Stack.pop_back();
        return true;
    }

    bool Failed() const { return m_Result != ReadResult::Ok; }

    // The value for slot did not fit (m_Error says why). A null takes its
    // default (the writer's form of NaN and the infinities); anything else
    // means the text is not this record, and fails the read.
    bool Defaulted(const Target& slot) {
        if (!m_NullValue || m_Stack.empty() || !m_Stack.back().container.ops->defaulted) return Mismatch();
        Frame& frame = m_Stack.back();
        frame.container.ops->defaulted(frame.container.object, frame.cursor, slot);
        Warn("it reads as its default");
        return true;
    }

    // A save with thousands of bad numbers names the first few only.
    void Warn(const char* outcome) {
        if (++m_Warnings > kWarningsNamed) return;
        std::string path;
        for (const Frame& frame : m_Stack) {
            if (frame.object) {
                if (!path.empty()) path += '.';
                path += frame.name;
            } else if (frame.items > 0) {
                path += "[" + std::to_string(frame.items - 1) + "]";
            }
        }
        m_Named.push_back("Saved member " + path + ": " + m_Error + "; " + outcome);
    }

    // Names the path to the value that did not fit. The parse goes on, so
    // that a text which is not JSON at all is still reported as such.
    bool Mismatch(const char* why = nullptr) {
        if (why) m_Error = why;
        std::string path;
        for (const Frame& frame : m_Stack) {
            if (frame.object && !frame.name.empty()) path += frame.name + ": ";
            if (!frame.object && frame.items > 0) path += "[" + std::to_string(frame.items - 1) + "]: ";
        }
        m_Error = path + m_Error;
        m_Result = ReadResult::NoMatch;
        return true;
    }

    static constexpr std::size_t kWarningsNamed = 20;
    // Far deeper than any record; a text nested further is not one.
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr const char* kTooDeep = "nested deeper than 64 levels";

    Target m_Root;
    std::vector<Frame> m_Stack;
    std::size_t m_Warnings = 0;
    std::vector<std::string> m_Named;  // the first kWarningsNamed
    int m_Skip = 0;                    // depth inside a value that is skipped
    bool m_NullValue = false;          // the value being read is a null
    ReadResult m_Result = ReadResult::Ok;
    std::string m_Error;
};

template <typename Iterator>
ReadResult Read(Iterator first, Iterator last, nlohmann::json::input_format_t format, Target root, std::string& error) {
    MappingSax sax(root);
    bool done = false;
    try {
        done = nlohmann::json::sax_parse(first, last, &sax, format, true);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return ReadResult::NotJson;
    }
    if (done && sax.result() == ReadResult::Ok) {
        sax.LogWarnings();
        return ReadResult::Ok;
    }
    error = std::move(sax.error());
    return done ? sax.result() : ReadResult::NotJson;
}

}  // namespace

void PutNull(Out& out) { out = nullptr; }
void PutBool(Out& out, bool value) { out = value; }
void PutInt(Out& out, std::int64_t value) { out = value; }
void PutUInt(Out& out, std::uint64_t value) { out = value; }
void PutString(Out& out, std::string_view value) { out = std::string(value); }

void PutDouble(Out& out, double value) {
    if (std::isfinite(value))
        out = value;
    else
        out = nullptr;
}

void PutFloat(Out& out, float value) {
    if (!std::isfinite(value)) {
        out = nullptr;
        return;
    }
    char buffer[32];
    auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double nearest = 0;
    std::from_chars(buffer, printed.ptr, nearest);
    out = nearest;
}

void PutArray(Out& out, std::size_t reserve) {
    out = Out::array();
    out.get_ref<Out::array_t&>().reserve(reserve);
}

Out& Append(Out& array) { return array.get_ref<Out::array_t&>().emplace_back(); }

void PutObject(Out& out, std::size_t reserve) {
    out = Out::object();
    out.get_ref<Out::object_t&>().reserve(reserve);
}

Out& AddMember(Out& object, std::string_view name) {
    // The vector's own emplace_back: the ordered map's emplace would search for a repeat.
    auto& members = object.get_ref<Out::object_t&>();
    return members.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple()).second;
}

std::string SaveJsonText(const std::function<void(Out&)>& fill) {
    Out tree;
    fill(tree);
    std::string text;
    Print(tree, text);
    return text;
}

ReadResult ReadJsonText(std::string_view text, Target root, std::string& error) {
    return Read(text.begin(), text.end(), nlohmann::json::input_format_t::json, root, error);
}

ReadResult ReadCbor(std::string_view bytes, Target root, std::string& error) {
    return Read(bytes.begin(), bytes.end(), nlohmann::json::input_format_t::cbor, root, error);
}

std::optional<std::string> CborOfJsonText(std::string_view text) {
    // Through the plain tree, whose members are sorted: binary files have always had that order.
    // "-0" becomes the float -0.0, as a plain integer zero it would lose its sign.
    auto keep_negative_zero = [](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::value && parsed.type() == nlohmann::json::value_t::number_integer &&
            parsed.get<std::int64_t>() == 0)
            parsed = -0.0;
        return true;
    };
    nlohmann::json tree = nlohmann::json::parse(text.begin(), text.end(), keep_negative_zero, false);
    if (tree.is_discarded()) return std::nullopt;
    std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(tree);
    return std::string(bytes.begin(), bytes.end());
}

void AppendJsonString(std::string& out, std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            std::size_t subpart = 1;
            const std::size_t length = engine::utf8_sequence_length(value, i, &subpart);
            if (length == 0) {
                out += engine::kReplacementUtf8;
                i += subpart;
            } else {
                out.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace Morvik::json_io
