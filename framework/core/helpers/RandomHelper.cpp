/*
 * Draws pseudo-random numbers from one static seed, which each draw first advances and then maps
 * into the requested range. The seed comes from the clock at first use unless a caller has set it
 * before. The overloads with their own seed swap it in, make one ordinary draw and put the shared
 * seed back.
 */
#include "framework/core/helpers/RandomHelper.h"

#include <bit>

#include "engine/scene/Runtime.h"

namespace Morvik {

const float RandomHelper::precisionFactor = std::bit_cast<float>(std::uint32_t{0x37800080u});

int RandomHelper::s_Seed = 31;
bool RandomHelper::s_Seeded = false;

namespace {
constexpr std::int64_t kTicksAt1970 = 621355968000000000;
}

void RandomHelper::EnsureSeeded() {
    if (s_Seeded) return;
    // Raised even when no runtime is found, so the initial seed then stays in force and a runtime
    // started later does not reseed.
    s_Seeded = true;
    if (auto* runtime = engine::Runtime::current()) {
        engine::Clock& clock = runtime->clock();
        const std::int64_t utc_ms = clock.utc_now_ms();
        const std::int64_t local_ms = utc_ms + static_cast<std::int64_t>(clock.utc_offset_seconds(utc_ms)) * 1000;
        const std::uint64_t ticks =
            static_cast<std::uint64_t>(local_ms) * 10000u + static_cast<std::uint64_t>(kTicksAt1970);
        s_Seed = static_cast<int>(static_cast<std::uint32_t>(ticks));
    }
}

int RandomHelper::seed() {
    EnsureSeeded();
    return s_Seed;
}

void RandomHelper::set_seed(int value) {
    s_Seeded = true;
    s_Seed = value;
}

int RandomHelper::CalSeed(int inputSeed) {
    // Unsigned arithmetic makes the overflow wrap; in int it would be undefined.
    return static_cast<int>(static_cast<std::uint32_t>(inputSeed) * 214013u + 2531011u);
}

int RandomHelper::Next() {
    EnsureSeeded();
    s_Seed = CalSeed(s_Seed);
    return s_Seed;
}

int RandomHelper::NonNegative(int value) {
    // value XOR (value >> 15, sign copied): both halves share the sign bit,
    // so the result is never negative.
    return value ^ (value >> 15);
}

int RandomHelper::Range(int min, int max) {
    const int r = NonNegative(Next());
    if (min >= max) return min;
    // The span is taken in 64 bits so that a range wider than int cannot overflow.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // With min 10, max 13 and a draw of 7, the remainder is 1 and the result 11.
    return static_cast<int>(min + r % span);
}

std::int64_t RandomHelper::Range(std::int64_t min, std::int64_t max) {
    const int r = NonNegative(Next());
    if (min >= max) return min;
    // Unsigned subtraction gives the right width even where max - min does not fit a signed 64-bit
    // value.
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + static_cast<std::uint64_t>(r) % span);
}

float RandomHelper::Range(float min, float max) {
    // Keeps the upper 16 bits, 0 to 65535; the top value makes unit 1 and so reaches max.
    const auto high = static_cast<float>(static_cast<std::uint32_t>(Next()) >> 16);
    // Written as a negation so that a NaN bound also answers min.
    if (!(max > min)) return min;
    const float unit = precisionFactor * high;
    const float scaled = (max - min) * unit;
    return min + scaled;
}

namespace {

// One draw from newSeed alone; the shared sequence is put back after it.
template <typename T>
T DrawFromSeed(T min, T max, int newSeed) {
    // Reading the seed first forces the clock seeding if it is still due; otherwise set_seed would
    // suppress it and the initial value would be restored.
    const int kept = RandomHelper::seed();
    RandomHelper::set_seed(newSeed);
    const T result = RandomHelper::Range(min, max);
    RandomHelper::set_seed(kept);
    return result;
}

}  // namespace

int RandomHelper::Range(int min, int max, int newSeed) { return DrawFromSeed(min, max, newSeed); }

float RandomHelper::Range(float min, float max, int newSeed) { return DrawFromSeed(min, max, newSeed); }

}  // namespace Morvik
