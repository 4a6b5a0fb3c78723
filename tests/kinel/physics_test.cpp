// SPDX-License-Identifier: MIT
// Kinel's kinematics, its reading of S(x), its theory and its energy box, without a
// random number.
#include "kinel/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

common::IncoherentTable shipped(const char *file)
{
    common::IncoherentTable t;
    const QString report =
        common::readIncoherentFile(QStringLiteral(MCT_DATA_DIR "/") + QLatin1String(file), t);
    EXPECT_EQ(report, QString());
    return t;
}

// E' = E / (1 + (E/mc^2)(1 - cos theta)), worked out by hand with mc^2 = 510.999 keV:
// at 90 degrees E / (1 + alpha), straight back E / (1 + 2 alpha), the electron taking
// the rest (the Compton edge).
struct Kinematics {
    double energy, at90, at180, edge;
};
constexpr Kinematics kinematics[] = {
    {20, 19.2467029128, 18.5480917388, 1.4519082612},
    {100, 83.6333611021, 71.8705652188, 28.1294347812},
    {662, 288.3901333249, 184.3496034603, 477.6503965397},
};

TEST(Kinematics, KeptEnergyAtNoughtNinetyAndStraightBack)
{
    for (const Kinematics &k : kinematics) {
        SCOPED_TRACE(k.energy);
        EXPECT_DOUBLE_EQ(kinel::scatteredEnergy(k.energy, 1), k.energy);
        EXPECT_EQ(kinel::electronEnergy(k.energy, 1), 0.0);
        EXPECT_NEAR(kinel::scatteredEnergy(k.energy, 0), k.at90, 1e-9);
        EXPECT_NEAR(kinel::scatteredEnergy(k.energy, -1), k.at180, 1e-9);
        EXPECT_NEAR(kinel::backscatterEnergy(k.energy), k.at180, 1e-9);
        EXPECT_NEAR(kinel::comptonEdge(k.energy), k.edge, 1e-9);
        EXPECT_NEAR(kinel::electronEnergy(k.energy, -1), k.edge, 1e-9);
        EXPECT_NEAR(kinel::scatteredEnergy(k.energy, 0.3) + kinel::electronEnergy(k.energy, 0.3),
                    k.energy, 1e-9);
        // The angle of a kept energy undoes E'(theta).
        EXPECT_NEAR(kinel::angleOfScatteredEnergy(k.energy, k.at90), std::numbers::pi / 2, 1e-9);
    }
}

TEST(Kinematics, MomentumTransferAndBins)
{
    // x = sin(theta/2) E / 12.398: straight back at 12.398 keV it is 1 per angstrom.
    EXPECT_NEAR(kinel::momentumTransfer(-1, 12.398), 1.0, 1e-12);
    EXPECT_NEAR(kinel::momentumTransfer(0, 100), std::sin(std::numbers::pi / 4) * 100 / 12.398,
                1e-12);
    EXPECT_EQ(kinel::momentumTransfer(1, 100), 0.0);
    EXPECT_LE(kinel::largestMomentumTransfer(kinel::HighestEnergy),
              common::LargestIncoherentTransfer);
    struct {
        double cosTheta;
        int bin;
    } const bins[] = {{1, 1}, {std::cos(0.5 * std::numbers::pi / 180), 1}, {0, 91}, {-1, 180}};
    for (const auto &b : bins)
        EXPECT_EQ(kinel::angleBin(b.cosTheta), b.bin) << b.cosTheta;
    EXPECT_EQ(kinel::energyBin(0.2), 0);
    EXPECT_EQ(kinel::energyBin(477.65), 477);
    EXPECT_EQ(kinel::energyBin(999.0), 999);
}

TEST(ScatteringFunction, ReadsTheTableAsWritten)
{
    const common::IncoherentTable lead = shipped("lead.incoh");
    ASSERT_EQ(lead.Electrons, 82.0);
    // On the rows the table's own values; between two rows ln S linear in ln x.
    const std::size_t j = 100;
    EXPECT_DOUBLE_EQ(kinel::scatteringFunctionAt(lead, lead.MomentumTransfer[j]),
                     lead.ScatteringFunction[j]);
    const double between = std::sqrt(lead.MomentumTransfer[j] * lead.MomentumTransfer[j + 1]);
    EXPECT_NEAR(kinel::scatteringFunctionAt(lead, between),
                std::sqrt(lead.ScatteringFunction[j] * lead.ScatteringFunction[j + 1]), 1e-12);
    // Below the first row after 0, as x^2; nothing at x = 0; Z beyond the grid.
    const double x1 = lead.MomentumTransfer[1];
    EXPECT_NEAR(kinel::scatteringFunctionAt(lead, x1 / 2), lead.ScatteringFunction[1] / 4, 1e-15);
    EXPECT_EQ(kinel::scatteringFunctionAt(lead, 0), 0.0);
    EXPECT_EQ(kinel::scatteringFunctionAt(lead, 1e4), 82.0);
    EXPECT_EQ(kinel::tableBinding(lead)(1e4), 1.0);
}

