// SPDX-License-Identifier: MIT
// Incoherent (Compton) scattering of a photon by the electrons of one atom-averaged
// centre of a material: the angle is drawn from the Klein-Nishina law for free
// electrons by Kahn's rejection method, and kept with probability S(x)/Z, the
// incoherent scattering function of the material's mean atom over its electrons at the
// momentum transfer x = sin(theta/2)/lambda: binding keeps an electron from taking a
// small push, which thins out forward scattering at low energies.
//
// Kahn's method: H. Kahn, "Applications of Monte Carlo", USAEC report AECU-3259 (RAND
// Corporation, 1954); described for photon transport in L. L. Carter and E. D. Cashwell,
// "Particle-Transport Simulation with the Monte Carlo Method", ERDA report TID-26607
// (1975), and used by the MCNP code's simple photon physics (X-5 Monte Carlo Team, "MCNP
// - A General Monte Carlo N-Particle Transport Code, Version 5", LA-UR-03-1987, vol. I,
// ch. 2).
//
// No widgets here: the sampler, the theory the results are read against and the results
// model. Energies in keV, angles in degrees unless a name says radians, x in 1/angstrom.
#pragma once

#include "common/core/materialfile.h"
#include "common/core/randomgenerator.h"
#include "common/core/statmath.h"
#include "common/core/thinnedhistory.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kinel {

inline constexpr int PhotonsPerBatch = 500;
inline constexpr int AngleBins = 180;          // 1 degree each
inline constexpr int EnergyBins = 1000;        // 1 keV each, from 0 keV
inline constexpr double LowestEnergy = 1.0;    // keV
inline constexpr double HighestEnergy = 999.0; // keV; more is run at this
inline constexpr double DefaultEnergy = 100.0; // keV
// hc in keV x angstrom: lambda = Hc / E.
inline constexpr double Hc = 12.398;
// The electron's rest energy mc^2, keV.
inline constexpr double ElectronRestEnergy = 510.999;

using AngleHistogram = std::array<std::int64_t, AngleBins + 1>; // bins 1..180; 0 idle
using AngleCounts = std::array<double, AngleBins + 1>;          // bins 1..180; 0 idle
using EnergyHistogram = std::array<std::int64_t, EnergyBins>;   // bin i: i to i+1 keV
using EnergyCounts = std::array<double, EnergyBins>;            // bin i: i to i+1 keV

// The kinematics of scattering off an electron at rest.
// alpha = E / mc^2.
double alpha(double energyKeV);
// The energy the photon keeps, E' = E / (1 + alpha (1 - cos theta)).
double scatteredEnergy(double energyKeV, double cosTheta);
// The energy the electron takes, T = E - E'.
double electronEnergy(double energyKeV, double cosTheta);
// The most an electron can take (theta = 180 degrees): E 2 alpha / (1 + 2 alpha).
double comptonEdge(double energyKeV);
// What a photon keeps straight back: E / (1 + 2 alpha).
double backscatterEnergy(double energyKeV);
// x = sin(theta/2) / lambda, lambda = Hc / E.
double momentumTransfer(double cosTheta, double energyKeV);
// The largest momentum transfer at an energy, straight back: E / Hc.
double largestMomentumTransfer(double energyKeV);
// The angle (radians) at which the photon keeps E': cos theta = 1 - mc^2 (1/E' - 1/E),
// cut to 0..pi.
double angleOfScatteredEnergy(double energyKeV, double keptKeV);

// S(x) from the material's table: linear in ln S against ln x between the grid's rows
// (S grows as a power of x), as x^2 below the first row after 0 (S vanishes as x^2 at
// small momentum transfer), held at the last row beyond it.
double scatteringFunctionAt(const common::IncoherentTable &table, double x);

// S(x)/Z: the probability that binding lets an electron take momentum transfer x.
using BindingFunction = std::function<double(double x)>;
// The table's, as scatteringFunctionAt interpolates it (the table must outlive it).
BindingFunction tableBinding(const common::IncoherentTable &table);
// Free electrons: 1 at every momentum transfer.
BindingFunction freeElectrons();

// One try of Kahn's method with three uniform numbers: with probability
// (1 + 2 alpha)/(9 + 2 alpha) (r1) eta = E/E' = 1 + 2 alpha r2, kept when
// r3 <= 4 (1/eta - 1/eta^2); otherwise eta = (1 + 2 alpha)/(1 + 2 alpha r2), kept when
// r3 <= (cos^2 theta + 1/eta)/2; cos theta = 1 - (eta - 1)/alpha.
struct KahnTry {
    double r1 = 0, r2 = 0, r3 = 0;
    bool firstBranch = false;
    double eta = 1; // E / E'
    double cosTheta = 1;
    bool accepted = false;
};
KahnTry kahnTry(double alpha, double r1, double r2, double r3);

