// SPDX-License-Identifier: MIT
#include "stelmo/physics.h"

#include "common/core/numbertext.h"
#include "common/core/randomgenerator.h"
#include "common/core/statmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stelmo {

using common::EnergyColumn;

// Interpolates each partial coefficient linearly in log μ against log E between the two rows
// around E. Rows count from 1, columns 1 to 3 hold the partials and EnergyColumn holds the energy;
// partial[0] is unused so the indices match the columns.
PartialCoefficients partialCoefficients(const common::MaterialTable &table, double energyKeV)
{
    const auto &rows = table.AttenuationTable;
    const int n = table.RowCount;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (n < 2 || n > common::MaxAttenuationRows || !(energyKeV > 0))
        return {nan, nan, nan};
    // The first row whose energy lies above E; a tabulated E moves past its own row.
    int i = 2;
    // At a tabulated interior energy, i stops one row past it, so lower is that row, w = 0 and its
    // values come back exactly. E at or above the last row's energy runs i past n and gives NaN. E
    // below row 1's energy stops at i = 2 with w < 0, so the first interval's line is carried
    // down.
    while (i <= n && energyKeV >= rows[i][EnergyColumn])
        ++i;
    if (i > n)
        return {nan, nan, nan};
    const auto &lower = rows[i - 1];
    const auto &upper = rows[i];
    const double w = (std::log(energyKeV) - std::log(lower[EnergyColumn])) /
                     (std::log(upper[EnergyColumn]) - std::log(lower[EnergyColumn]));
    double partial[4] = {};
    for (int c = 1; c <= 3; ++c)
        partial[c] = std::exp(std::log(lower[c]) + (std::log(upper[c]) - std::log(lower[c])) * w);
    return {partial[1], partial[2], partial[3]};
}

double attenuationCoefficient(const common::MaterialTable &table, double energyKeV)
{
    return partialCoefficients(table, energyKeV).total();
}

// Splits r·total into consecutive stretches of length photoelectric, incoherent and coherent. For
// example, partials of 0.1, 0.6 and 0.3 with r = 0.5 give 0.5, which is past 0.1 but below 0.7, so
// the result is Incoherent.
Interaction chooseInteraction(double r, const PartialCoefficients &mu)
{
    const double at = r * mu.total();
    if (at < mu.photoelectric)
        return Interaction::Photoelectric;
    if (at < mu.photoelectric + mu.incoherent)
        return Interaction::Incoherent;
    return Interaction::Coherent;
}

// leftSlab is not one of the cases; RunBatch raises it directly for paths that leave the slab.
void InteractionCounts::count(Interaction type)
{
    switch (type) {
    case Interaction::Photoelectric: ++photoelectric; break;
    case Interaction::Incoherent: ++incoherent; break;
    case Interaction::Coherent: ++coherent; break;
    }
}

// The error uses the expected share, not the observed one, so z measures the observed share's
// distance from what the law predicts. With n ≤ 0 only expected is a number. With sigma 0
// (expected 0 or 1) z is NaN.
ShareCheck shareCheck(std::int64_t count, std::int64_t n, double expected)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (n <= 0)
        return {nan, expected, nan, nan};
    const double share = double(count) / double(n);
    const double sigma = common::proportionStandardError(expected, double(n));
    return {share, expected, sigma, sigma > 0 ? (share - expected) / sigma : nan};
}

// For example, μ = 0.2 /cm gives a half-value layer of 3.47 cm and a tenth-value layer of 11.5 cm.
double halfValueLayer(double mu) { return std::log(2.0) / mu; }
double tenthValueLayer(double mu) { return std::log(10.0) / mu; }

// The loop repeats until r > 0, so freePath never takes log 0.
double nonZeroDraw(common::RandomGenerator &random)
{
    // The generator can return exactly 0, whose logarithm has no value.
    double r = 0;
    do {
        r = random.Next();
    } while (r <= 0);
    return r;
}

