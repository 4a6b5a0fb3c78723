// SPDX-License-Identifier: MIT
#include "dartley/physics.h"

#include "common/core/statmath.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace dartley {

DartPoint pointFromDraws(double r1, double r2)
{
    DartPoint p;
    // Draws of 0.25 and 0.9 give x = 250 and y = -400. Since 250² + 400² = 222500, which is at
    // most 250000, the point is a hit.
    p.x = (0.5 - r1) * 1000;
    p.y = (0.5 - r2) * 1000;
    p.hit = p.x * p.x + p.y * p.y <= RadiusSquared;
    return p;
}

DartPoint nextPoint(common::RandomGenerator &random)
{
    // The first draw goes into its own variable before the call. C++ leaves the order of
    // evaluating a call's arguments unspecified, so two draws inside one call could swap axes.
    const double r1 = random.Next(1);
    return pointFromDraws(r1, random.Next(2));
}

namespace {
// The hit fraction times 4, in that order of operations: the running estimate is
// compared decimal for decimal.
double piFromHits(std::int64_t hits, double points)
{
    // Example: 785 hits in 1000 points gives 785 / 1000 = 0.785, and 0.785 times 4 is 3.14.
    return static_cast<double>(hits) / points * 4.0;
}
} // namespace

double piEstimate(std::int64_t hits, std::int64_t batches)
{
    return piFromHits(hits, double(PointsPerBatch) * static_cast<double>(batches));
}

double piSigma(double p, double points) { return 4 * common::proportionStandardError(p, points); }

PiStatistics piStatistics(std::int64_t hits, std::int64_t points)
{
    PiStatistics s;
    if (points <= 0)
        return {0, 0, std::numeric_limits<double>::quiet_NaN()};
    const double n = static_cast<double>(points);
    s.estimate = piFromHits(hits, n);
    s.sigma = piSigma(static_cast<double>(hits) / n, n);
    s.sigmasFromPi = s.sigma > 0 ? (s.estimate - std::numbers::pi) / s.sigma
                                 : std::numeric_limits<double>::quiet_NaN();
    return s;
}

BatchResult batchResult(std::int64_t batch, std::int64_t hits)
{
    const std::int64_t points = PointsPerBatch * batch;
    return {batch, points, hits, piEstimate(hits, batch), piStatistics(hits, points).sigma};
}

// p is fixed at π/4 rather than the observed fraction. At 1000 points this gives about 0.0519.
double funnel(double points) { return piSigma(std::numbers::pi / 4, points); }

void Module1Results::commit(std::int64_t batchHits)
{
    // BatchNumber is the next batch's number, and the new total adds this batch's hits to the last
    // kept total. After 2 batches with 1570 hits, commit(790) records batch 3 with 3000 points and
    // 2360 hits.
    History.add(batchResult(BatchNumber(), HitCount() + batchHits));
}

Summary Module1Results::summary() const
{
    Summary s;
    s.points = points();
    s.hits = HitCount();
    s.pi = piStatistics(s.hits, s.points);
    for (const BatchResult &b : History.thinned())
        s.estimates.emplace_back(double(b.points), b.estimate);
    return s;
}

std::vector<BatchResult> replayBatches(common::RandomGenerator random, std::int64_t batches)
{
    // random is a copy, so reinitialising it here leaves the live generator untouched.
    random.RandomInit();
    std::vector<BatchResult> rows;
    // A count of 0 or less reserves nothing, and the loop below then adds no row.
    rows.reserve(std::size_t(std::max<std::int64_t>(batches, 0)));
    std::int64_t hits = 0;
    for (std::int64_t b = 1; b <= batches; ++b) {
        // Each batch makes as many nextPoint calls as drawBatch does, so each row's hits match the
        // run's.
        for (int n = 0; n < PointsPerBatch; ++n)
            hits += nextPoint(random).hit;
        rows.push_back(batchResult(b, hits));
    }
    return rows;
}

common::CsvTable resultsCsv(const std::vector<BatchResult> &batches)
{
    common::CsvTable csv;
    csv.comments = {{QStringLiteral("program"), QStringLiteral("Dartley")},
                    {QStringLiteral("points_per_batch"), QString::number(PointsPerBatch)}};
    csv.header = {QStringLiteral("batch"), QStringLiteral("points"), QStringLiteral("hits"),
                  QStringLiteral("pi_estimate"), QStringLiteral("sigma")};
    for (const BatchResult &b : batches)
        csv.rows.push_back({QString::number(b.batch), QString::number(b.points),
                            QString::number(b.hits), common::csvNumber(b.estimate),
                            common::csvNumber(b.sigma)});
    return csv;
}

} // namespace dartley
