// SPDX-License-Identifier: MIT
// The results of the batches since start-up or Reset: every count and the estimate
// with its σ follow from the history of batch results alone, however long the lesson.
#include "dartley/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A batch's hits that vary from batch to batch and stay near 785 of 1000.
std::int64_t hitsOfBatch(std::int64_t b) { return 760 + (b * 7919) % 50; }

// After each of a few batches: the counts, the estimate and its σ are those of the
// totals, as batchResult and piStatistics give them, and the convergence plot has
// every batch so far, the latest last.
TEST(DartleyResults, CountsAndEstimateFollowTheCommittedBatches)
{
    const std::int64_t batchHits[] = {755, 790, 781, 0, 812};
    dartley::Module1Results results;
    std::int64_t hits = 0;
    std::int64_t batch = 0;
    for (std::int64_t h : batchHits) {
        results.commit(h);
        hits += h;
        ++batch;
        const dartley::BatchResult expected = dartley::batchResult(batch, hits);
        const dartley::PiStatistics pi = dartley::piStatistics(hits, 1000 * batch);
        EXPECT_EQ(results.BatchNumber(), batch + 1) << "after batch " << batch;
        EXPECT_EQ(results.HitCount(), hits) << "after batch " << batch;
        EXPECT_EQ(results.points(), 1000 * batch) << "after batch " << batch;
        EXPECT_EQ(results.PiEstimate(), expected.estimate) << "after batch " << batch;
        EXPECT_EQ(results.History.back().sigma, expected.sigma) << "after batch " << batch;

        const dartley::Summary s = results.summary();
        EXPECT_EQ(s.points, 1000 * batch);
        EXPECT_EQ(s.hits, hits);
        EXPECT_EQ(s.pi.estimate, pi.estimate) << "after batch " << batch;
        EXPECT_EQ(s.pi.sigma, pi.sigma) << "after batch " << batch;
        EXPECT_EQ(s.pi.sigmasFromPi, pi.sigmasFromPi) << "after batch " << batch;
        ASSERT_EQ(s.estimates.size(), std::size_t(batch));
        EXPECT_EQ(s.estimates.back().x(), double(1000 * batch));
        EXPECT_EQ(s.estimates.back().y(), expected.estimate);
    }
    // 3138 hits of 5000 points: p = 0.6276, σ = 4 √(p(1 − p)/5000).
    EXPECT_DOUBLE_EQ(results.summary().pi.estimate, 2.5104);
    EXPECT_NEAR(results.summary().pi.sigma, 0.027347730582262215, 1e-15);
}

// Past 2048 batches the history keeps only some of them, yet the counts come from the
// latest batch and stay exact; every kept point is its batch's estimate, and the plot
// ends with the latest batch even where the thinning would not keep it.
TEST(DartleyResults, CountsStayExactWhenTheHistoryThins)
{
    constexpr std::int64_t Batches = 5001; // not a multiple of 4: not kept by thinning
    dartley::Module1Results results;
    std::vector<std::int64_t> hitsAfter(Batches + 1, 0);
    for (std::int64_t b = 1; b <= Batches; ++b) {
        results.commit(hitsOfBatch(b));
        hitsAfter[std::size_t(b)] = hitsAfter[std::size_t(b - 1)] + hitsOfBatch(b);
    }
    EXPECT_EQ(results.BatchNumber(), Batches + 1);
    EXPECT_EQ(results.HitCount(), hitsAfter.back());
    EXPECT_EQ(results.points(), 1000 * Batches);
    EXPECT_EQ(results.PiEstimate(), dartley::piEstimate(hitsAfter.back(), Batches));

    const dartley::Summary s = results.summary();
    EXPECT_EQ(s.hits, hitsAfter.back());
    EXPECT_EQ(s.pi.estimate, dartley::piStatistics(hitsAfter.back(), 1000 * Batches).estimate);
    // Batches 1..2047 all, 2048..4095 every second, 4096..5000 every fourth, then 5001.
    ASSERT_EQ(s.estimates.size(), std::size_t(2047 + 1024 + 227 + 1));
    EXPECT_EQ(s.estimates.back().x(), double(1000 * Batches));
    EXPECT_EQ(s.estimates.back().y(), dartley::piEstimate(hitsAfter.back(), Batches));
    EXPECT_EQ(s.estimates[s.estimates.size() - 2].x(), 5000.0 * 1000);
    double before = 0;
    for (const QPointF &p : s.estimates) {
        ASSERT_GT(p.x(), before) << "the kept batches in order";
        before = p.x();
        const auto b = std::int64_t(p.x()) / 1000;
        EXPECT_EQ(p.y(), dartley::piEstimate(hitsAfter[std::size_t(b)], b)) << "batch " << b;
    }
}

// Before any batch (start-up or Reset) nothing is counted and the distance from π has
// no value; the first batch is number 1.
TEST(DartleyResults, EmptyBeforeTheFirstBatch)
{
    const dartley::Module1Results results;
    EXPECT_EQ(results.BatchNumber(), 1);
    EXPECT_EQ(results.HitCount(), 0);
    EXPECT_EQ(results.points(), 0);
    EXPECT_EQ(results.PiEstimate(), 0.0);
    const dartley::Summary s = results.summary();
    EXPECT_EQ(s.points, 0);
    EXPECT_EQ(s.hits, 0);
    EXPECT_EQ(s.pi.estimate, 0.0);
    EXPECT_EQ(s.pi.sigma, 0.0);
    EXPECT_TRUE(std::isnan(s.pi.sigmasFromPi));
    EXPECT_TRUE(s.estimates.empty());
}

// Every point a hit: p = 1 leaves no spread, so the distance in σ has no value rather
// than an infinity.
TEST(DartleyResults, AllHitsGiveNoDistanceInSigmas)
{
    dartley::Module1Results results;
    results.commit(1000);
    const dartley::Summary s = results.summary();
    EXPECT_EQ(s.pi.estimate, 4.0);
    EXPECT_EQ(s.pi.sigma, 0.0);
    EXPECT_TRUE(std::isnan(s.pi.sigmasFromPi));
}

// The funnel 4 √(p(1 − p)/N) at p = π/4, worked out independently; N need not be whole.
TEST(DartleyResults, FunnelIsTheSigmaAtPi)
{
    const struct {
        double points, sigma;
    } cases[] = {{1, 1.642183367736324},
                 {1000, 0.05193039777692651},
                 {4000, 0.025965198888463256},
                 {1e6, 0.001642183367736324},
                 {2.5e7, 0.00032843667354726477}};
    for (const auto &c : cases)
        EXPECT_NEAR(dartley::funnel(c.points), c.sigma, 1e-12 * c.sigma) << c.points;
}

} // namespace
