// SPDX-License-Identifier: MIT
// The pieces the title diagrams drawn in code are made of (text on a baseline, lines,
// sine waves and arrows with triangular heads, angle arcs, dots), and the cutting of a
// polyline into dashes that the plots share. One piece of code for each, so that the
// programs' pictures are drawn alike.
#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>

#include <span>
#include <vector>

class QPainter;

namespace common {

// A polyline cut into the pieces of a dashed line: `dash` drawn, `gap` left out, in
// turn from its start, lengths measured along it with y lengths times yStretch. The
// pattern runs on round the corners, so a piece may bend.
std::vector<std::vector<QPointF>> dashes(std::span<const QPointF> line, double dash, double gap,
                                         double yStretch = 1);

namespace diagram {

// A solid pen with flat ends and mitred corners, as the diagrams' strokes are.
QPen strokePen(const QColor &colour, double width);

enum class Anchor { Start, Middle, End };

// Text in a serif face with its baseline at y; x is where the anchor says.
void text(QPainter &painter, double x, double y, const QString &s, int size = 11,
          Anchor anchor = Anchor::Start, bool italic = false, const QColor &colour = Qt::black);

// A line; dashed means 4 on, 3 off.
void line(QPainter &painter, double x1, double y1, double x2, double y2, double width,
          const QColor &colour = Qt::black, bool dashed = false);

// A filled triangle `size` long pointing along the unit vector (ux, uy) to (x, y).
void arrowhead(QPainter &painter, double x, double y, double ux, double uy, double size,
               const QColor &colour);

// How a photon's wave is drawn.
struct WaveStyle {
    double amplitude;
    double period;
    double step;     // along the wave between the polyline's points
    double headSize; // the arrowhead's length, where the wave stops
    double lineWidth;
    QColor colour;
};

// A sine wave along the segment, with an arrowhead at its end.
void wave(QPainter &painter, double x1, double y1, double x2, double y2, const WaveStyle &style);

// A straight arrow: the line stops `gap` short of the tip, under the head.
void arrow(QPainter &painter, double x1, double y1, double x2, double y2, double lineWidth,
           double gap, double headSize, const QColor &colour);

// An arc about (cx, cy) from start to end degrees, counter-clockwise on the screen for
// end > start.
void angleArc(QPainter &painter, double cx, double cy, double r, double start, double end);

// A filled dot, as an electron is drawn.
void dot(QPainter &painter, double x, double y, double r, const QColor &colour);

} // namespace diagram
} // namespace common
