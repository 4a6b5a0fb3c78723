// SPDX-License-Identifier: MIT
#include "rhunel/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using rhunel::plot::CountScale;

TEST(TrackPlot, TracksEndTwoHundredUnitsFromTheInteractionPoint)
{
    EXPECT_EQ(rhunel::plot::trackEnd(1, 0), QPointF(100, 300));  // forward: left
    EXPECT_EQ(rhunel::plot::trackEnd(0, 1), QPointF(300, 100));  // 90 degrees: up
    EXPECT_EQ(rhunel::plot::trackEnd(-1, 0), QPointF(500, 300)); // back: right
}

// The frame is 600 units high, zero at y 650: the scale's top at y 50, beyond it
// held at the frame.
TEST(CountScale, PutsCountsBetweenTheBottomAndTheTopOfTheFrame)
{
    const struct {
        double top, count, y;
    } cases[] = {{600, 0, 650}, {600, 600, 50}, {600, 300, 350},
                 {80, 20, 500}, {80, 120, 50},  {7, 3, 650 - 3 * 600 / 7.0},
                 {0, 5, 650}, // nothing to scale
                 {80, -1, 650}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ((CountScale{c.top}.y(c.count)), c.y) << c.top << " " << c.count;
}

TEST(CountScale, RoundTopsOfOneTwoAndAHalfFiveInEachDecade)
{
    const struct {
        double value, top;
    } cases[] = {{0, 0},     {1, 1},       {1.01, 1.2},     {66.4, 80}, {80, 80},
                 {171, 200}, {2089, 2500}, {3, 3},          {0.3, 0.3}, {8.0001, 10},
                 {9.5, 10},  {1e6, 1e6},   {1.4e-3, 1.5e-3}};
    for (const auto &c : cases)
        EXPECT_NEAR(rhunel::plot::roundTop(c.value), c.top, 1e-12 * c.top) << c.value;
}

// Histograms against expected counts: the described scale is the largest bin; the
// common one a round number above the largest bin and every bin's 2σ upper edge.
TEST(CountScale, TheCommonScaleHoldsTheHistogramAndTheBand)
{
    rhunel::Histogram h{};
    rhunel::Expected e{};
    EXPECT_EQ(rhunel::plot::largestBinScale(h).top, 0);
    EXPECT_EQ(rhunel::plot::commonScale(h, e).top, 0);
    for (int i = 1; i <= 180; ++i) {
        h[i] = 16;
        e[i] = 16; // 2σ = 8: the band's upper edge at 24
    }
    EXPECT_EQ(rhunel::plot::largestBinScale(h).top, 16);
    EXPECT_EQ(rhunel::plot::commonScale(h, e).top, 25);
    h[90] = 31; // above the band
    EXPECT_EQ(rhunel::plot::largestBinScale(h).top, 31);
    EXPECT_EQ(rhunel::plot::commonScale(h, e).top, 40);
    e[3] = 100; // 100 + 2·10
    EXPECT_EQ(rhunel::plot::commonScale(h, e).top, 120);
}

using Pieces = std::vector<std::vector<QPointF>>;

// Dashes cut from a polyline: drawn and left out in turn from its start, the pattern
// running on round corners and measured with y stretched.
TEST(Dashes, CutAlongTheLineRoundItsCorners)
{
    const std::vector<QPointF> straight{{0, 0}, {100, 0}};
    Pieces expected;
    for (double from = 0; from < 100; from += 15)
        expected.push_back({{from, 0}, {from + 10, 0}});
    EXPECT_EQ(rhunel::plot::dashes(straight, 10, 5), expected);

    // A corner inside a dash: the dash bends round it.
    const std::vector<QPointF> corner{{0, 0}, {6, 0}, {6, 20}};
    EXPECT_EQ(rhunel::plot::dashes(corner, 10, 5),
              (Pieces{{{0, 0}, {6, 0}, {6, 4}}, {{6, 9}, {6, 19}}}));
    // y counted double: the same dashes half as long down the upright.
    EXPECT_EQ(rhunel::plot::dashes(corner, 10, 5, 2), (Pieces{{{0, 0}, {6, 0}, {6, 2}},
                                                              {{6, 4.5}, {6, 9.5}},
                                                              {{6, 12}, {6, 17}},
                                                              {{6, 19.5}, {6, 20}}}));
    // A gap across a corner, and a line ending inside a dash.
    EXPECT_EQ(rhunel::plot::dashes(std::vector<QPointF>{{0, 0}, {12, 0}, {12, 10}}, 10, 5),
              (Pieces{{{0, 0}, {10, 0}}, {{12, 3}, {12, 10}}}));
    EXPECT_TRUE(rhunel::plot::dashes(std::vector<QPointF>{{1, 1}}, 10, 5).empty());
}

} // namespace