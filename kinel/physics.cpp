// SPDX-License-Identifier: MIT
#include "kinel/physics.h"

#include "common/core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kinel {

namespace {
// Radians per degree, used to turn the 1-degree bin edges into the radians that std::cos, std::sin
// and std::acos work in.
constexpr double Degree = std::numbers::pi / 180;
// Marks a check or rate that has no value yet, such as a share before any trial or an acceptance
// for a table with no stated rows.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ∫ g over one degree (or less), by 5-point Gauss–Legendre on each of four equal parts,
// as Rhunel's bins are integrated.
template <class G> double integral(G &&g, double a, double b)
{
    return common::gaussLegendre<5>(g, a, b, 4);
}
} // namespace

// E = 100 keV gives alpha = 100/510.999 ≈ 0.1957; at 511 keV alpha is about 1.
double alpha(double energyKeV) { return energyKeV / ElectronRestEnergy; }

double scatteredEnergy(double energyKeV, double cosTheta)
{
    // Example at 100 keV and 90 degrees: 100/(1 + 0.1957) ≈ 83.6 keV, so the electron takes about
    // 16.4 keV.
    return energyKeV / (1 + alpha(energyKeV) * (1 - cosTheta));
}

double electronEnergy(double energyKeV, double cosTheta)
{
    // E alpha (1 - cos) / (1 + alpha (1 - cos)): no cancellation at small angles.
    const double a = alpha(energyKeV) * (1 - cosTheta);
    return energyKeV * a / (1 + a);
}

// At 100 keV, 2 alpha ≈ 0.3914 and the edge is 100 × 0.3914/1.3914 ≈ 28.1 keV. It adds to
// backscatterEnergy's 71.9 keV to give the full 100 keV.
double comptonEdge(double energyKeV)
{
    const double a = alpha(energyKeV);
    return energyKeV * 2 * a / (1 + 2 * a);
}

double backscatterEnergy(double energyKeV) { return energyKeV / (1 + 2 * alpha(energyKeV)); }

// The max guards against a cosine a rounding step above 1. Straight back (cos = -1) at 100 keV
// gives 100/12.398 ≈ 8.07 per angstrom, which matches largestMomentumTransfer.
double momentumTransfer(double cosTheta, double energyKeV)
{
    // sin(theta/2) = sqrt((1 - cos theta)/2).
    return std::sqrt(std::max(0.0, (1 - cosTheta) / 2)) * energyKeV / Hc;
}

double largestMomentumTransfer(double energyKeV) { return energyKeV / Hc; }

