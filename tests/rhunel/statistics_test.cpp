// SPDX-License-Identifier: MIT
// The agreement statistics of the angular distribution, judged on known cases and on
// many independent runs of the sampler.
#include "common/core/materialfile.h"
#include "common/core/statmath.h"
#include "rhunel/statistics.h"
#include "tests/rhunel/synthetictable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct PCase {
    double chi2;
    int ndf;
    double p;
};

// Table values of the χ² distribution (any statistics table: the 5 % and 1 % points),
// and ndf = 2, where p = exp(−χ²/2) exactly.
TEST(ChiSquarePValue, MatchesTheTables)
{
    for (const PCase c :
         {PCase{3.841459, 1, 0.05}, PCase{6.634897, 1, 0.01}, PCase{18.307038, 10, 0.05},
          PCase{124.342113, 100, 0.05}, PCase{7.3, 2, 0.025991128778755347}, PCase{0.0, 5, 1.0}})
        EXPECT_NEAR(common::chiSquarePValue(c.chi2, c.ndf), c.p, 1e-6) << c.chi2 << " " << c.ndf;
}

// Expected counts 2, 3, 6, 4, 1 (sum 16) make groups {2, 3} = 5, {6}, {4, 1} (the
// short last group joins the one before): 3 groups, ndf 2.
TEST(ChiSquare, GroupsFromBinOneUpwardsWorkedByHand)
{
    rhunel::Expected e{};
    rhunel::Histogram h{};
    const double expected[] = {2, 3, 6, 4, 1};
    const std::int64_t observed[] = {1, 5, 6, 2, 2};
    for (int i = 0; i < 5; ++i) {
        e[i + 1] = expected[i];
        h[i + 1] = observed[i];
    }
    const rhunel::ChiSquare c = rhunel::chiSquare(h, e);
    // (6 − 5)²/5 + (6 − 6)²/6 + (4 − 5)²/5
    EXPECT_NEAR(c.chi2, 0.4, 1e-12);
    EXPECT_EQ(c.ndf, 2);
    EXPECT_NEAR(c.pValue, std::exp(-0.2), 1e-12);
}

class AtEnergy : public ::testing::TestWithParam<double> {};

// N times a normalised distribution: the expected counts add up to N.
TEST_P(AtEnergy, ExpectedCountsSumToThePhotons)
{
    const common::MaterialTable t = synthetic::table();
    const rhunel::Expected e =
        rhunel::expectedCounts(t.MomentumTransfer, t.FormFactor, GetParam(), 1000);
    EXPECT_NEAR(std::accumulate(e.begin() + 1, e.end(), 0.0), 1000.0, 1e-9);
    EXPECT_TRUE(std::all_of(e.begin() + 1, e.end(), [](double v) { return v >= 0; }));
}

