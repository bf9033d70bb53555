#include "framework/core/persistence/JsonReader.h"
#include "framework/core/persistence/JsonWriter.h"

#include <charconv>
#include <cstring>

namespace Morvik {

using Kind = JsonValue::Kind;

JsonValue::Kind JsonValue::kind() const { return m_Document->m_Nodes[m_Index].kind; }

bool JsonValue::get_bool() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    return node.kind == Kind::Boolean && node.boolean;
}

std::int64_t JsonValue::get_int64() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    switch (node.kind) {
        case Kind::Integer: return node.integer;
        case Kind::Unsigned: return static_cast<std::int64_t>(node.unsigned_integer);
        case Kind::Real: return static_cast<std::int64_t>(node.real);
        default: return 0;
    }
}

std::uint64_t JsonValue::get_uint64() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    switch (node.kind) {
        case Kind::Integer: return static_cast<std::uint64_t>(node.integer);
        case Kind::Unsigned: return node.unsigned_integer;
        case Kind::Real: return static_cast<std::uint64_t>(node.real);
        default: return 0;
    }
}

double JsonValue::get_double() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    switch (node.kind) {
        case Kind::Integer: return static_cast<double>(node.integer);
        case Kind::Unsigned: return static_cast<double>(node.unsigned_integer);
        case Kind::Real: return node.real;
        default: return 0;
    }
}

std::string_view JsonValue::str() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    if (node.kind != Kind::String) return {};
    return std::string_view(m_Document->m_Texts).substr(node.text_offset, node.count);
}

std::uint32_t JsonValue::size() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    return node.kind == Kind::Array || node.kind == Kind::Object ? node.count : 0;
}

std::string_view JsonValue::key() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    return std::string_view(m_Document->m_Texts).substr(node.key_offset, node.key_length);
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
    m_Index = m_Document->m_Nodes[m_Index].next;
    return *this;
}

JsonValue::Children JsonValue::children() const {
    const auto& node = m_Document->m_Nodes[m_Index];
    std::uint32_t first = node.kind == Kind::Array || node.kind == Kind::Object ? node.first : 0;
    return Children{Iterator(m_Document, first), Iterator(m_Document, 0)};
}

// Recursive descent over the text; every failure records where and why.
class JsonParser {
public:
    JsonParser(std::string_view text, JsonDocument& document) : m_Text(text), m_Document(document) {
        m_Document.m_Nodes.reserve(text.size() / 8 + 1);
        m_Document.m_Texts.reserve(text.size() / 2);
    }

    bool ParseDocument() {
        SkipSpace();
        if (!ParseValue(0)) return false;
        SkipSpace();
        if (m_Position != m_Text.size()) return Fail("text after the value");
        return true;
    }

    std::string Error() const { return m_Error + " at byte " + std::to_string(m_ErrorPosition); }

private:
    static constexpr int kMaxDepth = 512;

    bool Fail(const char* why) {
        if (m_Error.empty()) {
            m_Error = why;
            m_ErrorPosition = m_Position;
        }
        return false;
    }

    void SkipSpace() {
        while (m_Position < m_Text.size()) {
            char c = m_Text[m_Position];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
            ++m_Position;
        }
    }

    std::uint32_t NewNode(Kind kind) {
        m_Document.m_Nodes.emplace_back();
        m_Document.m_Nodes.back().kind = kind;
        return static_cast<std::uint32_t>(m_Document.m_Nodes.size() - 1);
    }

    bool ParseValue(int depth) {
        if (m_Position >= m_Text.size()) return Fail("unexpected end");
        char c = m_Text[m_Position];
        switch (c) {
            case '{': return ParseContainer(depth, Kind::Object);
            case '[': return ParseContainer(depth, Kind::Array);
            case '"': {
                std::uint32_t offset = 0, length = 0;
                if (!ParseString(offset, length)) return false;
                std::uint32_t index = NewNode(Kind::String);
                m_Document.m_Nodes[index].text_offset = offset;
                m_Document.m_Nodes[index].count = length;
                return true;
            }
            case 't': return ParseLiteral("true", Kind::Boolean, true);
            case 'f': return ParseLiteral("false", Kind::Boolean, false);
            case 'n': return ParseLiteral("null", Kind::Null, false);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
                return Fail("unexpected character");
        }
    }

    bool ParseLiteral(std::string_view word, Kind kind, bool value) {
        if (m_Text.substr(m_Position, word.size()) != word) return Fail("bad literal");
        m_Position += word.size();
        std::uint32_t index = NewNode(kind);
        if (kind == Kind::Boolean) m_Document.m_Nodes[index].boolean = value;
        return true;
    }

    bool ParseContainer(int depth, Kind kind) {
        if (depth >= kMaxDepth) return Fail("nested too deep");
        const char close = kind == Kind::Object ? '}' : ']';
        std::uint32_t container = NewNode(kind);
        ++m_Position;
        SkipSpace();
        if (m_Position < m_Text.size() && m_Text[m_Position] == close) {
            ++m_Position;
            return true;
        }
        std::uint32_t previous = 0;
        std::uint32_t count = 0;
        while (true) {
            std::uint32_t key_offset = 0, key_length = 0;
            if (kind == Kind::Object) {
                if (m_Position >= m_Text.size() || m_Text[m_Position] != '"') return Fail("expected a member name");
                if (!ParseString(key_offset, key_length)) return false;
                SkipSpace();
                if (m_Position >= m_Text.size() || m_Text[m_Position] != ':') return Fail("expected ':'");
                ++m_Position;
                SkipSpace();
            }
            std::uint32_t child = static_cast<std::uint32_t>(m_Document.m_Nodes.size());
            if (!ParseValue(depth + 1)) return false;
            auto& nodes = m_Document.m_Nodes;
            nodes[child].key_offset = key_offset;
            nodes[child].key_length = key_length;
            if (previous == 0) nodes[container].first = child;
            else nodes[previous].next = child;
            previous = child;
            ++count;
            SkipSpace();
            if (m_Position >= m_Text.size()) return Fail("unexpected end");
            char c = m_Text[m_Position++];
            if (c == close) break;
            if (c != ',') return Fail("expected ',' or the closing bracket");
            SkipSpace();
        }
        m_Document.m_Nodes[container].count = count;
        return true;
    }

