#pragma once
// The program's shared pseudo-random source: a small linear congruential
// generator, so that a range can also be drawn reproducibly from a seed.
// One process-wide seed without a lock: draw from the main thread only.
#include <cstdint>

namespace Morvik {

class RandomHelper {
public:
    // 1/65535 in float precision (bits 0x37800080).
    static const float precisionFactor;

    // The shared seed. Before the first use it is taken from the low 32 bits
    // of the local time in ticks (31 when no runtime is running).
    static int seed();
    static void set_seed(int value);

    // [min, max) for min < max, else min; the seed advances either way.
    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    // [min, max], both ends reachable, for max > min; else min.
    static float Range(float min, float max);
    // The same draws from newSeed alone; the shared sequence is left as it was.
    static int Range(int min, int max, int newSeed);
    static float Range(float min, float max, int newSeed);

    // inputSeed * 214013 + 2531011, wrapping in 32 bits.
    static int CalSeed(int inputSeed);

private:
    static void EnsureSeeded();
    static int Next();  // advances the seed, answers it
    static int NonNegative(int value);

    static int s_Seed;
    static bool s_Seeded;
};

}  // namespace Morvik
