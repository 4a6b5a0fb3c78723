// SPDX-License-Identifier: MIT
// The free-electron view of the angular plot (Ctrl+E): the dashed curve where the
// distribution puts it in either scale, its legend, its statistics and its words.
#include "common/gui/language.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/batchkeys.h"
#include "tests/support/exportcheck.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using rhunel::plot::binX;
using rhunel::plot::FrameBottom;
using rhunel::plot::FrameHeight;
using rhunel::plot::FrameTop;

const QColor Dashes = common::PaletteColor(common::palette::Green);

class FreeElectronView : public ::testing::Test {
protected:
    void SetUp() override
    {
        batchkeys::prepare(form);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        form.Picture1->setFocus();
    }
    void TearDown() override
    {
        common::setLanguage(common::Language::Japanese, false);
        form.statistics().hide();
        form.hide();
        testutil::settleApplication();
    }
    QAction *entry()
    {
        for (QAction *a : form.contextMenu().menu()->actions())
            if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E))
                return a;
        return nullptr;
    }
    void pressCtrl(Qt::Key key) { batchkeys::press(&form, key, Qt::ControlModifier); }
    // Where the curve lies at each degree, in the scale shown.
    std::vector<double> curveHeights()
    {
        const rhunel::Module2 &m = form.module();
        const rhunel::Expected counts = m.freeElectronHistogram();
        const rhunel::plot::CountScale scale = m.histogramScale();
        std::vector<double> y(181, FrameBottom);
        for (int i = 1; i <= 180; ++i)
            y[std::size_t(i)] = m.SameScale
                                    ? scale.y(counts[i])
                                    : FrameBottom - 0.9 * m.FreeElectronCurve[i] * FrameHeight;
        return y;
    }
    QString statisticsShown()
    {
        QString all;
        for (QLabel *l : testutil::statisticsLines(form.statistics()))
            if (l->isVisible())
                all += l->text() + QLatin1Char('\n');
        return all;
    }
    rhunel::Form1 form{synthetic::source};
};

// Down each degree's column of the frame, the dashes' colour only within reach of the
// curve there (between its heights at the neighbouring degrees), and in most columns
// but not all: a dashed line at the distribution's place.
void expectDashedCurveAt(const common::PictureBox &p, const std::vector<double> &y)
{
    const double unitsPerPixel =
        (FrameBottom - FrameTop) / (p.toPixel({0, FrameBottom}).y() - p.toPixel({0, FrameTop}).y());
    const double reach = 3 * unitsPerPixel;
    int columns = 0, dashed = 0;
    for (int i = 5; i <= 175; ++i) {
        const auto [low, high] =
            std::minmax({y[std::size_t(i - 1)], y[std::size_t(i)], y[std::size_t(i + 1)]});
        bool seen = false;
        for (double at = FrameTop + reach; at < FrameBottom - reach; at += unitsPerPixel / 2) {
            if (p.colorAt({binX(i), at}) != Dashes)
                continue;
            seen = true;
            EXPECT_GE(at, low - reach) << "degree " << i;
            EXPECT_LE(at, high + reach) << "degree " << i;
        }
        ++columns;
        dashed += seen;
    }
    EXPECT_GT(dashed, columns * 4 / 10) << dashed << " of " << columns;
    EXPECT_LT(dashed, columns * 9 / 10) << "not dashed: " << dashed << " of " << columns;
}

// Ctrl+E draws the free electrons' curve and its legend in the scale shown, and again
// leaves the plot as it was; the described view has none of it.
TEST_F(FreeElectronView, CtrlEDrawsTheDashedCurveInEitherScaleAndTakesItAway)
{
    ASSERT_NE(entry(), nullptr);
    EXPECT_FALSE(form.module().FreeElectrons) << "off at start-up";
    for (bool sameScale : {false, true}) {
        if (sameScale)
            pressCtrl(Qt::Key_F);
        const QImage without = form.Picture2->image();
        EXPECT_EQ(testutil::pixelsOf(form.Picture2, Dashes), 0);
        EXPECT_FALSE(batchkeys::plotSvg(*form.Picture2).contains("自由電子"));

        pressCtrl(Qt::Key_E);
        EXPECT_TRUE(form.module().FreeElectrons);
        EXPECT_TRUE(entry()->isChecked());
        expectDashedCurveAt(*form.Picture2, curveHeights());
        const QByteArray svg = batchkeys::plotSvg(*form.Picture2);
        for (const char *name : {"ヒストグラム", "理論", "自由電子"})
            EXPECT_TRUE(svg.contains(name)) << name;

        pressCtrl(Qt::Key_E);
        EXPECT_FALSE(form.module().FreeElectrons);
        EXPECT_FALSE(entry()->isChecked());
        EXPECT_TRUE(form.Picture2->image() == without) << "same scale " << sameScale;
    }
}

