// SPDX-License-Identifier: MIT
// The statistics window beside each main window, whole and readable on the screen it
// is shown on; on a browser's wide and low page too (a run of its own).
#include "common/gui/language.h"
#include "common/gui/statswindow.h"
#include "tests/support/batchkeys.h"
#include "tests/support/everywindow.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Everything the convergence plot draws outside its frame is one of its labels, and the
// labels stand apart inside the picture: no number over the caption or another number,
// none cut off at the picture's edge or drawn over the frame.
void expectPlotLabelsApart(const common::StatisticsWindow &stats)
{
    const common::ConvergenceLayout &l = stats.plotLayout();
    const QImage shown = testutil::statisticsPlot(stats)->renderImage(1);
    const QRectF picture(QPointF(0, 0), QSizeF(shown.size()));
    std::vector<QRectF> labels;
    for (const auto *row : {&l.xTicks, &l.yTicks})
        for (const QRectF &r : *row)
            if (!r.isEmpty())
                labels.push_back(r);
    labels.push_back(l.caption);
    labels.push_back(l.quantity);
    ASSERT_FALSE(l.yTicks.empty());
    EXPECT_FALSE(l.yTicks.front().isEmpty()) << "the true value is labelled";
    EXPECT_TRUE(picture.contains(l.frame));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF &r = labels[i];
        EXPECT_TRUE(picture.contains(r))
            << "label " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
            << shown.width() << "x" << shown.height();
        EXPECT_FALSE(r.intersects(l.frame)) << "label at " << r.x() << "," << r.y();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(r.intersects(labels[j]))
                << "labels at " << r.x() << "," << r.y() << " and " << labels[j].x() << ","
                << labels[j].y();
    }
    // The type drawn is the type measured: no ink of the labels' black or blue outside
    // their rectangles (the batches' red points may stand on the frame's edge).
    const QRectF frame = l.frame.adjusted(-2, -2, 2, 2);
    int stray = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            const QPointF at(x + 0.5, y + 0.5);
            if (c == Qt::white || c.red() > c.green() + 30 || frame.contains(at) ||
                std::any_of(labels.begin(), labels.end(), [&](const QRectF &r) {
                    return r.adjusted(-1.5, -1.5, 1.5, 1.5).contains(at);
                }))
                continue;
            if (stray++ == 0)
                first = QPoint(x, y);
        }
    EXPECT_EQ(stray, 0) << "first at " << first.x() << "," << first.y();
}

// The statistics window open beside its main window: its lines above its plot, each
// whole (a line too long for the width wraps), in type of 16 px or more, the plot's
// labels in type of 12 px or more and apart.
void expectWholeAndReadable(const common::StatisticsWindow &stats)
{
    for (const QLabel *line : testutil::statisticsLines(stats)) {
        if (!line->isVisible())
            continue;
        EXPECT_GE(line->font().pixelSize(), 16);
        EXPECT_TRUE(stats.rect().contains(line->geometry()));
        EXPECT_GE(line->height(), line->heightForWidth(line->width()))
            << line->text().toStdString() << " cut off";
        EXPECT_LE(line->geometry().bottom(), testutil::statisticsPlot(stats)->geometry().top())
            << "the numbers above the plot";
    }
    // The plot, scaled with the window, lies wholly inside it.
    EXPECT_TRUE(stats.rect().contains(testutil::statisticsPlot(stats)->geometry()));
    EXPECT_GE(testutil::statisticsPlot(stats)->printFont().pixelSize(), 12);
    expectPlotLabelsApart(stats);
}

// The main window active, its keys working: the offscreen platform activates every
// window it shows, the statistics window too, at a later turn of the event loop.
bool keyboardBack(QWidget &window)
{
    return QTest::qWaitFor([&] {
        if (QApplication::activeWindow() != &window)
            window.activateWindow();
        return QApplication::activeWindow() == &window;
    });
}

