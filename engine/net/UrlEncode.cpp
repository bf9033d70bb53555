/*
 * Encodes a URL component byte by byte into percent form and turns it back, refusing a broken
 * escape instead of passing it through. Neither direction knows about characters: the two UTF-8
 * bytes C3 A9 become "%C3%A9".
 */
#include "engine/net/UrlEncode.h"

#include "engine/text/Numbers.h"

namespace engine {

std::string percent_encode(std::string_view component) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(component.size());
    // Unsigned, since a negative char would make c >> 4 a negative index into kHex.
    for (unsigned char c : component) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace engine

namespace engine {

std::optional<std::string> percent_decode(std::string_view component, PlusSign plus) {
    std::string out;
    out.reserve(component.size());
    for (std::size_t i = 0; i < component.size(); ++i) {
        const char c = component[i];
        if (c == '+' && plus == PlusSign::IsSpace) {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must be there: "%4" has size 2, and 0 + 2 >= 2 refuses it.
            if (i + 2 >= component.size()) return std::nullopt;
            const int high = hex_digit_value(component[i + 1]);
            const int low = hex_digit_value(component[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, an "A". A "+" decoded from "%2B" stays a plus under
            // either PlusSign.
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
