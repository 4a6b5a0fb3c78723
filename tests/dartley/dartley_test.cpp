// SPDX-License-Identifier: MIT
#include "common/gui/application.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "dartley/form1.h"
#include "dartley/form2.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/batchkeys.h"
#include "tests/support/idle.h"
#include "tests/support/testutil.h"

using common::PaletteColor;

namespace {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::settleApplication();
        ASSERT_TRUE(form.showForm());
    }
    void TearDown() override { testutil::settleApplication(); }
    void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A snapshot of the three texts: estimate, points so far and hits.
    struct Shown {
        QString estimate, points, hits;
    };
    Shown shown() const { return {form.Text1->text(), form.Text2->text(), form.Text3->text()}; }
    int pixelsOf(QColor colour) const { return testutil::pixelsOf(form.Picture1, colour); }
    dartley::Form1 form;
};

// Values from the generator's fixed seed, worked out by hand from its first draws.
TEST_F(Form1Test, RunningEstimateAfterEachClick)
{
    struct Expected {
        int click;
        const char *estimate, *points, *hits;
    };
    // The estimate is 4 · hits / points, shown to five places: 4 · 755 / 1000 = 3.02000 and 4 ·
    // 7780 / 10000 = 3.11200; each click adds 1000 points.
    const Expected table[] = {{1, "3.02000", "1000", "755"},
                              {2, "3.10400", "2000", "1552"},
                              {3, "3.11600", "3000", "2337"},
                              {10, "3.11200", "10000", "7780"}};
    int clicks = 0;
    for (const Expected &e : table) {
        // Clicks add up across rows, so the rows must be in increasing click order.
        while (clicks < e.click) {
            click(form.Command1);
            ++clicks;
        }
        EXPECT_EQ(form.Text1->text(), QString::fromLatin1(e.estimate)) << "click " << e.click;
        EXPECT_EQ(form.Text2->text(), QString::fromLatin1(e.points)) << "click " << e.click;
        EXPECT_EQ(form.Text3->text(), QString::fromLatin1(e.hits)) << "click " << e.click;
    }
    // After the first click the GO button reads Continue.
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));
}

TEST_F(Form1Test, StartsWithFrameAndFormulaButNoPoints)
{
    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_EQ(pixelsOf(PaletteColor(common::palette::LightRed)), 0);
    EXPECT_EQ(pixelsOf(PaletteColor(common::palette::LightBlue)), 0);
    common::PictureBox *p = form.Picture1;
    // These user-unit points lie on the drawn frame and axes, which must already be black before
    // any batch.
    for (QPointF onFrame :
         {QPointF(-300, 0), QPointF(0, 300), QPointF(-500, -200), QPointF(200, 500),
          QPointF(500, 0), QPointF(0, -500), QPointF(200, 610)})
        EXPECT_EQ(p->colorAt(onFrame), PaletteColor(common::palette::Black))
            << onFrame.x() << "," << onFrame.y();
    EXPECT_EQ(p->colorAt({250, 250}), QColor(Qt::white));
    // The formula's texts sit below the square.
    int dark = 0;
    const QImage &img = p->image();
    // Corners of the formula area are turned into pixels; rows are clipped to the image, and
    // lightness below 100 counts as dark.
    const QPoint top = p->toPixel({-230, 530}).toPoint(), bottom = p->toPixel({600, 690}).toPoint();
    for (int y = top.y(); y < bottom.y() && y < img.height(); ++y)
        for (int x = top.x(); x < bottom.x(); ++x)
            dark += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 300);
}

TEST_F(Form1Test, FirstPointsAreHitsInLightRed)
{
    click(form.Command1);
    // Points of the fixed seed's first batch that fall inside the quarter circle, so they are
    // drawn as hits.
    for (QPointF at : {QPointF(246.09375, 373.046875), QPointF(410.888671875, 179.6875),
                       QPointF(339.84375, 339.2333984375), QPointF(474.9755859375, 98.20556640625)})
        EXPECT_EQ(form.Picture1->colorAt(at), PaletteColor(common::palette::LightRed))
            << at.x() << "," << at.y();
    // A thousand dots, red inside and blue outside, without clearing the frame.
    EXPECT_GT(pixelsOf(PaletteColor(common::palette::LightRed)), 600);
    EXPECT_GT(pixelsOf(PaletteColor(common::palette::LightBlue)), 150);
    EXPECT_EQ(form.Picture1->colorAt({-300, 0}), PaletteColor(common::palette::Black));
}

