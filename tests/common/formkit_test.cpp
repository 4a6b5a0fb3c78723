// SPDX-License-Identifier: MIT
#include "common/gui/application.h"
#include "common/gui/form.h"
#include "common/gui/formkit.h"
#include "common/gui/picturebox.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace common;

namespace {

// A dialog-bordered form whose controls all come from one table of rows. The form's size and every
// row's geometry are given in twips, and the tests below check them as logical pixels at 15 twips
// a pixel.
class SampleForm : public Form {
public:
    // 6000 x 4500 twips opens a 400 x 300 client area. For the Line1 row, width and height act as
    // its end point: it runs from (960, 735) to (2880, 735) twips, drawn as (64, 49) to (192, 49).
    // The tab order is set after build, once the bound members hold their widgets.
    SampleForm() : Form(Border::Dialog, "Sample", 6000, 4500)
    {
        // clang-format off
        controls_.build(
            this, {
                      {.name = "Label1", .kind = ControlKind::Label, .text = "円周率 π",
                       .left = 1200, .top = 360, .width = 1545, .height = 360,
                       .font = {fonts::PGothic, 18}, .fore = colours::LightBlue},
                      {.name = "Line1", .kind = ControlKind::Line, .left = 960, .top = 735,
                       .width = 2880, .height = 735, .fore = colours::LightRed, .lineWidth = 2},
                      {MCT_BOUND(Text1), .left = 300, .top = 1500,
                       .width = 1455, .height = 375, .font = {fonts::TimesNewRoman, 14.25},
                       .fore = colours::LightRed, .back = colours::PaleCyan},
                      {MCT_BOUND(Command1), .text = "OK",
                       .left = 4440, .top = 3000, .width = 1500, .height = 615,
                       .font = {fonts::TimesNewRoman, 15.75}},
                      {MCT_BOUND(Picture1), .left = 240,
                       .top = 2100, .width = 1560, .height = 1560,
                       .back = colours::White, .flags = SunkenBorder,
                       .scale = {-10, -10, 10, 10}},
                  });
        // clang-format on
        Controls::setTabOrder({Picture1, Command1, Text1});
    }
    // These stay null until the MCT_BOUND rows in build fill them. Each then points at the control
    // named after it, parented to the form.
    PictureBox *Picture1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *Text1 = nullptr;
    // Counts calls of Load, so a test can see that it runs on the first show only.
    int loads = 0;
    using Form::controls_;

protected:
    bool Load() override
    {
        ++loads;
        // Fills the whole scale, corner (-10, -10) to (10, 10), so the centre pixel that the load
        // test grabs takes the fill colour.
        Picture1->fillBox({-10, -10}, {10, 10}, 12);
        return true;
    }
};

// A bound row fills its member with a control of the member's kind, named after it.
TEST(FormKit, BoundRowsFillTheirMembers)
{
    SampleForm form;
    ASSERT_NE(form.Picture1, nullptr);
    ASSERT_NE(form.Command1, nullptr);
    ASSERT_NE(form.Text1, nullptr);
    // The name lookup returns the same pointer the bound row stored, so a member and its name
    // reach one widget.
    EXPECT_EQ(form.controls_.widget("Picture1"), form.Picture1);
    EXPECT_EQ(form.controls_.widget("Command1"), form.Command1);
    EXPECT_EQ(form.controls_.widget("Text1"), form.Text1);
    EXPECT_EQ(form.Command1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.Text1->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(form.Picture1->parentWidget(), &form);
}

TEST(FormKit, TwipsBecomeLogicalPixels)
{
    // Rounds to the nearest pixel at 15 twips each: 8000 / 15 = 533.3 gives 533, 7 / 15 = 0.47
    // gives 0, and 8 / 15 = 0.53 gives 1.
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(8000), 533);
    EXPECT_EQ(twipsToPixels(10710), 714);
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
}

TEST(FormKit, FontsAreSubstitutedAndSizedForA96DpiDesign)
{
    // Point sizes become pixels at 96 dpi: 14.25 pt x 96 / 72 = 19 px, and the button's 15.75 pt
    // gives 21. QFontInfo reports the family actually matched, so these checks depend on the
    // substitute fonts being installed.
    const QFont g = layoutFont({fonts::PGothic, 14.25});
    EXPECT_EQ(g.pixelSize(), 19);
    EXPECT_EQ(QFontInfo(g).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(layoutFont({fonts::Gothic, 12, true})).family(),
              QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(layoutFont({fonts::TimesNewRoman, 12})).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(layoutFont({fonts::Meiryo, 14.25})).family(),
              QStringLiteral("Noto Sans CJK JP"));
}

TEST(FormKit, RowsBecomeWidgetsWithTheirGeometryAndColours)
{
    SampleForm form;
    EXPECT_EQ(form.size(), QSize(400, 300));
    // A Dialog border offers neither a minimise nor a maximise button.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QLabel *label = form.controls_.label("Label1");
    // Positions divide by 15: Label1 at 1200, 360 twips lands at 80, 24, and the text box's 300,
    // 1500, 1455, 375 give 20, 100, 97, 25.
    EXPECT_EQ(label->pos(), QPoint(80, 24));
    EXPECT_EQ(label->text(), QStringLiteral("円周率 π"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(label->autoFillBackground());
    LineShape *line = form.controls_.lineShape("Line1");
    EXPECT_EQ(line->mapToParent(line->from()), QPoint(64, 49));
    EXPECT_EQ(line->mapToParent(line->to()), QPoint(192, 49));
    QLineEdit *text = form.controls_.textBox("Text1");
    EXPECT_EQ(text->geometry(), QRect(20, 100, 97, 25));
    EXPECT_EQ(text->alignment(), Qt::AlignCenter);
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(255, 0, 0));
    QPushButton *button = form.controls_.button("Command1");
    EXPECT_EQ(button->geometry(), QRect(296, 200, 100, 41));
    EXPECT_EQ(button->font().pixelSize(), 21);
    PictureBox *picture = form.controls_.picture("Picture1");
    // The picture is 1560 twips, or 104 px, square. Its inside is 100 px, the rest going to the
    // sunken border, and the scale from -10 to 10 puts the origin at (50, 50).
    EXPECT_EQ(picture->innerRect().size(), QSize(100, 100));
    EXPECT_EQ(picture->toPixel({0, 0}), QPointF(50, 50));
    // Two lookups throw std::logic_error instead of returning null: an unknown name, and a name
    // whose control is of another kind than the typed lookup asks for.
    EXPECT_THROW(form.controls_.widget("Nothing"), std::logic_error);
    EXPECT_THROW(form.controls_.button("Text1"), std::logic_error);
}

TEST(FormKit, LoadRunsOnceBeforeTheFirstShow)
{
    SampleForm form;
    EXPECT_EQ(form.loads, 0);
    // Load runs inside the first showForm. Hiding and showing again leaves the count at 1.
    ASSERT_TRUE(form.showForm());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.loads, 1);
    form.hide();
    form.showForm();
    EXPECT_EQ(form.loads, 1);
    // Grabbed after the show, the picture holds what Load painted, and (50, 50) is its scale's
    // origin.
    const QImage shown = form.controls_.picture("Picture1")->grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(255, 0, 0));
}

