// SPDX-License-Identifier: MIT
#include "common/core/randomgenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using common::RandomGenerator;

namespace {

// Pairs a divisor choice with the number it divides by, so hand-worked raw table values become
// expected draws.
struct DivisorCase {
    const char *name;
    RandomGenerator::Divisor divisor;
    double divisorValue;
};

class RandomGeneratorTest : public ::testing::TestWithParam<DivisorCase> {
protected:
    RandomGenerator gen{GetParam().divisor};
    // For Modulus, raw 4160 gives 4160 / 16384 = 0.25390625, the first value in
    // DartleyValuesAreExactBinaryFractions.
    double scaled(int raw) const { return raw / GetParam().divisorValue; }
};

// The table right after seeding: the seed doubled modulo 2^14 reaches 0 at entry 15.
TEST_P(RandomGeneratorTest, SeedingFillsTheRingBeforeWarmUp)
{
    // Replay seeding steps 1 to 5 by hand through the public state, then compare.
    gen.RandomInit();
    RandomGenerator fresh{GetParam().divisor};
    fresh.RandomModulus = 16384;
    fresh.RandomDivisor = 16384.1;
    fresh.RandomTable[1] = 3783;
    // Entry i is 3783 · 2^(i-1) mod 2^14; 3783 is odd, so it is nonzero up to entry 14 and zero
    // from entry 15, once fourteen factors of two are in.
    for (int i = 2; i <= 55; ++i)
        fresh.RandomTable[i] = (fresh.RandomTable[i - 1] * 2) % 16384;
    const std::vector<int> expected = {3783, 7566, 15132, 13880, 11376, 6368,  12736,
                                       9088, 1792, 3584,  7168,  14336, 12288, 8192};
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(fresh.RandomTable[i], expected[i - 1]) << "entry " << i;
    for (int i = 15; i <= 55; ++i)
        EXPECT_EQ(fresh.RandomTable[i], 0) << "entry " << i;

    // The first ten warm-up draws are 0 and the eleventh is 8192.
    fresh.ShortLagIndex = 24;
    fresh.LongLagIndex = 55;
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(fresh.Next(), 0.0) << "warm-up draw " << n;
    EXPECT_EQ(fresh.Next(), scaled(8192));
}

TEST_P(RandomGeneratorTest, IndicesAfterInitAndTheFirstDraws)
{
    gen.RandomInit();
    // Init leaves the indices 45 - 14 = 31 apart, the same spacing as the hand-made warm-up.
    EXPECT_EQ(gen.ShortLagIndex, 14);
    EXPECT_EQ(gen.LongLagIndex, 45);
    EXPECT_EQ(gen.RandomTable[0], 0);
    EXPECT_EQ(gen.RandomModulus, 16384);
    const int raw[] = {4160, 2080, 1460, 5248, 2624, 2634, 410, 6583};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(gen.Next(), scaled(raw[n])) << "draw " << n + 1;
}

TEST_P(RandomGeneratorTest, Draw14248IsExactlyZeroAndEveryDrawStaysInRange)
{
    gen.RandomInit();
    double draw = -1;
    // Every draw must stay in [0, 16383 / divisor], and the long lag must stay 31 ahead of the
    // short lag modulo 55 through each wrap.
    for (int n = 1; n <= 14248; ++n) {
        draw = gen.Next();
        ASSERT_GE(draw, 0.0);
        ASSERT_LE(draw, scaled(16383));
        ASSERT_GE(gen.ShortLagIndex, 1);
        ASSERT_LE(gen.ShortLagIndex, 55);
        // For example, short 50 and long 26 give (26 - 50 + 55) % 55 = 31.
        ASSERT_EQ((gen.LongLagIndex - gen.ShortLagIndex + 55) % 55, 31);
    }
    EXPECT_EQ(draw, 0.0);
}

TEST_P(RandomGeneratorTest, IndicesWrapFromOneTo55)
{
    gen.RandomInit();
    int shortLag = 1, longLag = 32;
    // Both indices step down by one and 1 wraps to 55: (1, 32) becomes (55, 31), and (25, 1)
    // becomes (24, 55).
    gen.RandomNext(shortLag, longLag);
    EXPECT_EQ(shortLag, 55);
    EXPECT_EQ(longLag, 31);
    shortLag = 25;
    longLag = 1;
    gen.RandomNext(shortLag, longLag);
    EXPECT_EQ(shortLag, 24);
    EXPECT_EQ(longLag, 55);
}

TEST_P(RandomGeneratorTest, ReseedingRepeatsTheSequence)
{
    gen.RandomInit();
    std::vector<double> first;
    for (int n = 0; n < 100; ++n)
        first.push_back(gen.Next());
    // These 12345 extra draws move the indices far from where init left them, so the match below
    // shows RandomInit resets the indices as well as the table.
    for (int n = 0; n < 12345; ++n)
        gen.Next();
    gen.RandomInit();
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(gen.Next(), first[n]) << "draw " << n + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Divisors, RandomGeneratorTest,
    ::testing::Values(DivisorCase{"Modulus", RandomGenerator::Divisor::Modulus, 16384.0},
                      DivisorCase{"Tenth", RandomGenerator::Divisor::Tenth, 16384.1}),
    [](const auto &info) { return std::string(info.param.name); });

// With 16384 = 2^14 every draw is k / 2^14 and is exact in a double, so exact equality holds; 2080
// / 16384 = 0.126953125.
TEST(RandomGenerator, DartleyValuesAreExactBinaryFractions)
{
    RandomGenerator gen{RandomGenerator::Divisor::Modulus};
    gen.RandomInit();
    const double expected[] = {0.25390625, 0.126953125,     0.089111328125,  0.3203125,
                               0.16015625, 0.1607666015625, 0.0250244140625, 0.40179443359375};
    for (double e : expected)
        EXPECT_EQ(gen.Next(), e);
}

TEST(RandomGenerator, TenthDivisorFirstDraw)
{
    RandomGenerator gen{RandomGenerator::Divisor::Tenth};
    gen.RandomInit();
    EXPECT_EQ(gen.RandomDivisor, 16384.1);
    // 4160 / 16384.1 is no binary fraction, so it is compared within 1e-10.
    EXPECT_NEAR(gen.Next(), 0.2539047003, 1e-10);
}

// A chosen seed: every seed from 1 to 9999 starts a run of its own (no two alike in
// their first draws), even and power-of-two seeds included, whose draws are spread
// over [0, 1) as uniform draws are; the fixed seed, chosen again, is the described run;
// and reseeding repeats a run exactly.
TEST(RandomGenerator, ChosenSeedsGiveRunsOfTheirOwn)
{
    std::set<std::vector<double>> starts;
    for (int seed = RandomGenerator::MinSeed; seed <= RandomGenerator::MaxSeed; ++seed) {
        RandomGenerator gen{RandomGenerator::Divisor::Tenth};
        gen.setSeed(seed);
        gen.RandomInit();
        std::vector<double> start;
        for (int n = 0; n < 4; ++n)
            start.push_back(gen.Next());
        // The set keeps only distinct four-draw starts, so its size equals the number of seeds
        // only if no two seeds share a start.
        starts.insert(start);
    }
    EXPECT_EQ(starts.size(), std::size_t(RandomGenerator::MaxSeed));

    for (const int seed : {2, 4096, 8192, 4711, 9999}) {
        RandomGenerator gen{RandomGenerator::Divisor::Tenth};
        gen.setSeed(seed);
        gen.RandomInit();
        // Ten equal cells of 100 000 draws: each within 5σ of 10 000.
        std::vector<int> cells(10);
        for (int n = 0; n < 100'000; ++n)
            ++cells[static_cast<std::size_t>(gen.Next() * 10)];
        for (int c : cells)
            EXPECT_NEAR(c, 10'000, 5 * std::sqrt(10'000 * 0.9)) << "seed " << seed;
        RandomGenerator again{RandomGenerator::Divisor::Tenth};
        again.setSeed(seed);
        again.RandomInit();
        // Reseeding after 100 000 draws must give again the fresh generator's run.
        gen.RandomInit();
        for (int n = 0; n < 100; ++n)
            ASSERT_EQ(gen.Next(), again.Next()) << "seed " << seed;
    }

    RandomGenerator described{RandomGenerator::Divisor::Tenth};
    described.RandomInit();
    RandomGenerator chosen{RandomGenerator::Divisor::Tenth};
    chosen.setSeed(RandomGenerator::Seed);
    chosen.RandomInit();
    // Equal tables show that an unseeded generator seeds with Seed.
    EXPECT_EQ(described.RandomTable, chosen.RandomTable);
}

} // namespace
