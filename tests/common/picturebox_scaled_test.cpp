// SPDX-License-Identifier: MIT
// What must hold at every scale factor of the screen. These tests run in gui_test and,
// all of them whatever their names, once more at twice the scale in gui_test_2x
// (QT_SCALE_FACTOR=2): replay and direct drawing agree there too.
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "tests/common/pictureboxtest.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using common::PaletteColor;
using namespace common::palette;
using common::PictureBox;

namespace {

// The sunken edge covers the whole ring around the inner area, its last column and row
// included: painted onto green, no green is left there (a backing store that keeps
// nothing, as a browser's, would otherwise show old pixels).
TEST_F(PictureBoxTest, SunkenEdgeCoversEveryPixelAroundTheInnerArea)
{
    // At the screen's density: on a high-density screen each pixel of the box is several.
    const qreal dpr = box.devicePixelRatioF();
    QPixmap onto(box.size() * dpr);
    onto.setDevicePixelRatio(dpr);
    onto.fill(Qt::green);
    box.render(&onto);
    const QImage painted = onto.toImage();
    const QRect inner(box.innerRect().topLeft() * dpr, box.innerRect().size() * dpr);
    int green = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (!inner.contains(x, y) && painted.pixelColor(x, y) == QColor(Qt::green))
                ++green;
    EXPECT_EQ(green, 0) << "at a device pixel ratio of " << dpr;
    // Shadow above and left, light below and right.
    EXPECT_EQ(painted.pixelColor(0, painted.height() / 2), QColor(128, 128, 128));
    EXPECT_EQ(painted.pixelColor(painted.width() - 1, painted.height() / 2), QColor(Qt::white));
    EXPECT_EQ(painted.pixelColor(painted.width() / 2, painted.height() - 1), QColor(Qt::white));
}

TEST_F(PictureBoxTest, ImageFollowsTheDevicePixelRatio)
{
    const qreal dpr = box.devicePixelRatioF();
    EXPECT_EQ(box.image().size(), (QSizeF(200, 100) * dpr).toSize());
    EXPECT_EQ(box.image().devicePixelRatio(), dpr);
}

// What a plot draws, one operation (or a short run) per case.
struct DrawCase {
    const char *name;
    std::function<void(PictureBox &)> draw;
    friend std::ostream &operator<<(std::ostream &os, const DrawCase &c) { return os << c.name; }
};

class Replay : public PictureBoxTest, public ::testing::WithParamInterface<DrawCase> {};

// The display list replayed onto a fresh image gives the very pixels drawn directly, at
// the screen's scale factor (the suite runs once more at 2x, QT_SCALE_FACTOR=2).
TEST_P(Replay, EqualsDirectDrawing)
{
    box.fillBox({100, 50}, {900, 450}, LightCyan);
    GetParam().draw(box);
    const qreal dpr = box.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QImage replayed = box.renderImage(dpr);
    ASSERT_EQ(replayed.size(), box.image().size());
    int differing = 0;
    for (int y = 0; y < replayed.height(); ++y)
        for (int x = 0; x < replayed.width(); ++x)
            differing += replayed.pixel(x, y) != box.image().pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Drawn under a Hold (one painter for all the operations), the same pixels and the same
// display list as each operation on its own.
TEST_P(Replay, HoldDrawsTheSamePixels)
{
    PictureBox each;
    each.setSunkenBorder(true);
    each.setGeometry(0, 0, 204, 104);
    each.setScale(0, 0, 1000, 500);
    each.setBackColor(Qt::white);
    each.clear();
    for (PictureBox *b : {&box, &each})
        b->fillBox({100, 50}, {900, 450}, LightCyan);
    {
        const PictureBox::Hold hold(box);
        const PictureBox::Hold inner(box); // an inner hold leaves the outer one's painter
        GetParam().draw(box);
        box.line({5, 490}, {995, 5}, Magenta);
    }
    GetParam().draw(each);
    each.line({5, 490}, {995, 5}, Magenta);
    EXPECT_TRUE(box.image() == each.image());
    EXPECT_EQ(box.operationCount(), each.operationCount());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Replay,
    ::testing::Values(DrawCase{"Line",
                               [](PictureBox &b) {
                                   b.line({10, 10}, {990, 480}, LightRed);
                               }},
                      DrawCase{"WideLineTo",
                               [](PictureBox &b) {
                                   b.setDrawWidth(3);
                                   b.line({10, 400}, {500, 100}, Blue);
                                   b.lineTo({900, 420}, LightRed);
                               }},
                      DrawCase{"Box",
                               [](PictureBox &b) {
                                   b.box({800, 400}, {200, 100}, Black);
                               }},
                      DrawCase{"FilledBox",
                               [](PictureBox &b) {
                                   b.fillBox({300, 120}, {700, 330}, LightBlue);
                               }},
                      DrawCase{"Circle",
                               [](PictureBox &b) {
                                   b.circle({500, 250}, 200, Black);
                               }},
                      DrawCase{
                          "SubPixelCircles",
                          [](PictureBox &b) {
                              static constexpr int colours[] = {LightRed, LightBlue};
                              for (int i = 0; i < 200; ++i)
                                  b.circle({float(i * 4.9), float(i * 2.3)}, 1, colours[i % 2]);
                          }},
                      DrawCase{"Arc",
                               [](PictureBox &b) {
                                   b.arc({500, 450}, 300, Blue, 0, M_PI);
                               }},
                      DrawCase{"Points",
                               [](PictureBox &b) {
                                   b.setDrawWidth(2);
                                   for (int i = 0; i < 50; ++i)
                                       b.point({i * 20.0 + 0.3, 250.7}, LightRed);
                               }},
                      DrawCase{"Print",
                               [](PictureBox &b) {
                                   b.setCurrentPosition({120, 60});
                                   b.print(QStringLiteral("1.0E-01 深さ"));
                               }},
                      DrawCase{"ClearThenDraw",
                               [](PictureBox &b) {
                                   b.clear();
                                   b.line({0, 0}, {1000, 500}, Black);
                               }}),
    [](const auto &info) { return std::string(info.param.name); });

// A zoomed box draws its list again at the new size: no rescaled pixels, lines as wide
// as the zoom makes them.
TEST_F(PictureBoxTest, ZoomDrawsTheListAgainAtTheNewSize)
{
    box.line({0, 250}, {1000, 250}, LightRed);
    box.setZoom(2);
    box.setGeometry(0, 0, 404, 204);
    EXPECT_EQ(box.image().size(), (QSizeF(400, 200) * box.devicePixelRatioF()).toSize());
    EXPECT_EQ(box.colorAt({500, 250}), PaletteColor(LightRed));
    // Two pixels wide at 2x: the rows above and below the centre are red too, not blended.
    const QPointF centre = box.toPixel({500, 250}) * box.devicePixelRatioF();
    const int redRows =
        countColour(QRect(int(centre.x()), int(centre.y()) - 6, 1, 13), PaletteColor(LightRed));
    EXPECT_EQ(redRows, 2 * int(box.devicePixelRatioF()));
}

} // namespace