// The integral per bin against a fine midpoint sum of the same distribution: within
// 0.1 % wherever a bin expects a count worth speaking of.
TEST_P(AtEnergy, BinIntegralsAccurateToATenthOfAPercent)
{
    const common::MaterialTable t = synthetic::table();
    const double keV = GetParam();
    const rhunel::Expected e = rhunel::expectedCounts(t.MomentumTransfer, t.FormFactor, keV, 1);
    std::vector<double> fine(181, 0.0);
    double total = 0;
    constexpr int Steps = 2000;
    for (int i = 1; i <= 180; ++i) {
        for (int k = 0; k < Steps; ++k) {
            const double theta = ((i - 1) + (k + 0.5) / Steps) * std::numbers::pi / 180;
            const double f = rhunel::formFactorAt(t.MomentumTransfer, t.FormFactor,
                                                  std::sin(theta / 2) * keV / rhunel::Hc);
            fine[i] += (1 + std::cos(theta) * std::cos(theta)) * f * f * std::sin(theta);
        }
        total += fine[i];
    }
    for (int i = 1; i <= 180; ++i) {
        if (fine[i] / total > 1e-4) {
            EXPECT_NEAR(e[i] / (fine[i] / total), 1.0, 1e-3) << "bin " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Energies, AtEnergy, ::testing::Values(5.0, 20.0, 60.0));

// A run of N photons sampled by the program's algorithm from a standard generator.
rhunel::Histogram sampledRun(std::mt19937_64 &engine, const common::MaterialTable &t, double keV,
                             int photons, double *angleSum = nullptr,
                             double *angleSquares = nullptr)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    rhunel::Histogram h{};
    for (int n = 0; n < photons; ++n) {
        const rhunel::ScatteredPhoton p =
            rhunel::sampleScatteringWith([&] { return uniform(engine); }, t.MomentumTransfer,
                                         t.CumulativeWeight, t.CumulativeWeight[45], keV);
        ++h[p.bin];
        const double degrees = std::atan2(p.sinTheta, p.cosTheta) * 180 / std::numbers::pi;
        if (angleSum)
            *angleSum += degrees;
        if (angleSquares)
            *angleSquares += degrees * degrees;
    }
    return h;
}

// The shipped tissue table: its grid is designed so that the sampler follows the
// distribution to a KS distance of 0.003 (the stand-in's coarse grid does not).
common::MaterialTable shippedTable()
{
    common::MaterialTable t;
    const QString report =
        common::readMaterialFile(QStringLiteral(MCT_SHIPPED_DATA), common::MaterialBlocks::All, t);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    return t;
}

// For correct samples the p-value is uniform on (0, 1): over 200 independent runs the
// Kolmogorov–Smirnov distance of the p-values from the uniform law stays below its
// 1 % critical value, 1.628/√200.
TEST(ChiSquare, PValuesOfCorrectSamplesAreUniform)
{
    const common::MaterialTable t = shippedTable();
    std::mt19937_64 engine(777);
    constexpr double KeV = 20;
    const rhunel::Expected e = rhunel::expectedCounts(t.MomentumTransfer, t.FormFactor, KeV, 500);
    std::vector<double> p;
    for (int run = 0; run < 200; ++run)
        p.push_back(rhunel::chiSquare(sampledRun(engine, t, KeV, 500), e).pValue);
    std::sort(p.begin(), p.end());
    double d = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        d = std::max(
            {d, std::abs(p[i] - double(i) / p.size()), std::abs(p[i] - double(i + 1) / p.size())});
    EXPECT_LT(d, 1.628 / std::sqrt(200.0))
        << "median p " << p[100] << ", lowest " << p[0] << ", tenth " << p[20];
}

// Samples drawn as if there were no form factor (F = 1: weights as x²) are told apart.
TEST(ChiSquare, RejectsADistributionWithoutTheFormFactor)
{
    const common::MaterialTable t = synthetic::table();
    common::MaterialTable flat = t;
    const auto &x = flat.MomentumTransfer;
    for (int i = 1; i <= 45; ++i)
        flat.CumulativeWeight[i] = x[i] * x[i] - x[1] * x[1];
    std::mt19937_64 engine(31);
    constexpr double KeV = 20;
    const rhunel::ChiSquare c =
        rhunel::chiSquare(sampledRun(engine, flat, KeV, 500),
                          rhunel::expectedCounts(t.MomentumTransfer, t.FormFactor, KeV, 500));
    EXPECT_LT(c.pValue, 1e-6) << "chi2 " << c.chi2 << ", ndf " << c.ndf;
}

// The band's edges: e ± 2√e, the lower never below 0.
TEST(Band, EdgesTwoPoissonSigmasAboutTheExpectedCount)
{
    const struct {
        double expected, lower, upper;
    } cases[] = {{0, 0, 0}, {1, 0, 3}, {4, 0, 8}, {9, 3, 15}, {100, 80, 120}, {2.25, 0, 5.25}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(rhunel::bandEdge(c.expected, -1), c.lower) << c.expected;
        EXPECT_DOUBLE_EQ(rhunel::bandEdge(c.expected, +1), c.upper) << c.expected;
    }
}

// Correct histograms fall inside the band about 95 % of the time, bin by bin: over 40
// runs of 5000 photons, the bins expecting at least 20 (where the count is nearly
// normal and ±2σ holds 95.4 %) lie inside between 94 and 97 % of the time. A 1σ band
// would hold 68 %, a 3σ one 99.7 %.
TEST(Band, HoldsNinetyFivePercentOfCorrectBins)
{
    const common::MaterialTable t = shippedTable();
    std::mt19937_64 engine(2024);
    constexpr double KeV = 20;
    constexpr int Photons = 5000;
    const rhunel::Expected e =
        rhunel::expectedCounts(t.MomentumTransfer, t.FormFactor, KeV, Photons);
    int inside = 0, bins = 0;
    for (int run = 0; run < 40; ++run) {
        const rhunel::Histogram h = sampledRun(engine, t, KeV, Photons);
        for (int i = 1; i <= 180; ++i) {
            if (e[i] < 20)
                continue;
            ++bins;
            inside += double(h[i]) >= rhunel::bandEdge(e[i], -1) &&
                      double(h[i]) <= rhunel::bandEdge(e[i], +1);
        }
    }
    ASSERT_GT(bins, 40 * 30);
    const double share = double(inside) / bins;
    EXPECT_GT(share, 0.94) << inside << " of " << bins;
    EXPECT_LT(share, 0.97) << inside << " of " << bins;
}

// The mean angle of many sampled photons lies within 4 standard errors of the theory.
TEST(MeanAngle, SampledMeanMeetsTheTheory)
{
    const common::MaterialTable t = synthetic::table();
    std::mt19937_64 engine(99);
    double sum = 0, squares = 0;
    constexpr int Photons = 20000;
    sampledRun(engine, t, 20, Photons, &sum, &squares);
    const rhunel::MeanAngle m =
        rhunel::meanAngle(Photons, sum, squares, t.MomentumTransfer, t.FormFactor, 20);
    EXPECT_GT(m.theory, 0);
    EXPECT_LT(m.theory, 90);
    EXPECT_NEAR(m.mean, m.theory, 4 * m.standardError);
}

// The forward share counts bins 1 to 30, angles up to 30 degrees.
TEST(ShareBelow, CountsTheBinsUpToTheAngle)
{
    rhunel::Histogram h{};
    EXPECT_TRUE(std::isnan(rhunel::shareBelow(h, 30))) << "no photons";
    h[1] = 2;
    h[30] = 3;
    h[31] = 5;
    h[180] = 10;
    EXPECT_DOUBLE_EQ(rhunel::shareBelow(h, 30), 0.25);
    EXPECT_DOUBLE_EQ(rhunel::shareBelow(h, 31), 0.5);
    rhunel::Expected e{};
    e[29] = 0.5;
    e[90] = 1.5;
    EXPECT_DOUBLE_EQ(rhunel::shareBelow(e, 30), 0.25);
}

// Free electrons scatter symmetrically about 90°, whatever the energy; below 30° go
// (1 − cos 30° + (1 − cos³30°)/3) / (8/3) of them, the integral of (1 + cos²θ) sin θ.
TEST(FreeElectrons, MeanNinetyDegreesAndNinePercentBelowThirty)
{
    const double c = std::cos(std::numbers::pi / 6);
    const double share = ((1 - c) + (1 - c * c * c) / 3) / (8.0 / 3);
    for (double keV : {5.0, 60.0}) {
        EXPECT_NEAR(rhunel::angleMoments(keV, rhunel::freeElectrons()).mean, 90, 1e-9) << keV;
        EXPECT_NEAR(rhunel::shareBelow(rhunel::expectedCounts(keV, rhunel::freeElectrons(), 1),
                                       rhunel::ForwardAngle),
                    share, 1e-9)
            << keV;
    }
}

common::MaterialTable shippedTable(const char *file)
{
    common::MaterialTable t;
    const QString report = common::readMaterialFile(
        QStringLiteral(MCT_DATA_DIR "/") + QLatin1String(file), common::MaterialBlocks::All, t);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    return t;
}

// How far the atom's form factor pulls the photons forward of the free electrons': the
// mean angle's shift and the share gained below 30°.
struct Pull {
    double meanShift, forwardGain;
};
Pull pullOf(const common::MaterialTable &t, double keV)
{
    const rhunel::FormFactorFunction atom =
        rhunel::tableFormFactor(t.MomentumTransfer, t.FormFactor);
    auto forward = [keV](const rhunel::FormFactorFunction &f) {
        return rhunel::shareBelow(rhunel::expectedCounts(keV, f, 1), rhunel::ForwardAngle);
    };
    return {rhunel::angleMoments(keV, rhunel::freeElectrons()).mean -
                rhunel::angleMoments(keV, atom).mean,
            forward(atom) - forward(rhunel::freeElectrons())};
}

// The form factor pulls the angles forward, more strongly at higher energy (an angle is
// a larger momentum transfer there, where F has fallen further), and less in lead than
// in tissue, whose loosely bound electrons lose F at smaller momentum transfers.
TEST(FreeElectrons, BindingPullsForwardMoreAtHigherEnergyLessInLead)
{
    const common::MaterialTable tissue = shippedTable("ICRU4.dat");
    const common::MaterialTable lead = shippedTable("lead.dat");
    const double energies[] = {10, 20, 60, 100};
    Pull tissueBefore{0, 0}, leadBefore{0, 0};
    for (double keV : energies) {
        const Pull inTissue = pullOf(tissue, keV), inLead = pullOf(lead, keV);
        EXPECT_GT(inTissue.meanShift, tissueBefore.meanShift) << keV << " keV";
        EXPECT_GT(inLead.meanShift, leadBefore.meanShift) << keV << " keV";
        EXPECT_GT(inTissue.forwardGain, tissueBefore.forwardGain) << keV << " keV";
        EXPECT_GT(inLead.forwardGain, leadBefore.forwardGain) << keV << " keV";
        EXPECT_LT(inLead.meanShift, inTissue.meanShift) << keV << " keV";
        EXPECT_LT(inLead.forwardGain, inTissue.forwardGain) << keV << " keV";
        tissueBefore = inTissue;
        leadBefore = inLead;
    }
}

} // namespace

