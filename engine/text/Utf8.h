#pragma once
// The one UTF-8 decoder. Well-formed means RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF. Where text is ill-formed, each maximal
// subpart (the longest start of a sequence that could still have become
// well-formed, or one byte) stands for one U+FFFD, as Unicode recommends, so
// a broken string keeps its length in characters near what was meant and a
// byte that may start a good sequence is never swallowed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Length (1 to 4) of the well-formed sequence that starts text[at], or 0;
// then *subpart, when given, is the length of the maximal subpart there.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at, std::size_t* subpart = nullptr);

// Offset of the first byte that is not part of a well-formed sequence, or
// text.size() when there is none. Fast on ASCII and CJK text.
std::size_t first_invalid_utf8(std::string_view text);

// The characters a text holds, counted by their lead bytes (what padding to a
// width in characters needs; ill-formed bytes that are not continuations count one each).
constexpr std::size_t code_point_count(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The code point at text[at] (U+FFFD for an ill-formed subpart); moves at
// past what it read. at must be inside text.
char32_t next_code_point(std::string_view text, std::size_t& at);

std::vector<char32_t> decode_utf8(std::string_view text);
// Appends a code point as UTF-8.
void append_utf8(std::string& out, char32_t code);

// Appends text with every ill-formed subpart replaced by U+FFFD.
void append_repaired_utf8(std::string& out, std::string_view text);

// Wide (CJK, full-width) characters take a full em; others half of one.
bool is_wide_code_point(char32_t c);

}  // namespace engine
