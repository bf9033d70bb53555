/*
 * Builds JSON text by appending to m_Text, with no tree in between. Each value call first passes
 * through BeforeValue, which settles the comma from two pieces of state: m_HasValue, a stack with
 * one flag per open container, and m_AfterKey, set between a member name and its value. Begin
 * calls push a flag and End calls pop it, so callers must pair them and give every Key exactly one
 * value.
 */
#include "framework/core/persistence/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"

namespace Morvik {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) { return engine::utf8_sequence_length(text, i); }

void AppendJsonString(std::string& out, std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        // A valid sequence is copied through unescaped. A broken one becomes a single U+FFFD, and
        // i then skips the whole broken part; subpart starts at 1 so that the loop moves on.
        if (c >= 0x80) {
            std::size_t subpart = 1;
            std::size_t length = engine::utf8_sequence_length(value, i, &subpart);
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

// After BeginArray, Int(1) finds the flag false and only sets it; Int(2) finds it true and writes
// the comma, giving [1,2. A value after a key skips this, because Key has already placed the comma
// for the pair.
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
    // Set last, since BeforeValue above would otherwise consume it and drop the comma before this
    // name.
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
    // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no terminating
    // zero, so result.ptr marks the end.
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
    // JSON has no NaN or infinity. This test stays ahead of BeforeValue because Null calls it too,
    // and a second call would add a stray comma.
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
// Kept as float on purpose: 0.1f gives 0.1, while widened to double it would give
// 0.10000000149011612.
void JsonWriter::Float(float value) { RealNumber(value); }

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendJsonString(m_Text, value);
}

}  // namespace Morvik
