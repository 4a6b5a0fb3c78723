// SPDX-License-Identifier: MIT
// How well the scattering angles agree with the coherent-scattering distribution:
// expected counts per 1-degree bin, χ² with its p-value, the mean angle.
#pragma once

#include "common/core/materials.h"
#include "common/core/statmath.h"
#include "common/core/thinnedhistory.h"
#include "rhunel/physics.h"

#include <QPointF>

#include <array>
#include <cstdint>

namespace rhunel {

using Expected = std::array<double, 181>; // bins 1..180; element 0 idle

// The expected count of each 1-degree bin for N photons: N times the integral over the
// bin of (1 + cos²θ) F²(x(θ)) sinθ, normalised over 0–180 degrees, F interpolated as the
// reference curve does. The integral is 4-interval, 5-point Gauss–Legendre on every
// degree (exact to degree 9 on each quarter degree; the integrand's kinks at the
// grid points are resolved far below 0.1 %).
Expected expectedCounts(const Column &MomentumTransfer, const Column &FormFactor, double energyKeV,
                        std::int64_t photons);
// The same for any form factor; with freeElectrons() the counts the same photons would
// give if free electrons scattered them.
Expected expectedCounts(double energyKeV, const FormFactorFunction &formFactor,
                        std::int64_t photons);

// An edge of the ±2σ band about a bin's expected count e, the count being Poisson
// (σ = √e): side −1 the lower edge (never below 0), +1 the upper. A bin of a correct
// histogram falls inside about 95 % of the time.
double bandEdge(double expected, int side);

// Pearson's χ² of the histogram against the expected counts over bins 1..180, grouped
// from bin 1 upwards as common::chiSquare groups them.
using ChiSquare = common::ChiSquare;
ChiSquare chiSquare(const Histogram &histogram, const Expected &expected);

// The mean scattering angle (degrees) of the coherent distribution for a form factor,
// ∫θ w dθ / ∫w dθ, and its standard deviation. Free electrons scatter symmetrically
// about 90 degrees; a form factor pulls the mean forward.
struct AngleMoments {
    double mean = 0;
    double spread = 0;
};
AngleMoments angleMoments(double energyKeV, const FormFactorFunction &formFactor);

// The angle (degrees) below which a photon counts as scattered forward.
inline constexpr int ForwardAngle = 30;

// The share of the photons scattered by at most a whole number of degrees (bins
// 1..degrees): of a histogram's, or of a distribution's from its expected counts for any
// number of photons. NaN when there are none.
double shareBelow(const Histogram &histogram, int degrees);
double shareBelow(const Expected &expected, int degrees);

// The mean scattering angle of the photons (degrees) from the sums of their angles and
// squares, its standard error s/√N, and the theoretical mean ∫θ w dθ / ∫w dθ.
struct MeanAngle {
    double mean = 0;
    double standardError = 0;
    double theory = 0;
    double theorySpread = 0; // the distribution's standard deviation, degrees
};
MeanAngle meanAngle(std::int64_t photons, double angleSum, double angleSquareSum,
                    const Column &MomentumTransfer, const Column &FormFactor, double energyKeV);
// The same with the theory's moments already known.
MeanAngle meanAngle(std::int64_t photons, double angleSum, double angleSquareSum,
                    const AngleMoments &theory);

// A distribution's integral over each 1-degree bin and their total: the expected counts
// for any number of photons without integrating again.
struct BinIntegrals {
    Expected bins{};
    double total = 0;
    Expected counts(std::int64_t photons) const;
};
BinIntegrals binIntegrals(double energyKeV, const FormFactorFunction &formFactor);

// The coherent distribution at one energy in one material, the atom's and the free
// electrons', that the results are read against: worked out once for the energy and
// material in use.
struct Theory {
    double energyKeV = 0;
    BinIntegrals atom, freeElectrons;
    AngleMoments atomMoments, freeElectronMoments;
};
Theory theoryAt(double energyKeV, const FormFactorFunction &atom);

// What the batches since start-up or Clear add up to. A running batch counts into a
// tally of its own and commits it here at its end, so that whatever reads the results
// while a batch runs (the statistics window, the CSV, the descriptions, a language
// switch) finds whole batches only.
struct Module2Results {
    // Every photon lands in one bin: the histogram is the one count of photons (64-bit,
    // so that a whole lesson of clicks does not wrap it).
    std::int64_t PhotonCount() const;
    Histogram AngleHistogram{};
    // The photons' angles summed, and their squares, in degrees: the mean and its error.
    double AngleSum = 0;
    double AngleSquareSum = 0;
    // (photons, mean angle) after each batch since Clear: the convergence plot.
    common::ThinnedHistory<QPointF> MeanHistory;
};

// What the results table is made of.
struct Results {
    common::MaterialName material;
    double energyKeV = 0;
    std::int64_t photons = 0;
    const Histogram *histogram = nullptr;
    const Curve *reference = nullptr;
    const Theory *theory = nullptr;
    double angleSum = 0;       // degrees
    double angleSquareSum = 0; // degrees²
};

// The results as a table: the material, the energy, the photons, χ², ndf, p and the mean angle as
// comments, then per 1-degree bin: its edges, the count, count / largest count, the
// reference curve's entry and the expected count. Header only before the first batch.
common::CsvTable resultsCsv(const Results &r);

} // namespace rhunel