TEST_F(Form1Test, ResetRepeatsTheFirstBatchAndKeepsTheCaption)
{
    click(form.Command1);
    // The first batch's picture is kept; after Reset the same first batch must redraw it pixel for
    // pixel, so Reset both clears the dots and restarts the generator.
    const QImage afterFirst = form.Picture1->image();
    click(form.Command1);
    click(form.Command3);
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_TRUE(form.Text2->text().isEmpty());
    EXPECT_TRUE(form.Text3->text().isEmpty());
    // Reset empties the texts but leaves the button reading Continue.
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));
    EXPECT_EQ(pixelsOf(PaletteColor(common::palette::LightRed)), 0);
    click(form.Command1);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("3.02000"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("1000"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("755"));
    EXPECT_EQ(form.Picture1->image(), afterFirst);
}

// A seed of the class's own: Reset starts its run again (not the fixed seed's), the
// fixed seed brings the described first batch back, the statistics window names it.
TEST_F(Form1Test, ResetKeepsTheChosenSeed)
{
    batchkeys::typeSeed(&form, form.contextMenu(), 4711);
    click(form.Command1);
    const Shown chosen = shown();
    // The chosen seed's run differs from the fixed seed's 3.02000.
    EXPECT_NE(chosen.estimate, QStringLiteral("3.02000"));
    click(form.Command1);
    click(form.Command3);
    click(form.Command1);
    EXPECT_EQ(shown().estimate, chosen.estimate);
    EXPECT_EQ(shown().hits, chosen.hits);
    form.statistics().toggle();
    EXPECT_TRUE(batchkeys::seedLine(form.statistics()).contains(QStringLiteral("4711")));
    form.statistics().toggle();
    // This seed menu entry brings back the fixed seed, as the 3.02000 after the next click shows.
    batchkeys::entryOf(batchkeys::seedMenu(form.contextMenu()), QStringLiteral("最初の種"))
        ->trigger();
    click(form.Command1);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("3.02000"));
}

TEST_F(Form1Test, CountersAre64Bit)
{
    dartley::Module1 &m = form.module();
    // Three thousand million points so far.
    m.Results.History.add(dartley::batchResult(2'999'999, 2'356'194'490));
    // One more batch of 1000 makes 3 000 000 000 points; 4 · 2 356 194 490 / 2 999 999 000 ≈
    // 3.14159, so the estimate starts with 3.14.
    m.RunBatch().end();
    EXPECT_EQ(form.Text2->text(), QStringLiteral("3000000000"));
    EXPECT_EQ(m.Results.BatchNumber(), 3'000'001);
    EXPECT_GT(m.Results.HitCount(), 2'356'194'490);
    EXPECT_TRUE(form.Text1->text().startsWith(QStringLiteral("3.14")));
}

TEST_F(Form1Test, ExitAndCloseBoxEndTheProgram)
{
    // EXIT asks the program to quit and hides the form; the form is then shown again so the close
    // box can be checked on its own.
    click(form.Command2);
    EXPECT_TRUE(testutil::quitRequested());
    EXPECT_FALSE(form.isVisible());
    testutil::settleApplication();
    form.showForm();
    form.close();
    EXPECT_TRUE(testutil::quitRequested());
}

// "100 回" (Ctrl+F5) is 100,000 dots and leaves what a hundred clicks leave; "10 回"
// (Shift+F5) adds ten batches; GO and Reset are locked while they run.
TEST_F(Form1Test, ManyBatchesAtOnceEqualSingleClicks)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    bool unlocked = false;
    // The callback is consulted while the pacer runs, and it records whether GO or Reset was ever
    // enabled mid-run.
    batchkeys::Script script([&](int) {
        if (!form.pacer().running())
            return false;
        unlocked = unlocked || form.Command1->isEnabled() || form.Command3->isEnabled();
        return true;
    });
    QSet<QString> shownPoints;
    // Every text Text2 shows is recorded, so each of the hundred batches must have reached the
    // screen, not only the last.
    QObject::connect(form.Text2, &QLineEdit::textChanged, form.Text2,
                     [&](const QString &text) { shownPoints.insert(text); });
    batchkeys::press(&form, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("100000"));
    EXPECT_EQ(form.module().Results.History.size(), 100u);
    EXPECT_FALSE(unlocked);
    for (int batch = 1; batch <= 100; ++batch)
        EXPECT_TRUE(shownPoints.contains(QString::number(1000 * batch)))
            << "the texts follow every batch: " << batch;
    // The slot is removed before the Shift+F5 run so it records nothing more.
    QObject::disconnect(form.Text2, &QLineEdit::textChanged, form.Text2, nullptr);
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));
    batchkeys::press(&form, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("110000"));

    // A second form clicked 110 times must match in estimate, hits and picture, since both start
    // from the same fixed seed.
    dartley::Form1 clicked;
    ASSERT_TRUE(clicked.showForm());
    for (int n = 0; n < 110; ++n)
        click(clicked.Command1);
    EXPECT_EQ(shown().estimate, clicked.Text1->text());
    EXPECT_EQ(shown().hits, clicked.Text3->text());
    EXPECT_TRUE(form.Picture1->image() == clicked.Picture1->image());
    clicked.hide();
}

