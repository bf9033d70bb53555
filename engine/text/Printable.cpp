/*
 * Copies text while replacing what could disturb a terminal or log line with visible escapes, one
 * character at a time, until the text or the byte limit ends.
 */
#include "engine/text/Printable.h"

#include "engine/text/Utf8.h"

namespace engine {

std::string printable_text(std::string_view text, std::size_t shown) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    auto escape = [&out](std::string_view bytes) {
        for (char byte : bytes) {
            // Through unsigned char, because a negative char would index outside kHex. Byte 0x1B
            // becomes \x1b.
            const auto c = static_cast<unsigned char>(byte);
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    };
    std::size_t i = 0;
    // The limit counts input bytes, and an escaped byte takes four characters, so the result can
    // be longer than shown.
    while (i < text.size() && i < shown) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Escaping the backslash keeps a literal \x1b in the text distinguishable from an
            // escaped byte.
            if (c < 0x20 || c == 0x7F || c == '\\')
                escape(text.substr(i, 1));
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            escape(text.substr(i, 1));  // not UTF-8: a terminal would show it as it likes
            ++i;
        } else if (i + length > shown) {
            // With shown at 4, two three-byte characters give the first one and "...".
            break;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            escape(text.substr(i, length));  // U+0080 to U+009F are control codes too
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

}  // namespace engine