// One try of the whole sampler, for a class walked through a single photon: Kahn's
// draws and verdict, and when Kahn kept the angle, x, S(x)/Z and the draw r it is
// held against (kept when r <= S/Z).
struct SampleAttempt {
    KahnTry kahn;
    double x = 0;
    double binding = 0; // S(x)/Z
    double r = 0;
    bool accepted = false; // by both steps
};
using SampleTrace = std::vector<SampleAttempt>;

struct ScatteredPhoton {
    double cosTheta = 1;
    double keptKeV = 0;     // E'
    double electronKeV = 0; // T
    int angleBin = 1;       // 1..180
    int kahnTries = 0;      // Kahn's tries, its own rejections included
    int bindingTries = 0;   // angles Kahn kept and S/Z judged
    int draws = 0;          // uniform numbers spent
};

// The histogram bin (1..180) of an angle given by its cosine.
int angleBin(double cosTheta);
// The 1 keV bin (0..999) of an energy.
int energyBin(double keV);

// One accepted photon at an energy from 1 to 999 keV: Kahn's tries until one is kept,
// then S(x)/Z against a fresh draw, again from the start when refused. Every number
// from random.Next(). A trace, when given, gets every try.
ScatteredPhoton sampleScattering(common::RandomGenerator &random,
                                 const common::IncoherentTable &table, double energyKeV,
                                 SampleTrace *trace = nullptr);
// Kahn's method alone: free electrons, no draw for binding.
ScatteredPhoton sampleKleinNishina(common::RandomGenerator &random, double energyKeV);

// Per unit solid angle, relative to Thomson's value straight ahead: the Klein-Nishina
// law (E'/E)^2 (E'/E + E/E' - sin^2 theta) / 2, and its low-energy limit, Thomson's
// (1 + cos^2 theta) / 2.
double kleinNishinaPerSolidAngle(double cosTheta, double energyKeV);
double thomsonPerSolidAngle(double cosTheta);

// The incoherent density over theta (radians): the Klein-Nishina law times S(x)/Z times
// 2 pi sin theta, the solid angle of the band at theta.
double incoherentDensityInAngle(double theta, double energyKeV, const BindingFunction &binding);

// A density's integral over each 1-degree bin and their total: expected counts for
// any number of photons without integrating again (5-point Gauss-Legendre on each
// quarter degree).
struct BinIntegrals {
    AngleCounts bins{};
    double total = 0;
    AngleCounts counts(std::int64_t photons) const;
};
BinIntegrals binIntegrals(const std::function<double(double theta)> &density);

// The share of each 1 keV bin, of the scattered photons and of the recoil electrons,
// from the angular density by E'(theta): a bin holds the angles whose E' (or T) lies in
// it.
struct EnergyShares {
    EnergyCounts photons{};
    EnergyCounts electrons{};
};

// The expected acceptance of S/Z that the table states at an energy, linear in ln E
// between its rows, held beyond its first and last.
double expectedAcceptance(const common::IncoherentTable &table, double energyKeV);

// The incoherent distribution at one energy in one material, and the free electrons'
// and Thomson's beside it, worked out once for the energy and material in use.
struct Theory {
    double energyKeV = 0;
    double comptonEdgeKeV = 0;
    double backscatterKeV = 0;
    BinIntegrals atom, freeElectrons, thomson;
    EnergyShares energies;                  // the atom's
    double meanKeptKeV = 0;                 // the atom's
    double meanElectronKeV = 0;             // the atom's
    double freeElectronMeanElectronKeV = 0; // free electrons'
    double backscatterShare = 0;            // the atom's, theta > 90 degrees
    // What S/Z keeps of Kahn's angles: from the table by integration, and what the
    // table states from other data.
    double acceptance = 0;
    double expectedAcceptance = 0;
};
Theory theoryAt(double energyKeV, const common::IncoherentTable &table);
// The same for any binding (freeElectrons() for free electrons, where the expected
// acceptance is 1).
Theory theoryAt(double energyKeV, const BindingFunction &binding, double expectedAcceptance);

// The Klein-Nishina mean energy transfer fraction <T>/E of free electrons in closed form
// (the energy-transfer cross section over the total; e.g. F. H. Attix, "Introduction to
// Radiological Physics and Radiation Dosimetry", Wiley 1986, ch. 7).
double meanTransferFraction(double energyKeV);

