// SPDX-License-Identifier: MIT
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "tests/common/pictureboxtest.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>

using common::PaletteColor;
using namespace common::palette;
using common::PictureBox;

namespace {

// Each name of the palette draws its colour of the classic text palette.
TEST(Palette, NamedColoursHaveTheirValues)
{
    const struct {
        int index;
        QColor colour;
        const char *name;
    } named[] = {
        {Black, QColor(0, 0, 0), "Black"},
        {Blue, QColor(0, 0, 128), "Blue"},
        {Green, QColor(0, 128, 0), "Green"},
        {Cyan, QColor(0, 128, 128), "Cyan"},
        {Red, QColor(128, 0, 0), "Red"},
        {Magenta, QColor(128, 0, 128), "Magenta"},
        {Brown, QColor(128, 128, 0), "Brown"},
        {LightGray, QColor(192, 192, 192), "LightGray"},
        {DarkGray, QColor(128, 128, 128), "DarkGray"},
        {LightBlue, QColor(0, 0, 255), "LightBlue"},
        {LightGreen, QColor(0, 255, 0), "LightGreen"},
        {LightCyan, QColor(0, 255, 255), "LightCyan"},
        {LightRed, QColor(255, 0, 0), "LightRed"},
        {LightMagenta, QColor(255, 0, 255), "LightMagenta"},
        {Yellow, QColor(255, 255, 0), "Yellow"},
        {White, QColor(255, 255, 255), "White"},
    };
    for (const auto &n : named)
        EXPECT_EQ(PaletteColor(n.index), n.colour) << n.name;
}

TEST_F(PictureBoxTest, MapsUserCoordinatesToInnerPixels)
{
    EXPECT_EQ(box.innerRect(), QRect(2, 2, 200, 100));
    EXPECT_EQ(box.toPixel({0, 0}), QPointF(0, 0));
    EXPECT_EQ(box.toPixel({1000, 500}), QPointF(200, 100));
    EXPECT_EQ(box.toPixel({500, 250}), QPointF(100, 50));
}

TEST_F(PictureBoxTest, BoxCornersInEitherOrderGiveTheSameBox)
{
    box.box({700, 300}, {100, 100}, Black);
    const QImage first = box.image();
    box.clear();
    box.box({100, 100}, {700, 300}, Black);
    EXPECT_EQ(box.image(), first);
    EXPECT_EQ(box.colorAt({400, 100}), PaletteColor(Black)); // top side
    EXPECT_EQ(box.colorAt({400, 200}), QColor(Qt::white));   // outline only
}

TEST_F(PictureBoxTest, FilledBoxIsFilledAndEdged)
{
    box.fillBox({600, 400}, {200, 100}, LightCyan);
    EXPECT_EQ(box.colorAt({400, 250}), PaletteColor(LightCyan));
    EXPECT_EQ(box.colorAt({200, 100}), PaletteColor(LightCyan));
    EXPECT_EQ(box.colorAt({800, 250}), QColor(Qt::white));
}

TEST_F(PictureBoxTest, TinyCircleLeavesADotOfTheLineWidth)
{
    for (int width : {1, 2}) {
        box.clear();
        box.setDrawWidth(width);
        box.circle({500, 250}, 0.5, LightRed); // 0.1 pixel
        EXPECT_EQ(countColour(QRect(95, 45, 10, 10), PaletteColor(LightRed)), width * width)
            << "width " << width;
    }
}

TEST_F(PictureBoxTest, ArcFromZeroToPiIsTheUpperHalf)
{
    box.arc({500, 250}, 200, Blue, 0, M_PI); // radius 40 pixels round (100, 50)
    EXPECT_GT(countColour(QRect(55, 0, 90, 48), PaletteColor(Blue)), 50);
    EXPECT_EQ(countColour(QRect(55, 53, 90, 47), PaletteColor(Blue)), 0);
    EXPECT_EQ(box.colorAt({500, 50}), PaletteColor(Blue)); // top of the circle
}

// Each operation leaves the current position where the next lineTo starts: at a line's
// end, a box's second corner, a circle's or an arc's centre, the point.
TEST_F(PictureBoxTest, DrawingLeavesTheCurrentPositionWhereTheNextLineStarts)
{
    const struct {
        const char *name;
        std::function<void(PictureBox &)> draw;
        QPointF to, between; // the next line's end, and a point of it nothing else covers
    } cases[] = {
        {"Line",
         [](PictureBox &b) {
             b.line({100, 100}, {300, 100}, Black);
         },
         {300, 300},
         {300, 200}},
        {"Box",
         [](PictureBox &b) {
             b.box({100, 100}, {300, 300}, Black);
         },
         {450, 300},
         {400, 300}},
        {"FillBox",
         [](PictureBox &b) {
             b.fillBox({100, 100}, {300, 300}, Black);
         },
         {450, 300},
         {400, 300}},
        {"Circle",
         [](PictureBox &b) {
             b.circle({600, 250}, 50, Black);
         },
         {600, 450},
         {600, 400}},
        {"Arc",
         [](PictureBox &b) {
             b.arc({600, 250}, 50, Black, 0, M_PI);
         },
         {600, 450},
         {600, 400}},
        {"Point",
         [](PictureBox &b) {
             b.point({800, 400}, Black);
         },
         {800, 100},
         {800, 250}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        box.clear();
        // A line left from here instead would miss the point checked.
        box.setCurrentPosition({0, 0});
        c.draw(box);
        EXPECT_EQ(box.colorAt(c.between), QColor(Qt::white));
        box.lineTo(c.to, LightRed);
        EXPECT_EQ(box.colorAt(c.between), PaletteColor(LightRed));
    }
}

TEST_F(PictureBoxTest, PrintStartsAtTheCurrentPosition)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(20);
    box.setPrintFont(f);
    box.setForeColor(Qt::black);
    box.setCurrentPosition({500, 250}); // pixel (100, 50)
    box.print(QStringLiteral("HH"));
    auto dark = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (box.image().pixelColor(x, y).lightness() < 128)
                    ++n;
        return n;
    };
    EXPECT_GT(dark(QRect(100, 50, 30, 25)), 20);
    EXPECT_EQ(dark(QRect(0, 0, 200, 49)), 0); // nothing above
    EXPECT_EQ(dark(QRect(0, 0, 99, 100)), 0); // nothing left of it
}

