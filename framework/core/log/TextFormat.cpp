/*
 * Fills numbered placeholders in a text and turns numbers into strings by standard letters or
 * custom digit patterns. FormatText finds the placeholders and asks FormatArg::text for each
 * value, which picks a route by argument kind and specifier. Fixed, grouped, percent, currency and
 * custom forms work on DecimalText, a string of decimal digits; the general and scientific forms
 * start from std::to_chars. Input that cannot be read does not fail: a bad placeholder is copied
 * as written, and an unusable precision gives the plain number.
 */
#include "framework/core/log/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/text/Utf8.h"

namespace Morvik {
namespace {

// a + b without the temporaries that set off g++'s restrict warning.
std::string Join(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}

// A number as decimal digits, so rounding and scaling never touch the locale
// or binary fractions: |value| = whole.frac.
struct DecimalText {
    bool negative = false;
    // Holds at least one digit between operations and no leading zeros, so zero is exactly "0".
    std::string whole = "0";
    std::string frac;

    // Takes the sign apart from the magnitude, so even the most negative 64-bit integer fits.
    static DecimalText FromUnsigned(std::uint64_t value, bool negative) {
        DecimalText d;
        d.negative = negative;
        d.whole = std::to_string(value);
        return d;
    }

    // The digits of the shortest text that reads back as the value (a
    // float's own, for a float), so 2.005 rounds as the 2.005 it was written as.
    template <typename Real>
    static DecimalText FromReal(Real value) {
        DecimalText d;
        // The sign bit is also set for negative zero; Signed later drops the minus when the digits
        // are all zero.
        d.negative = std::signbit(value);
        char buffer[64];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
        if (ec != std::errc() || value == 0) return d;
        const std::string text(buffer, ptr);
        const std::size_t e = text.find('e');
        const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
        std::string digits;
        for (char c : text.substr(0, e))
            if (c >= '0' && c <= '9') digits.push_back(c);
        // digits = d.ddd x 10^exponent
        if (exponent >= 0) {
            // 1234.5 arrives as "1.2345e+03": digits "12345" and exponent 3, so the first four
            // digits are whole and "5" is the fraction.
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            // Large values have fewer digits than places: 1e20 has the single digit "1" and needs
            // twenty zeros.
            if (digits.size() < whole) digits.append(whole - digits.size(), '0');
            d.whole = digits.substr(0, whole);
            d.frac = digits.substr(whole);
        } else {
            d.whole.assign(1, '0');
            // 0.05 is "5e-02", so one zero goes before the digit and the fraction becomes "05".
            d.frac.assign(static_cast<std::size_t>(-exponent - 1), '0');
            d.frac.append(digits);
        }
        d.TrimWhole();
        return d;
    }

    // Multiplies by 10^power.
    void Shift(int power) {
        if (power > 0) {
            // Moves digits across the point and fills missing ones with zeros: 1.5 shifted by 2
            // moves "50" and becomes 150.
            std::string moved = frac.substr(0, std::min<std::size_t>(frac.size(), power));
            moved.append(static_cast<std::size_t>(power) - moved.size(), '0');
            whole += moved;
            frac.erase(0, std::min<std::size_t>(frac.size(), power));
        } else if (power < 0) {
            const auto n = static_cast<std::size_t>(-power);
            // Pads first so that enough digits exist to move: 7 shifted by -3 becomes "007", which
            // all goes into the fraction and leaves whole empty until TrimWhole makes it "0".
            if (whole.size() < n) whole.insert(0, n - whole.size(), '0');
            frac.insert(0, whole.substr(whole.size() - n));
            whole.erase(whole.size() - n);
        }
        TrimWhole();
    }

    // Keeps `decimals` digits after the point; a half rounds away from zero.
    void Round(int decimals) {
        const auto keep = static_cast<std::size_t>(std::max(decimals, 0));
        if (frac.size() <= keep) {
            // A short fraction is filled up, so 1.5 at two decimals holds "50".
            frac.append(keep - frac.size(), '0');
            return;
        }
        // The first dropped digit decides alone, as the digits are decimal. The sign plays no
        // part, which makes -2.5 round to -3.
        const bool up = frac[keep] >= '5';
        frac.resize(keep);
        if (!up) return;
        std::string digits = whole + frac;
        // Whole and fraction are joined so a carry can cross the point. 9.996 at two decimals
        // gives "999", turns into "000" and still carries.
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran past the first digit, so a new one is needed: "000" becomes "1000", which
        // splits into 10 and "00".
        if (i < 0) digits = Join("1", digits);
        whole = digits.substr(0, digits.size() - keep);
        frac = digits.substr(digits.size() - keep);
        TrimWhole();
    }