// The view is kept through batches and the scale's switch, drawn again at each.
TEST_F(FreeElectronView, StaysOnThroughBatchesAndTheScalesSwitch)
{
    pressCtrl(Qt::Key_E);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    expectDashedCurveAt(*form.Picture2, curveHeights());
    pressCtrl(Qt::Key_F);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_TRUE(form.module().FreeElectrons);
    expectDashedCurveAt(*form.Picture2, curveHeights());
}

// In the same scale the curve is the photons so far, as free electrons would spread
// them: the same total as the histogram's.
TEST_F(FreeElectronView, InTheSameScaleTheCurveCountsTheSamePhotons)
{
    const rhunel::Expected e = form.module().freeElectronHistogram();
    double total = 0;
    for (int i = 1; i <= 180; ++i)
        total += e[i];
    EXPECT_NEAR(total, double(form.module().Results.PhotonCount()), 1e-9 * total);
}

// The statistics window gives both mean angles and the forward shares while the view
// is on; the description names the curve and its mean.
TEST_F(FreeElectronView, StatisticsAndDescriptionFollowTheView)
{
    form.statistics().toggle();
    ASSERT_TRUE(form.statistics().isVisible());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    EXPECT_FALSE(statisticsShown().contains(QStringLiteral("自由電子")));
    EXPECT_FALSE(form.Picture2->accessibleDescription().contains(QStringLiteral("自由電子")));

    pressCtrl(Qt::Key_E);
    const rhunel::Module2 &m = form.module();
    const double share = rhunel::shareBelow(m.Results.AngleHistogram, 30);
    const double atom =
        rhunel::angleMoments(m.PhotonEnergy,
                             rhunel::tableFormFactor(m.MomentumTransfer, m.FormFactor))
            .mean;
    const QString shown = statisticsShown();
    for (const QString &text :
         {QStringLiteral("平均散乱角：原子と自由電子"),
          QStringLiteral("理論 %1°、自由電子 90.00°").arg(QString::number(atom, 'f', 2)),
          QStringLiteral("形状因子が平均を %1° 前方へ寄せる")
              .arg(QString::number(90 - atom, 'f', 1)),
          QStringLiteral("30° 未満の光子"),
          QStringLiteral("標本 %1 %").arg(QString::number(100 * share, 'f', 1)),
          QStringLiteral("自由電子 9.4 %"), QStringLiteral("自由電子から")})
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << "\n" << shown.toStdString();
    const QString description = form.Picture2->accessibleDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("破線は自由電子による散乱の分布、平均 90.0°")))
        << description.toStdString();

    pressCtrl(Qt::Key_E);
    EXPECT_FALSE(statisticsShown().contains(QStringLiteral("自由電子")));
    EXPECT_FALSE(form.Picture2->accessibleDescription().contains(QStringLiteral("自由電子")));
}

// In English the menu, the legend drawn in the plot, the statistics and the
// description; back in Japanese the plot is as it was.
TEST_F(FreeElectronView, SpeaksEnglishAndComesBack)
{
    pressCtrl(Qt::Key_E);
    form.statistics().toggle();
    const QImage japanese = form.Picture2->image();
    common::setLanguage(common::Language::English, false);
    EXPECT_EQ(entry()->text(),
              QStringLiteral("&X-rays scattered by free electrons, dashed beside the theory"));
    const QByteArray svg = batchkeys::plotSvg(*form.Picture2);
    for (const char *name : {"Histogram", "Theory", "Free electrons"})
        EXPECT_TRUE(svg.contains(name)) << name;
    EXPECT_FALSE(svg.contains("自由電子"));
    const QString shown = statisticsShown();
    for (const char *text : {"Mean angle: atom and free electrons", "free electrons 90.00°",
                             "Photons below 30°", "σ from free electrons"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text << "\n" << shown.toStdString();
    EXPECT_TRUE(form.Picture2->accessibleDescription().contains(
        QStringLiteral("Dashed: the distribution from free electrons, mean 90.0°")))
        << form.Picture2->accessibleDescription().toStdString();
    common::setLanguage(common::Language::Japanese, false);
    EXPECT_TRUE(form.Picture2->image() == japanese);
}

// The window's pictures hold the view: its SVG has the legend and the dashes, drawn
// again at any zoom.
TEST_F(FreeElectronView, GoesIntoTheWindowsPictures)
{
    pressCtrl(Qt::Key_E);
    const int dashes = exportcheck::svgSubpaths(batchkeys::plotSvg(*form.Picture2));
    pressCtrl(Qt::Key_E);
    EXPECT_GT(dashes - exportcheck::svgSubpaths(batchkeys::plotSvg(*form.Picture2)), 40)
        << "the curve's dashes as separate strokes";
    pressCtrl(Qt::Key_E);
    form.setZoom(1.5);
    EXPECT_GT(testutil::pixelsOf(form.Picture2, Dashes), 0);
    expectDashedCurveAt(*form.Picture2, curveHeights());
    form.setZoom(1);
}

} // namespace
