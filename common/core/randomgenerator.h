// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace common {

// Additive lagged-Fibonacci generator, lags 24 and 55, modulo 2^14, seeded from a
// fixed value so that every run of a program repeats the same samples. A teacher may
// choose another seed (1..9999) so that each student has a run of their own.
// The member names are those the teaching material uses, so a student can follow
// the algorithm line by line.
class RandomGenerator {
public:
    // What the raw value is divided by: the modulus itself (results are exact
    // multiples of 1/16384) or 16384.1 (results stay strictly below 1).
    enum class Divisor { Modulus, Tenth };

    explicit RandomGenerator(Divisor divisor) : divisor_(divisor) {}

    // Fills the ring from the seed and warms it up. The fixed seed fills it by doubling,
    // as described; another seed through a mixing sequence, since doubling an even seed
    // leaves a ring of even numbers, which only ever gives even ones (and seeds that
    // differ by a factor would give streams that differ by that factor).
    void RandomInit();
    // The seed the next RandomInit starts from.
    void setSeed(int seed) { seed_ = seed; }
    int seed() const { return seed_; }
    // Steps both indices (in/out), as every caller passes this generator's own.
    double RandomNext(int &shortLag, int &longLag);
    // The one way the programs draw: the next number, kept in RandomValues[slot] as the
    // programs' variables keep their draws.
    double Next(int slot = 1)
    {
        return RandomValues[slot] = RandomNext(ShortLagIndex, LongLagIndex);
    }

    static constexpr int TableSize = 55;
    static constexpr int Seed = 3783;
    static constexpr int WarmUpDraws = 1000;
    static constexpr int MinSeed = 1;
    static constexpr int MaxSeed = 9999;

    std::array<int, TableSize + 1> RandomTable{}; // entries 1..55; 0 stays idle
    int RandomModulus = 0;
    double RandomDivisor = 0.0;
    int ShortLagIndex = 0;
    int LongLagIndex = 0;
    std::array<double, 4> RandomValues{}; // element 1 receives the draws

private:
    Divisor divisor_;
    int seed_ = Seed;
};

} // namespace common
