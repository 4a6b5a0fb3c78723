// SPDX-License-Identifier: MIT
#include "common/gui/application.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "rhunel/form1.h"
#include "rhunel/form2.h"
#include "rhunel/form3.h"
#include "rhunel/plot.h"
#include "tests/rhunel/synthetictable.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/support/batchkeys.h"
#include "tests/support/idle.h"
#include "tests/support/testutil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

using common::PaletteColor;

namespace {

// Palette colours the drawing uses: light red for tracks, beam and histogram, light blue for the
// reference curve, blue for the half-circle, baseline and band, and light cyan for the track
// plot's background.
const QColor LightRed = PaletteColor(common::palette::LightRed);
const QColor LightBlue = PaletteColor(common::palette::LightBlue);
const QColor Blue = PaletteColor(common::palette::Blue);
const QColor LightCyan = PaletteColor(common::palette::LightCyan);

// Bins from index 1 onward are summed; bin 0 is not an angle bin, so after each completed batch
// the total matches PhotonCount.
std::int64_t histogramTotal(const rhunel::Module2 &m)
{
    return std::accumulate(m.Results.AngleHistogram.begin() + 1, m.Results.AngleHistogram.end(),
                           std::int64_t{0});
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::settleApplication();
        // Warnings carry the application name as their title, which EnergyTest checks against
        // "Rhunel".
        QApplication::setApplicationName(QStringLiteral("Rhunel"));
        form.pacer().setPace(common::Pace::Fast); // the described, unpaced batch
        // showForm returns false when the table cannot be read; the ASSERT stops the test there,
        // as ABadTableStopsTheMainWindow shows.
        ASSERT_TRUE(form.showForm());
    }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    rhunel::Module2 &m() { return form.module(); }
    // Each test builds a fresh form over the synthetic table, so results, curve and generator
    // state never carry over between tests.
    rhunel::Form1 form{synthetic::source};
};

TEST_F(Form1Test, StartsReadyAtTwentyKeVWithAnEmptyFrame)
{
    EXPECT_EQ(form.Text1->text(), QStringLiteral("20"));
    EXPECT_TRUE(form.Text1->isEnabled());
    EXPECT_TRUE(form.Text2->text().isEmpty());
    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    // Pi is the six-decimal value the program computes with, not std::numbers::pi; the physics
    // tests allow for the difference near 180 degrees.
    EXPECT_EQ(m().Pi, 3.141592);
    EXPECT_EQ(m().CurveReady, 0);
    EXPECT_EQ(m().Results.PhotonCount(), 0);
    EXPECT_EQ(histogramTotal(m()), 0);
    // The sampler's total is the cumulative weight of row 45, the grid's last row, and must be
    // positive.
    EXPECT_EQ(m().CumulativeTotal, m().CumulativeWeight[45]);
    EXPECT_GT(m().CumulativeTotal, 0);
    const common::PictureBox *p = form.Picture1;
    // The empty frame centres on (300, 300): the baseline runs through y 300, the half-circle's
    // top is 250 units up at (300, 50), and the light red beam comes in from the right along y
    // 300.
    EXPECT_EQ(p->colorAt({200, 200}), LightCyan);
    EXPECT_EQ(p->colorAt({150, 300}), Blue);               // baseline
    EXPECT_EQ(p->colorAt({300, 50}), Blue);                // top of the half-circle
    EXPECT_EQ(p->colorAt({300 + 125, 300 - 216.5}), Blue); // 60-degree spoke, halfway
    EXPECT_EQ(p->colorAt({550, 300}), LightRed);           // the beam
    EXPECT_EQ(p->colorAt({303, 300}), LightRed);           // interaction point
    EXPECT_EQ(p->colorAt({300, 300}), LightRed);
    // Picture2 is pure white until the first batch: no frame, axes or curve are drawn at start-up.
    EXPECT_EQ(testutil::pixelsOf(form.Picture2, Qt::white),
              form.Picture2->image().width() * form.Picture2->image().height());
}

