#include "framework/core/helpers/BigInteger.h"

#include <algorithm>
#include <bit>

#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

using Words = std::vector<std::uint32_t>;

void TrimLeadingZeros(Words& words) {
    while (words.size() > 1 && words.back() == 0) words.pop_back();
    if (words.empty()) words.push_back(0);
}

// -1, 0 or 1 for two magnitudes without leading zeros.
int CompareMagnitudes(const Words& a, const Words& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// Divides a magnitude by one word in place; answers the remainder.
std::uint32_t DivideBySingleWord(Words& words, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = words.size(); i-- > 0;) {
        std::uint64_t current = (remainder << 32) | words[i];
        words[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    TrimLeadingZeros(words);
    return static_cast<std::uint32_t>(remainder);
}

// Long division of magnitudes, u >= v, v of two words or more: each quotient
// word is estimated from the top two words of the running remainder and the
// top word of the normalised divisor, then corrected.
void DivideMultiWord(const Words& u, const Words& v, Words& quotient, Words& remainder) {
    const std::size_t n = v.size();
    const std::size_t m = u.size() - n;
    const int shift = std::countl_zero(v[n - 1]);

    Words vn(n), un(u.size() + 1);
    for (std::size_t i = n - 1; i > 0; --i)
        vn[i] = (v[i] << shift) |
                (shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(v[i - 1]) >> (32 - shift)) : 0);
    vn[0] = v[0] << shift;
    un[u.size()] = shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[u.size() - 1]) >> (32 - shift)) : 0;
    for (std::size_t i = u.size() - 1; i > 0; --i)
        un[i] = (u[i] << shift) |
                (shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[i - 1]) >> (32 - shift)) : 0);
    un[0] = u[0] << shift;

    constexpr std::uint64_t base = 1ull << 32;
    quotient.assign(m + 1, 0);
    for (std::size_t j = m + 1; j-- > 0;) {
        std::uint64_t numerator = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
        std::uint64_t qhat = numerator / vn[n - 1];
        std::uint64_t rhat = numerator % vn[n - 1];
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= base) break;
        }

        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t product = qhat * vn[i] + carry;
            carry = product >> 32;
            std::int64_t t =
                static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFu);
            un[i + j] = static_cast<std::uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        std::int64_t top = static_cast<std::int64_t>(un[j + n]) - borrow - static_cast<std::int64_t>(carry);
        un[j + n] = static_cast<std::uint32_t>(top);

        if (top < 0) {  // the estimate was one too large: add the divisor back
            --qhat;
            std::uint64_t sum_carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t sum = static_cast<std::uint64_t>(un[i + j]) + vn[i] + sum_carry;
                un[i + j] = static_cast<std::uint32_t>(sum);
                sum_carry = sum >> 32;
            }
            un[j + n] += static_cast<std::uint32_t>(sum_carry);
        }
        quotient[j] = static_cast<std::uint32_t>(qhat);
    }

    remainder.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        remainder[i] = (un[i] >> shift) |
                       (shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(un[i + 1]) << (32 - shift)) : 0);
    TrimLeadingZeros(quotient);
    TrimLeadingZeros(remainder);
}

void DivideMagnitudes(const Words& u, const Words& v, Words& quotient, Words& remainder) {
    if (CompareMagnitudes(u, v) < 0) {
        quotient = {0};
        remainder = u;
    } else if (v.size() == 1) {
        quotient = u;
        remainder = {DivideBySingleWord(quotient, v[0])};
    } else {
        DivideMultiWord(u, v, quotient, remainder);
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

DigitsArray::DigitsArray(int size) : m_data(static_cast<std::size_t>(std::max(size, 1)), 0) { ResetDataUsed(); }

DigitsArray::DigitsArray(std::int64_t value) : m_data(3, 0) {
    auto bits = static_cast<std::uint64_t>(value);
    m_data[0] = static_cast<std::uint32_t>(bits);
    m_data[1] = static_cast<std::uint32_t>(bits >> 32);
    m_data[2] = value < 0 ? AllBits : 0;
    ResetDataUsed();
}

DigitsArray::DigitsArray(std::vector<std::uint32_t> words) : m_data(std::move(words)) {
    if (m_data.empty()) m_data.push_back(0);
    ResetDataUsed();
}

void DigitsArray::ResetDataUsed() {
    int used = Count();
    if (IsNegative()) {
        while (used > 1 && m_data[static_cast<std::size_t>(used - 1)] == AllBits) --used;
        // Keep one all-ones sign word counted; the array always has room for it
        // when it was allocated with a spare word.
        used = std::min(used + 1, Count());
    } else {
        while (used > 1 && m_data[static_cast<std::size_t>(used - 1)] == 0) --used;
    }
    m_dataUsed = used;
}

BigInteger::BigInteger() : m_digits(1) {}

BigInteger::BigInteger(std::int64_t value) : m_digits(value) {}

BigInteger::BigInteger(std::string_view digits, int radix) : m_digits(1) {
    if (auto parsed = Parse(digits, radix)) *this = std::move(*parsed);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view digits, int radix) {
    if (radix < 2 || radix > 36) {
        Log::e("BigInteger: radix {0} is out of range (2 to 36)", radix);
        return std::nullopt;
    }
    while (!digits.empty() && IsSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && IsSpace(digits.back())) digits.remove_suffix(1);

    bool negative = false;
    std::string_view body = digits;
    if (!body.empty() && body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
    }

    Words magnitude{0};
    for (char c : body) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) {
            Log::e("BigInteger: invalid digits \"{0}\" for radix {1}", digits, radix);
            return std::nullopt;
        }
        std::uint64_t carry = static_cast<std::uint64_t>(digit);
        for (std::uint32_t& word : magnitude) {
            std::uint64_t t = static_cast<std::uint64_t>(word) * static_cast<std::uint64_t>(radix) + carry;
            word = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) magnitude.push_back(static_cast<std::uint32_t>(carry));
    }
    return FromMagnitude(magnitude, negative);
}

