#include "framework/core/persistence/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace Morvik {

// Length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t code;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

namespace {


}  // namespace

void AppendJsonString(std::string& out, std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(value, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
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

void JsonWriter::BeforeValue() {
    if (m_AfterKey) {
        m_AfterKey = false;
        return;
    }
    if (!m_HasValue.empty()) {
        if (m_HasValue.back()) m_Text += ',';
        m_HasValue.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    m_Text += '{';
    m_HasValue.push_back(false);
}

void JsonWriter::EndObject() {
    m_Text += '}';
    if (!m_HasValue.empty()) m_HasValue.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    m_Text += '[';
    m_HasValue.push_back(false);
}

void JsonWriter::EndArray() {
    m_Text += ']';
    if (!m_HasValue.empty()) m_HasValue.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendJsonString(m_Text, name);
    m_Text += ':';
    m_AfterKey = true;
}

void JsonWriter::Null() {
    BeforeValue();
    m_Text += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    m_Text += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Text.append(buffer, result.ptr);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Text.append(buffer, result.ptr);
}

template <typename Number>
void JsonWriter::RealNumber(Number value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    BeforeValue();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Text.append(buffer, result.ptr);
}

void JsonWriter::Double(double value) { RealNumber(value); }
void JsonWriter::Float(float value) { RealNumber(value); }

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendJsonString(m_Text, value);
}

}  // namespace Morvik