// Ctrl+T on a centred main window, after a few batches or before them: the statistics
// window stands beside it, both wholly on the screen, the main window zoomed down for it
// where it must (not below 70 %) and the statistics window taking the width that is
// left, whole and readable there, on the screen still when the batches have added their
// lines; closed, the main window has its zoom back.
enum class Opened { AfterBatches, BeforeBatches };
template <typename Main> void statisticsBeside(Main &form, Opened opened)
{
    testutil::settleApplication();
    form.pacer().setPace(common::Pace::Fast);
    ASSERT_TRUE(form.showForm());
    const double zoom = form.zoom();
    const auto runBatches = [&] {
        for (int batch = 0; batch < 3; ++batch)
            QTest::mouseClick(form.Command1, Qt::LeftButton);
    };
    if (opened == Opened::AfterBatches)
        runBatches();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    common::StatisticsWindow &stats = *form.template findChild<common::StatisticsWindow *>();
    ASSERT_TRUE(stats.isVisible());
    if (opened == Opened::BeforeBatches) {
        ASSERT_TRUE(keyboardBack(form));
        runBatches();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect main = form.frameGeometry(), beside = stats.frameGeometry();
    EXPECT_FALSE(main.intersects(beside))
        << "main " << main.x() << "+" << main.width() << ", statistics " << beside.x() << "+"
        << beside.width() << " on " << screen.width();
    EXPECT_TRUE(screen.contains(main));
    EXPECT_TRUE(screen.contains(beside))
        << "statistics " << beside.x() << "," << beside.y() << " " << beside.width() << "x"
        << beside.height() << " on " << screen.width() << "x" << screen.height();
    EXPECT_GE(form.zoom(), std::min(zoom, common::BesideMinZoom));
    expectWholeAndReadable(stats);
    ASSERT_TRUE(keyboardBack(form));
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(stats.isVisible());
    EXPECT_EQ(form.zoom(), zoom);
    form.hide();
}

// The zooms side by side, from a main window's and a statistics window's laid-out sizes.
struct BesideCase {
    const char *name;
    QSize area;
    double mainZoom;
    double main, statistics; // expected
};

class BesideZooms : public ::testing::TestWithParam<BesideCase> {};

TEST_P(BesideZooms, ShareTheScreensWidth)
{
    const BesideCase &c = GetParam();
    const QSize main(736, 747), statistics(680, 620);
    const QMargins frame(4, 30, 4, 4);
    const common::BesideZooms z = common::besideZooms(main, c.mainZoom, statistics, frame, c.area);
    EXPECT_NEAR(z.main, c.main, 1e-9);
    EXPECT_NEAR(z.statistics, c.statistics, 1e-9);
    // Side by side on the screen (frames and a pixel of rounding each) wherever neither
    // had to stop at its smallest zoom.
    if (z.statistics > common::StatisticsMinZoom) {
        EXPECT_LE(z.main * main.width() + z.statistics * statistics.width() + 18,
                  c.area.width() + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BesideZooms,
    ::testing::Values(
        // Room for both: nothing changes.
        BesideCase{"FullHdRoomForBoth", {1920, 1050}, 1.0, 1.0, 1.0},
        // A low screen: the statistics window shrinks to its height, the main window stays.
        BesideCase{"WideButLow", {1920, 520}, 0.6, 0.6, (520 - 34) / 620.0},
        // A projector: the main window down to 70 %, the statistics window in the rest.
        BesideCase{"Projector1024", {1024, 724}, 0.92, 0.7, (1024 - 18 - 0.7 * 736) / 680.0},
        // Just too narrow at the main window's zoom: it goes down only as far as needed.
        BesideCase{"LaptopSlightlyNarrow", {1366, 768}, 0.95, (1366 - 18 - 680) / 736.0, 1.0},
        // A main window already below 70 % keeps its zoom.
        BesideCase{"SmallMainKeepsItsZoom", {900, 700}, 0.5, 0.5, (900 - 18 - 0.5 * 736) / 680.0},
        // Too small for both: each at its smallest, the statistics window over the other.
        BesideCase{"Phone", {640, 360}, 0.5, 0.5, common::StatisticsMinZoom}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StatisticsWindow, StandsBesideEachMainWindowWhereBothFit)
{
    for (const Opened opened : {Opened::AfterBatches, Opened::BeforeBatches}) {
        SCOPED_TRACE(opened == Opened::AfterBatches ? "opened after the batches"
                                                    : "opened before the batches");
        {
            SCOPED_TRACE("Dartley");
            dartley::Form1 form;
            statisticsBeside(form, opened);
        }
        {
            SCOPED_TRACE("Stelmo");
            stelmo::Form1 form(stelmotest::loadTissueTable);
            statisticsBeside(form, opened);
        }
        {
            SCOPED_TRACE("Rhunel");
            rhunel::Form1 form(synthetic::source);
            statisticsBeside(form, opened);
        }
    }
}

// Lead's mean free path, 0.0158745 cm, and its funnel in both languages: the true value
// beside the frame, not across it, and the first decade clear of the axis's caption.
TEST(StatisticsWindow, LabelsLeadsPlotApartInBothLanguages)
{
    stelmo::Form1 form(stelmotest::loadTissueTable);
    form.setMaterialFileReader(batchkeys::shippedMaterials(common::MaterialBlocks::Attenuation));
    batchkeys::prepare(form);
    batchkeys::chooseMaterialByKeys(form, Qt::Key_P);
    ASSERT_EQ(form.module().Material, &batchkeys::materialByFile("lead.dat"));
    for (int batch = 0; batch < 3; ++batch)
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.statistics().toggle();
    // To two figures past the round values' (0.014, 0.016, 0.018), not all six.
    const QByteArray svg = batchkeys::plotSvg(*testutil::statisticsPlot(form.statistics()));
    EXPECT_TRUE(svg.contains(">0.01587<")) << svg.toStdString();
    EXPECT_FALSE(svg.contains("0.0158745"));
    for (const common::Language language :
         {common::Language::Japanese, common::Language::English}) {
        SCOPED_TRACE(language == common::Language::English ? "English" : "Japanese");
        common::setLanguage(language, false);
        testutil::settleApplication();
        EXPECT_EQ(form.statistics().plotLayout().captionText,
                  language == common::Language::English
                      ? QStringLiteral("Number of samples (log scale)")
                      : QStringLiteral("標本数（対数目盛）"));
        expectWholeAndReadable(form.statistics());
    }
    common::setLanguage(common::Language::Japanese, false);
    form.statistics().hide();
    form.hide();
    testutil::settleApplication();
}

} // namespace
