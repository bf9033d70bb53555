#include "framework/core/log/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Morvik {
namespace {

std::string pad_left(std::string digits, std::size_t width) {
    bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    if (body.size() < width) body.insert(0, width - body.size(), '0');
    return negative ? "-" + body : body;
}

std::string fixed(double value, int decimals) {
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (n < 0) return {};
    return std::string(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
}

std::string group_thousands(const std::string& number) {
    std::size_t start = (!number.empty() && number[0] == '-') ? 1 : 0;
    std::size_t dot = number.find('.');
    std::size_t end = dot == std::string::npos ? number.size() : dot;
    std::string out = number.substr(0, start);
    std::string whole = number.substr(start, end - start);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    out += number.substr(end);
    return out;
}

int specifier_digits(std::string_view specifier, int fallback) {
    if (specifier.size() < 2) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
    if (ec != std::errc() || ptr != specifier.data() + specifier.size() || value < 0 || value > 99) return fallback;
    return value;
}

}  // namespace

// Shortest text for the value's own width, so a float prints as "0.1", not "0.10000000149".
template <typename Real>
static std::string ShortestText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

std::string RealToText(double value) { return ShortestText(value); }
std::string RealToText(float value) { return ShortestText(value); }

std::string FormatArg::text(std::string_view specifier) const {
    switch (m_Kind) {
        case Kind::Text: return m_Text;
        case Kind::Boolean: return m_Integer ? "True" : "False";
        case Kind::Integer:
        case Kind::Unsigned: {
            std::string digits = m_Kind == Kind::Integer ? std::to_string(m_Integer) : std::to_string(m_Unsigned);
            if (specifier.empty()) return digits;
            char code = static_cast<char>(specifier[0] | 0x20);
            if (code == 'd') return pad_left(digits, static_cast<std::size_t>(specifier_digits(specifier, 0)));
            if (code == 'x') {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, specifier[0] == 'X' ? "%llX" : "%llx",
                              static_cast<unsigned long long>(m_Kind == Kind::Integer ? static_cast<std::uint64_t>(m_Integer) : m_Unsigned));
                return pad_left(buffer, static_cast<std::size_t>(specifier_digits(specifier, 0)));
            }
            double real = m_Kind == Kind::Integer ? static_cast<double>(m_Integer) : static_cast<double>(m_Unsigned);
            if (code == 'f') return fixed(real, specifier_digits(specifier, 2));
            if (code == 'n') return group_thousands(fixed(real, specifier_digits(specifier, 2)));
            return digits;
        }
        case Kind::Real: {
            if (specifier.empty()) return RealToText(m_Real);
            char code = static_cast<char>(specifier[0] | 0x20);
            if (code == 'f') return fixed(m_Real, specifier_digits(specifier, 2));
            if (code == 'n') return group_thousands(fixed(m_Real, specifier_digits(specifier, 2)));
            if (code == 'd') return pad_left(std::to_string(static_cast<long long>(m_Real)), static_cast<std::size_t>(specifier_digits(specifier, 0)));
            // Custom patterns such as "0.00": count the decimals after the point.
            std::size_t dot = specifier.find('.');
            if (specifier.find_first_not_of("0#.,") == std::string_view::npos) {
                int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(specifier.size() - dot - 1);
                return fixed(m_Real, decimals);
            }
            return RealToText(m_Real);
        }
    }
    return {};
}

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view inside = format.substr(i + 1, close - i - 1);
        std::string_view number = inside;
        std::string_view specifier;
        if (std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            number = inside.substr(0, colon);
            specifier = inside.substr(colon + 1);
        }
        if (std::size_t comma = number.find(','); comma != std::string_view::npos) number = number.substr(0, comma);
        while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
        std::size_t index = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (number.empty() || ec != std::errc() || ptr != number.data() + number.size() || index >= args.size()) {
            out.append(format.substr(i, close - i + 1));  // left as written
        } else {
            out += args[index].text(specifier);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Morvik
