// SPDX-License-Identifier: MIT
// The numerics of the pi program, without widgets: where a point falls, whether it
// hits the circle, and the estimate 4 x hits / points.
#pragma once

#include "common/core/csv.h"
#include "common/core/randomgenerator.h"
#include "common/core/thinnedhistory.h"

#include <QPointF>

#include <cstdint>
#include <vector>

namespace dartley {

inline constexpr int PointsPerBatch = 1000;
inline constexpr double HalfSide = 500.0;         // of the square, user units
inline constexpr double RadiusSquared = 250000.0; // the inscribed circle's, 500 squared

struct DartPoint {
    double x = 0;
    double y = 0;
    bool hit = false;
};

// A point from two draws: (0.5 - r) x 1000 on each axis, so a draw of 0 lands on the
// edge at +500. A hit lies inside or on the circle.
DartPoint pointFromDraws(double r1, double r2);

// The next point: two draws from the program's generator, into RandomValues(1) and (2).
DartPoint nextPoint(common::RandomGenerator &random);

// 4 x hits / (1000 x batches), in that order of operations.
double piEstimate(std::int64_t hits, std::int64_t batches);

// How far the estimate may be from π by chance. Each point is a hit with probability
// p = π/4, so the hits are binomial (N, p) and 4 hits/N has standard deviation
// 4 √(p(1−p)/N). N need not be whole (the statistics window draws it as a curve of N).
double piSigma(double p, double points);

// The estimate with its σ, p taken as hits/N (the usual estimate; e.g. any statistics
// text on the binomial proportion). sigmasFromPi is (estimate − π)/σ; NaN while σ is 0.
struct PiStatistics {
    double estimate = 0;
    double sigma = 0;
    double sigmasFromPi = 0;
};
PiStatistics piStatistics(std::int64_t hits, std::int64_t points);

// One batch's running result, as the three boxes show it after the batch.
struct BatchResult {
    std::int64_t batch = 0;
    std::int64_t points = 0;
    std::int64_t hits = 0;
    double estimate = 0;
    double sigma = 0;
    bool operator==(const BatchResult &) const = default;
};

// The result after `batch` batches with `hits` hits among their points.
BatchResult batchResult(std::int64_t batch, std::int64_t hits);

// Every batch's result again, from a generator set as the run's was before its first
// batch: the dots come again exactly, so a lesson's table need not be kept row by row.
std::vector<BatchResult> replayBatches(common::RandomGenerator random, std::int64_t batches);

// The batches' results for the convergence plot (the CSV replays every batch instead).
using BatchHistory = common::ThinnedHistory<BatchResult>;

// The σ of the estimate at the true value, 4 √(p(1 − p)/N) with p = π/4: the funnel the
// batches' estimates should stay in.
double funnel(double points);

// What the statistics window, the descriptions and the page read of the results.
struct Summary {
    std::int64_t points = 0;
    std::int64_t hits = 0;
    PiStatistics pi;                // NaN distance before any point
    std::vector<QPointF> estimates; // (points, estimate) of the kept batches
};

// What the batches since start-up or Reset add up to. Every count follows from the
// latest batch's result, which the history always keeps; nothing is kept beside it.
class Module1Results {
public:
    // The next batch, with its hits: its result joins the history.
    void commit(std::int64_t batchHits);
    std::int64_t HitCount() const { return History.empty() ? 0 : History.back().hits; }
    std::int64_t points() const { return History.empty() ? 0 : History.back().points; }
    // Of the next batch.
    std::int64_t BatchNumber() const { return (History.empty() ? 0 : History.back().batch) + 1; }
    double PiEstimate() const { return History.empty() ? 0.0 : History.back().estimate; }
    Summary summary() const;

    // The batches' results since start-up or Reset, for the convergence plot (the CSV
    // lists every batch again from the seed).
    BatchHistory History;
};

// One row per batch since start-up or Reset: batch,points,hits,pi_estimate,sigma.
common::CsvTable resultsCsv(const std::vector<BatchResult> &batches);

} // namespace dartley
