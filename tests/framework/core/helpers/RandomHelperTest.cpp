/*
 * Pins the exact numbers of RandomHelper, so a change to its arithmetic shows up even if the draws
 * still look random. The generator keeps one shared seed; Range without a seed argument advances
 * it, while the form with a seed works on that value alone. Tests that use the shared sequence
 * call set_seed first and so do not depend on the order in which they run.
 */
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/helpers/RandomHelper.h"

using Morvik::RandomHelper;

// The expected numbers below were worked out by hand from the generator's
// definition (seed * 214013 + 2531011, then seed ^ (seed >> 15)).
TEST(RandomHelperTest, CalSeedWrapsInThirtyTwoBits) {
    EXPECT_EQ(RandomHelper::CalSeed(0), 2531011);
    EXPECT_EQ(RandomHelper::CalSeed(1), 2745024);
    EXPECT_EQ(RandomHelper::CalSeed(INT_MAX), -2145166650);
    EXPECT_EQ(RandomHelper::CalSeed(INT_MIN), -2144952637);
}

TEST(RandomHelperTest, SequenceFromAKnownSeed) {
    RandomHelper::set_seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(RandomHelper::Range(0, 10));
    // First draw: 7 * 214013 + 2531011 = 4029102, shifted right by 15 is 122, and the xor gives
    // 4029140. Modulo 10 that is 0; for the range from -50 to 50 below, modulo 100 is 40, hence
    // -10.
    EXPECT_EQ(draws, (std::vector<int>{0, 3, 1, 7, 0, 3}));
    EXPECT_EQ(RandomHelper::seed(), -1720422067);

    RandomHelper::set_seed(7);
    std::vector<int> shifted;
    for (int i = 0; i < 4; ++i) shifted.push_back(RandomHelper::Range(-50, 50));
    EXPECT_EQ(shifted, (std::vector<int>{-10, -37, -19, -3}));
}

// An empty or reversed range must not divide by its span, yet it uses up one step, so later draws
// do not depend on whether a range was empty.
TEST(RandomHelperTest, EmptyRangesGiveMinButStillAdvance) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{5, 5}, Case{5, 3}}) {
        RandomHelper::set_seed(7);
        EXPECT_EQ(RandomHelper::Range(c.min, c.max), c.min);
        EXPECT_EQ(RandomHelper::seed(), RandomHelper::CalSeed(7));
    }
    RandomHelper::set_seed(7);
    EXPECT_EQ(RandomHelper::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(RandomHelper::seed(), RandomHelper::CalSeed(7));
    EXPECT_EQ(RandomHelper::Range(std::int64_t{9}, std::int64_t{1}), 9);
}

TEST(RandomHelperTest, DrawsStayInsideTheirRanges) {
    RandomHelper::set_seed(12345);
    for (int i = 0; i < 2000; ++i) {
        // The upper end is excluded for integers, so 0 is the one possible result; the float range
        // below may return its upper end.
        EXPECT_EQ(RandomHelper::Range(0, 1), 0);
        const int r = RandomHelper::Range(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
        const int wide = RandomHelper::Range(INT_MIN, INT_MAX);  // a span wider than int
        EXPECT_LT(wide, INT_MAX);
        const std::int64_t big = RandomHelper::Range(std::int64_t{10'000'000'000}, std::int64_t{20'000'000'000});
        EXPECT_GE(big, 10'000'000'000);
        EXPECT_LT(big, 10'000'000'000 + (std::int64_t{1} << 31));  // r has 31 bits
        const float f = RandomHelper::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(RandomHelperTest, SeededDrawsLeaveTheSharedSequenceAlone) {
    RandomHelper::set_seed(99);
    const int first = RandomHelper::Range(0, 10, 7);
    const int second = RandomHelper::Range(0, 10, 7);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, 0);  // the first draw after seed 7, as above
    EXPECT_EQ(RandomHelper::seed(), 99);
    EXPECT_EQ(RandomHelper::Range(2.0f, 5.0f, 7), RandomHelper::Range(2.0f, 5.0f, 7));
    EXPECT_EQ(RandomHelper::seed(), 99);
}

TEST(RandomHelperTest, FloatRangeReachesBothEnds) {
    // This is the float nearest to 1/65535. The exact bits matter because 65535 times it must
    // round to 1, or the upper end could not be reached.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(RandomHelper::precisionFactor), 0x37800080u);
    // Seeds whose next value has the high half 0x0000 and 0xFFFF.
    EXPECT_EQ(static_cast<std::uint32_t>(RandomHelper::CalSeed(-212929147)) >> 16, 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(RandomHelper::CalSeed(-1040583291)) >> 16, 0xFFFFu);
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f, -212929147), 0.0f);
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f, -1040583291), 1.0f);
    EXPECT_EQ(RandomHelper::Range(10.0f, 20.0f, -1040583291), 20.0f);
    // Seed 7: high half 61, so 2 + 3 * (61 / 65535) in float arithmetic.
    EXPECT_FLOAT_EQ(RandomHelper::Range(2.0f, 5.0f, 7), 2.0027923583984375f);
}