// The Klein-Nishina mean energy transfer fraction at 662 keV, which tables of it give as
// 0.3815: the closed form and the theory's own integration of the free-electron law agree
// with each other to integration accuracy, and both with the quoted figure to its last
// digit (both give 0.38162).
TEST(Theory, MeanEnergyTransferAt662keV)
{
    const double closedForm = kinel::meanTransferFraction(662);
    const kinel::Theory free = kinel::theoryAt(662, kinel::freeElectrons(), 1);
    EXPECT_NEAR(free.freeElectronMeanElectronKeV / 662, closedForm, 1e-8);
    EXPECT_NEAR(free.meanElectronKeV, free.freeElectronMeanElectronKeV, 1e-9);
    EXPECT_NEAR(closedForm, 0.3815, 2e-4);
    // Binding hardly matters at 662 keV: water's mean within 0.1 % of it.
    const common::IncoherentTable water = shipped("water.incoh");
    const kinel::Theory bound = kinel::theoryAt(662, water);
    EXPECT_NEAR(bound.meanElectronKeV / 662, closedForm, 0.001 * closedForm);
    EXPECT_NEAR(bound.meanKeptKeV + bound.meanElectronKeV, 662, 1e-9);
}

// The energy spectra are the angular distribution seen through E'(theta): all of it, E'
// only from the backscatter energy to E, T only up to the Compton edge, and the mean of
// the spectrum the mean of the distribution (to the bins' half-keV width).
TEST(Theory, EnergySpectraFollowFromTheAngles)
{
    const common::IncoherentTable lead = shipped("lead.incoh");
    for (double energy : {20.0, 100.0, 662.0, 999.0}) {
        SCOPED_TRACE(energy);
        const kinel::Theory t = kinel::theoryAt(energy, lead);
        double photons = 0, electrons = 0, meanKept = 0, meanElectron = 0;
        for (int i = 0; i < kinel::EnergyBins; ++i) {
            photons += t.energies.photons[i];
            electrons += t.energies.electrons[i];
            meanKept += (i + 0.5) * t.energies.photons[i];
            meanElectron += (i + 0.5) * t.energies.electrons[i];
            if (i + 1 <= t.backscatterKeV || i >= energy) {
                EXPECT_EQ(t.energies.photons[i], 0.0) << i;
            }
            if (i >= t.comptonEdgeKeV) {
                EXPECT_EQ(t.energies.electrons[i], 0.0) << i;
            }
        }
        EXPECT_NEAR(photons, 1, 1e-9);
        EXPECT_NEAR(electrons, 1, 1e-9);
        EXPECT_NEAR(meanKept, t.meanKeptKeV, 0.5);
        EXPECT_NEAR(meanElectron, t.meanElectronKeV, 0.5);
        // Binding thins out the forward angles: fewer than for free electrons.
        EXPECT_LT(t.atom.bins[10] / t.atom.total, t.freeElectrons.bins[10] / t.freeElectrons.total);
    }
}

// What S/Z keeps, integrated by the theory from the table, against the share the data
// tool worked out from the library's differential cross sections without the table: at
// every stated energy, in every material.
TEST(Theory, AcceptanceOfTheTableMeetsTheStatedOne)
{
    for (const char *file :
         {"ICRU4.incoh", "water.incoh", "cortical_bone.incoh", "adipose.incoh", "muscle.incoh",
          "lung.incoh", "pmma.incoh", "aluminium.incoh", "copper.incoh", "lead.incoh"}) {
        const common::IncoherentTable t = shipped(file);
        for (std::size_t i = 0; i < t.AcceptanceEnergy.size(); ++i) {
            const double energy = t.AcceptanceEnergy[i];
            const kinel::Theory theory = kinel::theoryAt(energy, t);
            EXPECT_EQ(theory.expectedAcceptance, t.ExpectedAcceptance[i]);
            EXPECT_NEAR(theory.acceptance, t.ExpectedAcceptance[i], 2e-4)
                << file << " at " << energy << " keV";
        }
    }
}

TEST(Theory, ForwardAndBackwardAsTheLessonSays)
{
    const common::IncoherentTable water = shipped("water.incoh");
    // At 100 keV nearly symmetric about 90 degrees; at 662 keV mostly forward.
    EXPECT_NEAR(kinel::theoryAt(100, water).backscatterShare, 0.42, 0.03);
    EXPECT_LT(kinel::theoryAt(662, water).backscatterShare, 0.3);
    // Thomson's curve is symmetric about 90 degrees.
    const kinel::Theory t = kinel::theoryAt(100, water);
    EXPECT_NEAR(t.thomson.bins[30], t.thomson.bins[151], 1e-12);
}

TEST(EnergyEntry, FamilyRules)
{
    using V = kinel::EnergyEntry::Verdict;
    struct {
        const char *text;
        V verdict;
        double energy;
        bool capped;
    } const cases[] = {
        {"", V::Empty, 0, false},          {"abc", V::NotPositive, 0, false},
        {"0", V::NotPositive, 0, false},   {"-5", V::NotPositive, 0, false},
        {"0.5", V::BelowLowest, 0, false}, {"1", V::Run, 1, false},
        {"100", V::Run, 100, false},       {"662keV", V::Run, 662, false},
        {"999", V::Run, 999, false},       {"999.5", V::Run, 999, true},
        {"5000", V::Run, 999, true},       {"1e999", V::Run, 999, true},
    };
    for (const auto &c : cases) {
        const kinel::EnergyEntry e = kinel::readEnergyEntry(QString::fromUtf8(c.text));
        EXPECT_EQ(e.verdict, c.verdict) << c.text;
        if (c.verdict == V::Run) {
            EXPECT_EQ(e.energy, c.energy) << c.text;
            EXPECT_EQ(e.capped, c.capped) << c.text;
        }
    }
    EXPECT_EQ(kinel::readEnergyEntry(QStringLiteral("0.5")).lowestKeV, 1.0);
}

} // namespace
