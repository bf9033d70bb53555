#pragma once
// A strict JSON reader (RFC 8259) into a flat, read-only document.
//
// Loading a save file parses it once and maps it once, so the reader keeps
// the cost low: all nodes live in one vector and all decoded texts in one
// buffer, linked by index, and numbers are read with from_chars (no locale).
// Integers keep 64 bits, as signed or unsigned; only numbers with a fraction
// or an exponent, or out of 64-bit range, become double. Texts must be valid
// UTF-8; nesting deeper than 512 levels is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

class JsonDocument;

// A view of one node of a document; valid while the document lives.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

    JsonValue(const JsonDocument& document, std::uint32_t index) : m_Document(&document), m_Index(index) {}

    Kind kind() const;
    bool is_null() const { return kind() == Kind::Null; }
    bool is_boolean() const { return kind() == Kind::Boolean; }
    // Integer or Unsigned.
    bool is_number_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    bool is_number_unsigned() const { return kind() == Kind::Unsigned; }
    bool is_number_float() const { return kind() == Kind::Real; }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }

    bool get_bool() const;
    std::int64_t get_int64() const;
    std::uint64_t get_uint64() const;
    // Any number as double.
    double get_double() const;
    std::string_view str() const;

    // Children of an array or object (0 for other kinds).
    std::uint32_t size() const;
    // The member name of an object's child.
    std::string_view key() const;

    class Iterator {
    public:
        Iterator(const JsonDocument* document, std::uint32_t index) : m_Document(document), m_Index(index) {}
        JsonValue operator*() const { return JsonValue(*m_Document, m_Index); }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return m_Index != other.m_Index; }

    private:
        const JsonDocument* m_Document;
        std::uint32_t m_Index;
    };
    struct Children {
        Iterator first, last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };
    Children children() const;

private:
    const JsonDocument* m_Document;
    std::uint32_t m_Index;
};

class JsonDocument {
public:
    // Null (with the reason in error) when text is not one JSON value.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string* error = nullptr);

    JsonValue root() const { return JsonValue(*this, 0); }

private:
    friend class JsonValue;
    friend class JsonParser;

    struct Node {
        JsonValue::Kind kind = JsonValue::Kind::Null;
        std::uint32_t next = 0;   // next sibling; 0 for none (the root is never a sibling)
        std::uint32_t first = 0;  // first child; 0 for none
        std::uint32_t count = 0;  // children, or text length
        std::uint32_t key_offset = 0;
        std::uint32_t key_length = 0;
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsigned_integer;
            double real;
            std::uint32_t text_offset;
        };
        Node() : integer(0) {}
    };

    std::vector<Node> m_Nodes;
    std::string m_Texts;  // every decoded text and key, back to back
};

}  // namespace Morvik
