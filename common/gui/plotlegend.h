// SPDX-License-Identifier: MIT
// Dashed curves and the legend above a plot's frame, as the angular plots draw them: one
// piece of code, so that the programs' plots read alike.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <span>

namespace common {

class PictureBox;

// How a plot's user units fall on its pixels at zoom 1, and where its legend ends: what
// a dash or a legend needs to look even on the screen at any zoom.
struct PlotUnits {
    double acrossPerPixel = 1;
    double downPerPixel = 1;
    double legendRight = 0; // user units across
};

// A curve drawn dashed: 14 units on, 9 off (some 8 and 5 pixels), measured as they look.
void drawDashed(PictureBox &p, std::span<const QPointF> line, int colour, const PlotUnits &units);

// The plot's type a little smaller, for legends and marks.
QFont smallerPlotFont(const PictureBox &p);

struct LegendEntry {
    int colour;
    bool dashed;
    QString name;
};

// The legend in the strip above the frame, ending at legendRight, where it hides no
// data: a stretch of each line, then its name, in the smaller type.
void drawLegend(PictureBox &p, std::span<const LegendEntry> entries, const PlotUnits &units);

} // namespace common