TEST_F(Form1Test, BatchDrawsTracksHistogramAndCurve)
{
    // At Fast pace the click returns only after all 500 photons, so the checks below see the
    // batch's end state.
    click(form.Command1);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
    EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));
    EXPECT_FALSE(form.Text1->isEnabled());
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command3->isEnabled());
    // The energy comes from Text1's start-up value of 20.
    EXPECT_EQ(m().PhotonEnergy, 20.0);
    EXPECT_EQ(m().CurveReady, 1);
    // The interaction point turns blue inside its outer red ring.
    for (double dx : {-2.0, -1.0, 1.0, 2.0})
        EXPECT_EQ(form.Picture1->colorAt({300 + dx, 300}), Blue) << dx;
    EXPECT_EQ(form.Picture1->colorAt({303, 300}), LightRed);
    // A lower bound only: the batch's tracks add many light red pixels beyond the beam.
    EXPECT_GT(testutil::pixelsOf(form.Picture1, LightRed), 5000);

    // The histogram's maximum reaches the top of the frame.
    const auto *h =
        std::max_element(m().Results.AngleHistogram.begin() + 1, m().Results.AngleHistogram.end());
    const int hBin = int(h - m().Results.AngleHistogram.begin());
    // Bin b is drawn at x = 4b + 198, so the plot runs from x 202 for bin 1 to x 918 for bin 180;
    // y 50 is the frame's top, where the largest bin ends.
    EXPECT_EQ(form.Picture2->colorAt({4.0 * hBin + 198, 50}), LightRed);
    EXPECT_EQ(form.Picture2->colorAt({200, 300}), PaletteColor(common::palette::Black)); // frame
}

TEST_F(Form1Test, EachClickAddsFiveHundred)
{
    for (int n = 1; n <= 3; ++n) {
        click(form.Command1);
        // Clicks without Clear add up: 500, 1000, 1500 in the histogram, in PhotonCount and in the
        // count box alike.
        EXPECT_EQ(histogramTotal(m()), 500 * n);
        EXPECT_EQ(m().Results.PhotonCount(), 500 * n);
        EXPECT_EQ(form.Text2->text(), QString::number(500 * n));
    }
}

TEST_F(Form1Test, CurveIsComputedOncePerEnergy)
{
    click(form.Command1);
    // The curve is recomputed only after CurveReady is reset, which Clear does; a second click at
    // the same energy must keep the mark.
    m().ReferenceCurve[5] = 0.125; // a mark that a recomputation would wipe
    click(form.Command1);
    EXPECT_EQ(m().ReferenceCurve[5], 0.125);
    click(form.Command3);
    // Clear empties Text1, so a new energy has to be typed before GO.
    form.Text1->setText(QStringLiteral("60"));
    click(form.Command1);
    EXPECT_NE(m().ReferenceCurve[5], 0.125);
    EXPECT_EQ(m().PhotonEnergy, 60.0);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
}

TEST_F(Form1Test, ClearEmptiesResultsButKeepsTheGenerator)
{
    // Captured before any batch, so after Clear the track plot must be pixel for pixel the
    // start-up frame.
    const QImage emptyFrame = form.Picture1->image();
    click(form.Command1);
    click(form.Command1);
    // The generator's table and lag index are taken after two batches; Clear must keep them, so
    // that later batches continue the same random sequence instead of restarting it.
    const auto tableBefore = m().Random.RandomTable;
    const int lagBefore = m().Random.LongLagIndex;
    click(form.Command3);
    EXPECT_EQ(form.Picture1->image(), emptyFrame);
    EXPECT_EQ(testutil::pixelsOf(form.Picture2, Qt::white),
              form.Picture2->image().width() * form.Picture2->image().height());
    EXPECT_TRUE(form.Text1->isEnabled());
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_TRUE(form.Text2->text().isEmpty());
    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    EXPECT_EQ(m().Results.PhotonCount(), 0);
    EXPECT_EQ(m().CurveReady, 0);
    EXPECT_EQ(histogramTotal(m()), 0);
    EXPECT_EQ(m().Random.RandomTable, tableBefore);
    EXPECT_EQ(m().Random.LongLagIndex, lagBefore);

    // Clear left Text1 empty, so the next GO warns about the missing energy instead of running.
    testutil::MessageCatcher box;
    box.arm();
    click(form.Command1);
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("  Input Photon energy  "));
}

// What the energy box may hold: the readings shared with the other programs, and the
// energies the table cannot serve, which are refused with the usable range.
struct EnergyCase {
    const char *name;
    const char *text; // nullptr: the bound itself, written out in full
    // Low and High replace the text with that bound printed to 17 significant digits, enough to
    // give back the same double, so the bound itself is tested and must be refused.
    enum Bound { None, Low, High } bound = None;
    double runsAt = 0; // 0: refused
};
void PrintTo(const EnergyCase &e, std::ostream *os) { *os << e.name; }

