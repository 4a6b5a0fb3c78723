// SPDX-License-Identifier: MIT
// Kinel's title diagram. The angles are drawn as the kinematics has them for a 100 keV
// photon scattered by 60 degrees: the electron then recoils at about 55 degrees below
// the axis. The scattered wave is drawn longer than E/E' makes it (a tenth at 100 keV
// would not be seen), so that the picture shows that the photon gave energy away. Waves are
// polylines along sines, arrowheads triangles, as in the family's other diagrams.
#include "kinel/diagram.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cmath>

namespace kinel {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Width = 360;
constexpr double Height = 300;
constexpr double EX = 150; // the electron, where the photon meets it
constexpr double EY = 160;

constexpr double EnergyKeV = 100;
constexpr double RestEnergyKeV = 510.999;
constexpr double ThetaDegrees = 60;
// The period of the incident wave; the scattered one's is longer by E/E' times Stretch.
constexpr double IncidentPeriod = 8;
constexpr double Stretch = 1.6;

constexpr Qt::GlobalColor Black = Qt::black;
const QColor Photon(0xc0, 0x00, 0x00);   // red: photons, as the main window's tracks
const QColor Electron(0x00, 0x00, 0xc0); // blue: the electron and its track

double radians(double degrees) { return degrees * Pi / 180; }

QPen strokePen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

enum class Anchor { Start, Middle, End };

// Text with its baseline at y; x is where the anchor says.
void text(QPainter &painter, double x, double y, const QString &s, int size = 11,
          Anchor anchor = Anchor::Start, bool italic = false, const QColor &colour = Black)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(size);
    font.setItalic(italic);
    double left = x;
    if (anchor != Anchor::Start) {
        const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(s);
        left -= anchor == Anchor::Middle ? advance / 2 : advance;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(left, y), s);
}

// A dashed line, 4 on and 3 off.
void dashedLine(QPainter &painter, double x1, double y1, double x2, double y2)
{
    const double width = 0.9;
    QPen pen = strokePen(Black, width);
    pen.setDashPattern({4 / width, 3 / width}); // Qt counts in pen widths
    painter.setPen(pen);
    painter.drawLine(QLineF(x1, y1, x2, y2));
}

void arrowhead(QPainter &painter, double x, double y, double ux, double uy, const QColor &colour)
{
    const double size = 9;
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

// A sine wave of the given period along the segment, with an arrowhead at its end.
void wave(QPainter &painter, double x1, double y1, double x2, double y2, double period)
{
    const double amplitude = 4;
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double nx = -uy;
    const double ny = ux;
    const double body = length - 9;
    const int steps = static_cast<int>(body / 1.2);
    QPolygonF points;
    for (int k = 0; k <= steps; ++k) {
        const double t = body * k / steps;
        const double a = amplitude * std::sin(2 * Pi * t / period);
        points << QPointF(x1 + ux * t + nx * a, y1 + uy * t + ny * a);
    }
    painter.setPen(strokePen(Photon, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    arrowhead(painter, x2, y2, ux, uy, Photon);
}

void arrow(QPainter &painter, double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    painter.setPen(strokePen(Electron, 1.6));
    painter.drawLine(QLineF(x1, y1, x2 - ux * 7, y2 - uy * 7));
    arrowhead(painter, x2, y2, ux, uy, Electron);
}

// An arc from start to end degrees about the electron, counter-clockwise on the screen
// for end > start.
void angleArc(QPainter &painter, double r, double start, double end)
{
    QPainterPath path;
    path.moveTo(EX + r * std::cos(radians(start)), EY - r * std::sin(radians(start)));
    path.arcTo(QRectF(EX - r, EY - r, 2 * r, 2 * r), start, end - start);
    painter.setPen(strokePen(Black, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void electronDot(QPainter &painter, double x, double y, double r)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Electron);
    painter.drawEllipse(QPointF(x, y), r, r);
}

} // namespace

void paintDiagram(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, Width, Height), QColor(0xff, 0xff, 0xff));

    // The kinematics of the drawn case: E' from the angle, and the electron's angle
    // from cot phi = (1 + alpha) tan(theta/2).
    const double alpha = EnergyKeV / RestEnergyKeV;
    const double theta = radians(ThetaDegrees);
    const double ratio = 1 + alpha * (1 - std::cos(theta)); // E / E'
    const double phi = std::atan(1 / ((1 + alpha) * std::tan(theta / 2)));
    const double phiDegrees = phi * 180 / Pi;

    text(painter, 8, 22, QStringLiteral("Compton scattering"), 14);

    // The incident photon, along the axis.
    wave(painter, 8, EY, EX - 7, EY, IncidentPeriod);
    text(painter, 14, EY - 12, QStringLiteral("Incident photon"), 11);
    text(painter, 60, EY + 24, QStringLiteral("E = hν"), 14, Anchor::Middle, true);
    dashedLine(painter, EX, EY, EX + 180, EY);

    // The scattered photon at theta, its wave longer by E/E'.
    const double photonLength = 160;
    const double sx = EX + photonLength * std::cos(theta);
    const double sy = EY - photonLength * std::sin(theta);
    wave(painter, EX + 7 * std::cos(theta), EY - 7 * std::sin(theta), sx, sy,
         IncidentPeriod * ratio * Stretch);
    text(painter, sx + 8, sy + 14, QStringLiteral("E′ = hν′"), 14, Anchor::Start, true);
    text(painter, sx + 8, sy + 28, QStringLiteral("Scattered photon"), 11);
    angleArc(painter, 44, 0, ThetaDegrees);
    text(painter, EX + 48 * std::cos(theta / 2) + 3, EY - 48 * std::sin(theta / 2) + 4,
         QStringLiteral("θ"), 15, Anchor::Start, true);

    // The recoil electron at phi below the axis.
    const double electronLength = 118;
    const double rx = EX + electronLength * std::cos(phi);
    const double ry = EY + electronLength * std::sin(phi);
    arrow(painter, EX + 5 * std::cos(phi), EY + 5 * std::sin(phi), rx, ry);
    text(painter, rx + 8, ry - 4, QStringLiteral("Recoil electron"), 11, Anchor::Start, false,
         Electron);
    text(painter, rx + 8, ry + 12, QStringLiteral("T = E − E′"), 14, Anchor::Start, true, Electron);
    angleArc(painter, 30, -phiDegrees, 0);
    text(painter, EX + 34 * std::cos(phi / 2) + 3, EY + 34 * std::sin(phi / 2) + 7,
         QStringLiteral("φ"), 15, Anchor::Start, true);

    // The electron, at rest before the photon meets it.
    electronDot(painter, EX, EY, 4.5);
    text(painter, EX - 6, EY + 22, QStringLiteral("electron"), 11, Anchor::End, false, Electron);
    text(painter, EX - 6, EY + 35, QStringLiteral("(at rest)"), 11, Anchor::End, false, Electron);

    text(painter, 8, Height - 10, QStringLiteral("E′ < E :  λ′ > λ"), 13, Anchor::Start, true);
    painter.restore();
}

} // namespace kinel