TEST_F(PictureBoxTest, DrawingBeyondTheEdgesIsClipped)
{
    box.setDrawWidth(1);
    box.line({-500, 250}, {2000, 250}, Black);
    EXPECT_EQ(box.colorAt({0, 250}), PaletteColor(Black));
    EXPECT_EQ(box.colorAt({999, 250}), PaletteColor(Black));
    box.circle({1000, 0}, 5000, LightRed); // far outside: nothing inside, no crash
    EXPECT_EQ(box.image().size(), QSize(200, 100));
}

TEST_F(PictureBoxTest, DrawingPersistsAndShowsWhenFirstShown)
{
    box.fillBox({0, 0}, {200, 100}, LightRed); // drawn while hidden
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), PaletteColor(LightRed));
    EXPECT_EQ(shown.pixelColor(150, 60), QColor(Qt::white));
    box.hide();
    box.show();
    EXPECT_EQ(box.grab().toImage().pixelColor(10, 10), PaletteColor(LightRed));
}

// Records the rectangles that reach paintEvent.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

TEST_F(PictureBoxTest, RepaintsOnlyTheTouchedRectangle)
{
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QApplication::processEvents();
    PaintSpy spy;
    box.installEventFilter(&spy);
    box.line({100, 250}, {300, 250}, Black); // a horizontal line, one pixel high
    QApplication::processEvents();
    box.removeEventFilter(&spy);
    const QRect r = spy.painted.boundingRect();
    ASSERT_FALSE(r.isEmpty()) << "a horizontal line must still be repainted";
    EXPECT_LE(r.height(), 8);
    EXPECT_LE(r.width(), 50);
    EXPECT_TRUE(r.contains(box.innerRect().topLeft() + QPoint(40, 50)));
}