class EnergyTest : public Form1Test, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTest, RunsAtItsReadingOrIsRefused)
{
    const EnergyCase &e = GetParam();
    // The range comes from the form's own momentum-transfer grid; over the synthetic table it runs
    // from 12.4 × 0.02 = 0.248 to 124 keV.
    const rhunel::EnergyRange range = rhunel::usableEnergies(m().MomentumTransfer);
    QString text = QString::fromUtf8(e.text ? e.text : "");
    if (e.bound == EnergyCase::Low)
        text = QString::number(range.lowKeV, 'g', 17);
    if (e.bound == EnergyCase::High)
        text = QString::number(range.highKeV, 'g', 17);
    form.Text1->setText(text);
    testutil::MessageCatcher box;
    box.arm();
    click(form.Command1);
    if (e.runsAt > 0) {
        EXPECT_FALSE(box.seen) << box.text.toStdString();
        EXPECT_EQ(m().PhotonEnergy, e.runsAt);
        EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
        return;
    }
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, QStringLiteral("Rhunel"));
    // The warning quotes both bounds to 6 significant digits, for the synthetic grid 0.248 and
    // 124.
    EXPECT_TRUE(box.text.contains(QString::number(range.lowKeV, 'g', 6))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::number(range.highKeV, 'g', 6)));
    EXPECT_TRUE(box.text.contains(QStringLiteral("keV")));
    EXPECT_EQ(box.text, QStringLiteral("  Photon energy: above %1 keV and below %2 keV  ")
                            .arg(QString::number(range.lowKeV, 'g', 6),
                                 QString::number(range.highKeV, 'g', 6)));
    // Nothing else changed.
    EXPECT_TRUE(form.Text1->isEnabled());
    EXPECT_EQ(form.Text1->text(), text);
    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    // A refused entry must not set CurveReady or PhotonEnergy; otherwise the next valid energy
    // could reuse a curve computed for another energy.
    EXPECT_EQ(m().CurveReady, 0);
    EXPECT_EQ(m().PhotonEnergy, 0.0);
    EXPECT_EQ(histogramTotal(m()), 0);
    // The interaction point is still light red; only a batch's end turns it blue.
    EXPECT_EQ(form.Picture1->colorAt({300, 300}), LightRed);
}

// Blanks between digits are dropped ("2 5" reads 25), full-width digits count as digits ("６０"
// reads 60) and text after the number is ignored ("30keV"), but text with no leading number, such
// as "keV", is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnergyTest,
    ::testing::Values(EnergyCase{"Twenty", "20", EnergyCase::None, 20},
                      EnergyCase{"UnitAfterDigits", "30keV", EnergyCase::None, 30},
                      EnergyCase{"BlankBetweenDigits", "2 5", EnergyCase::None, 25},
                      EnergyCase{"FullWidthDigits", "６０", EnergyCase::None, 60},
                      EnergyCase{"Exponent", "1.2E1", EnergyCase::None, 12},
                      EnergyCase{"JustBelowTop", "123.5", EnergyCase::None, 123.5},
                      EnergyCase{"Zero", "0"}, EnergyCase{"NoNumber", "keV"},
                      EnergyCase{"Blanks", "   "}, EnergyCase{"Negative", "-20"},
                      EnergyCase{"TooLargeForADouble", "1e999"},
                      EnergyCase{"AtLowerBound", nullptr, EnergyCase::Low},
                      EnergyCase{"AtUpperBound", nullptr, EnergyCase::High},
                      EnergyCase{"AboveUpperBound", "500"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Form1Test, EmptyEnergyWarnsAndChangesNothing)
{
    // A first batch gives a plot to compare: the empty-entry warning must leave that plot and the
    // count of 500 as they were.
    click(form.Command1);
    const QImage plot = form.Picture1->image();
    form.Text1->clear();
    testutil::MessageCatcher box;
    box.arm();
    click(form.Command1);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("  Input Photon energy  "));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(form.Picture1->image(), plot);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
}

