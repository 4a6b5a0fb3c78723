// SPDX-License-Identifier: MIT
// The results model without widgets: the law at an energy, and the summary a committed
// tally gives against it, checked against the free functions on the same sums and
// against a few numbers worked by hand; the CSV reads that summary.
#include "stelmo/physics.h"
#include "tests/stelmo/tissuetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using stelmotest::tissueTable;

constexpr double Ln2 = 0.6931471805599453;
constexpr double Ln10 = 2.302585092994046;

struct LawCase {
    const char *name;
    double keV;
    double mu; // 1/cm, from the tissue table by hand
    friend std::ostream &operator<<(std::ostream &os, const LawCase &c) { return os << c.name; }
};

class LawAtEnergy : public ::testing::TestWithParam<LawCase> {};

// μ is the partial coefficients' sum, and the lengths follow from it: 1/μ, ln 2/μ and
// ln 10/μ.
TEST_P(LawAtEnergy, MuIsThePartialsSumAndTheLengthsFollow)
{
    const LawCase &c = GetParam();
    const common::MaterialTable table = tissueTable();
    const stelmo::Law law = stelmo::lawAt(table, c.keV);
    const stelmo::PartialCoefficients partials = stelmo::partialCoefficients(table, c.keV);
    EXPECT_EQ(law.energyKeV, c.keV);
    EXPECT_EQ(law.partials.photoelectric, partials.photoelectric);
    EXPECT_EQ(law.partials.coherent, partials.coherent);
    EXPECT_EQ(law.partials.incoherent, partials.incoherent);
    EXPECT_NEAR(law.mu, c.mu, 1e-9);
    EXPECT_DOUBLE_EQ(law.mu,
                     law.partials.photoelectric + law.partials.coherent + law.partials.incoherent);
    EXPECT_DOUBLE_EQ(law.meanFreePath, 1 / law.mu);
    EXPECT_DOUBLE_EQ(law.halfValueLayer, Ln2 / law.mu);
    EXPECT_DOUBLE_EQ(law.tenthValueLayer, Ln10 / law.mu);
}

INSTANTIATE_TEST_SUITE_P(Tissue, LawAtEnergy,
                         ::testing::Values(LawCase{"TabulatedRow", 30.0, 0.028 + 0.19 + 0.15},
                                           LawCase{"BetweenRows", 35.0, 0.30323447113787694},
                                           LawCase{"HighestRunnable", 999.0, 0.07076993907367528}),
                         [](const auto &info) { return std::string(info.param.name); });

// No row above the energy: no μ, and nothing follows from it.
TEST(LawAtEnergy, NoRowAboveGivesNoLaw)
{
    const stelmo::Law law = stelmo::lawAt(tissueTable(), 2000);
    EXPECT_TRUE(std::isnan(law.mu));
    EXPECT_TRUE(std::isnan(law.meanFreePath));
    EXPECT_TRUE(std::isnan(law.halfValueLayer));
    EXPECT_TRUE(std::isnan(law.tenthValueLayer));
}

TEST(LawTransmittance, ExpOfMinusMuD)
{
    EXPECT_EQ(stelmo::lawTransmittance(0.5, 0), 1.0);
    EXPECT_DOUBLE_EQ(stelmo::lawTransmittance(0.5, 2), std::exp(-1.0));
    EXPECT_DOUBLE_EQ(stelmo::lawTransmittance(0.25, Ln2 / 0.25), 0.5);
}

// The values are equal, or both have none.
void expectSame(double actual, double expected, const char *what)
{
    EXPECT_TRUE((std::isnan(actual) && std::isnan(expected)) || actual == expected)
        << what << ": " << actual << ", expected " << expected;
}

// Five photons at 30 keV (μ = 0.368, 1/μ = 2.72 cm, HVL = 1.88 cm): paths of 1, 2, 3 and
// 4 cm ending in the slab (one photoelectric, two incoherent, one coherent) and one of
// 45 cm that left it. A path of x cm reaches the depth bins 1 .. ⌊10x⌋ + 1.
stelmo::Module1Results::Tally fivePhotons()
{
    stelmo::Module1Results::Tally t;
    for (double x : {1.0, 2.0, 3.0, 4.0, 45.0}) {
        t.PathSum += x;
        t.PathSquareSum += x * x;
        for (int k = 1; k <= stelmo::binsReached(x); ++k)
            ++t.TransmittedCount[std::size_t(k)];
        t.BeyondHalfValueLayer += x > Ln2 / 0.368;
    }
    t.Interactions = {1, 2, 1, 1};
    return t;
}