    bool IsZero() const {
        return whole.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
    }

    void TrimWhole() {
        const std::size_t first = whole.find_first_not_of('0');
        // An empty text also becomes "0", which Shift relies on after moving out every whole
        // digit.
        whole = first == std::string::npos ? "0" : whole.substr(first);
    }
};

std::string Group(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three:
        // "1234567" becomes "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

// A precision after the specifier letter: none gives fallback, anything unreadable -1.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() < 2) return fallback;
    int value = 0;
    auto [ptr, ec] = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
    // The digits must run to the end of the specifier and lie within 0 to 99; this bound also
    // keeps the fixed buffers of the scientific forms large enough.
    if (ec != std::errc() || ptr != specifier.data() + specifier.size() || value < 0 || value > 99) return -1;
    return value;
}

// Accepts one letter with at most two digits, such as "F2". Others, like "0.00" or "F123", are
// read as custom patterns.
bool IsStandard(std::string_view specifier) {
    if (specifier.empty() || !std::isalpha(static_cast<unsigned char>(specifier[0]))) return false;
    for (std::size_t i = 1; i < specifier.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(specifier[i]))) return false;
    return specifier.size() <= 3;
}

std::string Signed(const DecimalText& d, std::string body) {
    // The test runs on the rounded digits, so -0.004 at two decimals gives "0.00" without a minus.
    return d.negative && !d.IsZero() ? Join("-", body) : body;
}

// Works on its own copy, so the caller's number stays unrounded. Rounding precedes grouping
// because a carry can add a digit: 999.996 becomes "1,000.00".
std::string FixedText(DecimalText d, int decimals, bool grouped) {
    d.Round(decimals);
    std::string body = grouped ? Group(d.whole) : d.whole;
    if (decimals > 0) body += Join(".", d.frac);
    return Signed(d, body);
}

// Digits and the power of ten of the first one, from a scientific text "d.ddde+XX".
void SplitScientific(const std::string& text, std::string& digits, int& exponent) {
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    // std::atoi accepts the leading sign of the exponent, so "+03" reads as 3.
    exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    digits.clear();
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits.push_back(c);
}

std::string ExponentText(int exponent, int min_digits, bool plus) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < min_digits)
        digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
    // A negative exponent keeps its sign whatever plus says: 5 with two digits and plus gives
    // "+05".
    return Join(exponent < 0 ? "-" : (plus ? "+" : ""), digits);
}

// Significant digits with their exponent in the general form: plain from
// 10^-5 up to 10^threshold, exponent notation outside.
std::string GeneralText(const std::string& digits_in, int exponent, bool negative, int threshold, char e) {
    std::string digits = digits_in;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string body;
    // The exponent -4 is the last small one written plainly: 0.0001 stays as it is, while 0.00001
    // becomes "1E-05".
    if (exponent >= threshold || exponent < -4) {
        body = digits.substr(0, 1);
        if (digits.size() > 1) body += Join(".", digits.substr(1));
        body += e;
        body += ExponentText(exponent, 2, true);
    } else if (exponent < 0) {
        // Exponent -3 with the digit "5" needs two zeros after the point, giving "0.005".
        body = Join("0.", std::string(static_cast<std::size_t>(-exponent - 1), '0'));
        body += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= whole) {
            // The zeros trimmed above come back where they hold a place: "12" with exponent 3 is
            // "1200".
            body = digits + std::string(whole - digits.size(), '0');
        } else {
            body = Join(digits.substr(0, whole), Join(".", digits.substr(whole)));
        }
    }
    return negative && digits != "0" ? Join("-", body) : body;
}

template <typename Real>
std::string ShortestText(Real value, int threshold = 15) {
    // Handled before any digit work, because these values have no digits to split.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as this type, so a
    // float 0.1 yields "0.1". With the default threshold 1e15 is written "1E+15".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    if (ec != std::errc()) return "0";
    std::string digits;
    int exponent = 0;
    SplitScientific(std::string(buffer, ptr), digits, exponent);
    return GeneralText(digits, exponent, value < 0, threshold, 'E');
}

