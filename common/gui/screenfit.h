// SPDX-License-Identifier: MIT
// Where windows go on a screen and the zooms that make them fit it: a window's frame,
// the zoom a window opens at, the zoom steps, centring, keeping a zoomed window on its
// screen, and a window shown beside another.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace common {

// The screen a window is on, or will open on: the primary one until it has its own.
// Null only where there is no screen at all.
const QScreen *screenOf(const QWidget &window);

// A window's frame: the platform's word where it has one (a browser's Qt draws its own
// frames and knows them before the widget does), else what the widget has seen.
QMargins frameOf(const QWidget &window);

// The frame the program's windows have, as the last one framed had it, so that a
// window's size with its frame is known before it is first shown. Before any window of
// the program has been on screen, a title bar of 32 pixels.
QMargins knownFrame();
// Learns the frame of a window, once the window system has framed it.
void learnFrame(const QWidget &window);

// The zoom a window opens at on a screen's available area: 1 when the window fits with
// its frame, else the largest that fits, below the zoom steps too (a phone's page shows
// the window whole, and the page's pinch zoom gives the closer look), down to FitMinZoom.
double fitZoom(QSize client, QMargins frame, QSize available);

// The largest zoom at which a window fits a screen's available area with its frame,
// between FitMinZoom and the largest zoom: where Ctrl++ stops.
double largestFittingZoom(QSize client, QMargins frame, QSize available);

// The zoom steps of Ctrl++ and Ctrl+-, from 50 % to 300 %; Ctrl+- leaves a window fitted
// below 50 % as it is.
double nextZoomStep(double zoom, int direction);
inline constexpr double MinZoom = 0.5;
inline constexpr double MaxZoom = 3.0;
inline constexpr double FitMinZoom = 0.25;

// Where a window's frame goes (the point move() takes) to be centred in an area.
QPoint centredIn(const QRect &area, QSize outer);
// Where a window's frame goes to be centred on a point, moved back into the area as far
// as it fits there (a window zoomed about its centre).
QPoint centredOnWithin(QPoint centre, QSize outer, const QRect &area);

// The highest a grown window's client area may start and still end, frame and all, on
// the area; never above the area's top.
int topToEndWithin(const QRect &area, QMargins frame, int clientHeight);

// Shows a window beside another on the same screen, without taking the keyboard from
// it: to its right where there is room, else to its left, else to its right with the
// other moved over so that both fit side by side, else over its right-hand part.
void showBeside(QWidget &window, QWidget &beside);

// The zooms at which a main window and its statistics window stand side by side on a
// screen (a projector's 1024 x 768, a browser's page). Sizes are client areas at zoom 1;
// `frame` is one window's frame. Where both fit, the main window keeps its zoom and the
// statistics window its full size (less only where the screen is too low for it); else
// the main window goes down, not below BesideMinZoom, and the statistics window takes
// the width that is left, not below StatisticsMinZoom.
struct BesideZooms {
    double main;
    double statistics;
};
inline constexpr double BesideMinZoom = 0.7;
inline constexpr double StatisticsMinZoom = 0.5;
BesideZooms besideZooms(QSize mainDesign, double mainZoom, QSize statistics, QMargins frame,
                        QSize area);

} // namespace common