// The summary against the law, from the free functions on the same sums.
void expectSummaryOf(const stelmo::Module1Results &results)
{
    const stelmo::Summary &s = results.summary();
    const double mu = s.law.mu;
    const std::int64_t n = results.PhotonCount();
    EXPECT_EQ(s.photons, n);
    const stelmo::PathStatistics path =
        stelmo::pathStatistics(n, results.PathSum, results.PathSquareSum, mu);
    expectSame(s.path.mean, path.mean, "mean path");
    expectSame(s.path.standardError, path.standardError, "standard error");
    expectSame(s.path.errorsFromMfp, path.errorsFromMfp, "errors from 1/mu");
    const stelmo::KsDistance ks = stelmo::ksDistance(results.TransmittedCount, n, mu);
    expectSame(s.ks.distance, ks.distance, "KS distance");
    expectSame(s.ks.critical5, ks.critical5, "KS critical value");
    const stelmo::DepthFraction f = stelmo::fractionAtMeanFreePath(results.TransmittedCount, mu);
    expectSame(s.atMeanFreePath.depthCm, f.depthCm, "depth near 1/mu");
    expectSame(s.atMeanFreePath.sampled, f.sampled, "sampled fraction at 1/mu");
    expectSame(s.atMeanFreePath.law, f.law, "law at 1/mu");
    EXPECT_EQ(s.interactions, results.Interactions);
    const std::int64_t inside = results.Interactions.inside();
    const struct {
        const char *what;
        const stelmo::ShareCheck &got;
        stelmo::ShareCheck expected;
    } shares[] = {
        {"beyond HVL", s.beyondHalfValueLayer,
         stelmo::shareCheck(results.BeyondHalfValueLayer, n, 0.5)},
        {"photoelectric", s.photoelectric,
         stelmo::shareCheck(results.Interactions.photoelectric, inside,
                            s.law.partials.photoelectric / mu)},
        {"incoherent", s.incoherent,
         stelmo::shareCheck(results.Interactions.incoherent, inside,
                            s.law.partials.incoherent / mu)},
        {"coherent", s.coherent,
         stelmo::shareCheck(results.Interactions.coherent, inside, s.law.partials.coherent / mu)},
    };
    for (const auto &c : shares) {
        SCOPED_TRACE(c.what);
        expectSame(c.got.share, c.expected.share, "share");
        expectSame(c.got.expected, c.expected.expected, "expected share");
        expectSame(c.got.sigma, c.expected.sigma, "sigma");
        expectSame(c.got.sigmas, c.expected.sigmas, "sigmas");
    }
}

TEST(StelmoResults, CommittedTallyIsSummarisedAgainstTheLaw)
{
    const stelmo::Law law = stelmo::lawAt(tissueTable(), 30);
    stelmo::Module1Results results;
    results.setLaw(law);
    const stelmo::Module1Results::Tally tally = fivePhotons();
    results.commit(tally);

    EXPECT_EQ(results.PhotonCount(), 5) << "every photon reaches the first bin";
    EXPECT_EQ(results.TransmittedCount, tally.TransmittedCount);
    EXPECT_EQ(results.law().mu, law.mu);
    expectSummaryOf(results);

    // By hand: the mean of 1, 2, 3, 4 and 45 cm; 1/μ lies nearest bin 28 (2.7 cm), which
    // three paths reach; four of five go beyond the HVL; the interactions' shares are of
    // the four that ended inside, not of all five.
    const stelmo::Summary &s = results.summary();
    EXPECT_DOUBLE_EQ(s.path.mean, 11.0);
    EXPECT_DOUBLE_EQ(s.atMeanFreePath.depthCm, 2.7);
    EXPECT_DOUBLE_EQ(s.atMeanFreePath.sampled, 0.6);
    EXPECT_DOUBLE_EQ(s.beyondHalfValueLayer.share, 0.8);
    EXPECT_DOUBLE_EQ(s.photoelectric.share, 0.25);
    EXPECT_DOUBLE_EQ(s.incoherent.share, 0.5);
    EXPECT_DOUBLE_EQ(s.coherent.share, 0.25);
    EXPECT_NEAR(s.photoelectric.expected, 0.028 / 0.368, 1e-12);
    EXPECT_NEAR(s.incoherent.expected, 0.15 / 0.368, 1e-12);
    EXPECT_NEAR(s.coherent.expected, 0.19 / 0.368, 1e-12);
    ASSERT_EQ(s.means.size(), 1u);
    EXPECT_EQ(s.means.back(), QPointF(5, 11.0));
}

