#pragma once
// UTF-8 decoding for text drawing: a malformed sequence becomes U+FFFD so a
// bad string still draws something of the right length.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decode_utf8(std::string_view text);
// Appends a code point as UTF-8.
void append_utf8(std::string& out, char32_t code);

// Wide (CJK, full-width) characters take a full em; others half of one.
bool is_wide_code_point(char32_t c);

}  // namespace engine