std::string GeneralWithPrecision(double value, int precision, char e) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buffer[160];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                   std::max(precision - 1, 0));
    if (ec != std::errc()) return "0";
    std::string digits;
    int exponent = 0;
    SplitScientific(std::string(buffer, ptr), digits, exponent);
    return GeneralText(digits, exponent, value < 0, precision, e);
}

std::string ScientificText(double value, int decimals, char e) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[160];
    auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, decimals);
    if (ec != std::errc()) return "0";
    std::string text(buffer, ptr);
    const std::size_t at = text.find('e');
    const std::string mantissa = text.substr(0, at);
    const int exponent = at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 1);
    std::string body = mantissa;
    body += e;
    // The exponent has at least three digits here, two in the general form: 1234.5 with two
    // decimals is "1.23E+003".
    body += ExponentText(exponent, 3, true);
    return std::signbit(value) && value != 0 ? Join("-", body) : body;
}

// Custom patterns: "0.00", "#,##0.#", "0%", "0.0;(0.0);zero", with quoted literals.
std::string CustomText(DecimalText d, std::string_view format) {
    // Splits at semicolons outside quotes and escapes. Quotes and backslashes stay in the
    // sections, since both passes below must still recognise literals.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back().push_back(c);
            sections.back().push_back(format[++i]);
            continue;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back().push_back(c);
    }
    std::string pattern = sections[0];
    bool section_signs = false;
    // A negative value uses the second section, which brings its own sign: -2.5 under "0.0;(0.0)"
    // gives "(2.5)". An empty second section leaves the first in charge.
    if (sections.size() >= 2 && d.negative && !d.IsZero() && !sections[1].empty()) {
        pattern = sections[1];
        section_signs = true;
    }

    // Read the pattern: digit places before and after the point, grouping, scaling, percent.
    int min_whole = 0, decimals = 0, min_decimals = 0, scale = 0;
    bool grouping = false, point = false, percent = false, seen_digit = false;
    int pending_commas = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            // Skips the literal so a quoted 0 or # does not count as a digit place; an unclosed
            // quote runs to the end.
            i = end == std::string::npos ? pattern.size() : end;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '0' || c == '#') {
            // A comma groups only when digit places stand on both sides, as in "#,##0". Commas
            // right before the point or the end scale instead.
            if (!point && pending_commas > 0 && seen_digit) grouping = true;
            pending_commas = 0;
            seen_digit = true;
            if (point) {
                ++decimals;
                // A 0 also makes the places before it mandatory, so "0.0#" has up to two decimals
                // and at least one.
                if (c == '0') min_decimals = decimals;
            } else if (c == '0' || min_whole > 0) {
                // After the first 0, a # counts as well, so "0##" asks for three digits.
                ++min_whole;
            }
        } else if (c == ',' && !point) {
            ++pending_commas;
        } else if (c == '.' && !point) {
            point = true;
            scale -= 3 * pending_commas;
            pending_commas = 0;
        } else if (c == '%') {
            percent = true;
        }
    }
    // Each trailing comma divides by a thousand: 12000 under "0," gives "12".
    if (!point) scale -= 3 * pending_commas;
    if (percent) scale += 2;
    // Scaling must precede rounding: 0.256 under "0%" becomes 25.6 and then "26%"; the other way
    // round it would lose its digits.
    d.Shift(scale);
    d.Round(decimals);
    // Tested after rounding, so 0.004 under "0.00;-0.00;zero" takes the third section. That
    // section has no separator left, so the call goes only one level deep.
    if (sections.size() >= 3 && d.IsZero() && !sections[2].empty()) {
        pattern = sections[2];
        return CustomText(DecimalText{}, pattern);
    }
    std::string whole = d.whole;
    // Without a 0 before the point the lone zero disappears: 0.5 under "#.##" gives ".5".
    if (whole == "0" && min_whole == 0) whole.clear();
    if (static_cast<int>(whole.size()) < min_whole)
        whole.insert(0, static_cast<std::size_t>(min_whole) - whole.size(), '0');
    // Grouping follows padding, so the filled zeros are grouped too: 7 under "0,000" gives
    // "0,007".
    if (grouping) whole = Group(whole);
    std::string frac = d.frac;
    while (static_cast<int>(frac.size()) > min_decimals && !frac.empty() && frac.back() == '0') frac.pop_back();

    // Write it: literals in place, the number where its first digit place stands.
    std::string out;
    bool number_written = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            out += pattern.substr(i + 1, (end == std::string::npos ? pattern.size() : end) - i - 1);
            i = end == std::string::npos ? pattern.size() : end;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            out.push_back(pattern[++i]);
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            // The complete number goes out at the first place character; later ones add nothing.
            if (!number_written) {
                out += whole;
                if (!frac.empty()) out += Join(".", frac);
                number_written = true;
            }
        } else {
            out.push_back(c);
        }
    }
    if (!number_written) out += Join(whole, frac.empty() ? std::string() : Join(".", frac));
    // The minus goes before the literals as well, so -5 under "$0" gives "-$5".
    if (d.negative && !section_signs && !d.IsZero()) out = Join("-", out);
    return out;
}

