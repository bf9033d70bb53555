#pragma once
// Numbered placeholder formatting ("{0}", "{1,-6}", "{1:D2}", "{2,8:N2}")
// shared by the logger, the text helpers and the language texts. It never
// throws and never reads past its arguments: a placeholder without an
// argument, or one it cannot read, stays as written.
//
// Numbers follow the composite-format rules of the invariant culture, never
// the process locale: "." as decimal point, "," between thousands; standard
// specifiers C, D, E, F, G, N, P, R and X with an optional precision, and
// custom patterns of 0, #, ".", ",", "%", quoted literals and ";" sections.
// Halves round away from zero, on the shortest text that reads back as the
// value (a float's own for a float, so 0.1f prints "0.1" and 2.005 rounds
// to "2.01"); X prints an integer at its own width.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Morvik {

// One argument of a format call, kept typed so numeric format specifiers work.
class FormatArg {
public:
    enum class Kind { Text, Integer, Unsigned, Real, Boolean };

    FormatArg(const char* text) : m_Kind(Kind::Text), m_Text(text ? text : "") {}
    FormatArg(std::string_view text) : m_Kind(Kind::Text), m_Text(text) {}
    FormatArg(const std::string& text) : m_Kind(Kind::Text), m_Text(text) {}
    FormatArg(bool value) : m_Kind(Kind::Boolean), m_Integer(value ? 1 : 0) {}
    FormatArg(char value) : m_Kind(Kind::Text), m_Text(1, value) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
        : m_Kind(Kind::Integer), m_Integer(value), m_Bytes(sizeof(T)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value)
        : m_Kind(Kind::Unsigned), m_Unsigned(value), m_Bytes(sizeof(T)) {}
    template <std::floating_point T>
    FormatArg(T value)
        : m_Kind(Kind::Real), m_Real(static_cast<double>(value)), m_IsSingle(sizeof(T) == sizeof(float)) {}
    template <typename E>
    requires std::is_enum_v<E> FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}

    Kind kind() const { return m_Kind; }
    // The text form with an optional numeric specifier ("D2", "F1", "N0", "X").
    std::string text(std::string_view specifier = {}) const;

private:
    Kind m_Kind;
    std::string m_Text;
    std::int64_t m_Integer = 0;
    std::uint64_t m_Unsigned = 0;
    double m_Real = 0;
    int m_Bytes = 8;          // an integer's own width, for X
    bool m_IsSingle = false;  // a float: its shortest text is the float's, not the double's
};

// Shortest text that reads back as the same number, "." as decimal point;
// exponent notation ("1E+15", "1E-05") from 10^15 up and below 10^-5.
std::string RealToText(double value);
std::string RealToText(float value);

// Fills "{N}", "{N,width}" and "{N,width:specifier}" placeholders (a negative
// width pads on the right); "{{" and "}}" are literal braces.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatText(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace Morvik