// Inverts the exponential law's cumulative distribution. r = 0.5 with μ = 0.2 gives 3.47 cm, the
// half-value layer, and r near 1 gives paths near 0.
double freePath(double r, double mu) { return -std::log(r) / mu; }

// Returns how many bins the path reaches, from 1 to BinCount. !(steps < BinCount − 1) also catches
// NaN, so a path longer than the last bin's depth, or a NaN path, counts in every bin.
int binsReached(double pathCm)
{
    const double steps = std::floor(pathCm * BinsPerCm);
    if (!(steps < BinCount - 1))
        return BinCount;
    return steps < 0 ? 1 : static_cast<int>(steps) + 1;
}

// Bin 1 counts every photon, so dividing by it gives the share reaching each depth. With no
// photons every entry is NaN, and index 0 stays 0.
DepthTransmittance sampledTransmittance(const DepthBins &bins)
{
    DepthTransmittance t{};
    const double all = static_cast<double>(bins[1]);
    for (int k = 1; k <= BinCount; ++k)
        t[static_cast<size_t>(k)] = all > 0
                                        ? static_cast<double>(bins[static_cast<size_t>(k)]) / all
                                        : std::numeric_limits<double>::quiet_NaN();
    return t;
}

// nearest is the bin whose depth is closest to 1/μ at ten bins per cm. μ = 0.2 gives round(50) + 1
// = 51, a depth of 5.0 cm and a law value of e⁻¹ ≈ 0.368. Lead gives round(0.16) + 1 = 1, which is
// clamped to 2. A NaN or infinite nearest falls back to the last bin before the clamp.
DepthFraction fractionAtMeanFreePath(const DepthBins &bins, double mu)
{
    // Bin k holds the paths of at least (k - 1)/10 cm; bin 1 holds every path, so the
    // shallowest depth that says anything is bin 2's 0.1 cm (lead's 1/μ is 0.016 cm).
    const double nearest = std::round(BinsPerCm / mu) + 1;
    const int k = std::isfinite(nearest)
                      ? static_cast<int>(std::clamp(nearest, 2.0, double(BinCount)))
                      : BinCount;
    DepthFraction f;
    f.depthCm = (k - 1) / BinsPerCm;
    f.sampled = bins[1] > 0 ? static_cast<double>(bins[static_cast<size_t>(k)]) /
                                  static_cast<double>(bins[1])
                            : std::numeric_limits<double>::quiet_NaN();
    f.law = lawTransmittance(mu, f.depthCm);
    return f;
}

// The checks run in this order: empty text, a leading number that is not positive, a cap, then a
// coefficient that is missing. typed keeps what was typed, and energy holds the capped value
// actually used. On NoCoefficient, lowestKeV gives row 1's energy, or 0 with no rows.
EnergyEntry readEnergyEntry(const QString &text, const common::MaterialTable &table)
{
    EnergyEntry entry;
    if (text.isEmpty()) {
        entry.verdict = EnergyEntry::Verdict::Empty;
        return entry;
    }
    entry.typed = common::leadingNumber(text);
    if (!(entry.typed > 0)) {
        entry.verdict = EnergyEntry::Verdict::NotPositive;
        return entry;
    }
    entry.energy = entry.typed;
    if (entry.typed >= CapFrom) {
        entry.energy = HighestEnergy;
        entry.capped = true;
    }
    entry.mu = attenuationCoefficient(table, entry.energy);
    if (!std::isfinite(entry.mu) || !(entry.mu > 0)) {
        entry.verdict = EnergyEntry::Verdict::NoCoefficient;
        entry.lowestKeV = table.RowCount >= 1 ? table.AttenuationTable[1][EnergyColumn] : 0.0;
        return entry;
    }
    entry.verdict = EnergyEntry::Verdict::Run;
    return entry;
}

