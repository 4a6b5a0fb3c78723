// SPDX-License-Identifier: MIT
#include "kinel/plot.h"

#include "common/gui/palette.h"

#include <algorithm>
#include <cmath>

namespace kinel::plot {

QPointF trackEnd(double cosTheta)
{
    // The clamp stops a cosine that is a rounding step past ±1 from giving the root of a negative
    // number; the sine is never negative, so every track leaves on the same side of the axis.
    const double sinTheta = std::sqrt(std::max(0.0, 1 - cosTheta * cosTheta));
    // For example cos 1 ends at (100, 300), cos 0 at (300, 100) and cos −1 at (500, 300).
    return {InteractionPoint.x() - TrackLength * cosTheta,
            InteractionPoint.y() - TrackLength * sinTheta};
}

int energyBand(double keptKeV, double energyKeV)
{
    const double least = backscatterEnergy(energyKeV);
    const double span = energyKeV - least;
    if (!(span > 0))
        return 0;
    const double lost = (energyKeV - keptKeV) / span; // 0 forward, 1 straight back
    // A kept energy equal to the primary energy gives band 0; a kept energy at the backscatter
    // energy gives lost 1, then int 5, clamped to band 4.
    return std::clamp(int(lost * EnergyBands), 0, EnergyBands - 1);
}

int bandColour(int band)
{
    using namespace common::palette;
    // Warm for what keeps most, cold for what keeps least.
    static constexpr int colours[EnergyBands] = {LightRed, Red, Magenta, LightBlue, Blue};
    return colours[std::clamp(band, 0, EnergyBands - 1)];
}

double bandFloor(int band, double energyKeV)
{
    const double least = backscatterEnergy(energyKeV);
    // Band 4's floor is the backscatter energy itself.
    return energyKeV - (energyKeV - least) * double(band + 1) / EnergyBands;
}

double energyX(double keV, double energyKeV)
{
    return FrameLeft + FrameWidth * std::clamp(keV / energyKeV, 0.0, 1.0);
}

// 100 keV gives 1, 1000 keV gives 5 and 1001 keV gives 6.
int keVPerStep(double energyKeV) { return std::max(1, int(std::ceil(energyKeV / 200))); }

double bandEdge(double expected, int side)
{
    // Side is +1 or −1: expected 9 gives 15 or 3, and expected 1 gives 3 or 0, the −1 clamped.
    return std::max(0.0, expected + side * 2 * std::sqrt(std::max(0.0, expected)));
}

} // namespace kinel::plot
