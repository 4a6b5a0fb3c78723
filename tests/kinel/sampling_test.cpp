// SPDX-License-Identifier: MIT
// The sampler against the theory and against the data tool's independent expectation,
// with the program's generator at fixed seeds: the same numbers on every run.
#include "kinel/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace {

constexpr std::int64_t Photons = 200'000;

// 4 sigma of a normal variable, two-sided: the probability of a correct sampler failing
// a check by chance.
constexpr double FourSigmaP = 6.3e-5;
// The Kolmogorov distribution's point of the same tail, P(sqrt(N) D > k) = 2 exp(-2 k^2)
// (its leading term; binned angles only make D smaller).
const double FourSigmaKs = std::sqrt(-std::log(FourSigmaP / 2) / 2);

const common::IncoherentTable &shipped(const std::string &file)
{
    static std::map<std::string, common::IncoherentTable> tables;
    auto it = tables.find(file);
    if (it == tables.end()) {
        common::IncoherentTable t;
        const QString report = common::readIncoherentFile(
            QStringLiteral(MCT_DATA_DIR "/") + QString::fromStdString(file), t);
        EXPECT_EQ(report, QString());
        it = tables.emplace(file, std::move(t)).first;
    }
    return it->second;
}

common::RandomGenerator seeded(int seed)
{
    common::RandomGenerator random{common::RandomGenerator::Divisor::Tenth};
    random.setSeed(seed);
    random.RandomInit();
    return random;
}

struct Case {
    const char *file;
    double energy;
    int seed;
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.file << " at " << c.energy << " keV"; }

class SamplingTest : public ::testing::TestWithParam<Case> {};

// Angles and energies against the theory (chi-square and KS), the means of E' and T with
// their standard errors, the share scattered backwards, and the acceptance of S/Z against
// the share the data tool worked out from the library's differential cross sections:
// each within 4 sigma.
TEST_P(SamplingTest, FollowsTheTheory)
{
    const Case &c = GetParam();
    const common::IncoherentTable &table = shipped(c.file);
    kinel::Results results;
    results.setTheory(kinel::theoryAt(c.energy, table));
    common::RandomGenerator random = seeded(c.seed);
    // Committed in batches, as the program does: the sums carry on across commits.
    for (std::int64_t done = 0; done < Photons; done += Photons / 4) {
        kinel::Results::Tally tally = results.tally();
        for (std::int64_t n = 0; n < Photons / 4; ++n)
            tally.add(kinel::sampleScattering(random, table, c.energy),
                      results.theory().comptonEdgeKeV);
        results.commit(tally);
    }
    const kinel::Summary &s = results.summary();
    ASSERT_EQ(s.photons, Photons);
    EXPECT_GT(s.angles.pValue, FourSigmaP) << "chi2 " << s.angles.chi2 << " ndf " << s.angles.ndf;
    EXPECT_GT(s.keptEnergies.pValue, FourSigmaP) << "chi2 " << s.keptEnergies.chi2;
    EXPECT_GT(s.electronEnergies.pValue, FourSigmaP) << "chi2 " << s.electronEnergies.chi2;
    EXPECT_GT(s.angles.ndf, 20);
    EXPECT_LT(s.angleKs.distance, FourSigmaKs / std::sqrt(double(Photons)));
    EXPECT_LT(std::abs(s.kept.sigmas), 4) << s.kept.mean << " against " << s.kept.theory;
    EXPECT_LT(std::abs(s.electron.sigmas), 4)
        << s.electron.mean << " against " << s.electron.theory;
    EXPECT_LT(std::abs(s.backscatter.sigmas), 4);
    EXPECT_LT(std::abs(s.acceptance.sigmas), 4)
        << s.acceptance.share << " against " << s.acceptance.expected;
    EXPECT_EQ(s.aboveComptonEdge, 0);
    EXPECT_EQ(results.MeanHistory.size(), 4u);
    std::printf("%s %g keV: acceptance %.5f (expected %.5f), Kahn tries %.4f and S/Z tries "
                "%.4f per photon\n",
                c.file, c.energy, s.acceptance.share, s.acceptance.expected, s.kahnTriesPerPhoton,
                s.bindingTriesPerPhoton);
}

INSTANTIATE_TEST_SUITE_P(WaterAndLead, SamplingTest,
                         ::testing::Values(Case{"water.incoh", 20, 11},
                                           Case{"water.incoh", 100, 12},
                                           Case{"water.incoh", 662, 13}, Case{"lead.incoh", 20, 14},
                                           Case{"lead.incoh", 100, 15},
                                           Case{"lead.incoh", 662, 16}),
                         [](const auto &info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.')) + "_" +
                                    std::to_string(int(info.param.energy)) + "keV";
                         });