// errorsFromMfp counts standard errors between the mean path and 1/μ. It is NaN whenever the
// standard error is not positive.
PathStatistics pathStatistics(std::int64_t n, double sum, double sumOfSquares, double mu)
{
    const common::MeanWithError m = common::meanWithError(n, sum, sumOfSquares);
    PathStatistics s;
    s.mean = m.mean;
    s.standardError = m.standardError;
    s.errorsFromMfp = s.standardError > 0 ? (s.mean - 1 / mu) / s.standardError
                                          : std::numeric_limits<double>::quiet_NaN();
    return s;
}

double transmittanceSigma(double transmittance, std::int64_t n)
{
    return common::proportionStandardError(transmittance, static_cast<double>(n));
}

// Takes the largest gap between the sampled share reaching a bin's depth and exp(−μd), over every
// bin. 1.36/√n is the usual 5 % critical value for this distance. For n = 400 it is 0.068. With n
// ≤ 0 both values are NaN.
KsDistance ksDistance(const DepthBins &bins, std::int64_t n, double mu)
{
    KsDistance ks;
    if (n <= 0)
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    const double count = static_cast<double>(n);
    for (int k = 1; k <= BinCount; ++k) {
        const double law = lawTransmittance(mu, (k - 1) / BinsPerCm);
        ks.distance = std::max(
            ks.distance, std::abs(static_cast<double>(bins[static_cast<size_t>(k)]) / count - law));
    }
    ks.critical5 = 1.36 / std::sqrt(count);
    return ks;
}

// Indices 0 to BinCount − 1 give depths (k − 1)/10 for bins 1 to BinCount, the depths the sampled
// curve uses.
std::vector<BandPoint> lawBand(double mu, std::int64_t n)
{
    std::vector<BandPoint> band;
    if (n <= 0)
        return band;
    for (int k = 0; k < BinCount; ++k) {
        const double depth = k / BinsPerCm;
        const double t = lawTransmittance(mu, depth);
        const double twoSigma = 2 * transmittanceSigma(t, n);
        band.push_back({depth, t - twoSigma, t + twoSigma});
    }
    return band;
}

double lawTransmittance(double mu, double depthCm) { return std::exp(-mu * depthCm); }

// Every quantity follows from the interpolated partials, so NaN partials make μ and all that
// follows NaN too.
Law lawAt(const common::MaterialTable &table, double energyKeV)
{
    Law law;
    law.energyKeV = energyKeV;
    law.partials = partialCoefficients(table, energyKeV);
    law.mu = law.partials.total();
    law.meanFreePath = 1 / law.mu;
    law.halfValueLayer = halfValueLayer(law.mu);
    law.tenthValueLayer = tenthValueLayer(law.mu);
    return law;
}

// summarise follows at once, so the summary never holds statistics worked out against an older μ.
void Module1Results::setLaw(const Law &law)
{
    summary_.law = law;
    summarise();
}

// Only the law survives: *this = {} zeroes the sums, bins, counts and mean history, and setLaw
// then summarises the empty results.
void Module1Results::clear()
{
    const Law law = summary_.law;
    *this = {};
    setLaw(law);
}

Module1Results::Tally Module1Results::tally() const
{
    return {PathSum, PathSquareSum, TransmittedCount, Interactions, BeyondHalfValueLayer};
}

// The sums are overwritten, not added to: the tally came from tally() at the batch's start, so it
// already holds every earlier photon. Each commit adds one point (photons, mean path) to the mean
// history.
void Module1Results::commit(const Tally &tally)
{
    PathSum = tally.PathSum;
    PathSquareSum = tally.PathSquareSum;
    TransmittedCount = tally.TransmittedCount;
    Interactions = tally.Interactions;
    BeyondHalfValueLayer = tally.BeyondHalfValueLayer;
    MeanHistory.add({double(PhotonCount()), PathSum / static_cast<double>(PhotonCount())});
    summarise();
}

