/*
 * Decides whether a line may end between two neighbouring characters, from two punctuation tables,
 * a test for spaces and the width of the characters. The order of the tests in can_break_between
 * matters, since the punctuation rules override the others.
 */
#include "engine/text/LineBreak.h"

#include <algorithm>
#include <iterator>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Sorted, for the binary search.
constexpr char32_t kNoLineStart[] = {
    U'!',      U'%',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',      U'}',
    U'\u00B0', U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u2030', U'\u3001', U'\u3002', U'\u3003', U'\u3005',
    U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301B', U'\u301E',
    U'\u301F', U'\u30FB', U'\u30FC', U'\uFE50', U'\uFE51', U'\uFE52', U'\uFE54', U'\uFE55', U'\uFE56', U'\uFE57',
    U'\uFE5A', U'\uFE5C', U'\uFE5E', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B',
    U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF60', U'\uFF61', U'\uFF63', U'\uFF64',
};

// Must stay sorted as well. Currency signs are listed so that they are not parted from an amount
// after them.
constexpr char32_t kNoLineEnd[] = {
    U'$',      U'(',      U'[',      U'{',      U'\u00A3', U'\u00A5', U'\u2018', U'\u201C', U'\u3008', U'\u300A',
    U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301A', U'\u301D', U'\uFE59', U'\uFE5B',
    U'\uFE5D', U'\uFF04', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62', U'\uFFE1', U'\uFFE5',
};

template <std::size_t N>
bool listed(const char32_t (&table)[N], char32_t c) {
    return std::binary_search(std::begin(table), std::end(table), c);
}

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace

bool is_no_line_start(char32_t c) { return listed(kNoLineStart, c); }

bool is_no_line_end(char32_t c) { return listed(kNoLineEnd, c); }

bool can_break_between(char32_t before, char32_t after) {
    // Tested before the spaces, so a space followed by ')' gives no break either.
    if (is_no_line_start(after) || is_no_line_end(before)) return false;
    if (is_space(before)) return true;
    if (is_space(after)) return false;  // spaces hang at the end of the line they follow
    // Two narrow characters, as inside an English word, end up here and do not break.
    return is_wide_code_point(before) || is_wide_code_point(after);
}

}  // namespace engine
