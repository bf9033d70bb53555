#include "framework/core/helpers/BigIntHelper.h"

namespace Morvik {

std::string BigIntHelper::s_Buffer;

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    s_Buffer.clear();
    const auto length = static_cast<long long>(msg.size());
    for (long long i = 0; i < length; ++i) {
        s_Buffer.push_back(msg[static_cast<std::size_t>(i)]);
        const long long after = length - i - 1;
        // An offset of 0 or less never groups (and must not divide by zero).
        if (offset > 0 && after >= 2 && after % offset == 0) s_Buffer.push_back(',');
    }
    return s_Buffer;
}

}  // namespace Morvik