// The interaction shares are taken over the photons that interacted inside the slab. Each is
// checked against that interaction's part of μ, which is partial/μ.
void Module1Results::summarise()
{
    Summary &s = summary_;
    const double mu = s.law.mu;
    s.photons = PhotonCount();
    s.path = pathStatistics(s.photons, PathSum, PathSquareSum, mu);
    s.ks = ksDistance(TransmittedCount, s.photons, mu);
    s.atMeanFreePath = fractionAtMeanFreePath(TransmittedCount, mu);
    s.beyondHalfValueLayer = shareCheck(BeyondHalfValueLayer, s.photons, 0.5);
    s.interactions = Interactions;
    const std::int64_t inside = Interactions.inside();
    const PartialCoefficients &p = s.law.partials;
    s.photoelectric = shareCheck(Interactions.photoelectric, inside, p.photoelectric / mu);
    s.incoherent = shareCheck(Interactions.incoherent, inside, p.incoherent / mu);
    s.coherent = shareCheck(Interactions.coherent, inside, p.coherent / mu);
    s.means = MeanHistory.thinned();
}

// With no photons, every value and count in the comments is left blank, and the table is only the
// header.
common::CsvTable resultsCsv(const common::MaterialName &material, const Module1Results &results)
{
    const Summary &s = results.summary();
    const Law &law = s.law;
    const std::int64_t photons = s.photons;
    common::CsvTable csv;
    const bool any = photons > 0;
    auto value = [any](double v) { return any ? common::csvNumber(v) : QString(); };
    auto count = [any](std::int64_t n) { return any ? QString::number(n) : QString(); };
    csv.comments = {{QStringLiteral("program"), QStringLiteral("Stelmo")},
                    {QStringLiteral("material"), material.name},
                    {QStringLiteral("material_file"), material.fileName},
                    {QStringLiteral("energy_keV"), value(law.energyKeV)},
                    {QStringLiteral("mu_per_cm"), value(law.mu)},
                    {QStringLiteral("mean_free_path_cm"), value(law.meanFreePath)},
                    {QStringLiteral("photons"), count(photons)},
                    {QStringLiteral("mean_path_cm"), value(s.path.mean)},
                    {QStringLiteral("mean_path_sigma_cm"), value(s.path.standardError)},
                    {QStringLiteral("ks_distance"), value(s.ks.distance)},
                    {QStringLiteral("ks_critical_5pct"), value(s.ks.critical5)},
                    {QStringLiteral("photoelectric"), count(s.interactions.photoelectric)},
                    {QStringLiteral("incoherent"), count(s.interactions.incoherent)},
                    {QStringLiteral("coherent"), count(s.interactions.coherent)},
                    {QStringLiteral("left_slab"), count(s.interactions.leftSlab)},
                    {QStringLiteral("expected_photoelectric"), value(s.photoelectric.expected)},
                    {QStringLiteral("expected_incoherent"), value(s.incoherent.expected)},
                    {QStringLiteral("expected_coherent"), value(s.coherent.expected)},
                    {QStringLiteral("hvl_cm"), value(law.halfValueLayer)},
                    {QStringLiteral("tvl_cm"), value(law.tenthValueLayer)},
                    {QStringLiteral("beyond_hvl"), count(results.BeyondHalfValueLayer)}};
    csv.header = {QStringLiteral("depth_cm"), QStringLiteral("reached"),
                  QStringLiteral("transmittance"), QStringLiteral("exp_law"),
                  QStringLiteral("sigma")};
    if (!any)
        return csv;
    const DepthTransmittance sampled = sampledTransmittance(results.TransmittedCount);
    // One row per bin, at depth (k − 1)/10 cm: the count reaching it, the sampled share, exp(−μd)
    // and that share's standard error at the full photon count.
    for (int k = 1; k <= BinCount; ++k) {
        const double depth = (k - 1) / BinsPerCm;
        const std::int64_t reached = results.TransmittedCount[static_cast<size_t>(k)];
        const double transmittance = sampled[static_cast<size_t>(k)];
        csv.rows.push_back({common::csvNumber(depth), QString::number(reached),
                            common::csvNumber(transmittance),
                            common::csvNumber(lawTransmittance(law.mu, depth)),
                            common::csvNumber(transmittanceSigma(transmittance, photons))});
    }
    return csv;
}

} // namespace stelmo
