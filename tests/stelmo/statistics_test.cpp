// SPDX-License-Identifier: MIT
// The agreement statistics of the path lengths (mean with its standard error, the
// transmittance's σ, the KS distance of the bins), on cases worked by hand and on many
// independent runs of the sampler.
#include "stelmo/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Paths 1, 2, 3 and 4 cm: mean 2.5, s² = (30 − 10²/4)/3 = 5/3, SE = s/2; at μ = 0.5 the
// mean lies 0.5/SE from 1/μ = 2.
TEST(PathStatistics, WorkedByHand)
{
    const stelmo::PathStatistics s = stelmo::pathStatistics(4, 10, 30, 0.5);
    EXPECT_DOUBLE_EQ(s.mean, 2.5);
    EXPECT_NEAR(s.standardError, 0.6454972243679028, 1e-15);
    EXPECT_NEAR(s.errorsFromMfp, 0.7745966692414834, 1e-14);
    EXPECT_TRUE(std::isnan(stelmo::pathStatistics(1, 3, 9, 0.5).standardError));
    EXPECT_NEAR(stelmo::transmittanceSigma(0.25, 100), 0.04330127018922193, 1e-16);
    EXPECT_EQ(stelmo::transmittanceSigma(1.0, 400), 0.0);
}

// Four photons, all reaching 0.1 cm and two of them 0.3 cm: at μ = 1 the largest gap
// from exp(−μ d) is at d = 0.1 (1 − 0.905) or d = 0.4 (0 − 0.670).
TEST(PathStatistics, KsDistanceOfTheBinsWorkedByHand)
{
    stelmo::DepthBins bins{};
    bins[1] = bins[2] = 4;
    bins[3] = bins[4] = 2;
    const stelmo::KsDistance ks = stelmo::ksDistance(bins, 4, 1.0);
    EXPECT_NEAR(ks.distance, std::exp(-0.4), 1e-15);
    EXPECT_DOUBLE_EQ(ks.critical5, 1.36 / 2);
}

// Mean ± 2 SE of 400 independent paths (a standard generator) covers 1/μ in about 95 %
// of 2000 runs: the mean of 400 exponential paths is close to normal.
TEST(PathStatistics, TwoStandardErrorsCoverTheMeanFreePathInNinetyFivePercentOfRuns)
{
    std::mt19937_64 engine(4001);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    constexpr int Runs = 2000, Photons = 400;
    constexpr double Mu = 0.169;
    int covered = 0;
    for (int run = 0; run < Runs; ++run) {
        double sum = 0, squares = 0;
        for (int n = 0; n < Photons; ++n) {
            const double x = stelmo::freePath(1.0 - uniform(engine), Mu);
            sum += x;
            squares += x * x;
        }
        const stelmo::PathStatistics s = stelmo::pathStatistics(Photons, sum, squares, Mu);
        covered += std::abs(s.mean - 1 / Mu) <= 2 * s.standardError;
    }
    EXPECT_NEAR(100.0 * covered / Runs, 95.0, 1.5);
}

} // namespace