// Ctrl+T half-way through "100 回": the statistics window shows the batches committed
// by then, whole, exactly as it shows them after that many single clicks.
TEST_F(Form1Test, StatisticsOpenedInsideAHundredShowTheLastWholeBatch)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    std::size_t batches = 0;
    batchkeys::StatisticsShown midRun;
    QString pointsShown;
    batchkeys::Script script([&](int) {
        if (!form.pacer().running())
            return false;
        // The first time 50 or more batches are committed, the count and shown points are kept and
        // Ctrl+T opens the statistics mid-run.
        if (batches == 0 && form.module().Results.History.size() >= 50) {
            batches = form.module().Results.History.size();
            pointsShown = form.Text2->text();
            batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
            midRun = batchkeys::statisticsShown(form.statistics());
        }
        return true;
    });
    batchkeys::press(&form, Qt::Key_F5, Qt::ControlModifier);
    // Both bounds prove that the capture happened inside the run, not before it or after it.
    ASSERT_GT(batches, 0u) << "the run ended before half of it";
    ASSERT_LT(batches, 100u);
    EXPECT_EQ(pointsShown, QString::number(1000 * batches));
    form.statistics().hide();

    dartley::Form1 clicked;
    ASSERT_TRUE(clicked.showForm());
    // The same number of single clicks must give equal statistics.
    for (std::size_t n = 0; n < batches; ++n)
        click(clicked.Command1);
    clicked.statistics().toggle();
    EXPECT_TRUE(batchkeys::statisticsShown(clicked.statistics()) == midRun);
    clicked.statistics().hide();
    clicked.hide();
}

TEST_F(Form1Test, ExitInsideAHundredEndsAtOnce)
{
    QString atExit;
    batchkeys::Script script([&](int) {
        // The run goes on until five batches are in; then EXIT is clicked once, and returning
        // false ends the script.
        if (form.module().Results.History.size() < 5)
            return true;
        atExit = form.Text2->text();
        click(form.Command2);
        return false;
    });
    form.runBatches(100);
    testutil::waitUntilIdle();
    EXPECT_TRUE(testutil::quitRequested());
    EXPECT_FALSE(form.isVisible());
    // Unchanged points since EXIT mean no batch ran after it.
    EXPECT_EQ(form.Text2->text(), atExit) << "a batch ran after EXIT";
}

TEST(Dartley, TitleWindowComesFirstAndHandsOverToAPlotAlreadyDrawn)
{
    dartley::Form2 title;
    ASSERT_TRUE(title.showForm());
    EXPECT_TRUE(title.isVisible());
    // The main window is created only when the title window's button is clicked.
    EXPECT_EQ(title.form1(), nullptr); // the main window is not even loaded yet
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    dartley::Form1 *main = title.form1();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(title.isVisible());
    // What the load handler drew is on screen at once.
    const QImage shown = main->Picture1->grab().toImage();
    // toPixel gives a point inside the inner area, so the inner rectangle's corner is added to
    // reach widget coordinates in the grabbed image.
    const QPoint axis =
        (main->Picture1->toPixel({-300, 0}) + QPointF(main->Picture1->innerRect().topLeft()))
            .toPoint();
    EXPECT_EQ(shown.pixelColor(axis), PaletteColor(common::palette::Black));
    EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("  π = 3.14159265358979")));
    // The title is 53 characters long.
    EXPECT_EQ(main->windowTitle().size(), 53);
    // The diagram is drawn: both hatch colours and black outlines on white.
    const QImage diagram = title.Picture1->image();
    int red = 0, blue = 0;
    for (int y = 0; y < diagram.height(); ++y)
        for (int x = 0; x < diagram.width(); ++x) {
            const QColor c = diagram.pixelColor(x, y);
            // A pixel counts as red or blue only when that channel is above 200 and the other two
            // are below 80, so black, white and mixed pixels are not counted.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 200);
    main->hide();
}

} // namespace
