/*
 * Turns pairs of hex digits into colour channels from 0 to 1, refusing other lengths before a
 * digit is read.
 */
#include "engine/text/HexColor.h"

#include "engine/text/Numbers.h"

namespace engine {

std::optional<Color> parse_hex_color(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hex_digit_value(digits[i]);
        const int low = hex_digit_value(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Dividing by 255 makes "FF" exactly 1; "80" is 128 / 255, about 0.502.
        channel[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace engine
