// SPDX-License-Identifier: MIT
#include "rhunel/plot.h"

#include <algorithm>
#include <cmath>

namespace rhunel::plot {

QPointF trackEnd(double cosTheta, double sinTheta)
{
    return {InteractionPoint.x() - TrackLength * cosTheta,
            InteractionPoint.y() - TrackLength * sinTheta};
}

double CountScale::y(double photonsPerDegree) const
{
    if (top <= 0)
        return FrameBottom;
    // As the described histogram: count × height / top, in that order, so that its
    // pixels stay the same.
    return std::clamp(FrameBottom - photonsPerDegree * FrameHeight / top, FrameTop, FrameBottom);
}

CountScale largestBinScale(const Histogram &histogram)
{
    std::int64_t M = 0;
    for (int i = 1; i <= AngleBins; ++i)
        if (histogram[i] > M)
            M = histogram[i];
    return {double(M)};
}

CountScale commonScale(const Histogram &histogram, const Expected &expected)
{
    double highest = largestBinScale(histogram).top;
    for (int i = 1; i <= AngleBins; ++i)
        highest = std::max(highest, bandEdge(expected[i], +1));
    return {roundTop(highest)};
}

double roundTop(double value)
{
    if (!(value > 0))
        return 0;
    static constexpr double steps[] = {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double s : steps)
        // s · decade is inexact: a value that is round already stays as it is.
        if (s * decade >= value * (1 - 1e-12))
            return s * decade;
    return 10 * decade;
}

} // namespace rhunel::plot
