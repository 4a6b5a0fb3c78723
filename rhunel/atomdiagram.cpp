// SPDX-License-Identifier: MIT
// Rhunel's atom diagram: a nucleus with four electron shells; above it a photon
// scattered coherently by a bound electron, below it a photon scattered incoherently by
// a free electron that recoils. Waves are polylines along sines, arrowheads triangles.
#include "rhunel/atomdiagram.h"

#include "common/gui/diagramkit.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cmath>

namespace rhunel {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Width and Height size the white background and anchor the right-aligned labels and the bottom
// caption.
constexpr double Width = 338; // 3.52 x 2.87 inches at 96 per inch
constexpr double Height = 276;
constexpr double CX = 95; // nucleus
constexpr double CY = 150;

struct Shell {
    double radius;
    int electrons;
};
// From inner to outer the shells hold 2, 8, 8 and 6 electrons; Shells[3], radius 68, carries the
// coherent scatterer.
constexpr Shell Shells[] = {{16, 2}, {32, 8}, {50, 8}, {68, 6}};

constexpr Qt::GlobalColor Black = Qt::black; // #000000

using common::diagram::Anchor;
using common::diagram::angleArc;
using common::diagram::text;

double radians(double degrees) { return degrees * Pi / 180; }

QPen strokePen(double width) { return common::diagram::strokePen(Black, width); }

// A black line, 1.2 wide unless said.
void line(QPainter &painter, double x1, double y1, double x2, double y2, double width = 1.2,
          bool dashed = false)
{
    common::diagram::line(painter, x1, y1, x2, y2, width, Black, dashed);
}

void wave(QPainter &painter, double x1, double y1, double x2, double y2)
{
    common::diagram::wave(painter, x1, y1, x2, y2,
                          {.amplitude = 3.5,
                           .period = 9,
                           .step = 1.5,
                           .headSize = 8,
                           .lineWidth = 1.2,
                           .colour = Black});
}

void arrow(QPainter &painter, double x1, double y1, double x2, double y2)
{
    common::diagram::arrow(painter, x1, y1, x2, y2, 1.2, 6, 8, Black);
}

void electron(QPainter &painter, double x, double y, double r = 3.2)
{
    common::diagram::dot(painter, x, y, r, Black);
}

void atom(QPainter &painter)
{
    for (const Shell &shell : Shells) {
        // Pen and brush are set for each shell before its ring, so every ring is an unfilled
        // outline whatever the electron drawing left on the painter.
        painter.setPen(strokePen(0.9));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(CX, CY), shell.radius, shell.radius);
        for (int k = 0; k < shell.electrons; ++k) {
            // Electrons sit evenly, half a step off the start, and radius/40 turns each shell by a
            // different amount so they do not line up across shells: radius 16 with 2 electrons
            // puts the first at π/2 + 0.4 rad.
            const double a = 2 * Pi * (k + 0.5) / shell.electrons + shell.radius / 40;
            electron(painter, CX + shell.radius * std::cos(a), CY + shell.radius * std::sin(a),
                     2.4);
        }
    }
    // The nucleus is drawn after the shells so that its grey disc covers their centre.
    painter.setPen(strokePen(0.9));
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawEllipse(QPointF(CX, CY), 7, 7);
    text(painter, CX, CY + 3.5, QStringLiteral("Nucleus"), 9, Anchor::Middle);
}

// A bound electron at the top of the outer shell scatters the photon by theta.
void coherent(QPainter &painter)
{
    const double ex = CX;
    // ey = 150 − 68 = 82, the top of the outer shell.
    const double ey = CY - Shells[3].radius;
    electron(painter, ex, ey);
    // The incoming wave stops 5 short of the electron, and the outgoing one starts 5 past it, so
    // neither covers the dot.
    wave(painter, 6, ey, ex - 5, ey);
    text(painter, 18, ey - 8, QStringLiteral("hν"), 12, Anchor::Start, true);
    const double theta = radians(35);
    const double ox = ex + 105 * std::cos(theta);
    // y is subtracted because it grows downward: at 35° the wave ends near (181, 22).
    const double oy = ey - 105 * std::sin(theta);
    wave(painter, ex + 5 * std::cos(theta), ey - 5 * std::sin(theta), ox, oy);
    text(painter, ox + 4, oy + 4, QStringLiteral("hν"), 12, Anchor::Start, true);
    // The dashed line continues the incoming direction; the arc from 0° to 35° measures θ against
    // it.
    line(painter, ex, ey, ex + 95, ey, 0.9, true);
    angleArc(painter, ex, ey, 38, 0, 35);
    text(painter, ex + 42, ey - 8, QStringLiteral("θ"), 12, Anchor::Start, true);
    text(painter, Width - 6, 22, QStringLiteral("Coherent scattering"), 13, Anchor::End);
}

// A free electron takes up part of the energy and recoils at phi.
void incoherent(QPainter &painter)
{
    const double ex = 212;
    const double ey = 236;
    electron(painter, ex, ey);
    wave(painter, 40, ey, ex - 5, ey);
    text(painter, 50, ey - 8, QStringLiteral("hν"), 12, Anchor::Start, true);
    const QString words[] = {QStringLiteral("unbound"), QStringLiteral("or"),
                             QStringLiteral("free electron")};
    for (int k = 0; k < 3; ++k)
        text(painter, ex - 30, 200 + 11 * k, words[k], 10, Anchor::Middle);
    const double theta = radians(40);
    const double phi = radians(22);
    const double sx = ex + 95 * std::cos(theta);
    const double sy = ey - 95 * std::sin(theta);
    wave(painter, ex + 5 * std::cos(theta), ey - 5 * std::sin(theta), sx, sy);
    text(painter, sx + 5, sy + 8, QStringLiteral("hν'"), 12, Anchor::Start, true);
    text(painter, Width - 4, sy - 16, QStringLiteral("Scattered photon"), 10, Anchor::End);
    const double rx = ex + 92 * std::cos(phi);
    // Adding the sine sends the recoil below the axis, ending near (297, 271) at 22°.
    const double ry = ey + 92 * std::sin(phi);
    arrow(painter, ex + 4, ey + 1.5, rx, ry);
    text(painter, Width - 4, ry - 26, QStringLiteral("Recoil"), 10, Anchor::End);
    text(painter, Width - 4, ry - 15, QStringLiteral("electron"), 10, Anchor::End);
    line(painter, ex, ey, ex + 90, ey, 0.9, true);
    angleArc(painter, ex, ey, 34, 0, 40);
    text(painter, ex + 37, ey - 10, QStringLiteral("θ"), 12, Anchor::Start, true);
    // A negative sweep draws φ on the recoil's side, below the dashed line, opposite θ's positive
    // sweep.
    angleArc(painter, ex, ey, 26, 0, -22);
    text(painter, ex + 28, ey + 16, QStringLiteral("φ"), 12, Anchor::Start, true);
    text(painter, 6, Height - 6, QStringLiteral("Incoherent scattering"), 13);
}

} // namespace

void paintAtomDiagram(QPainter &painter)
{
    // save and restore leave the caller's painter as it was, antialiasing and pens included.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The white fill goes first, then the atom, coherent and incoherent parts, each drawn over
    // what came before.
    painter.fillRect(QRectF(0, 0, Width, Height), QColor(0xff, 0xff, 0xff));
    atom(painter);
    coherent(painter);
    incoherent(painter);
    painter.restore();
}

} // namespace rhunel
