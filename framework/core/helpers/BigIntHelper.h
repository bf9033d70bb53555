#pragma once
// Group separators for digit texts (coin amounts).
#include <string>
#include <string_view>

namespace Morvik {

class BigIntHelper {
public:
    // Puts "," before every group of `offset` characters counted from the
    // end, never before the last character: ("1234567", 3) gives "1,234,567".
    // Main thread only: the result is built in one shared buffer.
    static std::string Convert2CurrencyFormat(std::string_view msg, int offset);

private:
    static std::string s_Buffer;
};

}  // namespace Morvik
