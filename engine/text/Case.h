#pragma once
// ASCII case for the texts the program itself compares: file extensions,
// URL schemes, header names, hex digests, language prefixes. Bytes outside
// A-Z pass unchanged, so UTF-8 text keeps its meaning.
#include <string>
#include <string_view>

namespace engine {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

constexpr bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace engine