    bool ParseNumber() {
        std::size_t start = m_Position;
        std::size_t i = m_Position;
        bool real = false;
        if (m_Text[i] == '-') ++i;
        if (i >= m_Text.size()) return Fail("bad number");
        if (m_Text[i] == '0') {
            ++i;
        } else if (m_Text[i] >= '1' && m_Text[i] <= '9') {
            while (i < m_Text.size() && m_Text[i] >= '0' && m_Text[i] <= '9') ++i;
        } else {
            return Fail("bad number");
        }
        if (i < m_Text.size() && m_Text[i] == '.') {
            real = true;
            ++i;
            std::size_t digits = i;
            while (i < m_Text.size() && m_Text[i] >= '0' && m_Text[i] <= '9') ++i;
            if (i == digits) return Fail("bad number");
        }
        if (i < m_Text.size() && (m_Text[i] == 'e' || m_Text[i] == 'E')) {
            real = true;
            ++i;
            if (i < m_Text.size() && (m_Text[i] == '+' || m_Text[i] == '-')) ++i;
            std::size_t digits = i;
            while (i < m_Text.size() && m_Text[i] >= '0' && m_Text[i] <= '9') ++i;
            if (i == digits) return Fail("bad number");
        }
        const char* first = m_Text.data() + start;
        const char* last = m_Text.data() + i;
        m_Position = i;
        if (!real) {
            if (*first == '-') {
                std::int64_t value = 0;
                auto result = std::from_chars(first, last, value);
                if (result.ec == std::errc() && result.ptr == last) {
                    m_Document.m_Nodes[NewNode(Kind::Integer)].integer = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                auto result = std::from_chars(first, last, value);
                if (result.ec == std::errc() && result.ptr == last) {
                    if (value <= static_cast<std::uint64_t>(INT64_MAX))
                        m_Document.m_Nodes[NewNode(Kind::Integer)].integer = static_cast<std::int64_t>(value);
                    else
                        m_Document.m_Nodes[NewNode(Kind::Unsigned)].unsigned_integer = value;
                    return true;
                }
            }
        }
        double value = 0;
        auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc::result_out_of_range) return Fail("number out of range");
        if (result.ec != std::errc() || result.ptr != last) return Fail("bad number");
        m_Document.m_Nodes[NewNode(Kind::Real)].real = value;
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool ReadHex4(std::uint32_t& code) {
        if (m_Position + 4 > m_Text.size()) return Fail("bad \\u escape");
        code = 0;
        for (int k = 0; k < 4; ++k) {
            int digit = HexDigit(m_Text[m_Position + static_cast<std::size_t>(k)]);
            if (digit < 0) return Fail("bad \\u escape");
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        m_Position += 4;
        return true;
    }

    void AppendUtf8(std::uint32_t code) {
        std::string& out = m_Document.m_Texts;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Decodes the string at the current '"' into the text buffer.
    bool ParseString(std::uint32_t& offset, std::uint32_t& length) {
        std::string& out = m_Document.m_Texts;
        std::size_t begin = out.size();
        ++m_Position;
        while (true) {
            // Copy the plain run up to the next quote, escape, control or non-ASCII byte.
            std::size_t run = m_Position;
            while (run < m_Text.size()) {
                unsigned char c = static_cast<unsigned char>(m_Text[run]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++run;
            }
            out.append(m_Text.data() + m_Position, run - m_Position);
            m_Position = run;
            if (m_Position >= m_Text.size()) return Fail("unterminated text");
            unsigned char c = static_cast<unsigned char>(m_Text[m_Position]);
            if (c == '"') {
                ++m_Position;
                break;
            }
            if (c < 0x20) return Fail("control character in a text");
            if (c >= 0x80) {
                std::size_t sequence = Utf8SequenceLength(m_Text, m_Position);
                if (sequence == 0) return Fail("invalid UTF-8 in a text");
                out.append(m_Text.data() + m_Position, sequence);
                m_Position += sequence;
                continue;
            }
            // An escape.
            if (++m_Position >= m_Text.size()) return Fail("unterminated text");
            char e = m_Text[m_Position++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!ReadHex4(code)) return false;
                    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone low surrogate");
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (m_Text.substr(m_Position, 2) != "\\u") return Fail("lone high surrogate");
                        m_Position += 2;
                        if (!ReadHex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(code);
                    break;
                }
                default: return Fail("bad escape");
            }
        }
        if (out.size() > UINT32_MAX) return Fail("text too long");
        offset = static_cast<std::uint32_t>(begin);
        length = static_cast<std::uint32_t>(out.size() - begin);
        return true;
    }

    std::string_view m_Text;
    JsonDocument& m_Document;
    std::size_t m_Position = 0;
    std::string m_Error;
    std::size_t m_ErrorPosition = 0;
};

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
    if (text.size() >= UINT32_MAX) {
        if (error) *error = "text too long";
        return std::nullopt;
    }
    JsonDocument document;
    JsonParser parser(text, document);
    if (!parser.ParseDocument()) {
        if (error) *error = parser.Error();
        return std::nullopt;
    }
    return document;
}

}  // namespace Morvik
