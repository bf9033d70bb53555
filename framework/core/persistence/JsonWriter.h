#pragma once
// A compact JSON text writer that appends to one string. Saving a record
// writes straight into it instead of building a tree first, which keeps a
// save cheap. Texts are always written as valid UTF-8: broken sequences
// become U+FFFD, so a record with a damaged string still saves and loads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

// Length of the valid UTF-8 sequence starting at text[i] (1 for ASCII), or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Member name inside an object; the value call that follows is its value.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Double(double value);  // shortest round-trip text; non-finite as null
    void Float(float value);    // shortest text that reads back as the same float
    void String(std::string_view value);

    const std::string& text() const { return m_Text; }
    std::string TakeText() { return std::move(m_Text); }

private:
    void BeforeValue();
    template <typename Number>
    void RealNumber(Number value);

    std::string m_Text;
    // One entry per open container: whether it already holds a value.
    std::vector<bool> m_HasValue;
    bool m_AfterKey = false;
};

// Appends value as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view value);

}  // namespace Morvik