TEST(FormKit, TabOrderFollowsTheList)
{
    SampleForm form;
    form.showForm();
    form.activateWindow();
    // Focus and Tab presses need the form to be the active window, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.controls_.widget("Picture1")->setFocus();
    // Three Tabs from Picture1 walk the setTabOrder list and wrap back to its start.
    for (const char *next : {"Command1", "Text1", "Picture1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.controls_.widget(next)) << next;
    }
}

} // namespace

namespace {

// Each case describes one screen: the client area to show, the frame around it, and the screen
// area available. The frame's top plus bottom counts against the height, and its left plus right
// against the width.
struct FitCase {
    const char *name;
    QSize client;
    QMargins frame;
    QSize available;
    double zoom;    // the window opens at it
    double largest; // Ctrl++ stops at it
    // Printing only the name makes a failing case appear under its name in gtest's output.
    friend std::ostream &operator<<(std::ostream &os, const FitCase &c) { return os << c.name; }
};

class FitZoom : public ::testing::TestWithParam<FitCase> {};

// The zoom a window opens at is the largest that fits with the frame, never above one;
// Ctrl++ stops at the largest that fits, within a quarter and 300 %.
TEST_P(FitZoom, LargestThatFitsWithTheFrame)
{
    // In FitsOnALargeScreen, 747 + 32 = 779 fits in 1160, so the window opens at 1. Ctrl++ may go
    // to (1160 - 32) / 747 = 1.51, where the height binds before the width's 1920 / 736 = 2.6.
    const FitCase &c = GetParam();
    // The smaller of the width and height ratios wins. WideOnXga gets 1024 / 1059 = 0.967 from its
    // width. WholeOnAPhone gets 360 / 796 = 0.45, below the lowest zoom step but above the floor
    // of 0.25.
    EXPECT_NEAR(common::fitZoom(c.client, c.frame, c.available), c.zoom, 1e-9);
    // largestFittingZoom is not held to 1. In WideOnALargeScreen it reaches (1600 - 8) / 1059 =
    // 1.50. In NeverAboveThreeTimes it stops at 3, where the height ratio would be over 20.
    EXPECT_NEAR(common::largestFittingZoom(c.client, c.frame, c.available), c.largest, 1e-9);
}

// Window sizes of the programs: Stelmo's main window 736 x 747, Rhunel's 624 x 753,
// Stelmo's information window 1059 x 692, Rhunel's title window 1038 x 607.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitZoom,
    ::testing::Values(
        FitCase{"FitsOnALargeScreen",
                {736, 747},
                {0, 32, 0, 0},
                {1920, 1160},
                1.0,
                (1160.0 - 32) / 747},
        FitCase{"TallOnXga",
                {736, 747},
                {0, 32, 0, 0},
                {1024, 768},
                (768.0 - 32) / 747,
                (768.0 - 32) / 747},
        FitCase{"TallOnALaptop",
                {624, 753},
                {0, 32, 0, 0},
                {1366, 768},
                (768.0 - 32) / 753,
                (768.0 - 32) / 753},
        FitCase{"WideOnXga", {1059, 692}, {0, 32, 0, 0}, {1024, 768}, 1024.0 / 1059, 1024.0 / 1059},
        FitCase{
            "WideFitsALaptop", {1038, 607}, {0, 32, 0, 0}, {1366, 768}, 1.0, (768.0 - 32) / 607},
        FitCase{"KnownFrameCounts",
                {700, 700},
                {4, 28, 4, 4},
                {1024, 700},
                (700.0 - 32) / 700,
                (700.0 - 32) / 700},
        FitCase{"WideOnALargeScreen", {1059, 692}, {4, 28, 4, 4}, {1600, 1200}, 1.0, 1592.0 / 1059},
        // A phone's page: whole, below the zoom steps; never below a quarter.
        FitCase{"WholeOnAPhone", {796, 635}, {0, 32, 0, 0}, {360, 452}, 360.0 / 796, 360.0 / 796},
        FitCase{"NeverBelowAQuarter", {1000, 1000}, {0, 32, 0, 0}, {100, 100}, 0.25, 0.25},
        FitCase{"NeverAboveThreeTimes", {100, 100}, {0, 32, 0, 0}, {3840, 2160}, 1.0, 3.0},
        FitCase{"ExactFit", {1024, 736}, {0, 32, 0, 0}, {1024, 768}, 1.0, 1.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ZoomSteps, FromHalfToThreeTimes)
{
    double z = 1.0;
    std::vector<double> up;
    // Stepping up from 1 ends only once a step reaches MaxZoom, so the list records every step
    // above 1.
    while (z < common::MaxZoom) {
        z = common::nextZoomStep(z, +1);
        up.push_back(z);
    }
    EXPECT_EQ(up, (std::vector<double>{1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}));
    // At either end the zoom stays put: 3.0 up and 0.5 down both return the value unchanged.
    EXPECT_EQ(common::nextZoomStep(3.0, +1), 3.0);
    EXPECT_EQ(common::nextZoomStep(1.0, -1), 0.9);
    EXPECT_EQ(common::nextZoomStep(0.5, -1), 0.5);
    // A window fitted to a phone's page stays as it is on Ctrl+-, and Ctrl++ takes it to
    // the first step.
    EXPECT_EQ(common::nextZoomStep(0.4, -1), 0.4);
    EXPECT_EQ(common::nextZoomStep(0.4, +1), 0.5);
    // From a fitted zoom between steps, the next step either way.
    EXPECT_EQ(common::nextZoomStep(0.967, +1), 1.0);
    EXPECT_EQ(common::nextZoomStep(0.967, -1), 0.9);
}

} // namespace