std::string HexText(std::uint64_t bits, int bytes, bool upper, int width) {
    // Keeps only the low bytes, so -1 with bytes 4 gives eight F digits, not sixteen. Eight bytes
    // skip the mask because shifting a 64-bit value by 64 is undefined.
    if (bytes < 8) bits &= (std::uint64_t{1} << (8 * bytes)) - 1;
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, ec == std::errc() ? ptr : buffer);
    if (upper)
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

std::string RealToText(double value) { return ShortestText(value); }
std::string RealToText(float value) { return ShortestText(value); }

std::string FormatArg::text(std::string_view specifier) const {
    // Text and booleans ignore the specifier.
    if (m_Kind == Kind::Text) return m_Text;
    if (m_Kind == Kind::Boolean) return m_Integer ? "True" : "False";
    const bool integral = m_Kind != Kind::Real;
    const bool negative = m_Kind == Kind::Integer && m_Integer < 0;
    // Negating after the cast to unsigned avoids the signed overflow that the most negative
    // integer would cause.
    const std::uint64_t magnitude = m_Kind == Kind::Integer ? (negative ? 0 - static_cast<std::uint64_t>(m_Integer)
                                                                        : static_cast<std::uint64_t>(m_Integer))
                                                            : m_Unsigned;
    // Serves both for an empty specifier and as the fallback when one does not suit the value.
    const std::string plain = integral ? Join(negative ? "-" : "", std::to_string(magnitude))
                                       : (m_IsSingle ? RealToText(static_cast<float>(m_Real)) : RealToText(m_Real));
    if (specifier.empty()) return plain;
    const bool finite = integral || std::isfinite(m_Real);
    auto decimal = [&](int digits) {
        (void)digits;
        if (integral) return DecimalText::FromUnsigned(magnitude, negative);
        // A single goes back to float first, so its own short digits are used and not the longer
        // ones of the widened double.
        return m_IsSingle ? DecimalText::FromReal(static_cast<float>(m_Real)) : DecimalText::FromReal(m_Real);
    };
    if (!IsStandard(specifier)) return finite ? CustomText(decimal(40), specifier) : plain;

    const char letter = specifier[0];
    const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (code) {
        case 'D': {
            const int width = Precision(specifier, 0);
            if (!integral || width < 0) return plain;
            std::string digits = std::to_string(magnitude);
            if (static_cast<int>(digits.size()) < width)
                digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
            // The sign is not part of the width: -42 with "D5" gives "-00042".
            return negative ? Join("-", digits) : digits;
        }
        case 'X': {
            const int width = Precision(specifier, 0);
            if (!integral || width < 0) return plain;
            // Hex shows the two's complement bits, so the signed value is used here and not its
            // magnitude.
            const std::uint64_t bits = m_Kind == Kind::Integer ? static_cast<std::uint64_t>(m_Integer) : m_Unsigned;
            return HexText(bits, m_Bytes, letter == 'X', width);
        }
        case 'F':
        case 'N': {
            const int decimals = Precision(specifier, 2);
            if (decimals < 0 || !finite) return plain;
            return FixedText(decimal(decimals), decimals, code == 'N');
        }
        case 'P': {
            const int decimals = Precision(specifier, 2);
            if (decimals < 0 || !finite) return plain;
            DecimalText d = decimal(decimals + 2);
            // Shifts the digits before FixedText rounds them: 0.1234 with "P1" becomes 12.34 and
            // then "12.3 %".
            d.Shift(2);
            return Join(FixedText(d, decimals, true), " %");
        }
        case 'C': {
            const int decimals = Precision(specifier, 2);
            if (decimals < 0 || !finite) return plain;
            DecimalText d = decimal(decimals);
            const bool minus = d.negative;
            // The sign is taken off so that the minus can stand before the currency symbol, not
            // between it and the digits.
            d.negative = false;
            const std::string body = Join("\u00A4", FixedText(d, decimals, true));
            // FixedText rounded only its copy. Rounding here as well tells whether the shown
            // amount is zero, so -0.001 gets no minus.
            d.Round(decimals);
            return minus && !d.IsZero() ? Join("-", body) : body;
        }
        case 'E': {
            const int decimals = Precision(specifier, 6);
            if (decimals < 0) return plain;
            const double value =
                integral ? (negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude)) : m_Real;
            // No finite check is needed before this call, as ScientificText names NaN and the
            // infinities itself.
            return ScientificText(value, decimals, letter == 'E' ? 'E' : 'e');
        }
        case 'G':
        case 'R': {
            const int precision = code == 'G' ? Precision(specifier, 0) : 0;
            if (precision < 0) return plain;
            // R, and G without a precision or with 0, give the shortest text.
            if (precision == 0) return plain;
            const double value =
                integral ? (negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude)) : m_Real;
            return GeneralWithPrecision(value, precision, letter == 'G' ? 'E' : 'e');
        }
        // Any other letter is read as a custom pattern, in which it is a literal.
        default: return finite ? CustomText(decimal(40), specifier) : plain;
    }
}

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled in.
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
            // Without a closing brace the rest of the text is copied as it stands.
            out.append(format.substr(i));
            break;
        }
        const std::string_view as_written = format.substr(i, close - i + 1);
        std::string_view inside = format.substr(i + 1, close - i - 1);
        std::string_view number = inside;
        std::string_view specifier;
        std::string_view alignment;
        // The colon is split off before the comma, so commas inside a specifier survive:
        // "{0:#,##0}" has no alignment, while "{0,8:F2}" gives number 0, alignment 8 and specifier
        // F2.
        if (std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            number = inside.substr(0, colon);
            specifier = inside.substr(colon + 1);
        }
        if (std::size_t comma = number.find(','); comma != std::string_view::npos) {
            alignment = number.substr(comma + 1);
            number = number.substr(0, comma);
        }
        auto trim = [](std::string_view v) {
            while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
            while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
            return v;
        };
        number = trim(number);
        alignment = trim(alignment);
        std::size_t index = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        int width = 0;
        bool width_ok = true;
        if (!alignment.empty()) {
            auto [wptr, wec] = std::from_chars(alignment.data(), alignment.data() + alignment.size(), width);
            // The whole alignment must be a number, and its bound keeps a format from asking for
            // enormous padding.
            width_ok = wec == std::errc() && wptr == alignment.data() + alignment.size() && std::abs(width) <= 10000;
        }
        // Reading into an unsigned index also rejects a minus, so "{-1}" stays in the text, as
        // does "{2}" when there are two arguments.
        if (number.empty() || ec != std::errc() || ptr != number.data() + number.size() || index >= args.size() ||
            !width_ok) {
            out.append(as_written);
        } else {
            std::string value = args[index].text(specifier);
            // Pads by characters, not bytes, so Chinese text lines up.
            const std::size_t characters = engine::code_point_count(value);
            const std::size_t pad = static_cast<std::size_t>(std::abs(width));
            if (characters < pad) {
                // A positive width aligns right and a negative one left: 42 gets three spaces
                // before it for "{0,5}" and after it for "{0,-5}". Longer values are not cut.
                if (width > 0)
                    value.insert(0, pad - characters, ' ');
                else
                    value.append(pad - characters, ' ');
            }
            out += value;
        }
        // Continues in the format after the placeholder, so braces inside an inserted value are
        // not interpreted.
        i = close + 1;
    }
    return out;
}

}  // namespace Morvik