// Kahn's method alone draws the free-electron Klein-Nishina law: from the Thomson limit
// to where forward scattering dominates.
TEST(KahnMethod, ReproducesKleinNishina)
{
    for (double energy : {1.0, 20.0, 100.0, 662.0, 999.0}) {
        SCOPED_TRACE(energy);
        common::RandomGenerator random = seeded(21);
        kinel::AngleHistogram h{};
        for (std::int64_t n = 0; n < Photons; ++n)
            ++h[kinel::sampleKleinNishina(random, energy).angleBin];
        const kinel::Theory t = kinel::theoryAt(energy, kinel::freeElectrons(), 1);
        const kinel::AngleCounts expected = t.freeElectrons.counts(Photons);
        const common::ChiSquare chi =
            common::chiSquare(std::span(h).subspan(1), std::span(expected).subspan(1));
        EXPECT_GT(chi.pValue, FourSigmaP) << "chi2 " << chi.chi2 << " ndf " << chi.ndf;
        // Thomson's law is a different one once the energy is not small.
        if (energy >= 100) {
            const kinel::AngleCounts thomsonCounts = t.thomson.counts(Photons);
            const common::ChiSquare thomson =
                common::chiSquare(std::span(h).subspan(1), std::span(thomsonCounts).subspan(1));
            EXPECT_LT(thomson.pValue, 1e-10);
        }
    }
}

// No electron ever takes more than the Compton edge, and no photon keeps less than the
// backscatter energy or more than it had, over the whole range of energies.
TEST(Sampling, EnergiesStayWithinTheKinematicLimits)
{
    for (const char *file : {"water.incoh", "lead.incoh"}) {
        common::RandomGenerator random = seeded(31);
        for (double energy : {1.0, 5.0, 20.0, 100.0, 662.0, 999.0}) {
            const double edge = kinel::comptonEdge(energy);
            const double back = kinel::backscatterEnergy(energy);
            double largest = 0;
            for (int n = 0; n < 20'000; ++n) {
                const kinel::ScatteredPhoton p =
                    kinel::sampleScattering(random, shipped(file), energy);
                ASSERT_LE(p.electronKeV, edge) << file << " at " << energy << " keV";
                ASSERT_GE(p.keptKeV, back * (1 - 1e-12));
                ASSERT_LE(p.keptKeV, energy);
                largest = std::max(largest, p.electronKeV);
            }
            // And the edge is reached: the largest sampled T lies close below it.
            EXPECT_GT(largest, 0.98 * edge) << file << " at " << energy << " keV";
        }
    }
}

// A single step shows every try the photon took: the trace is the sampler's own story
// (the same draws, the same verdicts, the accepted angle) and does not change what is
// drawn.
TEST(SamplingTrace, TellsEveryTryAndLeavesTheSampleAlone)
{
    // Lead at 5 keV: binding refuses most of Kahn's angles; at 662 keV Kahn's own
    // rejection shows more.
    for (const double energy : {5.0, 662.0}) {
        const common::IncoherentTable &lead = shipped("lead.incoh");
        common::RandomGenerator plain = seeded(41);
        common::RandomGenerator traced = seeded(41);
        int kahnRefused = 0, bindingRefused = 0;
        kinel::SampleTrace trace;
        for (int n = 0; n < 2000; ++n) {
            const kinel::ScatteredPhoton a = kinel::sampleScattering(plain, lead, energy);
            const kinel::ScatteredPhoton b = kinel::sampleScattering(traced, lead, energy, &trace);
            ASSERT_EQ(a.cosTheta, b.cosTheta);
            ASSERT_EQ(a.draws, b.draws);
            ASSERT_EQ(int(trace.size()), b.kahnTries);
            int draws = 0, bindingTries = 0;
            for (std::size_t i = 0; i < trace.size(); ++i) {
                const kinel::SampleAttempt &t = trace[i];
                const kinel::KahnTry again =
                    kinel::kahnTry(kinel::alpha(energy), t.kahn.r1, t.kahn.r2, t.kahn.r3);
                EXPECT_EQ(t.kahn.accepted, again.accepted);
                EXPECT_EQ(t.kahn.cosTheta, again.cosTheta);
                draws += 3;
                if (t.kahn.accepted) {
                    ++bindingTries;
                    ++draws;
                    EXPECT_EQ(t.x, kinel::momentumTransfer(t.kahn.cosTheta, energy));
                    EXPECT_EQ(t.binding, kinel::scatteringFunctionAt(lead, t.x) / 82);
                    EXPECT_EQ(t.accepted, t.r <= t.binding);
                    bindingRefused += !t.accepted;
                } else {
                    EXPECT_FALSE(t.accepted);
                    ++kahnRefused;
                }
                // Only the last try is taken.
                EXPECT_EQ(t.accepted, i + 1 == trace.size());
            }
            EXPECT_EQ(draws, b.draws);
            EXPECT_EQ(bindingTries, b.bindingTries);
            EXPECT_EQ(trace.back().kahn.cosTheta, b.cosTheta);
        }
        EXPECT_GT(kahnRefused, 0);
        EXPECT_GT(bindingRefused, 0);
    }
}

} // namespace