// A batch counts on from the results' own tally, and its commit replaces the counts
// rather than adding the batch again; each commit adds a point to the convergence plot.
TEST(StelmoResults, ACommitReplacesTheCountsWithTheBatchsTally)
{
    stelmo::Module1Results results;
    results.setLaw(stelmo::lawAt(tissueTable(), 30));
    results.commit(fivePhotons());
    stelmo::Module1Results::Tally next = results.tally();
    EXPECT_EQ(next.TransmittedCount, results.TransmittedCount);
    EXPECT_EQ(next.PathSum, 55.0);
    // One more photon: 0.05 cm, absorbed in the first bin.
    next.PathSum += 0.05;
    next.PathSquareSum += 0.05 * 0.05;
    ++next.TransmittedCount[1];
    next.Interactions.count(stelmo::Interaction::Photoelectric);
    results.commit(next);

    EXPECT_EQ(results.PhotonCount(), 6);
    EXPECT_EQ(results.TransmittedCount[2], 5) << "the new photon stopped in bin 1";
    EXPECT_EQ(results.Interactions, (stelmo::InteractionCounts{2, 2, 1, 1}));
    EXPECT_EQ(results.BeyondHalfValueLayer, 4);
    EXPECT_DOUBLE_EQ(results.PathSum, 55.05);
    expectSummaryOf(results);
    const stelmo::Summary &s = results.summary();
    ASSERT_EQ(s.means.size(), 2u);
    EXPECT_EQ(s.means[0], QPointF(5, 11.0));
    EXPECT_EQ(s.means[1].x(), 6.0);
    EXPECT_DOUBLE_EQ(s.means[1].y(), 55.05 / 6);
}

// Another energy reads the same counts against the new law at once.
TEST(StelmoResults, AnotherLawResummarisesTheCounts)
{
    stelmo::Module1Results results;
    results.setLaw(stelmo::lawAt(tissueTable(), 30));
    results.commit(fivePhotons());
    const stelmo::Law law = stelmo::lawAt(tissueTable(), 60);
    results.setLaw(law);
    EXPECT_EQ(results.summary().law.mu, law.mu);
    EXPECT_EQ(results.PhotonCount(), 5);
    expectSummaryOf(results);
    EXPECT_NEAR(results.summary().photoelectric.expected, 0.0078 / law.mu, 1e-12);
}

// Reset empties the counts, the plot and every statistic but keeps the law, so the
// next batch runs at the same energy.
TEST(StelmoResults, ClearKeepsTheLawAndEmptiesTheCounts)
{
    const stelmo::Law law = stelmo::lawAt(tissueTable(), 35);
    stelmo::Module1Results results;
    results.setLaw(law);
    results.commit(fivePhotons());
    results.clear();

    EXPECT_EQ(results.law().mu, law.mu);
    EXPECT_EQ(results.law().energyKeV, 35.0);
    EXPECT_EQ(results.law().halfValueLayer, law.halfValueLayer);
    EXPECT_EQ(results.PhotonCount(), 0);
    EXPECT_EQ(results.TransmittedCount, stelmo::DepthBins{});
    EXPECT_EQ(results.PathSum, 0.0);
    EXPECT_EQ(results.PathSquareSum, 0.0);
    EXPECT_EQ(results.Interactions, stelmo::InteractionCounts{});
    EXPECT_EQ(results.BeyondHalfValueLayer, 0);
    EXPECT_TRUE(results.MeanHistory.empty());

    const stelmo::Summary &s = results.summary();
    EXPECT_EQ(s.law.mu, law.mu);
    EXPECT_EQ(s.photons, 0);
    EXPECT_TRUE(s.means.empty());
    EXPECT_TRUE(std::isnan(s.path.mean));
    EXPECT_TRUE(std::isnan(s.ks.distance));
    EXPECT_TRUE(std::isnan(s.atMeanFreePath.sampled));
    EXPECT_TRUE(std::isnan(s.beyondHalfValueLayer.share));
    EXPECT_TRUE(std::isnan(s.photoelectric.share));
    EXPECT_EQ(s.interactions, stelmo::InteractionCounts{});
}