// A count of n trials against its expected share p: the share, p, the binomial sigma of
// the share sqrt(p(1 - p)/n) and the distance in sigma. NaN shares before any trial.
struct ShareCheck {
    double share = 0;
    double expected = 0;
    double sigma = 0;
    double sigmas = 0;
};
ShareCheck shareCheck(std::int64_t count, std::int64_t n, double expected);

// A sampled mean with its standard error, its theory and the distance in standard
// errors.
struct MeanCheck {
    double mean = 0;
    double standardError = 0;
    double theory = 0;
    double sigmas = 0;
};
MeanCheck meanCheck(std::int64_t n, double sum, double squareSum, double theory);

// The Kolmogorov-Smirnov distance of the angle histogram from the expected shares, over
// the bin edges, and its 5 % critical value 1.36/sqrt(N).
struct KsDistance {
    double distance = 0;
    double critical5 = 0;
};
KsDistance ksDistance(const AngleHistogram &histogram, const AngleCounts &expected);

// What the results say against the theory, worked out when a batch commits: what the
// statistics window, the descriptions and the CSV read.
struct Summary {
    std::int64_t photons = 0;
    MeanCheck kept;         // E', keV
    MeanCheck electron;     // T, keV
    ShareCheck acceptance;  // of S/Z, against the table's stated expectation
    ShareCheck backscatter; // theta > 90 degrees
    common::ChiSquare angles, keptEnergies, electronEnergies;
    KsDistance angleKs;
    std::int64_t aboveComptonEdge = 0; // electrons beyond the edge: none, ever
    double kahnTriesPerPhoton = 0;
    double bindingTriesPerPhoton = 0;
    std::vector<QPointF> means; // (photons, mean kept energy) after each kept batch
};

// What the batches since start-up or Reset add up to, and the theory they are read
// against. A running batch counts into a tally of its own and commits it here at its
// end, so that whatever reads the results while a batch runs finds whole batches only.
class Results {
public:
    // Every accepted try is a photon: the one count of photons.
    std::int64_t PhotonCount() const { return Acceptances; }
    AngleHistogram AngleCount{};
    EnergyHistogram KeptEnergyCount{};
    EnergyHistogram ElectronEnergyCount{};
    double KeptEnergySum = 0.0;           // keV
    double KeptEnergySquareSum = 0.0;     // keV^2
    double ElectronEnergySum = 0.0;       // keV
    double ElectronEnergySquareSum = 0.0; // keV^2
    std::int64_t KahnTries = 0;
    std::int64_t Tries = 0;       // angles S/Z judged
    std::int64_t Acceptances = 0; // of those, kept
    std::int64_t AboveComptonEdge = 0;
    // (photons, mean kept energy) after each batch since Reset: the convergence plot.
    common::ThinnedHistory<QPointF> MeanHistory;

    // Another energy or material: the theory, and the summary against it.
    void setTheory(const Theory &theory);
    const Theory &theory() const { return theory_; }
    // The counts emptied; the theory stays.
    void clear();

    // A whole batch's sums and counts, counted on from these: they replace them.
    struct Tally {
        AngleHistogram AngleCount{};
        EnergyHistogram KeptEnergyCount{};
        EnergyHistogram ElectronEnergyCount{};
        double KeptEnergySum = 0.0;
        double KeptEnergySquareSum = 0.0;
        double ElectronEnergySum = 0.0;
        double ElectronEnergySquareSum = 0.0;
        std::int64_t KahnTries = 0;
        std::int64_t Tries = 0;
        std::int64_t Acceptances = 0;
        std::int64_t AboveComptonEdge = 0;
        // One accepted photon at the theory's energy.
        void add(const ScatteredPhoton &photon, double comptonEdgeKeV);
    };
    Tally tally() const;
    void commit(const Tally &tally);
    const Summary &summary() const { return summary_; }

private:
    void summarise();
    Theory theory_;
    Summary summary_;
};

// The verdict on a typed photon energy, before anything is run: the family's rules (an
// empty box and a number not above 0 are refused, so is one below the lowest energy;
// above the highest it runs at the highest and says so).
struct EnergyEntry {
    enum class Verdict { Run, Empty, NotPositive, BelowLowest };
    Verdict verdict = Verdict::Empty;
    double typed = 0.0;  // keV, the number read from the text (0 when there is none)
    double energy = 0.0; // keV, after the cap
    bool capped = false; // above 999: run at 999 and show "999"
    double lowestKeV = LowestEnergy;
};
EnergyEntry readEnergyEntry(const QString &text);

} // namespace kinel
