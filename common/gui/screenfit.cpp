// SPDX-License-Identifier: MIT
#include "common/gui/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace common {

namespace {
constexpr double ZoomSteps[] = {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
QMargins programFrame{0, 32, 0, 0}; // knownFrame()

// The zoom at which a window just fills the available area, either way.
double fillingZoom(QSize client, QMargins frame, QSize available)
{
    const double across = double(available.width() - frame.left() - frame.right()) / client.width();
    const double down = double(available.height() - frame.top() - frame.bottom()) / client.height();
    return std::min(across, down);
}

// Puts a window's frame at a point, through its client area, which every platform
// places where it is asked.
void placeFrame(QWidget &w, QPoint at, QMargins frame)
{
    w.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), w.size()));
}

} // namespace

const QScreen *screenOf(const QWidget &window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget &window)
{
    if (const QWindow *handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

double fitZoom(QSize client, QMargins frame, QSize available)
{
    if (client.isEmpty() || available.isEmpty())
        return 1.0;
    return std::max(FitMinZoom, std::min(1.0, fillingZoom(client, frame, available)));
}

double largestFittingZoom(QSize client, QMargins frame, QSize available)
{
    if (client.isEmpty() || available.isEmpty())
        return MaxZoom;
    return std::clamp(fillingZoom(client, frame, available), FitMinZoom, MaxZoom);
}

double nextZoomStep(double zoom, int direction)
{
    constexpr double slack = 1e-6;
    if (direction > 0) {
        for (double step : ZoomSteps)
            if (step > zoom + slack)
                return step;
        return MaxZoom;
    }
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
        if (*it < zoom - slack)
            return *it;
    return std::min(MinZoom, zoom);
}

QMargins knownFrame() { return programFrame; }

void learnFrame(const QWidget &window)
{
    if (const QMargins seen = frameOf(window); seen.top() > 0)
        programFrame = seen;
}

QPoint centredIn(const QRect &area, QSize outer)
{
    return {area.left() + (area.width() - outer.width()) / 2,
            area.top() + (area.height() - outer.height()) / 2};
}

QPoint centredOnWithin(QPoint centre, QSize outer, const QRect &area)
{
    QPoint at = centre - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    return at;
}

int topToEndWithin(const QRect &area, QMargins frame, int clientHeight)
{
    return std::max(area.top() + frame.top(), area.bottom() + 1 - frame.bottom() - clientHeight);
}

void showBeside(QWidget &window, QWidget &beside)
{
    window.adjustSize();
    const QScreen *screen = screenOf(beside);
    const QMargins besideFrame = frameOf(beside);
    // A window not yet shown has the frame its kind has.
    QMargins frame = frameOf(window);
    if (frame.isNull())
        frame = besideFrame;
    const QSize size = window.size().grownBy(frame);
    if (screen) {
        // Side by side when both fit the screen's width, the other moved over for it (a
        // centred window leaves room on neither side of a small screen or a browser).
        const QRect area = screen->availableGeometry();
        const QRect other = beside.geometry().marginsAdded(besideFrame);
        const bool roomRight = other.right() + 1 + size.width() <= area.right() + 1;
        const bool roomLeft = other.left() - size.width() >= area.left();
        if (!roomRight && !roomLeft && other.width() + size.width() <= area.width())
            placeFrame(
                beside,
                {area.left() + (area.width() - other.width() - size.width()) / 2, other.top()},
                besideFrame);
    }
    const QRect next = beside.geometry().marginsAdded(besideFrame);
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), next.size());
    int x = next.right() + 1;
    if (x + size.width() > area.right() + 1)
        x = next.left() - size.width() >= area.left()
                ? next.left() - size.width()
                : std::max(area.left(), area.right() + 1 - size.width());
    const int y =
        std::clamp(next.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    placeFrame(window, {x, y}, frame);
    window.setVisible(true); // not show(): in a browser that would fill the page
    window.raise();
}

BesideZooms besideZooms(QSize mainDesign, double mainZoom, QSize statistics, QMargins frame,
                        QSize area)
{
    const auto share = [](double room, int size) { return size > 0 ? room / size : 1.0; };
    // Never taller than the screen, nor larger than laid out.
    const double high =
        std::min(1.0, share(area.height() - frame.top() - frame.bottom(), statistics.height()));
    // A pixel each for the rounding of the windows' sizes.
    const double room = area.width() - 2.0 * (frame.left() + frame.right() + 1);
    if (mainZoom * mainDesign.width() + high * statistics.width() <= room)
        return {mainZoom, std::max(StatisticsMinZoom, high)};
    const double main =
        std::min(mainZoom, std::max(BesideMinZoom,
                                    share(room - high * statistics.width(), mainDesign.width())));
    const double rest = share(room - main * mainDesign.width(), statistics.width());
    return {main, std::max(StatisticsMinZoom, std::min(high, rest))};
}

} // namespace common