TEST_F(Form1Test, RunAndClearAreDisabledDuringABatch)
{
    bool runEnabled = true, clearEnabled = true, exitEnabled = false;
    // The zero-delay timer fires from the event loop while the batch runs, because the click below
    // returns only after the batch ends; the lambda therefore sees the buttons as they are during
    // the batch.
    QTimer::singleShot(0, &form, [&] {
        runEnabled = form.Command1->isEnabled();
        clearEnabled = form.Command3->isEnabled();
        exitEnabled = form.Command2->isEnabled();
        // A click on a disabled button does nothing.
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(form.Command3, Qt::LeftButton);
    });
    click(form.Command1);
    EXPECT_FALSE(runEnabled);
    EXPECT_FALSE(clearEnabled);
    EXPECT_TRUE(exitEnabled);
    // Exactly 500: the clicks on the disabled buttons neither started a second batch nor cleared
    // the first.
    EXPECT_EQ(histogramTotal(m()), 500);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("500"));
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_TRUE(form.Command3->isEnabled());
}

class EndDuringBatchTest : public Form1Test,
                           public ::testing::WithParamInterface<std::pair<const char *, int>> {};

TEST_P(EndDuringBatchTest, StopsAtOnceWithoutDrawingFurther)
{
    // Parameter 1 ends through the window's close box and 0 through the EXIT button; both must
    // stop the batch and request quit alike.
    const bool viaCloseBox = GetParam().second == 1;
    QTimer::singleShot(0, &form, [&] {
        if (viaCloseBox)
            form.close();
        else
            QTest::mouseClick(form.Command2, Qt::LeftButton);
    });
    click(form.Command1);
    EXPECT_TRUE(testutil::quitRequested());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.pacer().photonsDone(), 1); // the photon before the loop's first turn
    EXPECT_EQ(histogramTotal(m()), 0);        // a batch that never ended adds nothing
    EXPECT_TRUE(form.Text2->text().isEmpty());
    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    EXPECT_EQ(form.Picture1->colorAt({300, 300}), LightRed); // no end-of-batch mark
    // No light red on Picture2: the histogram is drawn only at a batch's end, which never came.
    EXPECT_EQ(testutil::pixelsOf(form.Picture2, LightRed), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringBatchTest,
                         ::testing::Values(std::make_pair("ExitButton", 0),
                                           std::make_pair("CloseBox", 1)),
                         [](const auto &info) { return std::string(info.param.first); });

TEST_F(Form1Test, AngularPlotScalesAnyHistogramToTheFrame)
{
    m().PhotonEnergy = 20;
    // The curve is computed directly for 20 keV, so this plot test needs no batch.
    m().ComputeReferenceCurve();
    // A single nonzero bin rises to the top there and runs along the bottom elsewhere.
    m().Results.AngleHistogram[140] = 7;
    m().DrawAngularPlot();
    EXPECT_EQ(form.Picture2->colorAt({4.0 * 140 + 198, 50}), LightRed);
    // Bin 40 is empty and so drawn at y 650, the frame's bottom; with a single bin of 7 the
    // scale's top is 7, at y 50.
    EXPECT_EQ(form.Picture2->colorAt({4.0 * 40 + 198, 650}), LightRed);
    // The reference curve's maximum lies on the top grid line.
    const auto *c = std::max_element(m().ReferenceCurve.begin() + 1, m().ReferenceCurve.end());
    const int cBin = int(c - m().ReferenceCurve.begin());
    // The curve's peak lies at y 110, 60 units below the histogram's top at 50, a tenth of the
    // 600-unit frame; y 100 is above the peak.
    EXPECT_EQ(form.Picture2->colorAt({4.0 * cBin + 198, 110}), LightBlue);
    EXPECT_NE(form.Picture2->colorAt({4.0 * cBin + 198, 100}), LightBlue);
    // Empty (Clear after the last photon): along the bottom, not a division by zero.
    m().Results.AngleHistogram.fill(0);
    m().DrawAngularPlot();
    for (int bin : {10, 90, 170})
        EXPECT_EQ(form.Picture2->colorAt({4.0 * bin + 198, 650}), LightRed) << bin;
    // The former peak is gone: the plot is redrawn as a whole, not drawn over.
    EXPECT_NE(form.Picture2->colorAt({4.0 * 140 + 198, 50}), LightRed);
}