std::uint32_t BigInteger::WordAt(int index) const {
    if (index < m_digits.DataUsed()) return m_digits[index];
    return m_digits.IsNegative() ? DigitsArray::AllBits : 0;
}

BigInteger BigInteger::FromMagnitude(const std::vector<std::uint32_t>& magnitude, bool negate) {
    Words words = magnitude;
    words.push_back(0);  // spare word: the sign
    BigInteger value{DigitsArray(std::move(words))};
    return negate ? -value : value;
}

std::vector<std::uint32_t> BigInteger::Magnitude() const {
    const BigInteger absolute = IsNegative() ? -*this : *this;
    Words words(static_cast<std::size_t>(absolute.m_digits.DataUsed()));
    for (int i = 0; i < absolute.m_digits.DataUsed(); ++i) words[static_cast<std::size_t>(i)] = absolute.m_digits[i];
    TrimLeadingZeros(words);
    return words;
}

BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide) {
    const int size = std::max(leftSide.m_digits.DataUsed(), rightSide.m_digits.DataUsed()) + 1;
    Words words(static_cast<std::size_t>(size));
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
        std::uint64_t sum = static_cast<std::uint64_t>(leftSide.WordAt(i)) + rightSide.WordAt(i) + carry;
        words[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return BigInteger{DigitsArray(std::move(words))};
}

BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide) {
    // a - b = a + ~b + 1, word by word.
    const int size = std::max(leftSide.m_digits.DataUsed(), rightSide.m_digits.DataUsed()) + 1;
    Words words(static_cast<std::size_t>(size));
    std::uint64_t carry = 1;
    for (int i = 0; i < size; ++i) {
        std::uint64_t sum =
            static_cast<std::uint64_t>(leftSide.WordAt(i)) + static_cast<std::uint32_t>(~rightSide.WordAt(i)) + carry;
        words[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return BigInteger{DigitsArray(std::move(words))};
}

BigInteger BigInteger::operator-() const {
    const int size = m_digits.DataUsed() + 1;
    Words words(static_cast<std::size_t>(size));
    std::uint64_t carry = 1;
    for (int i = 0; i < size; ++i) {
        std::uint64_t sum = static_cast<std::uint64_t>(static_cast<std::uint32_t>(~WordAt(i))) + carry;
        words[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return BigInteger{DigitsArray(std::move(words))};
}

BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide) {
    const Words a = leftSide.Magnitude();
    const Words b = rightSide.Magnitude();
    Words product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            std::uint64_t t = static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    TrimLeadingZeros(product);
    return BigInteger::FromMagnitude(product, leftSide.IsNegative() != rightSide.IsNegative());
}

BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (rightSide.IsZero()) {
        Log::e("BigInteger: division by zero ({0} / 0)", leftSide.ToString());
        return BigInteger();
    }
    Words quotient, remainder;
    DivideMagnitudes(leftSide.Magnitude(), rightSide.Magnitude(), quotient, remainder);
    return BigInteger::FromMagnitude(quotient, leftSide.IsNegative() != rightSide.IsNegative());
}

BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (rightSide.IsZero()) {
        Log::e("BigInteger: division by zero ({0} % 0)", leftSide.ToString());
        return BigInteger();
    }
    Words quotient, remainder;
    DivideMagnitudes(leftSide.Magnitude(), rightSide.Magnitude(), quotient, remainder);
    return BigInteger::FromMagnitude(remainder, leftSide.IsNegative());
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    const BigInteger difference = leftSide - rightSide;
    if (difference.IsZero()) return 0;
    return difference.IsNegative() ? -1 : 1;
}

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) {
        Log::e("BigInteger: radix {0} is out of range (2 to 36)", radix);
        return {};
    }
    if (IsZero()) return "0";
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    Words magnitude = Magnitude();
    std::string text;
    while (!(magnitude.size() == 1 && magnitude[0] == 0))
        text.push_back(kDigits[DivideBySingleWord(magnitude, static_cast<std::uint32_t>(radix))]);
    if (IsNegative()) text.push_back('-');
    std::reverse(text.begin(), text.end());
    return text;
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
    const std::uint32_t sign = IsNegative() ? DigitsArray::AllBits : 0;
    for (int i = 2; i < m_digits.DataUsed(); ++i)
        if (m_digits[i] != sign) return std::nullopt;
    const auto value = static_cast<std::int64_t>((static_cast<std::uint64_t>(WordAt(1)) << 32) | WordAt(0));
    if ((value < 0) != IsNegative()) return std::nullopt;
    return value;
}

}  // namespace Morvik