TEST_F(PictureBoxTest, DisplayListCountsWhatWasDrawnSinceTheLastClear)
{
    EXPECT_EQ(box.operationCount(), 0u);
    box.line({0, 0}, {10, 10}, Black);
    box.circle({5, 5}, 1, LightRed);
    box.setCurrentPosition({1, 1});
    box.print(QStringLiteral("x"));
    EXPECT_EQ(box.operationCount(), 3u);
    box.clear();
    EXPECT_EQ(box.operationCount(), 0u);
}

// A lesson of dots: past a quarter of a million the list folds them onto a grid of the
// finest pixels and drops the frame drawn again after each batch, and paints exactly
// the picture the whole list painted, on the screen and replayed at 1x and 2x, in a
// size that no longer grows. The dots sit at the grid's cells and take the colour of
// their half, so the picture of the distinct dots drawn once is the reference.
TEST(PictureBoxFold, ALessonOfDotsPaintsTheSamePictureInBoundedSpace)
{
    auto setUp = [](PictureBox &b) {
        b.setGeometry(0, 0, 300, 200);
        b.setScale(0, 0, 300, 200);
        b.setBackColor(Qt::white);
        b.clear();
        b.setCurrentPosition({10, 10});
        b.print(QStringLiteral("π"));
    };
    auto frame = [](PictureBox &b) {
        b.setDrawWidth(2);
        b.box({20, 20}, {280, 180}, Black);
        b.circle({150, 100}, 80, Black);
        b.setDrawWidth(1);
    };
    // Cells are a third of a user unit (the box at 3x); 120 x 90 cells of them.
    auto at = [](int i) {
        const int cx = 3 * 90 + i % 120 * 3, cy = 3 * 55 + i / 120 % 90;
        return QPointF((cx + 0.5) / 3, (cy + 0.5) / 3);
    };
    auto colourAt = [](QPointF p) { return p.x() < 150 ? LightRed : LightBlue; };
    constexpr int Distinct = 120 * 90;

    PictureBox reference, folded;
    setUp(reference);
    setUp(folded);
    for (int i = 0; i < Distinct; ++i)
        reference.circle(at(i), 1.0 / 8, colourAt(at(i)));
    frame(reference);

    std::mt19937 engine(3783);
    std::uniform_int_distribution<int> cell(0, Distinct - 1);
    for (int batch = 0; batch < 900; ++batch) {
        for (int n = 0; n < 1000; ++n) {
            const QPointF p = batch == 0 && n < Distinct / 10 ? at(n) : at(cell(engine));
            folded.circle(p, 1.0 / 8, colourAt(p));
        }
        // Dots off the picture stay off it (a fold must not pull them onto its edge).
        if (batch == 0)
            for (const QPointF off : {QPointF(-5, 50), QPointF(400, 50), QPointF(150, -1)})
                folded.circle(off, 1.0 / 8, LightRed);
        // Every distinct cell once, so that the reference holds nothing more.
        if (batch == 1)
            for (int i = 0; i < Distinct; ++i)
                folded.circle(at(i), 1.0 / 8, colourAt(at(i)));
        frame(folded);
    }
    EXPECT_EQ(folded.operationCount(), 900u * 1002 + Distinct + 3 + 1);
    // The grid (900 x 600 cells) and at most a fold's worth of dots as records; the
    // whole list would take 13 MB.
    EXPECT_LE(folded.displayListBytes(), 5u * 1024 * 1024);
    EXPECT_EQ(folded.image(), reference.image());
    for (qreal scale : {1.0, 2.0})
        EXPECT_EQ(folded.renderImage(scale), reference.renderImage(scale)) << scale;
}

} // namespace
