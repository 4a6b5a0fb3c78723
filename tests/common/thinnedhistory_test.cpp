// SPDX-License-Identifier: MIT
#include "common/core/thinnedhistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// A convergence plot's points: every batch of a short lesson in order, the latest
// always, and for a long one PerDoubling evenly spaced points a doubling.
TEST(ThinnedHistory, KeepsEveryEarlyBatchAndALogarithmicShareOfTheRest)
{
    common::ThinnedHistory<std::int64_t> history;
    // Appends batch numbers from size() + 1 up to upTo, so the history holds 1..n in order and a
    // smaller bound adds nothing.
    auto add = [&](std::int64_t upTo) {
        for (std::int64_t b = std::int64_t(history.size()) + 1; b <= upTo; ++b)
            history.add(b);
    };
    add(37);
    auto points = history.thinned();
    ASSERT_EQ(points.size(), 37u);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i], std::int64_t(i) + 1);
    // Up to 2047 batches nothing is thinned.
    add(2047);
    EXPECT_EQ(history.thinned().size(), 2047u);

    constexpr std::int64_t PerDoubling = common::ThinnedHistory<std::int64_t>::PerDoubling;
    struct Case {
        std::int64_t batches;
        std::size_t atMost;
    };
    // Each bound is 2048 early points, PerDoubling for each doubling from 2048 on, and a few for
    // the partial doubling and the latest batch; 4097 has one full doubling, [2048, 4096).
    for (const Case c :
         {Case{4097, 2048 + PerDoubling + 2}, Case{100'003, 2048 + PerDoubling * 6 + 2},
          Case{1'000'000, 2048 + PerDoubling * 9 + 1}}) {
        add(c.batches);
        points = history.thinned();
        EXPECT_LE(points.size(), c.atMost) << c.batches;
        EXPECT_EQ(points.back(), c.batches);
        EXPECT_EQ(history.back(), c.batches);
        EXPECT_EQ(history.size(), std::size_t(c.batches));
        EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
        EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
        // Only complete doublings are counted: for 100 003 they start at 2048, 4096, 8192, 16384
        // and 32768, while [65536, 131072) is partial.
        for (std::int64_t from = 2048; 2 * from <= c.batches; from *= 2)
            EXPECT_EQ(std::count_if(points.begin(), points.end(),
                                    [&](std::int64_t b) { return b >= from && b < 2 * from; }),
                      PerDoubling)
                << from;
    }
}

} // namespace
