// SPDX-License-Identifier: MIT
#include "common/gui/diagramkit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>

namespace common {

std::vector<std::vector<QPointF>> dashes(std::span<const QPointF> line, double dash, double gap,
                                         double yStretch)
{
    std::vector<std::vector<QPointF>> pieces;
    // Fewer than two points, or a dash or gap that is not positive, gives no pieces. The negated
    // form rejects NaN too.
    if (line.size() < 2 || !(dash > 0) || !(gap > 0))
        return pieces;
    bool drawing = true;
    double left = dash; // of the dash or gap under way
    std::vector<QPointF> piece{line[0]};
    for (std::size_t k = 1; k < line.size(); ++k) {
        const QPointF a = line[k - 1], b = line[k];
        // The length is measured in stretched units, but cut points are placed by fraction along a
        // to b, so they stay in the line's own coordinates.
        const double length = std::hypot(b.x() - a.x(), (b.y() - a.y()) * yStretch);
        double done = 0; // along a to b
        // Each pass places one dash or gap boundary inside this segment. Example: (0,0)→(10,0)
        // with dash 4 and gap 3 cuts at 4 and 7, giving the pieces (0,0)–(4,0) and (7,0)–(10,0).
        while (length - done > left) {
            done += left;
            const QPointF at = a + (b - a) * (done / length);
            if (drawing) {
                piece.push_back(at);
                pieces.push_back(std::move(piece));
            }
            // A new piece starts at each cut even inside a gap; the next cut throws away a gap's
            // piece without keeping it.
            piece = {at};
            drawing = !drawing;
            left = drawing ? dash : gap;
        }
        // What is left of the current dash or gap carries into the next segment. In the example
        // above, 1 unit of dash is still owed at (10,0).
        left -= length - done;
        if (drawing)
            piece.push_back(b);
    }
    // A piece of one point only, left when a cut falls exactly on the last point, is dropped.
    if (drawing && piece.size() >= 2)
        pieces.push_back(std::move(piece));
    return pieces;
}

namespace diagram {

namespace {

constexpr double Pi = 3.14159265358979323846;

double radians(double degrees) { return degrees * Pi / 180; }

} // namespace

QPen strokePen(const QColor &colour, double width)
{
    // Flat caps end the stroke exactly at its end points, and the miter limit keeps sharp corners
    // pointed only up to 4 widths.
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

void text(QPainter &painter, double x, double y, const QString &s, int size, Anchor anchor,
          bool italic, const QColor &colour)
{
    // Where that family is missing, the Serif style hint steers the font match to a serif face.
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(size);
    font.setItalic(italic);
    double left = x;
    if (anchor != Anchor::Start) {
        // The width is measured on the painter's device, so the anchoring matches the glyphs as
        // drawn. Middle moves the text back half its advance, End the whole advance.
        const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(s);
        left -= anchor == Anchor::Middle ? advance / 2 : advance;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(left, y), s);
}

void line(QPainter &painter, double x1, double y1, double x2, double y2, double width,
          const QColor &colour, bool dashed)
{
    QPen pen = strokePen(colour, width);
    // Dividing by the width turns the pattern into 4 and 3 pixels. With width 2 the pattern is {2,
    // 1.5}.
    if (dashed)
        pen.setDashPattern({4 / width, 3 / width}); // Qt counts in pen widths
    painter.setPen(pen);
    painter.drawLine(QLineF(x1, y1, x2, y2));
}

void arrowhead(QPainter &painter, double x, double y, double ux, double uy, double size,
               const QColor &colour)
{
    // (nx, ny) is the direction rotated a quarter turn. The base corners sit size/2.5 to each side
    // of a point `size` behind the tip, so a head of size 10 is 8 wide.
    const double nx = -uy;
    const double ny = ux;
    const double bx = x - ux * size;
    const double by = y - uy * size;
    const QPointF points[] = {{x, y},
                              {bx + nx * size / 2.5, by + ny * size / 2.5},
                              {bx - nx * size / 2.5, by - ny * size / 2.5}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points, 3);
}

void wave(QPainter &painter, double x1, double y1, double x2, double y2, const WaveStyle &style)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double nx = -uy;
    const double ny = ux;
    // The wave stops where the head's base begins. It has steps+1 points from t=0 to body, and its
    // sine starts at zero, so it leaves (x1, y1) on the segment.
    const double body = length - style.headSize;
    const int steps = static_cast<int>(body / style.step);
    QPolygonF points;
    for (int k = 0; k <= steps; ++k) {
        const double t = body * k / steps;
        const double a = style.amplitude * std::sin(2 * Pi * t / style.period);
        points << QPointF(x1 + ux * t + nx * a, y1 + uy * t + ny * a);
    }
    painter.setPen(strokePen(style.colour, style.lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    arrowhead(painter, x2, y2, ux, uy, style.headSize, style.colour);
}

void arrow(QPainter &painter, double x1, double y1, double x2, double y2, double lineWidth,
           double gap, double headSize, const QColor &colour)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    // Stopping short keeps the flat line end hidden under the head instead of poking past the tip.
    line(painter, x1, y1, x2 - ux * gap, y2 - uy * gap, lineWidth, colour);
    arrowhead(painter, x2, y2, ux, uy, headSize, colour);
}

void angleArc(QPainter &painter, double cx, double cy, double r, double start, double end)
{
    QPainterPath path;
    // The start point uses a minus on y because screen y grows downward, which matches arcTo's
    // counter-clockwise angles. Without moveTo, the path would join its previous point to the arc
    // with a line.
    path.moveTo(cx + r * std::cos(radians(start)), cy - r * std::sin(radians(start)));
    path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start, end - start);
    // Angle arcs are always black and 0.9 wide, with no fill.
    painter.setPen(strokePen(Qt::black, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void dot(QPainter &painter, double x, double y, double r, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(x, y), r, r);
}

} // namespace diagram
} // namespace common
