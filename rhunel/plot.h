// SPDX-License-Identifier: MIT
// Where the coherent-scattering program's plots put things: the track plot in
// Picture1's user units, the angular plot in Picture2's.
#pragma once

#include "common/gui/diagramkit.h"
#include "rhunel/physics.h"
#include "rhunel/statistics.h"

#include <QPointF>

namespace rhunel::plot {

// Every track starts at the interaction point and is 200 units long.
inline constexpr QPointF InteractionPoint{300, 300};
inline constexpr double TrackLength = 200;

// Where a track ends: forward (cos 1) to the left, straight back to the right.
QPointF trackEnd(double cosTheta, double sinTheta);

// The angular plot's frame: 0 to 180 degrees over x 200 to 920, zero at y 650, the top
// at y 50.
inline constexpr double FrameLeft = 200, FrameRight = 920, FrameTop = 50, FrameBottom = 650;
inline constexpr double FrameHeight = FrameBottom - FrameTop;

// Bin i, and the curves' entry i, at the middle of its degree: 4 units a degree.
constexpr double binX(int bin) { return 4.0 * bin + 198; }

// The plot's inner area at zoom 1 in pixels (8895 × 4815 twips less the sunken border)
// for its 1000 units across and 700 down: the units a pixel spans each way, and a length
// along y in units across, for what looks even on the screen. Constants, so that what is
// drawn does not hang on the zoom it is drawn at.
inline constexpr double PixelsAcross = 589, PixelsDown = 317;
inline constexpr double AcrossPerPixel = 1000 / PixelsAcross, DownPerPixel = 700 / PixelsDown;
inline constexpr double YUnitInX = DownPerPixel / AcrossPerPixel;

// A polyline cut into the pieces of a dashed line (common::dashes, which Kinel's plots
// use too).
using common::dashes;

// A vertical scale of the angular plot in photons per degree (a bin is one degree):
// the histogram is drawn through one, and any curve of expected counts that is to be
// read against it is drawn through the same.
struct CountScale {
    double top = 0; // photons per degree at the frame's top; 0: all along the bottom
    // The height of a count, kept inside the frame.
    double y(double photonsPerDegree) const;
};

// As described: the largest bin at the top of the frame (flat while all bins are 0).
CountScale largestBinScale(const Histogram &histogram);
// One scale for the histogram and its expected counts: a round number at the top, above
// the largest bin and the ±2σ band's upper edge, so that the scale stays when the band
// is switched.
CountScale commonScale(const Histogram &histogram, const Expected &expected);
// The least of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 and 8 times a power of ten that is not
// below the value (whose tenths, the grid, read easily); 0 for 0.
double roundTop(double value);

} // namespace rhunel::plot