// A known histogram: the expected counts of 36000 photons at 20 keV, each rounded to a
// whole photon, so that every bin holds what it expects.
class SameScaleTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        m().PhotonEnergy = 20;
        m().ComputeReferenceCurve();
        const rhunel::Expected e =
            rhunel::expectedCounts(m().MomentumTransfer, m().FormFactor, 20, 36000);
        for (int i = 1; i <= 180; ++i)
            m().Results.AngleHistogram[i] = std::llround(e[i]);
        expected = m().expectedHistogram();
        // The expectation's peak bin selects the bins checked in the tests below.
        peak = int(std::max_element(expected.begin() + 1, expected.end()) - expected.begin());
    }
    void draw(bool sameScale, bool bands)
    {
        m().SameScale = sameScale;
        m().ShowBands = bands;
        m().DrawAngularPlot();
    }
    QColor at(int bin, double y) const
    {
        // binX gives a bin's column on the plot; y is in the plot's own units.
        return form.Picture2->colorAt({rhunel::plot::binX(bin), y});
    }
    rhunel::Expected expected{};
    int peak = 0;
};

// As described the curve's peak stands a tenth of the frame below the histogram's, even
// for a histogram that is exactly as expected; on one scale the two lie on each other.
TEST_F(SameScaleTest, EqualCountsStandAtEqualHeights)
{
    draw(false, false);
    // Described scale: the histogram's own largest bin reaches the top, y 50.
    EXPECT_EQ(at(peak, 50), LightRed);
    // The curve's visible pixels here are the yardstick for how much of it the histogram covers on
    // one scale.
    const int curveShown = testutil::pixelsOf(form.Picture2, LightBlue);

    draw(true, false);
    const rhunel::plot::CountScale scale = m().histogramScale();
    // On one scale the top is a round number above the largest bin and above every upper band
    // edge, so the peak falls below y 50.
    EXPECT_GT(scale.y(expected[peak]), 50) << "the histogram's peak no longer at the top";
    for (int bin : {peak, peak + 15, 45})
        EXPECT_EQ(at(bin, scale.y(expected[bin])), LightRed) << bin;
    // Fewer than a twentieth of the earlier curve pixels remain, because the curve now runs under
    // histogram bars of equal height.
    EXPECT_LT(testutil::pixelsOf(form.Picture2, LightBlue), curveShown / 20)
        << "the curve hidden under the histogram";

    // The same counts turned by 90 degrees: the same total, the same scale, and the curve
    // shows where the histogram stood.
    rhunel::Histogram &h = m().Results.AngleHistogram;
    // Rotating bins 1 to 180 so that bin 91 becomes bin 1 shifts every count 90 bins down,
    // wrapping round; the total and the largest bin stay and only positions change.
    std::rotate(h.begin() + 1, h.begin() + 91, h.end());
    draw(true, false);
    // The common scale depends on the largest bin and on the expected band, and the rotation
    // changes neither, so the top is the same.
    EXPECT_EQ(m().histogramScale().top, scale.top);
    for (int bin : {peak, peak + 15, 45})
        EXPECT_EQ(at(bin, scale.y(expected[bin])), LightBlue) << bin;
}

// Ctrl+B's band lies 2σ either side of the expected count in both scales, inside the
// frame on one scale.
TEST_F(SameScaleTest, TheBandLiesAboutTheExpectedCountsInBothScales)
{
    for (bool same : {false, true}) {
        draw(same, true);
        const rhunel::plot::CountScale scale = m().histogramScale();
        for (int bin : {peak, peak + 15}) {
            // bandEdge with -1 and +1 gives the expected count 2σ below and above; for an
            // expectation of 16 that is 8 and 24, as in the plot tests.
            const double lower = scale.y(rhunel::bandEdge(expected[bin], -1));
            const double upper = scale.y(rhunel::bandEdge(expected[bin], +1));
            EXPECT_EQ(at(bin, lower), Blue) << same << " " << bin;
            if (same) {
                // On one scale the top is chosen above every upper band edge, so the edge stays
                // below the frame's top at y 50.
                EXPECT_GT(upper, 50) << bin;
            }
            if (upper > 55) {
                EXPECT_EQ(at(bin, upper), Blue) << same << " " << bin;
            }
        }
    }
}

// The vertical axis says what it counts: photons per degree with the top value and half
// of it, instead of the described "Relative Probability".
TEST_F(SameScaleTest, NamesTheAxisInPhotonsPerDegree)
{
    draw(false, false);
    const QByteArray described = batchkeys::plotSvg(*form.Picture2);
    // The described plot's axis reads relative probability; on one scale it names photons per
    // degree and marks the top and half of it.
    EXPECT_TRUE(described.contains("Relative"));
    EXPECT_FALSE(described.contains("per degree"));
    draw(true, false);
    const QByteArray same = batchkeys::plotSvg(*form.Picture2);
    const double top = m().histogramScale().top;
    // The top must be a fixed point of roundTop, such as 25 or 40, never a raw count such as 31.
    EXPECT_EQ(top, rhunel::plot::roundTop(top)) << "a round top";
    for (const QString &text : {QStringLiteral("Photons"), QStringLiteral("per degree"),
                                QString::number(top), QString::number(top / 2)})
        EXPECT_TRUE(same.contains(text.toUtf8())) << text.toStdString();
    EXPECT_FALSE(same.contains("Relative"));
}

