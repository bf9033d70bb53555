#pragma once
// ASCII trimming and lower-casing for comparing setting texts.
#include <string>
#include <string_view>

namespace Morvik {

// The text without the blanks, tabs and line breaks around it.
inline std::string Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The text with A-Z lower-cased, blanks and all.
inline std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline std::string TrimLower(std::string_view text) { return LowerAscii(Trim(text)); }

}  // namespace Morvik
