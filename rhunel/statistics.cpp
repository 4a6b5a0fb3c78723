// SPDX-License-Identifier: MIT
#include "rhunel/statistics.h"

#include "common/core/statmath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace rhunel {

namespace {

// ∫ g over [a, b], one degree, by 5-point Gauss–Legendre on each of four equal parts.
template <class G> double integral(G &&g, double a, double b)
{
    return common::gaussLegendre<5>(g, a, b, 4);
}

constexpr double Degree = std::numbers::pi / 180;

} // namespace

// Builds a form-factor function from the two table columns with tableFormFactor and hands it to
// the overload below, which integrates and scales the bins.
Expected expectedCounts(const Column &MomentumTransfer, const Column &FormFactor, double energyKeV,
                        std::int64_t photons)
{
    return expectedCounts(energyKeV, tableFormFactor(MomentumTransfer, FormFactor), photons);
}

BinIntegrals binIntegrals(double energyKeV, const FormFactorFunction &formFactor)
{
    // Captures the energy and form factor by reference; the lambda is used only inside this call,
    // so the references do not outlive it.
    auto density = [&](double theta) {
        return coherentDensityInAngle(theta, energyKeV, formFactor);
    };
    BinIntegrals b;
    // Bins run 1..180, bin i covering (i − 1) to i degrees in radians; element 0 keeps its zero
    // from the Expected initialiser and is never read as a bin.
    for (int i = 1; i <= AngleBins; ++i) {
        b.bins[i] = integral(density, (i - 1) * Degree, i * Degree);
        // The total is the sum of the same bin integrals, so scaling the bins by photons / total
        // makes the counts add up to exactly the photon number.
        b.total += b.bins[i];
    }
    return b;
}

std::int64_t Module2Results::PhotonCount() const
{
    // begin() + 1 skips the unused element 0, so only bins 1..180 are summed.
    return std::accumulate(AngleHistogram.begin() + 1, AngleHistogram.end(), std::int64_t{0});
}

Expected BinIntegrals::counts(std::int64_t photons) const
{
    Expected e = bins;
    // Example: 1000 photons, total 2.0, a bin of 0.01 gives 5 expected photons; when total is not
    // positive the raw integrals come back unscaled.
    if (total > 0)
        for (int i = 1; i <= AngleBins; ++i)
            e[i] *= static_cast<double>(photons) / total;
    return e;
}

Expected expectedCounts(double energyKeV, const FormFactorFunction &formFactor,
                        std::int64_t photons)
{
    // Integrates afresh on every call; Theory keeps BinIntegrals so that a change of photon count
    // only rescales.
    return binIntegrals(energyKeV, formFactor).counts(photons);
}

Theory theoryAt(double energyKeV, const FormFactorFunction &atom)
{
    // Four integration passes, bins and moments for both the atom and free electrons, done once
    // per energy and material.
    return {energyKeV, binIntegrals(energyKeV, atom), binIntegrals(energyKeV, freeElectrons()),
            angleMoments(energyKeV, atom), angleMoments(energyKeV, freeElectrons())};
}

double bandEdge(double expected, int side)
{
    // Example: e = 4 gives 4 ± 2·2, that is 0 and 8; e = 1 gives −1 for the lower edge, which the
    // max raises to 0.
    return std::max(0.0, expected + side * 2 * std::sqrt(expected));
}

ChiSquare chiSquare(const Histogram &histogram, const Expected &expected)
{
    // Dropping element 0 of both arrays lines up the 180 bins pairwise for common::chiSquare.
    return common::chiSquare(std::span(histogram).subspan(1), std::span(expected).subspan(1));
}

AngleMoments angleMoments(double energyKeV, const FormFactorFunction &formFactor)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto density = [&](double theta) {
        return coherentDensityInAngle(theta, energyKeV, formFactor);
    };
    double weight = 0, moment = 0, second = 0;
    for (int i = 1; i <= AngleBins; ++i) {
        const double a = (i - 1) * Degree, b = i * Degree;
        // The integrals run over θ in radians while t / Degree turns the weight into degrees; the
        // radian dθ cancels in the ratios below, so mean and spread come out in degrees.
        weight += integral(density, a, b);
        moment += integral([&](double t) { return t / Degree * density(t); }, a, b);
        second +=
            integral([&](double t) { return (t / Degree) * (t / Degree) * density(t); }, a, b);
    }
    AngleMoments m;
    m.mean = weight > 0 ? moment / weight : nan;
    // Variance as E[θ²] − mean², clipped at 0 against rounding; example: mean 90 and second /
    // weight 8200 give spread √100 = 10. With no weight both are NaN.
    m.spread = weight > 0 ? std::sqrt(std::max(0.0, second / weight - m.mean * m.mean)) : nan;
    return m;
}

