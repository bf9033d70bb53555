/*
 * Tests arbitrary-size integer parsing, printing, arithmetic, comparison and word layout, plus the
 * helper that inserts group separators. Small operands are checked against native 64-bit and
 * 128-bit results. Larger ones are checked by rebuilding the dividend from quotient and remainder,
 * or against fixed decimal strings. Most checks compare through ToString or Parse, so a fault in
 * either can surface as a failure in an arithmetic test. Failing input is expected to log an error
 * and yield an empty optional or a default value, not to throw.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/helpers/BigIntHelper.h"
#include "framework/core/helpers/BigInteger.h"
#include "tests/support/TestSupport.h"

using Morvik::BigInteger;
using Morvik::BigIntHelper;
using Morvik::DigitsArray;

namespace {

// Parses a decimal literal for the tests below. A bad literal is reported with its text and
// becomes zero, so the calling test goes on and may show further failures that stem from it.
BigInteger Big(const char* text) {
    auto value = BigInteger::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger());
}

}  // namespace

TEST(BigIntegerTest, ParsesAndPrintsInEveryRadix) {
    struct Case {
        const char* text;
        int radix;
        const char* decimal;
        const char* printed;  // ToString(radix)
    };
    // Covers trimming of outer blanks, dropped leading zeros and a minus zero that prints as plain
    // 0. Digits above 9 are read in either case but printed in lower case: "Zz" in radix 36 is 35
    // * 36 + 35 = 1295 and prints as "zz".
    const Case cases[] = {
        {"  -00042\t", 10, "-42", "-42"},
        {"0", 10, "0", "0"},
        {"-0", 10, "0", "0"},
        {"", 10, "0", "0"},
        {"1010", 2, "10", "1010"},
        {"-11111111", 2, "-255", "-11111111"},
        {"zz", 36, "1295", "zz"},
        {"Zz", 36, "1295", "zz"},
        {"ff", 16, "255", "ff"},
        {"18446744073709551616", 10, "18446744073709551616", "18446744073709551616"},  // 2^64
        {"10000000000000000000000000000000000000000", 10, "10000000000000000000000000000000000000000",
         "10000000000000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = BigInteger::Parse(c.text, c.radix);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->ToString(), c.decimal);
        EXPECT_EQ(value->ToString(c.radix), c.printed);
    }
    EXPECT_EQ(BigInteger(std::int64_t{-35}).ToString(36), "-z");
    EXPECT_EQ(BigInteger(std::int64_t{INT64_MIN}).ToString(), "-9223372036854775808");
    // INT64_MAX is 2^63 - 1, which is 63 one bits.
    EXPECT_EQ(BigInteger(std::int64_t{INT64_MAX}).ToString(2), std::string(63, '1'));
}

TEST(BigIntegerTest, RejectsBadDigitsAndRadix) {
    testing_support::LogCapture log;
    struct Case {
        const char* text;
        int radix;
    };
    // Rejected are digits outside the radix, a second minus, a leading plus, a blank between
    // digits, and the radixes 1 and 37 on either side of the valid range 2 to 36.
    const Case cases[] = {{"12a", 10}, {"2", 2}, {"--1", 10}, {"+1", 10}, {"1 2", 10}, {"10", 37}, {"10", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(BigInteger::Parse(c.text, c.radix).has_value());
    }
    // Each rejected input must log exactly one error, so the total equals the number of rows.
    EXPECT_EQ(log.errors(), static_cast<int>(std::size(cases)));

    log.clear();
    // A constructor cannot return an empty optional, so bad text gives zero. With the two refused
    // radixes below, that makes three errors.
    EXPECT_TRUE(BigInteger("12a").IsZero());
    EXPECT_EQ(BigInteger(5).ToString(1), "");
    EXPECT_EQ(BigInteger(5).ToString(37), "");
    EXPECT_EQ(log.errors(), 3);
}

TEST(BigIntegerTest, DivisionTruncatesTowardZeroAndRemainderFollowsDividend) {
    struct Case {
        std::int64_t a, b, quotient, remainder;
    };
    // Every row but the one for INT64_MIN and -1 satisfies a = quotient * b + remainder. For 7 and
    // -2 that is -3 * -2 + 1 = 7, where rounding down would give -4 and -1 instead.
    const Case cases[] = {
        {7, -2, -3, 1},  {-7, 2, -3, -1},       {7, 2, 3, 1},
        {-7, -2, 3, -1}, {3, 7, 0, 3},          {-3, 7, 0, -3},
        {0, 5, 0, 0},    {INT64_MIN, -1, 0, 0}, {INT64_MIN, 7, INT64_MIN / 7, INT64_MIN % 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        // The quotient 0 in this row is not the expected result, as the column's type cannot hold
        // it. The branch therefore checks the decimal text and skips the comparisons below.
        if (c.a == INT64_MIN && c.b == -1) {
            // 2^63 does not fit in 64 bits; the big value does.
            EXPECT_EQ((BigInteger(c.a) / BigInteger(c.b)).ToString(), "9223372036854775808");
            EXPECT_TRUE((BigInteger(c.a) % BigInteger(c.b)).IsZero());
            continue;
        }
        EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.quotient));
        EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), BigInteger(c.remainder));
    }
}

TEST(BigIntegerTest, DivisionByZeroLogsAndGivesZero) {
    testing_support::LogCapture log;
    EXPECT_TRUE((BigInteger(7) / BigInteger(0)).IsZero());
    EXPECT_TRUE((BigInteger(7) % BigInteger()).IsZero());
    // Both operators report the error, and a default-constructed divisor counts as zero just like
    // an explicit 0.
    EXPECT_EQ(log.count(engine::LogKind::Error, "division by zero"), 2);
}

TEST(BigIntegerTest, ProductOfTwoTo64Squared) {
    const BigInteger two64 = Big("18446744073709551616");
    const BigInteger square = two64 * two64;
    EXPECT_EQ(square.ToString(), "340282366920938463463374607431768211456");
    EXPECT_EQ(square.ToString(2), "1" + std::string(128, '0'));
    // The square is 2^128: a one and 128 zero bits, or 128 / 4 = 32 zeros in hex.
    EXPECT_EQ(square.ToString(16), "1" + std::string(32, '0'));
    EXPECT_EQ((-two64 * two64).ToString(), "-340282366920938463463374607431768211456");
    EXPECT_EQ(square / two64, two64);
    EXPECT_TRUE((square % two64).IsZero());
}

TEST(BigIntegerTest, WordLayoutKeepsTheSignInTheLastWord) {
    // 2^31: one used word with its top bit set, still positive.
    const BigInteger two31(std::int64_t{1} << 31);
    EXPECT_FALSE(two31.IsNegative());
    EXPECT_EQ(two31.digits().DataUsed(), 1);
    EXPECT_EQ(two31.digits()[0], DigitsArray::HiBitSet);
    // The clear last word is what makes the value positive. Judged by word 0 alone, with its top
    // bit set, it would look negative.
    EXPECT_EQ(two31.digits()[two31.digits().Count() - 1], 0u);
    EXPECT_GT(two31, BigInteger(0));

    // -1: two used words, both all ones.
    const BigInteger minusOne(-1);
    EXPECT_TRUE(minusOne.IsNegative());
    EXPECT_EQ(minusOne.digits().DataUsed(), 2);
    EXPECT_EQ(minusOne.digits()[0], DigitsArray::AllBits);
    EXPECT_EQ(minusOne.digits()[1], DigitsArray::AllBits);

    const BigInteger zero;
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.digits().DataUsed(), 1);
    EXPECT_TRUE((BigInteger(5) - BigInteger(5)).IsZero());
    // A result that cancels to zero must shrink to one used word, the same form as a fresh zero.
    EXPECT_EQ((BigInteger(5) - BigInteger(5)).digits().DataUsed(), 1);
}

// Every operation against native 128-bit arithmetic over values that cross
// word boundaries and signs, so carries, borrows and sign words are exercised.
TEST(BigIntegerTest, AgreesWithNativeArithmetic) {
    // The LL suffix on -0x80000000LL is needed: where int has 32 bits, plain 0x80000000 is
    // unsigned, and negating it would give +2^31 again.
    const std::int64_t values[] = {0,
                                   1,
                                   -1,
                                   2,
                                   -2,
                                   0x7FFFFFFF,
                                   0x80000000,
                                   -0x80000000LL,
                                   0xFFFFFFFF,
                                   0x100000000,
                                   -0x100000000LL,
                                   123456789012345LL,
                                   -98765432109876LL,
                                   INT64_MAX,
                                   INT64_MIN,
                                   INT64_MAX / 3,
                                   0x00000001FFFFFFFFLL,
                                   -0x00000001FFFFFFFFLL};
    // Prints a 128-bit value, which std::to_string does not take. Digits come out lowest first and
    // are inserted at the front, so 12 gives "2" and then "12". Zero is handled apart because the
    // loop would produce no digit for it.
    auto text = [](__int128 v) {
        if (v == 0) return std::string("0");
        bool negative = v < 0;
        // Negates in the unsigned type, where even the most negative value has a defined result.
        unsigned __int128 m = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
        std::string s;
        while (m) {
            s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
            m /= 10;
        }
        return negative ? "-" + s : s;
    };
    for (std::int64_t a : values)
        for (std::int64_t b : values) {
            SCOPED_TRACE(std::to_string(a) + " , " + std::to_string(b));
            const BigInteger x(a), y(b);
            // Widened before any arithmetic so the native side cannot overflow: the largest
            // product, INT64_MIN squared, is 2^126, and INT64_MIN / -1 fits as well.
            const __int128 wa = a, wb = b;
            EXPECT_EQ((x + y).ToString(), text(wa + wb));
            EXPECT_EQ((x - y).ToString(), text(wa - wb));
            EXPECT_EQ((x * y).ToString(), text(wa * wb));
            // Expects exactly -1, 0 or 1, not merely a value of the right sign.
            EXPECT_EQ(BigInteger::Compare(x, y), (a < b) ? -1 : (a > b) ? 1 : 0);
            // Native division by zero is undefined, so these pairs are skipped; the BigInteger
            // result for them has its own test.
            if (b != 0) {
                EXPECT_EQ((x / y).ToString(), text(wa / wb));
                EXPECT_EQ((x % y).ToString(), text(wa % wb));
            }
            // The conversion must refuse sums that leave the 64-bit range: INT64_MAX + 1 gives
            // nullopt, INT64_MAX + 0 gives the value.
            EXPECT_EQ((x + y).ToInt64(), (wa + wb >= INT64_MIN && wa + wb <= INT64_MAX)
                                             ? std::optional<std::int64_t>(static_cast<std::int64_t>(wa + wb))
                                             : std::nullopt);
        }
}

// Multi-word divisors: q * d + r == n with |r| < |d| and r of the dividend's
// sign, including divisors whose top word forces quotient corrections.
TEST(BigIntegerTest, MultiWordDivisionRebuildsTheDividend) {
    const char* dividends[] = {
        "340282366920938463463374607431768211455",  // 2^128 - 1
        "-340282366920938463463374607431768211456",
        "123456789012345678901234567890123456789012345678901234567890",
        "79228162514264337593543950335",                               // 2^96 - 1
        "79228162514264337589248983040",                               // 2^96 - 2^32
        "6277101735386680763835789423207666416102355444464034512895",  // 2^192 - 1
    };
    const char* divisors[] = {
        "18446744073709551616",   // 2^64
        "18446744073709551615",   // 2^64 - 1
        "-18446744073709551617",  // -(2^64 + 1)
        "79228162514264337593543950335",
        "4294967297",                               // 2^32 + 1
        "9223372036854775809",                      // 2^63 + 1
        "340282366920938463444927863358058659840",  // 2^128 - 2^64
        "12345678901234567890123",
    };
    for (const char* n : dividends)
        for (const char* d : divisors) {
            SCOPED_TRACE(std::string(n) + " / " + d);
            const BigInteger dividend = Big(n), divisor = Big(d);
            const BigInteger q = dividend / divisor, r = dividend % divisor;
            // This alone would also accept a quotient one too small with a remainder one divisor
            // too large, so the bound on absR below is needed to pin down both.
            EXPECT_EQ(q * divisor + r, dividend);
            const BigInteger absR = r.IsNegative() ? -r : r;
            const BigInteger absD = divisor.IsNegative() ? -divisor : divisor;
            EXPECT_LT(absR, absD);
            // A zero remainder has no sign to compare, as when 2^96 - 1 is divided by itself.
            if (!r.IsZero()) {
                EXPECT_EQ(r.IsNegative(), dividend.IsNegative());
            }
        }
    // Quotient words whose first estimate is one too large even after the
    // two-word check, so the divisor has to be added back.
    struct Exact {
        const char *n, *d, *q, *r;
    };
    // The quotients are built from nearly full 32-bit words: 18446744069414584319 is 2^64 - 2^32 -
    // 1, with the words 0xFFFFFFFE and 0xFFFFFFFF. Keep the digits exact when editing, since a
    // slightly different operand may no longer reach the correction step.
    const Exact exact[] = {
        {"1461501636820479367743048975006956770914736275457", "79228162505040965554541690879", "18446744069414584318",
         "79228162505040965548099239935"},
        {"730750818495310275720601347122271799638359015423", "39614081257132168801066942465", "18446744069414584319",
         "39614081238685424738094809088"},
        {"730750818495310275601759103378545409352164966399", "39614081247908796759917199359", "18446744073709551615",
         "18446744073709551614"},
    };
    for (const Exact& e : exact) {
        SCOPED_TRACE(e.n);
        EXPECT_EQ((Big(e.n) / Big(e.d)).ToString(), e.q);
        EXPECT_EQ((Big(e.n) % Big(e.d)).ToString(), e.r);
        // Truncation toward zero means that negating the dividend only flips the quotient's sign.
        EXPECT_EQ((-Big(e.n) / Big(e.d)).ToString(), std::string("-") + e.q);
    }
}

TEST(BigIntegerTest, ComparisonsAcrossSizesAndSigns) {
    const BigInteger huge = Big("100000000000000000000000");
    EXPECT_GT(huge, BigInteger(std::int64_t{INT64_MAX}));
    // The value with more words is the smaller one here, so length may decide a comparison only
    // together with the sign.
    EXPECT_LT(-huge, BigInteger(std::int64_t{INT64_MIN}));
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    EXPECT_EQ(Big("00012"), BigInteger(12));
    EXPECT_NE(huge, -huge);
}

// With offsets 2 and 3 the groups are counted from the right, so "12345" by 2 becomes "1,23,45". A
// full leading group gets no separator before it: "123456" gives "123,456". Offset 0 returns the
// text unchanged.
TEST(BigIntHelperTest, InsertsGroupSeparators) {
    struct Case {
        const char* msg;
        int offset;
        const char* expected;
    };
    const Case cases[] = {
        {"1234567", 3, "1,234,567"}, {"123", 3, "123"},        {"12", 3, "12"},
        {"1234", 3, "1,234"},        {"123456", 3, "123,456"}, {"12", 1, "12"},
        {"123", 1, "1,23"},          {"12345", 2, "1,23,45"},  {"", 3, ""},
        {"1234", 0, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.msg) + " / " + std::to_string(c.offset));
        EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(c.msg, c.offset), c.expected);
    }
}