TEST_F(Form1Test, TracksEndWhereTheirAngleSays)
{
    const struct {
        double c, s;
        QPointF nearEnd;
    } tracks[] = {{1, 0, {102, 300}}, {0, 1, {300, 102}}, {-1, 0, {498, 300}}};
    for (const auto &t : tracks) {
        // The frame is redrawn before each track, so a previous track cannot colour the points
        // checked.
        form.module().DrawTrackFrame();
        // beyond lies 2% further out than nearEnd: for the forward track (-198, 0) × 0.02 =
        // (-3.96, 0), added to the end (100, 300), gives (96.04, 300), just past the line.
        const QPointF beyond =
            rhunel::plot::trackEnd(t.c, t.s) * 1.0 + (t.nearEnd - QPointF(300, 300)) * 0.02;
        if (t.c != -1) { // straight back runs along the beam, which is red anyway
            EXPECT_NE(form.Picture1->colorAt(t.nearEnd), LightRed) << t.c;
        }
        form.module().DrawTrack(t.c, t.s);
        EXPECT_EQ(form.Picture1->colorAt(t.nearEnd), LightRed) << t.c;
        if (t.c != -1) {
            EXPECT_NE(form.Picture1->colorAt(beyond), LightRed) << t.c;
        }
    }
}

TEST_F(Form1Test, CountersAre64Bit)
{
    // 3 000 000 000 is more than a 32-bit int holds (2 147 483 647); the count box then shows
    // 3000000500, so PhotonCount follows the histogram and both need 64-bit counters.
    m().Results.AngleHistogram[10] = 3'000'000'000; // three thousand million photons

    click(form.Command1);
    EXPECT_EQ(form.Text2->text(), QStringLiteral("3000000500"));
}

TEST(RhunelStartUp, ABadTableStopsTheMainWindow)
{
    testutil::settleApplication();
    QApplication::setApplicationName(QStringLiteral("Rhunel"));
    // The source gives back an error message instead of filling the table; the form must show that
    // message unchanged as a critical box and request quit.
    rhunel::Form1 form{[](common::MaterialTable &) {
        return QStringLiteral("ICRU4.dat: the file ends after item 40 (line 12)");
    }};
    testutil::MessageCatcher box;
    box.arm();
    // showForm reports the failure and leaves the window hidden.
    EXPECT_FALSE(form.showForm());
    EXPECT_FALSE(form.isVisible());
    testutil::waitUntilIdle(); // the report is read
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("ICRU4.dat: the file ends after item 40 (line 12)"));
    EXPECT_TRUE(testutil::quitRequested());
    testutil::settleApplication();
}

// Counts pixels whose HSL lightness is below 100 of 255, a measure of drawn text and lines on a
// light background.
int darkPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).lightness() < 100;
    return n;
}

// The windows open in order, title, then information on Next, then main on OK, and each one hides
// the one before.
TEST(RhunelWindows, TitleThenInformationThenMain)
{
    testutil::settleApplication();
    rhunel::Form2 title{synthetic::source};
    ASSERT_TRUE(title.showForm());
    EXPECT_EQ(title.form3(), nullptr);
    // Both pictures of the title window are drawn: formula text and the atom.
    EXPECT_GT(darkPixels(title.Picture2->image()), 2000);
    EXPECT_GT(darkPixels(title.Picture1->image()), 2000);
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    rhunel::Form3 *info = title.form3();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(info->form1(), nullptr); // the data are read only on OK
    EXPECT_GT(darkPixels(info->Picture1->image()), 2000);
    QTest::mouseClick(info->Command1, Qt::LeftButton);
    rhunel::Form1 *main = info->form1();
    ASSERT_NE(main, nullptr);
    // The main window exists only after OK, so its pace can be set only now, before any batch.
    main->pacer().setPace(common::Pace::Fast);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(info->isVisible());
    // Like the main window in Form1Test, it starts at 20 keV.
    EXPECT_EQ(main->Text1->text(), QStringLiteral("20"));
    main->hide();
}

} // namespace