namespace {
// Serves both the integer histogram and the double expected counts; degrees 30 sums bins 1..30,
// that is 0–30 degrees, and degrees 0 or less gives 0.
template <class Bins> double shareOf(const Bins &bins, int degrees)
{
    double below = 0, total = 0;
    for (int i = 1; i <= AngleBins; ++i) {
        total += static_cast<double>(bins[i]);
        if (i <= degrees)
            below += static_cast<double>(bins[i]);
    }
    return total > 0 ? below / total : std::numeric_limits<double>::quiet_NaN();
}
} // namespace

double shareBelow(const Histogram &histogram, int degrees) { return shareOf(histogram, degrees); }

double shareBelow(const Expected &expected, int degrees) { return shareOf(expected, degrees); }

MeanAngle meanAngle(std::int64_t photons, double angleSum, double angleSquareSum,
                    const Column &MomentumTransfer, const Column &FormFactor, double energyKeV)
{
    // Computes the theory's moments afresh from the table columns; the other overload avoids this
    // when Theory already holds them.
    return meanAngle(photons, angleSum, angleSquareSum,
                     angleMoments(energyKeV, tableFormFactor(MomentumTransfer, FormFactor)));
}

MeanAngle meanAngle(std::int64_t photons, double angleSum, double angleSquareSum,
                    const AngleMoments &theory)
{
    MeanAngle m;
    m.theory = theory.mean;
    m.theorySpread = theory.spread;
    // The sampled mean and its standard error come from N, Σθ and Σθ² alone; no single angle is
    // stored.
    const common::MeanWithError sampled = common::meanWithError(photons, angleSum, angleSquareSum);
    m.mean = sampled.mean;
    m.standardError = sampled.standardError;
    return m;
}

common::CsvTable resultsCsv(const Results &r)
{
    common::CsvTable csv;
    // With no photons every numeric comment is an empty string and no rows follow, leaving only
    // the header.
    const bool any = r.photons > 0;
    auto value = [any](double v) { return any ? common::csvNumber(v) : QString(); };
    Expected expected{};
    ChiSquare chi;
    MeanAngle mean;
    if (any) {
        // Only reached with photons > 0, and then r.theory and r.histogram must point to valid
        // data; they are dereferenced without a check, as is r.reference below.
        expected = r.theory->atom.counts(r.photons);
        chi = chiSquare(*r.histogram, expected);
        mean = meanAngle(r.photons, r.angleSum, r.angleSquareSum, r.theory->atomMoments);
    }
    csv.comments = {{QStringLiteral("program"), QStringLiteral("Rhunel")},
                    {QStringLiteral("material"), r.material.name},
                    {QStringLiteral("material_file"), r.material.fileName},
                    {QStringLiteral("energy_keV"), value(r.energyKeV)},
                    {QStringLiteral("photons"), any ? QString::number(r.photons) : QString()},
                    {QStringLiteral("chi2"), value(chi.chi2)},
                    {QStringLiteral("ndf"), any ? QString::number(chi.ndf) : QString()},
                    {QStringLiteral("p_value"), value(chi.pValue)},
                    {QStringLiteral("mean_angle_deg"), value(mean.mean)},
                    {QStringLiteral("mean_angle_sigma_deg"), value(mean.standardError)},
                    {QStringLiteral("mean_angle_theory_deg"), value(mean.theory)}};
    csv.header = {QStringLiteral("bin"),      QStringLiteral("from_deg"),
                  QStringLiteral("to_deg"),   QStringLiteral("count"),
                  QStringLiteral("relative"), QStringLiteral("reference"),
                  QStringLiteral("expected")};
    if (!any)
        return csv;
    const Histogram &h = *r.histogram;
    // The largest of bins 1..180 only, so element 0 cannot set the scale.
    const std::int64_t largest = *std::max_element(h.begin() + 1, h.end());
    for (int i = 1; i <= AngleBins; ++i) {
        // Example: a bin of 25 with the largest at 100 gives 0.25; an all-zero histogram gives 0
        // rather than a division by zero.
        const double relative =
            largest > 0 ? static_cast<double>(h[i]) / static_cast<double>(largest) : 0.0;
        // The bin number also gives its edges: bin i runs from i − 1 to i degrees.
        csv.rows.push_back({QString::number(i), QString::number(i - 1), QString::number(i),
                            QString::number(h[i]), common::csvNumber(relative),
                            common::csvNumber((*r.reference)[i]), common::csvNumber(expected[i])});
    }
    return csv;
}

} // namespace rhunel
