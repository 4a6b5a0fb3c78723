// SPDX-License-Identifier: MIT
// Where Kinel's plots put things: the track plot in Picture1's user units, the angular
// plot and the energy spectra in Picture2's. The geometry is Rhunel's, so that the two
// programs read alike.
#pragma once

#include "common/gui/diagramkit.h"
#include "kinel/physics.h"

#include <QPointF>

namespace kinel::plot {

// Every track starts at the interaction point and is 200 units long.
inline constexpr QPointF InteractionPoint{300, 300};
inline constexpr double TrackLength = 200;

// Where a track ends: forward (cos 1) to the left, straight back to the right.
QPointF trackEnd(double cosTheta);

// The lower plot's frame: x 200 to 920, zero at y 650, the top at y 50.
inline constexpr double FrameLeft = 200, FrameRight = 920, FrameTop = 50, FrameBottom = 650;
inline constexpr double FrameWidth = FrameRight - FrameLeft;
inline constexpr double FrameHeight = FrameBottom - FrameTop;

// Angle bin i at the middle of its degree: 4 units a degree.
constexpr double binX(int bin) { return 4.0 * bin + 198; }

// The lower plot's inner area at zoom 1 in pixels for its 1000 units across and 700
// down: what looks even on the screen does not hang on the zoom it is drawn at.
inline constexpr double PixelsAcross = 589, PixelsDown = 317;
inline constexpr double AcrossPerPixel = 1000 / PixelsAcross, DownPerPixel = 700 / PixelsDown;
inline constexpr double YUnitInX = DownPerPixel / AcrossPerPixel;

// A polyline cut into the pieces of a dashed line, as Rhunel's plots cut theirs.
using common::dashes;

// The energy a photon keeps, as the track's colour: five bands of equal width from the
// backscatter energy (straight back, the least kept) up to the primary energy.
inline constexpr int EnergyBands = 5;
// Band 0 keeps the most (forward), band 4 the least.
int energyBand(double keptKeV, double energyKeV);
// The palette colour of a band.
int bandColour(int band);
// The lower edge of a band, keV.
double bandFloor(int band, double energyKeV);

// The spectra's energy axis: 0 keV at the frame's left, the primary energy at its right.
double energyX(double keV, double energyKeV);
// How many 1 keV bins one drawn step of a spectrum holds: some 200 steps at most.
int keVPerStep(double energyKeV);

// The ±2σ (Poisson) band's edge about an expected count; never below 0.
double bandEdge(double expected, int side);

} // namespace kinel::plot
