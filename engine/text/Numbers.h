#pragma once
// The one whole-text number reader, in the invariant form whatever the
// process locale: an optional sign ('+' or '-'), decimal digits and, for
// floating point, a '.' fraction and an 'e' exponent. The whole text must be
// the number: no blanks, no "inf" or "nan", no hexadecimal, and the value
// must fit the type (a real must be finite). Callers whose input allows
// blanks around a number trim them first (trim_blanks).
#include <charconv>
#include <cmath>
#include <concepts>
#include <string_view>
#include <system_error>

namespace engine {

// ' ', TAB, LF, VT, FF and CR.
constexpr bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// The value of one hexadecimal digit (either case), or -1.
constexpr int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False (out untouched) when text is not one number of type N. base (2 to
// 36) applies to integers; a real is always decimal.
template <typename N>
requires((std::integral<N> && !std::same_as<N, bool>) ||
         std::floating_point<N>) bool parse_number(std::string_view text, N& out, int base = 10) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    N value{};
    std::from_chars_result result;
    if constexpr (std::floating_point<N>) {
        (void)base;
        // from_chars also reads "inf", "nan" and "infinity": only digit forms here.
        const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
        if (!((first >= '0' && first <= '9') || first == '.')) return false;
        result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        if (result.ec == std::errc() && !std::isfinite(value)) return false;
    } else {
        if constexpr (std::unsigned_integral<N>)
            if (text.front() == '-') return false;
        result = std::from_chars(text.data(), text.data() + text.size(), value, base);
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace engine
