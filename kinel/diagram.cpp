// SPDX-License-Identifier: MIT
// Kinel's title diagram. The angles are drawn as the kinematics has them for a 100 keV
// photon scattered by 60 degrees: the electron then recoils at about 55 degrees below
// the axis. The scattered wave is drawn longer than E/E' makes it (a tenth at 100 keV
// would not be seen), so that the picture shows that the photon gave energy away. Waves are
// polylines along sines, arrowheads triangles, as in the family's other diagrams.
#include "kinel/diagram.h"

#include "common/gui/diagramkit.h"

#include <QColor>
#include <QPainter>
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

// A photon's wave, red and of the given period.
common::diagram::WaveStyle photonWave(double period)
{
    return {.amplitude = 4,
            .period = period,
            .step = 1.2,
            .headSize = 9,
            .lineWidth = 1.4,
            .colour = Photon};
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

    using namespace common::diagram;

    text(painter, 8, 22, QStringLiteral("Compton scattering"), 14);

    // The incident photon, along the axis.
    wave(painter, 8, EY, EX - 7, EY, photonWave(IncidentPeriod));
    text(painter, 14, EY - 12, QStringLiteral("Incident photon"), 11);
    text(painter, 60, EY + 24, QStringLiteral("E = hν"), 14, Anchor::Middle, true);
    line(painter, EX, EY, EX + 180, EY, 0.9, Black, true);

    // The scattered photon at theta, its wave longer by E/E'.
    const double photonLength = 160;
    const double sx = EX + photonLength * std::cos(theta);
    const double sy = EY - photonLength * std::sin(theta);
    wave(painter, EX + 7 * std::cos(theta), EY - 7 * std::sin(theta), sx, sy,
         photonWave(IncidentPeriod * ratio * Stretch));
    text(painter, sx + 8, sy + 14, QStringLiteral("E′ = hν′"), 14, Anchor::Start, true);
    text(painter, sx + 8, sy + 28, QStringLiteral("Scattered photon"), 11);
    angleArc(painter, EX, EY, 44, 0, ThetaDegrees);
    text(painter, EX + 48 * std::cos(theta / 2) + 3, EY - 48 * std::sin(theta / 2) + 4,
         QStringLiteral("θ"), 15, Anchor::Start, true);

    // The recoil electron at phi below the axis.
    const double electronLength = 118;
    const double rx = EX + electronLength * std::cos(phi);
    const double ry = EY + electronLength * std::sin(phi);
    arrow(painter, EX + 5 * std::cos(phi), EY + 5 * std::sin(phi), rx, ry, 1.6, 7, 9, Electron);
    text(painter, rx + 8, ry - 4, QStringLiteral("Recoil electron"), 11, Anchor::Start, false,
         Electron);
    text(painter, rx + 8, ry + 12, QStringLiteral("T = E − E′"), 14, Anchor::Start, true, Electron);
    angleArc(painter, EX, EY, 30, -phiDegrees, 0);
    text(painter, EX + 34 * std::cos(phi / 2) + 3, EY + 34 * std::sin(phi / 2) + 7,
         QStringLiteral("φ"), 15, Anchor::Start, true);

    // The electron, at rest before the photon meets it.
    dot(painter, EX, EY, 4.5, Electron);
    text(painter, EX - 6, EY + 22, QStringLiteral("electron"), 11, Anchor::End, false, Electron);
    text(painter, EX - 6, EY + 35, QStringLiteral("(at rest)"), 11, Anchor::End, false, Electron);

    text(painter, 8, Height - 10, QStringLiteral("E′ < E :  λ′ > λ"), 13, Anchor::Start, true);
    painter.restore();
}

} // namespace kinel