QString commentOf(const common::CsvTable &csv, const char *key)
{
    for (const auto &[name, value] : csv.comments)
        if (name == QLatin1String(key))
            return value;
    ADD_FAILURE() << "no comment " << key;
    return {};
}

const common::MaterialName Tissue{QStringLiteral("Soft tissue"), QStringLiteral("ICRU4.dat")};

// The comment lines carry the summary's numbers as the file writes numbers, and one row
// per depth bin follows.
TEST(StelmoResultsCsv, CommentsCarryTheSummary)
{
    stelmo::Module1Results results;
    results.setLaw(stelmo::lawAt(tissueTable(), 30));
    results.commit(fivePhotons());
    const common::CsvTable csv = stelmo::resultsCsv(Tissue, results);
    const stelmo::Summary &s = results.summary();
    using common::csvNumber;
    const struct {
        const char *key;
        QString value;
    } comments[] = {
        {"material", Tissue.name},
        {"material_file", Tissue.fileName},
        {"energy_keV", QStringLiteral("30")},
        {"mu_per_cm", csvNumber(s.law.mu)},
        {"mean_free_path_cm", csvNumber(s.law.meanFreePath)},
        {"photons", QStringLiteral("5")},
        {"mean_path_cm", QStringLiteral("11")},
        {"mean_path_sigma_cm", csvNumber(s.path.standardError)},
        {"ks_distance", csvNumber(s.ks.distance)},
        {"ks_critical_5pct", csvNumber(s.ks.critical5)},
        {"photoelectric", QStringLiteral("1")},
        {"incoherent", QStringLiteral("2")},
        {"coherent", QStringLiteral("1")},
        {"left_slab", QStringLiteral("1")},
        {"expected_photoelectric", csvNumber(s.photoelectric.expected)},
        {"expected_incoherent", csvNumber(s.incoherent.expected)},
        {"expected_coherent", csvNumber(s.coherent.expected)},
        {"hvl_cm", csvNumber(s.law.halfValueLayer)},
        {"tvl_cm", csvNumber(s.law.tenthValueLayer)},
        {"beyond_hvl", QStringLiteral("4")},
    };
    for (const auto &c : comments) {
        EXPECT_FALSE(c.value.isEmpty()) << c.key;
        EXPECT_EQ(commentOf(csv, c.key), c.value) << c.key;
    }
    ASSERT_EQ(csv.rows.size(), std::size_t(stelmo::BinCount));
    // Bin 1 holds all five; bin 12 (1.1 cm) the four paths of 2 cm or more.
    EXPECT_EQ(csv.rows[0], QStringList({"0", "5", "1", "1", "0"}));
    EXPECT_EQ(csv.rows[11][0], QStringLiteral("1.1"));
    EXPECT_EQ(csv.rows[11][1], QStringLiteral("4"));
    EXPECT_EQ(csv.rows[11][2], QStringLiteral("0.8"));
    EXPECT_EQ(csv.rows[11][3], csvNumber(std::exp(-s.law.mu * 1.1)));
    EXPECT_NEAR(csv.rows[11][4].toDouble(), 0.4 / std::sqrt(5.0), 1e-15);
}

// Before any photon (a law set, or after Reset): the header and the comments' names,
// with no values and no rows.
TEST(StelmoResultsCsv, HeaderOnlyBeforeAnyPhoton)
{
    stelmo::Module1Results fresh;
    fresh.setLaw(stelmo::lawAt(tissueTable(), 30));
    stelmo::Module1Results reset = fresh;
    reset.commit(fivePhotons());
    reset.clear();
    for (const stelmo::Module1Results *results : {&fresh, &reset}) {
        const common::CsvTable csv = stelmo::resultsCsv(Tissue, *results);
        EXPECT_EQ(csv.header,
                  QStringList({"depth_cm", "reached", "transmittance", "exp_law", "sigma"}));
        EXPECT_TRUE(csv.rows.empty());
        EXPECT_EQ(commentOf(csv, "material"), Tissue.name);
        for (const char *key : {"energy_keV", "mu_per_cm", "photons", "mean_path_cm", "ks_distance",
                                "photoelectric", "left_slab", "beyond_hvl"})
            EXPECT_TRUE(commentOf(csv, key).isEmpty()) << key;
    }
}

} // namespace
