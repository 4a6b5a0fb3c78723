// SPDX-License-Identifier: MIT
#include "common/gui/plotlegend.h"

#include "common/gui/diagramkit.h"
#include "common/gui/picturebox.h"

#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace common {

namespace {
// Lengths in user units across; drawDashed hands them to dashes together with the ratio of the two
// axes' units per pixel, so that the on and off stretches can be measured as they look on the
// screen, whichever way the curve runs.
constexpr double DashLength = 14, DashGap = 9;
} // namespace

void drawDashed(PictureBox &p, std::span<const QPointF> line, int colour, const PlotUnits &units)
{
    // The ratio of down units to across units per pixel, e.g. 0.02 down and 0.5 across per pixel
    // give 0.04.
    const double yUnitInX = units.downPerPixel / units.acrossPerPixel;
    for (const std::vector<QPointF> &piece : dashes(line, DashLength, DashGap, yUnitInX)) {
        // Each piece starts a new path at its first point, so the gap before it stays empty; a
        // piece of one point draws nothing.
        p.setCurrentPosition(piece.front());
        for (std::size_t k = 1; k < piece.size(); ++k)
            p.lineTo(piece[k], colour);
    }
}

QFont smallerPlotFont(const PictureBox &p)
{
    // The type's size is in pixels at zoom 1.
    QFont font = p.printFont();
    // The integer product is divided by a double and rounded, e.g. 21 pixels become 252 / 15.75 =
    // 16; never below 1 pixel.
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * 12 / 15.75)));
    return font;
}

void drawLegend(PictureBox &p, std::span<const LegendEntry> entries, const PlotUnits &units)
{
    constexpr double Sample = 36, BeforeName = 8, BetweenEntries = 26, Top = 5;
    const QFont plotFont = p.printFont();
    const QFont font = smallerPlotFont(p);
    const QFontMetricsF metrics(font);
    std::vector<double> widths;
    // Starting at minus one gap leaves no gap after the last entry: names 40 and 60 wide give -26
    // + 110 + 130 = 214.
    double total = -BetweenEntries;
    for (const LegendEntry &e : entries) {
        widths.push_back(metrics.horizontalAdvance(e.name) * units.acrossPerPixel);
        total += Sample + BeforeName + widths.back() + BetweenEntries;
    }
    // The height of the middle of the small letters below Top, turned from font pixels into user
    // units, so each sample line runs through its name.
    const double middle = Top + (metrics.ascent() - metrics.xHeight() / 2) * units.downPerPixel;
    double x = units.legendRight - total;
    // The legend's type and line width are put back at the end, so the plot drawn after it is
    // unchanged.
    p.setPrintFont(font);
    p.setDrawWidth(2);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const LegendEntry &e = entries[k];
        const QPointF sample[] = {{x, middle}, {x + Sample, middle}};
        if (e.dashed)
            drawDashed(p, sample, e.colour, units);
        else
            p.line(sample[0], sample[1], e.colour);
        // print starts from the current position, so each name begins after its sample line and
        // the gap.
        p.setCurrentPosition({x + Sample + BeforeName, Top});
        p.print(e.name);
        x += Sample + BeforeName + widths[k] + BetweenEntries;
    }
    p.setDrawWidth(1);
    p.setPrintFont(plotFont);
}

} // namespace common
