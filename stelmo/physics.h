// SPDX-License-Identifier: MIT
// The numerics of the free-path program, without widgets: attenuation lookup,
// free-path sampling, depth bins, the sampled transmittance and the reading of a typed
// photon energy. Lengths in cm, energies in keV, μ in 1/cm.
#pragma once

#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"

#include "common/core/thinnedhistory.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace common {
class RandomGenerator;
}

namespace stelmo {

inline constexpr int PhotonsPerBatch = 400;
inline constexpr int BinCount = 400; // depth bins of 0.1 cm
inline constexpr double BinsPerCm = 10.0;
inline constexpr double HighestEnergy = 999.0; // keV; 1000 or more is run at this
inline constexpr double CapFrom = 1000.0;      // keV

using DepthBins = std::array<std::int64_t, BinCount + 1>;    // [1..400]; 0 idle
using DepthTransmittance = std::array<double, BinCount + 1>; // [1..400]; 0 idle

// The three partial coefficients of a row's columns (1/cm) at an energy: ln(coefficient)
// interpolated linearly against ln(energy) between the first row above the energy and
// the row below it, column by column. An energy equal to a tabulated one lands on that
// row with weight 0. Below row 2 rows 1 and 2 are used (extrapolating below row 1).
// NaN when the table has no row above the energy.
struct PartialCoefficients {
    double photoelectric = 0;
    double coherent = 0;
    double incoherent = 0;
    // μ: the three summed in the columns' order.
    double total() const { return (photoelectric + coherent) + incoherent; }
};
PartialCoefficients partialCoefficients(const common::MaterialTable &table, double energyKeV);

// μ at an energy: the partial coefficients summed.
double attenuationCoefficient(const common::MaterialTable &table, double energyKeV);

// The slab the tracks cross: 40 cm, the last depth bin's far edge.
inline constexpr double SlabDepthCm = BinCount / BinsPerCm;

// What happens where a path ends inside the slab, chosen by the partial coefficients'
// shares of μ with a uniform r in [0, 1): photoelectric absorption below μpe/μ, then
// incoherent (Compton), then coherent (Rayleigh) scattering.
enum class Interaction { Photoelectric, Incoherent, Coherent };
Interaction chooseInteraction(double r, const PartialCoefficients &mu);

// The seed of the generator that chooses the interactions: its own, following the
// chosen seed, never one a user can choose for the paths (those are 1..9999).
inline int interactionSeed(int seed) { return seed + 10000; }

// The interactions counted so far, and the photons that left the slab with none.
struct InteractionCounts {
    std::int64_t photoelectric = 0;
    std::int64_t incoherent = 0;
    std::int64_t coherent = 0;
    std::int64_t leftSlab = 0;
    std::int64_t inside() const { return photoelectric + incoherent + coherent; }
    void count(Interaction type);
    bool operator==(const InteractionCounts &) const = default;
};

// A count of n trials against its expected share p: the sampled share, p, the binomial
// σ of the share √(p(1 − p)/n), and the distance in σ. NaN shares before any trial.
struct ShareCheck {
    double share = 0;
    double expected = 0;
    double sigma = 0;
    double sigmas = 0;
};
ShareCheck shareCheck(std::int64_t count, std::int64_t n, double expected);

// Half-value and tenth-value layers: ln 2 / μ and ln 10 / μ, in cm.
double halfValueLayer(double mu);
double tenthValueLayer(double mu);

// A uniform number in (0, 1): draws again while the generator returns 0.
double nonZeroDraw(common::RandomGenerator &random);

// Inverse-transform sampling of the exponential law: x = -ln(r)/μ.
double freePath(double r, double mu);

// How many depth bins a path reaches: bin k counts paths of at least (k-1)/10 cm,
// so a path reaches bins 1 .. floor(10x)+1, the last bin holding everything beyond.
int binsReached(double pathCm);

// The sampled transmittance per depth bin: bin k / bin 1 for k = 1..400, the share of
// the photons that reached (k-1)/10 cm. NaN in every bin before any photon.
DepthTransmittance sampledTransmittance(const DepthBins &bins);

// The verdict on a typed photon energy, before anything is run, with the numbers the
// window's warning quotes.
struct EnergyEntry {
    enum class Verdict { Run, Empty, NotPositive, NoCoefficient };
    Verdict verdict = Verdict::Empty;
    double typed = 0.0;  // keV, the number read from the text (0 when there is none)
    double energy = 0.0; // keV, after the cap
    double mu = 0.0;     // 1/cm: when it runs, or what the table gave instead of one
    bool capped = false; // 1000 or more: run at 999 and show "999"
    // No coefficient: the table's first energy, the lowest one worth typing (keV).
    double lowestKeV = 0.0;
};
EnergyEntry readEnergyEntry(const QString &text, const common::MaterialTable &table);

// The mean sampled path and its standard error s/√N, s the sample standard deviation
// (N − 1 in its denominator) from the sums of the paths and of their squares; its
// distance from 1/μ in standard errors (the central limit theorem: the mean of N
// paths is near normal about 1/μ). NaN where N < 2.
struct PathStatistics {
    double mean = 0;
    double standardError = 0;
    double errorsFromMfp = 0;
};
PathStatistics pathStatistics(std::int64_t n, double sum, double sumOfSquares, double mu);

// The binomial standard deviation of a transmittance T measured on N photons:
// √(T(1 − T)/N).
double transmittanceSigma(double transmittance, std::int64_t n);

// The Kolmogorov–Smirnov distance of the depth bins from the law: the largest of
// |bin k / N − exp(−μ (k − 1)/10)| over k = 1..400, and its 5 % critical value 1.36/√N
// (the asymptotic Kolmogorov distribution; e.g. Stephens 1970, or any statistics
// table of the one-sample test).
struct KsDistance {
    double distance = 0;
    double critical5 = 0;
};
KsDistance ksDistance(const DepthBins &bins, std::int64_t n, double mu);

// The ±2σ binomial band about exp(−μx) for N photons: at depths d from 0 to 39.9 cm in
// 0.1 cm steps, T − 2σ and T + 2σ with T = exp(−μ d) and σ = √(T(1−T)/N), as they come
// (not cut to 0..1). Empty when N is 0.
struct BandPoint {
    double depthCm = 0;
    double lower = 0;
    double upper = 0;
};
std::vector<BandPoint> lawBand(double mu, std::int64_t n);

// The photons that reached the bin depth nearest the mean free path 1/μ (0.1 cm at
// least, 39.9 cm at most), as a fraction of all, beside the law exp(−μ d) at that
// depth: about e^−1 when the law holds and 1/μ lies on a bin. The sampled fraction is
// NaN before any photon.
struct DepthFraction {
    double depthCm = 0;
    double sampled = 0;
    double law = 0;
};
DepthFraction fractionAtMeanFreePath(const DepthBins &bins, double mu);

// exp(−μd): the share of the photons the law sends at least d deep.
double lawTransmittance(double mu, double depthCm);

// μ and what follows from it at one energy in one material, worked out once when the
// energy or the material changes.
struct Law {
    double energyKeV = 0;
    PartialCoefficients partials;
    double mu = 0;
    double meanFreePath = 0;   // 1/μ, cm
    double halfValueLayer = 0; // cm
    double tenthValueLayer = 0;
};
Law lawAt(const common::MaterialTable &table, double energyKeV);

// What the results say against the law, worked out when a batch commits: what the
// statistics window, the descriptions, the CSV and the page read.
struct Summary {
    Law law;
    std::int64_t photons = 0;
    PathStatistics path;
    KsDistance ks;
    DepthFraction atMeanFreePath;
    ShareCheck beyondHalfValueLayer; // against 1/2
    InteractionCounts interactions;
    // Each interaction's share of those inside the slab against its coefficient's share.
    ShareCheck photoelectric, incoherent, coherent;
    std::vector<QPointF> means; // (photons, mean path) after each kept batch
};

// What the batches since start-up or Reset add up to, and the law they are sampled
// from. A running batch counts into a tally of its own and commits it here at its end,
// so that whatever reads the results while a batch runs finds whole batches only.
class Module1Results {
public:
    // Every photon reaches the first depth bin: the one count of photons.
    std::int64_t PhotonCount() const { return TransmittedCount[1]; }
    double PathSum = 0.0;         // cm
    double PathSquareSum = 0.0;   // cm², for the mean's standard error
    DepthBins TransmittedCount{}; // [1..400]
    // What ended each path inside the slab, and the photons that left it.
    InteractionCounts Interactions;
    // The paths longer than the half-value layer ln 2 / μ.
    std::int64_t BeyondHalfValueLayer = 0;
    // (photons, mean path) after each batch since Reset: the convergence plot.
    common::ThinnedHistory<QPointF> MeanHistory;

    // Another energy or material: what follows from μ, and the summary against it.
    void setLaw(const Law &law);
    const Law &law() const { return summary_.law; }
    // The counts emptied; the law stays.
    void clear();
    // A whole batch's sums and counts, counted on from these: they replace them.
    struct Tally {
        double PathSum = 0.0;
        double PathSquareSum = 0.0;
        DepthBins TransmittedCount{};
        InteractionCounts Interactions;
        std::int64_t BeyondHalfValueLayer = 0;
    };
    Tally tally() const;
    void commit(const Tally &tally);
    const Summary &summary() const { return summary_; }

private:
    void summarise();
    Summary summary_;
};

// The results as a table: the material, the energy, μ, 1/μ, the photons and the mean
// sampled path as comments (with the mean's standard error, the KS distance, the
// interactions against their shares, the half- and tenth-value layers and the paths
// beyond the HVL), then per depth bin
// k = 1..400: depth (k-1)/10 cm, the photons that reached it, bin k / bin 1,
// exp(-μ depth) and the binomial σ of the transmittance. Header only before the first
// batch.
common::CsvTable resultsCsv(const common::MaterialName &material, const Module1Results &results);

} // namespace stelmo
