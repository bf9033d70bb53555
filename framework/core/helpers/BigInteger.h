#pragma once
// Arbitrary-size signed integer for coin amounts that outgrow 64 bits.
//
// The value is kept in two's complement over a whole array of 32-bit words,
// least significant first. Every operation allocates room to spare, so the
// last word of the array carries the sign; `DataUsed()` counts the
// significant low words. Values are immutable and may be shared.
//
// Bad input (an unparsable text, a radix out of range, a zero divisor) is
// logged and answered with zero or an empty text rather than thrown.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

class DigitsArray {
public:
    static constexpr std::uint32_t AllBits = 0xFFFFFFFFu;
    static constexpr std::uint32_t HiBitSet = 0x80000000u;
    static constexpr int DataSizeOf = 4;
    static constexpr int DataSizeBits = 32;

    // size words, all zero; one used word.
    explicit DigitsArray(int size = 1);
    // Three words filled from the low end of a 64-bit value.
    explicit DigitsArray(std::int64_t value);
    // Words given least significant first (at least one).
    explicit DigitsArray(std::vector<std::uint32_t> words);

    int Count() const { return static_cast<int>(m_data.size()); }
    int DataUsed() const { return m_dataUsed; }
    std::uint32_t operator[](int index) const { return m_data[static_cast<std::size_t>(index)]; }
    std::uint32_t& at(int index) { return m_data[static_cast<std::size_t>(index)]; }
    // The top bit of the last word of the whole array.
    bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }
    bool IsZero() const { return m_dataUsed == 1 && m_data[0] == 0; }

    // Recounts the used words from the whole array (see the header comment).
    void ResetDataUsed();

private:
    std::vector<std::uint32_t> m_data;
    int m_dataUsed = 1;
};

class BigInteger {
public:
    BigInteger();
    BigInteger(std::int64_t value);
    BigInteger(int value) : BigInteger(static_cast<std::int64_t>(value)) {}
    // Text in base 10 or the given base (2 to 36); an invalid text logs an
    // error and gives zero. Use Parse to tell the two apart.
    explicit BigInteger(std::string_view digits, int radix = 10);

    // The value of a text, or none (with an error line) when it is not one.
    static std::optional<BigInteger> Parse(std::string_view digits, int radix = 10);

    bool IsNegative() const { return m_digits.IsNegative(); }
    bool IsZero() const { return m_digits.IsZero(); }
    const DigitsArray& digits() const { return m_digits; }

    friend BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide);
    // Truncates toward zero; a zero divisor logs an error and gives 0.
    friend BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide);
    // Takes the sign of the dividend; a zero divisor logs an error and gives 0.
    friend BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide);
    BigInteger operator-() const;

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    // -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

    std::string ToString() const { return ToString(10); }
    // Lower-case digits; a radix outside 2 to 36 logs an error and gives "".
    std::string ToString(int radix) const;

    // The value when it fits in 64 bits.
    std::optional<std::int64_t> ToInt64() const;

private:
    explicit BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {}
    // A non-negative value from a magnitude (words least significant first).
    static BigInteger FromMagnitude(const std::vector<std::uint32_t>& magnitude, bool negate);
    // The absolute value as words without leading zeros (at least one word).
    std::vector<std::uint32_t> Magnitude() const;
    // Word i of the value sign-extended past the used words.
    std::uint32_t WordAt(int index) const;

    DigitsArray m_digits;
};

}  // namespace Morvik
