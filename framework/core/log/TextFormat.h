#pragma once
// Numbered placeholder formatting ("{0}", "{1:D2}") shared by the logger and
// the text helpers. It never throws and never reads past its arguments: a
// placeholder without an argument stays as written.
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
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    FormatArg(T value) : m_Kind(Kind::Integer), m_Integer(value) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : m_Kind(Kind::Unsigned), m_Unsigned(value) {}
    template <std::floating_point T>
    FormatArg(T value) : m_Kind(Kind::Real), m_Real(static_cast<double>(value)) {}
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}

    Kind kind() const { return m_Kind; }
    // The text form with an optional numeric specifier ("D2", "F1", "N0", "X").
    std::string text(std::string_view specifier = {}) const;

private:
    Kind m_Kind;
    std::string m_Text;
    std::int64_t m_Integer = 0;
    std::uint64_t m_Unsigned = 0;
    double m_Real = 0;
};

// Shortest text that reads back as the same number, "." as decimal point.
std::string RealToText(double value);
std::string RealToText(float value);

// Fills "{N}" and "{N:specifier}" placeholders; "{{" and "}}" are literal braces.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatText(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace Morvik