namespace {

class TheoryAtEnergy : public ::testing::TestWithParam<double> {};

// The theory worked out once gives the expected counts for any number of photons, bin
// for bin the same numbers as integrating afresh, for the atom and for free electrons.
TEST_P(TheoryAtEnergy, CountsAreTheExpectedCountsForAnyNumberOfPhotons)
{
    const common::MaterialTable t = synthetic::table();
    const double keV = GetParam();
    const rhunel::FormFactorFunction atom =
        rhunel::tableFormFactor(t.MomentumTransfer, t.FormFactor);
    const rhunel::Theory theory = rhunel::theoryAt(keV, atom);
    EXPECT_EQ(theory.energyKeV, keV);
    for (const std::int64_t photons : {std::int64_t(0), std::int64_t(1), std::int64_t(500),
                                       std::int64_t(123457), std::int64_t(5'000'000'000)}) {
        const struct {
            const char *name;
            const rhunel::BinIntegrals &integrals;
            rhunel::FormFactorFunction formFactor;
        } cases[] = {{"atom", theory.atom, atom},
                     {"free electrons", theory.freeElectrons, rhunel::freeElectrons()}};
        for (const auto &c : cases) {
            const rhunel::Expected counts = c.integrals.counts(photons);
            const rhunel::Expected fresh = rhunel::expectedCounts(keV, c.formFactor, photons);
            for (int i = 1; i <= rhunel::AngleBins; ++i)
                ASSERT_EQ(counts[i], fresh[i])
                    << c.name << ", " << photons << " photons, bin " << i;
            EXPECT_NEAR(std::accumulate(counts.begin() + 1, counts.end(), 0.0), double(photons),
                        1e-12 * double(photons))
                << c.name << ", " << photons << " photons";
        }
    }
}

// The moments worked out once are those of the distributions: free electrons scatter
// symmetrically about 90 degrees, and the atom's form factor pulls the mean forward.
TEST_P(TheoryAtEnergy, MomentsOfTheAtomAndTheFreeElectrons)
{
    const common::MaterialTable t = synthetic::table();
    const double keV = GetParam();
    const rhunel::FormFactorFunction atom =
        rhunel::tableFormFactor(t.MomentumTransfer, t.FormFactor);
    const rhunel::Theory theory = rhunel::theoryAt(keV, atom);
    const rhunel::AngleMoments direct = rhunel::angleMoments(keV, atom);
    EXPECT_EQ(theory.atomMoments.mean, direct.mean);
    EXPECT_EQ(theory.atomMoments.spread, direct.spread);
    EXPECT_NEAR(theory.freeElectronMoments.mean, 90, 1e-9);
    EXPECT_GT(theory.freeElectronMoments.spread, 0);
    EXPECT_GT(theory.atomMoments.mean, 0);
    EXPECT_LT(theory.atomMoments.mean, 90);
}

INSTANTIATE_TEST_SUITE_P(Energies, TheoryAtEnergy, ::testing::Values(5.0, 20.0, 60.0));

// Free electrons' bin integrals against the closed form: (1 + cos²θ) sin θ integrates to
// (cos a − cos b) + (cos³a − cos³b)/3 over [a, b], and to 8/3 over 0–180 degrees.
TEST(BinIntegrals, FreeElectronsMatchTheClosedForm)
{
    const rhunel::BinIntegrals b = rhunel::binIntegrals(20, rhunel::freeElectrons());
    for (int i = 1; i <= rhunel::AngleBins; ++i) {
        const double ca = std::cos((i - 1) * std::numbers::pi / 180);
        const double cb = std::cos(i * std::numbers::pi / 180);
        EXPECT_NEAR(b.bins[i], (ca - cb) + (ca * ca * ca - cb * cb * cb) / 3, 1e-15) << "bin " << i;
    }
    EXPECT_NEAR(b.total, 8.0 / 3, 1e-13);
    EXPECT_EQ(b.bins[0], 0.0) << "element 0 idle";
}

// A form factor that vanishes everywhere gives nothing to normalise: no counts, not NaN.
TEST(BinIntegrals, NoWeightGivesNoCounts)
{
    const rhunel::BinIntegrals b = rhunel::binIntegrals(20, [](double) { return 0.0; });
    EXPECT_EQ(b.total, 0.0);
    const rhunel::Expected counts = b.counts(1000);
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [](double v) { return v == 0.0; }));
}

} // namespace