// Inverts scatteredEnergy. At 100 keV, E' = 71.87 gives c ≈ 1 - 511 × 0.003914 ≈ -1, that is pi.
// The clamp keeps acos defined for energies a hair outside the reachable range.
double angleOfScatteredEnergy(double energyKeV, double keptKeV)
{
    const double c = 1 - ElectronRestEnergy * (1 / keptKeV - 1 / energyKeV);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double scatteringFunctionAt(const common::IncoherentTable &table, double x)
{
    const std::vector<double> &xs = table.MomentumTransfer;
    const std::vector<double> &s = table.ScatteringFunction;
    // Zero and negative x give 0, as does NaN, since the negated comparison is true for it.
    if (!(x > 0))
        return 0;
    if (x >= xs.back())
        return s.back();
    // Row 0 is x = 0; below row 1 S falls off as x^2.
    if (x <= xs[1])
        return s[1] * (x / xs[1]) * (x / xs[1]);
    // The search starts at row 1 because x already lies above xs[1] and below the last row, so j
    // falls between 2 and the last index and j - 1 is a valid row.
    const auto above = std::upper_bound(xs.begin() + 1, xs.end(), x);
    const std::size_t j = std::size_t(above - xs.begin());
    // A zero or negative S on either side makes the log form undefined, so those intervals are
    // interpolated linearly in x instead.
    if (!(s[j - 1] > 0) || !(s[j] > 0))
        return s[j - 1] + (s[j] - s[j - 1]) * (x - xs[j - 1]) / (xs[j] - xs[j - 1]);
    // Log-log interpolation is exact for a power law. Between rows (1, 2) and (2, 4), x = 1.5
    // gives t = ln 1.5/ln 2 ≈ 0.585 and S = 2 × 2^0.585 = 3.0.
    const double t = std::log(x / xs[j - 1]) / std::log(xs[j] / xs[j - 1]);
    return s[j - 1] * std::pow(s[j] / s[j - 1], t);
}

BindingFunction tableBinding(const common::IncoherentTable &table)
{
    // The lambda holds a reference, so the table must live as long as the function does.
    return [&table](double x) { return scatteringFunctionAt(table, x) / table.Electrons; };
}

BindingFunction freeElectrons()
{
    return [](double) { return 1.0; };
}

KahnTry kahnTry(double alpha, double r1, double r2, double r3)
{
    // The three draws are stored in the try so that a trace can show them beside the verdict.
    KahnTry t{r1, r2, r3};
    const double a2 = 2 * alpha;
    // The law in eta = E/E' splits into two parts that are easy to draw from: a
    // uniform eta under the weight 4 (1/eta - 1/eta^2), and 1/eta^2-distributed eta under
    // (cos^2 theta + 1/eta)/2; r1 picks the part by the areas of their bounding densities.
    t.firstBranch = r1 <= (1 + a2) / (9 + a2);
    // At 100 keV the first branch is chosen with probability 1.3914/9.3914 ≈ 0.148.
    if (t.firstBranch) {
        // eta runs from 1 to 1 + 2 alpha, so cos theta runs from 1 (forward) to -1 (back). The
        // weight 4(1/eta - 1/eta^2) reaches its largest value, 1, at eta = 2.
        t.eta = 1 + a2 * r2;
        t.cosTheta = 1 - (t.eta - 1) / alpha;
        t.accepted = r3 <= 4 * (1 / t.eta - 1 / (t.eta * t.eta));
    } else {
        // r2 = 0 gives eta = 1 + 2 alpha (straight back) and r2 = 1 gives eta = 1 (forward). Small
        // values are favoured as 1/eta^2.
        t.eta = (1 + a2) / (1 + a2 * r2);
        t.cosTheta = 1 - (t.eta - 1) / alpha;
        t.accepted = r3 <= 0.5 * (t.cosTheta * t.cosTheta + 1 / t.eta);
    }
    // Rounding can push the cosine just past ±1, and acos and the momentum transfer need it
    // inside.
    t.cosTheta = std::clamp(t.cosTheta, -1.0, 1.0);
    return t;
}

int angleBin(double cosTheta)
{
    const double degrees = std::acos(std::clamp(cosTheta, -1.0, 1.0)) / Degree;
    // Bin i holds the angles from i - 1 up to i degrees. For example, 0.3 degrees falls in bin 1.
    // Exactly 180 degrees would give 181, so the clamp puts it in bin 180.
    return std::clamp(int(degrees) + 1, 1, AngleBins);
}

// The value is floored, not truncated, so anything below 0 goes to bin 0 and anything at 1000 keV
// or above goes to bin 999. For example, 71.87 keV falls in bin 71.
int energyBin(double keV) { return std::clamp(int(std::floor(keV)), 0, EnergyBins - 1); }

namespace {

// The sampler for any binding: free electrons skip its draw.
template <class Binding>
ScatteredPhoton sample(common::RandomGenerator &random, double energyKeV, Binding &&binding,
                       bool bound, SampleTrace *trace)
{
    ScatteredPhoton photon;
    // The trace is cleared first, so it holds only this photon's tries.
    if (trace)
        trace->clear();
    const double a = alpha(energyKeV);
    // The loop retries until one try passes both steps. The counters build up across rejected
    // tries, so the accepted photon reports every try it cost.
    for (;;) {
        SampleAttempt attempt;
        // The order of the draws is r1, r2, r3 and then r for binding. Reordering them would
        // change every sampled sequence from a given seed.
        const double r1 = random.Next();
        const double r2 = random.Next();
        const double r3 = random.Next();
        photon.draws += 3;
        ++photon.kahnTries;
        attempt.kahn = kahnTry(a, r1, r2, r3);
        // Without binding (the free-electron case) there is no fourth draw, so each try costs
        // exactly three numbers.
        if (attempt.kahn.accepted && bound) {
            ++photon.bindingTries;
            attempt.x = momentumTransfer(attempt.kahn.cosTheta, energyKeV);
            attempt.binding = binding(attempt.x);
            attempt.r = random.Next();
            ++photon.draws;
            // For S/Z = 0.9, a draw of 0.95 refuses the angle and the loop starts again with fresh
            // Kahn draws, not a new r alone.
            attempt.accepted = attempt.r <= attempt.binding;
        } else {
            attempt.accepted = attempt.kahn.accepted;
        }
        if (trace)
            trace->push_back(attempt);
        if (!attempt.accepted)
            continue;
        photon.cosTheta = attempt.kahn.cosTheta;
        // Both energies come from the kept cosine, so E' + T equals E up to rounding.
        photon.keptKeV = scatteredEnergy(energyKeV, photon.cosTheta);
        photon.electronKeV = electronEnergy(energyKeV, photon.cosTheta);
        photon.angleBin = angleBin(photon.cosTheta);
        return photon;
    }
}

} // namespace

ScatteredPhoton sampleScattering(common::RandomGenerator &random,
                                 const common::IncoherentTable &table, double energyKeV,
                                 SampleTrace *trace)
{
    return sample(
        random, energyKeV,
        [&table](double x) { return scatteringFunctionAt(table, x) / table.Electrons; }, true,
        trace);
}

ScatteredPhoton sampleKleinNishina(common::RandomGenerator &random, double energyKeV)
{
    // The constant-1 binding is never called, because bound is false.
    return sample(
        random, energyKeV, [](double) { return 1.0; }, false, nullptr);
}

double kleinNishinaPerSolidAngle(double cosTheta, double energyKeV)
{
    const double ratio = 1 / (1 + alpha(energyKeV) * (1 - cosTheta)); // E'/E
    const double sin2 = 1 - cosTheta * cosTheta;
    // Straight ahead, ratio = 1 and sin2 = 0, giving 0.5 × (1 + 1) = 1, the same as
    // thomsonPerSolidAngle(1).
    return 0.5 * ratio * ratio * (ratio + 1 / ratio - sin2);
}

double thomsonPerSolidAngle(double cosTheta) { return 0.5 * (1 + cosTheta * cosTheta); }

double incoherentDensityInAngle(double theta, double energyKeV, const BindingFunction &binding)
{
    const double c = std::cos(theta);
    return kleinNishinaPerSolidAngle(c, energyKeV) * binding(momentumTransfer(c, energyKeV)) * 2 *
           std::numbers::pi * std::sin(theta);
}

AngleCounts BinIntegrals::counts(std::int64_t photons) const
{
    // Bin 0 stays 0. The scale makes bins 1 to 180 sum to the photon count; for example, a total
    // of 2.0 and 500 photons multiply each bin by 250. A zero total returns the raw, all-zero
    // bins.
    AngleCounts e = bins;
    if (total > 0)
        for (int i = 1; i <= AngleBins; ++i)
            e[i] *= static_cast<double>(photons) / total;
    return e;
}

BinIntegrals binIntegrals(const std::function<double(double theta)> &density)
{
    BinIntegrals b;
    for (int i = 1; i <= AngleBins; ++i) {
        // Bin i spans (i - 1) to i degrees in radians, in line with angleBin, so the expected
        // counts line up with the histogram.
        b.bins[i] = integral(density, (i - 1) * Degree, i * Degree);
        b.total += b.bins[i];
    }
    return b;
}

double expectedAcceptance(const common::IncoherentTable &table, double energyKeV)
{
    const std::vector<double> &e = table.AcceptanceEnergy;
    const std::vector<double> &a = table.ExpectedAcceptance;
    // An empty acceptance column means the table states no expectation, so the result is NaN.
    if (e.empty())
        return NaN;
    if (energyKeV <= e.front())
        return a.front();
    if (energyKeV >= e.back())
        return a.back();
    // upper_bound finds the first row above the energy, which lies strictly between the first and
    // last rows, so j - 1 and j bracket it. The interpolation is linear in acceptance against ln
    // E.
    const std::size_t j = std::size_t(std::upper_bound(e.begin(), e.end(), energyKeV) - e.begin());
    const double t = std::log(energyKeV / e[j - 1]) / std::log(e[j] / e[j - 1]);
    return a[j - 1] + (a[j] - a[j - 1]) * t;
}

namespace {

// The shares of the 1 keV bins of E' and of T, from the angular density: the share of
// the angles between those of a bin's two energies, each found from the bins' running
// sums plus the part of a degree.
EnergyShares energyShares(double energyKeV, const std::function<double(double)> &density,
                          const BinIntegrals &bins)
{
    std::array<double, AngleBins + 1> below{}; // below[d]: the share up to d degrees
    for (int i = 1; i <= AngleBins; ++i)
        below[i] = below[i - 1] + bins.bins[i] / bins.total;
    auto cumulative = [&](double theta) {
        // The clamp keeps d at 179 or below, so theta = pi uses below[179] plus the integral over
        // the last degree.
        const int d = std::clamp(int(theta / Degree), 0, AngleBins - 1);
        return below[d] + integral(density, d * Degree, theta) / bins.total;
    };
    // E' never falls below the backscatter energy, so bins below it, or for electrons above the
    // Compton edge, come out 0.
    const double lowest = backscatterEnergy(energyKeV);
    // The share of the angles at which E' lies from a to b (keV).
    auto keptBetween = [&](double a, double b) {
        a = std::max(a, lowest);
        b = std::min(b, energyKeV);
        if (!(b > a))
            return 0.0;
        // E' falls as the angle grows, so the lower energy a belongs to the larger angle.
        // Subtracting gives a share of 0 or more.
        return cumulative(angleOfScatteredEnergy(energyKeV, a)) -
               cumulative(angleOfScatteredEnergy(energyKeV, b));
    };
    EnergyShares shares;
    for (int i = 0; i < EnergyBins; ++i) {
        shares.photons[i] = keptBetween(i, i + 1);
        // T lies in [i, i + 1] exactly when E' lies in [E - i - 1, E - i]. At 100 keV, electron
        // bin 50 asks for E' from 49 to 50 keV, which is below 71.9 keV, so it gets 0.
        shares.electrons[i] = keptBetween(energyKeV - (i + 1), energyKeV - i);
    }
    return shares;
}

} // namespace

Theory theoryAt(double energyKeV, const BindingFunction &binding, double expected)
{
    Theory t;
    t.energyKeV = energyKeV;
    t.comptonEdgeKeV = comptonEdge(energyKeV);
    t.backscatterKeV = backscatterEnergy(energyKeV);
    auto atom = [&](double theta) { return incoherentDensityInAngle(theta, energyKeV, binding); };
    // Unlike atom, the free and Thomson densities omit 2 pi. This changes no shares, because every
    // use of them is normalised, but acceptance divides it back in.
    auto free = [&](double theta) {
        return kleinNishinaPerSolidAngle(std::cos(theta), energyKeV) * std::sin(theta);
    };
    auto thomson = [](double theta) {
        return thomsonPerSolidAngle(std::cos(theta)) * std::sin(theta);
    };
    t.atom = binIntegrals(atom);
    t.freeElectrons = binIntegrals(free);
    t.thomson = binIntegrals(thomson);
    t.energies = energyShares(energyKeV, atom, t.atom);

    // <T> over the distribution, degree by degree.
    auto transferred = [&](auto &&density) {
        double sum = 0, total = 0;
        for (int i = 1; i <= AngleBins; ++i) {
            const double a = (i - 1) * Degree, b = i * Degree;
            total += integral(density, a, b);
            sum += integral(
                [&](double theta) {
                    return electronEnergy(energyKeV, std::cos(theta)) * density(theta);
                },
                a, b);
        }
        // The sum is divided by the integral of the same density, so the mean does not depend on
        // the density's scale.
        return sum / total;
    };
    t.meanElectronKeV = transferred(atom);
    // This uses E' = E - T, so the mean kept energy needs no integral of its own.
    t.meanKeptKeV = energyKeV - t.meanElectronKeV;
    t.freeElectronMeanElectronKeV = transferred(free);
    double back = 0;
    // Bins 91 to 180 cover the angles above 90 degrees.
    for (int i = AngleBins / 2 + 1; i <= AngleBins; ++i)
        back += t.atom.bins[i];
    t.backscatterShare = back / t.atom.total;
    // What S/Z keeps of the free-electron angles: 2 pi cancels between the two.
    t.acceptance = t.atom.total / (2 * std::numbers::pi * t.freeElectrons.total);
    t.expectedAcceptance = expected;
    return t;
}

Theory theoryAt(double energyKeV, const common::IncoherentTable &table)
{
    return theoryAt(energyKeV, tableBinding(table), expectedAcceptance(table, energyKeV));
}

double meanTransferFraction(double energyKeV)
{
    const double a = alpha(energyKeV);
    const double a2 = a * a, a3 = a2 * a;
    const double b = 1 + 2 * a;
    const double l = std::log(b);
    // Both in units of 2 pi r0^2.
    const double total =
        (1 + a) / a2 * (2 * (1 + a) / b - l / a) + l / (2 * a) - (1 + 3 * a) / (b * b);
    const double transfer = 2 * (1 + a) * (1 + a) / (a2 * b) - (1 + 3 * a) / (b * b) -
                            (1 + a) * (2 * a2 - 2 * a - 1) / (a2 * b * b) -
                            4 * a2 / (3 * b * b * b) -
                            ((1 + a) / a3 - 1 / (2 * a) + 1 / (2 * a3)) * l;
    // This is a ratio of the transfer and total cross sections in the same units, so the units
    // cancel. Multiplying by E gives the free electrons' mean T.
    return transfer / total;
}

ShareCheck shareCheck(std::int64_t count, std::int64_t n, double expected)
{
    ShareCheck c;
    c.expected = expected;
    // With no trials the share, and so sigmas, is NaN.
    c.share = n > 0 ? double(count) / double(n) : NaN;
    // Sigma comes from the expected share, not the sampled one, so a sample that happens to hit 0
    // or 1 still gets a finite distance.
    c.sigma = common::proportionStandardError(expected, double(n));
    c.sigmas = (c.share - expected) / c.sigma;
    return c;
}

MeanCheck meanCheck(std::int64_t n, double sum, double squareSum, double theory)
{
    const common::MeanWithError m = common::meanWithError(n, sum, squareSum);
    return {m.mean, m.standardError, theory, (m.mean - theory) / m.standardError};
}

KsDistance ksDistance(const AngleHistogram &histogram, const AngleCounts &expected)
{
    // The histogram and the expected counts are each normalised by their own totals. The expected
    // counts may therefore be at any scale.
    double n = 0, total = 0;
    for (int i = 1; i <= AngleBins; ++i) {
        n += double(histogram[i]);
        total += expected[i];
    }
    KsDistance ks;
    if (!(n > 0) || !(total > 0))
        return {NaN, NaN};
    double sampled = 0, theory = 0;
    for (int i = 1; i <= AngleBins; ++i) {
        sampled += double(histogram[i]) / n;
        theory += expected[i] / total;
        // The distance is taken only at bin edges, on the cumulative shares. At N = 500 the 5 %
        // value is 1.36/√500 ≈ 0.061.
        ks.distance = std::max(ks.distance, std::abs(sampled - theory));
    }
    ks.critical5 = 1.36 / std::sqrt(n);
    return ks;
}

void Results::Tally::add(const ScatteredPhoton &photon, double comptonEdgeKeV)
{
    ++AngleCount[photon.angleBin];
    ++KeptEnergyCount[energyBin(photon.keptKeV)];
    ++ElectronEnergyCount[energyBin(photon.electronKeV)];
    KeptEnergySum += photon.keptKeV;
    KeptEnergySquareSum += photon.keptKeV * photon.keptKeV;
    ElectronEnergySum += photon.electronKeV;
    ElectronEnergySquareSum += photon.electronKeV * photon.electronKeV;
    KahnTries += photon.kahnTries;
    Tries += photon.bindingTries;
    ++Acceptances;
    // This compares T with the edge worked out for the theory's energy.
    if (photon.electronKeV > comptonEdgeKeV)
        ++AboveComptonEdge;
}

void Results::setTheory(const Theory &theory)
{
    theory_ = theory;
    // Summarising at once means the summary never compares counts with a replaced theory.
    summarise();
}

void Results::clear()
{
    // The theory is moved out before the whole object, MeanHistory and summary included, is reset,
    // and is then put back. setTheory also rebuilds the summary for zero photons.
    Theory theory = std::move(theory_);
    *this = {};
    setTheory(theory);
}

Results::Tally Results::tally() const
{
    // A batch tallies on from a copy of the current totals, so commit can replace the totals
    // rather than add to them. A tally that is dropped leaves Results untouched.
    return {AngleCount,
            KeptEnergyCount,
            ElectronEnergyCount,
            KeptEnergySum,
            KeptEnergySquareSum,
            ElectronEnergySum,
            ElectronEnergySquareSum,
            KahnTries,
            Tries,
            Acceptances,
            AboveComptonEdge};
}

void Results::commit(const Tally &tally)
{
    AngleCount = tally.AngleCount;
    KeptEnergyCount = tally.KeptEnergyCount;
    ElectronEnergyCount = tally.ElectronEnergyCount;
    KeptEnergySum = tally.KeptEnergySum;
    KeptEnergySquareSum = tally.KeptEnergySquareSum;
    ElectronEnergySum = tally.ElectronEnergySum;
    ElectronEnergySquareSum = tally.ElectronEnergySquareSum;
    KahnTries = tally.KahnTries;
    Tries = tally.Tries;
    Acceptances = tally.Acceptances;
    AboveComptonEdge = tally.AboveComptonEdge;
    // The history gets one point per committed batch, and only once some photons exist, so it has
    // no division by zero.
    if (PhotonCount() > 0)
        MeanHistory.add({double(PhotonCount()), KeptEnergySum / double(PhotonCount())});
    summarise();
}

void Results::summarise()
{
    Summary &s = summary_;
    const Theory &t = theory_;
    // With n = 0, every share and tries-per-photon figure here comes out NaN.
    const std::int64_t n = PhotonCount();
    s.photons = n;
    s.kept = meanCheck(n, KeptEnergySum, KeptEnergySquareSum, t.meanKeptKeV);
    s.electron = meanCheck(n, ElectronEnergySum, ElectronEnergySquareSum, t.meanElectronKeV);
    s.acceptance = shareCheck(Acceptances, Tries, t.expectedAcceptance);
    std::int64_t back = 0;
    for (int i = AngleBins / 2 + 1; i <= AngleBins; ++i)
        back += AngleCount[i];
    s.backscatter = shareCheck(back, n, t.backscatterShare);
    const AngleCounts expectedAngles = t.atom.counts(n);
    s.angles =
        common::chiSquare(std::span(AngleCount).subspan(1), std::span(expectedAngles).subspan(1));
    EnergyCounts kept = t.energies.photons, electrons = t.energies.electrons;
    for (int i = 0; i < EnergyBins; ++i) {
        // The expected energy shares become counts for the n photons so far.
        kept[i] *= double(n);
        electrons[i] *= double(n);
    }
    s.keptEnergies = common::chiSquare(KeptEnergyCount, kept);
    s.electronEnergies = common::chiSquare(ElectronEnergyCount, electrons);
    s.angleKs = ksDistance(AngleCount, expectedAngles);
    s.aboveComptonEdge = AboveComptonEdge;
    s.kahnTriesPerPhoton = n > 0 ? double(KahnTries) / double(n) : NaN;
    s.bindingTriesPerPhoton = n > 0 ? double(Tries) / double(n) : NaN;
    s.means = MeanHistory.thinned();
}

EnergyEntry readEnergyEntry(const QString &text)
{
    EnergyEntry entry;
    if (text.isEmpty()) {
        entry.verdict = EnergyEntry::Verdict::Empty;
        return entry;
    }
    entry.typed = common::leadingNumber(text);
    // NaN fails this test as well as 0 and negative numbers.
    if (!(entry.typed > 0)) {
        entry.verdict = EnergyEntry::Verdict::NotPositive;
        return entry;
    }
    if (entry.typed < LowestEnergy) {
        entry.verdict = EnergyEntry::Verdict::BelowLowest;
        return entry;
    }
    // For example, "1500" runs at 999 with capped set, while "0.5" is refused as BelowLowest
    // before any cap is applied.
    entry.energy = std::min(entry.typed, HighestEnergy);
    entry.capped = entry.typed > HighestEnergy;
    entry.verdict = EnergyEntry::Verdict::Run;
    return entry;
}

} // namespace kinel
