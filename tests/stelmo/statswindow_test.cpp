// SPDX-License-Identifier: MIT
// Stelmo's statistics window (Ctrl+T): the mean path with its standard error and the
// KS distance of the bins, beside a plot.
#include "common/core/numbertext.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "stelmo/form1.h"
#include "stelmo/physics.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Two GO clicks make 800 photons at the default 100 keV. Ctrl+T is pressed with the track picture
// focused and opens the statistics window. Its visible lines are checked against the form's mean
// box, against a standard error recomputed from the module's path sums at that μ, and for a KS
// line.
TEST(StelmoStatisticsWindow, ShowsTheMeanPathWithItsErrorAndTheKsDistance)
{
    stelmo::Form1 form{stelmotest::loadTissueTable};
    batchkeys::prepare(form);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(form.statistics().isVisible());
    QString all;
    // Only visible labels are joined, so text left on hidden lines cannot pass the checks.
    for (QLabel *l : testutil::statisticsLines(form.statistics()))
        if (l->isVisible())
            all += l->text() + QLatin1Char('\n');
    const stelmo::Module1 &m = form.module();
    const double mu = stelmo::attenuationCoefficient(m.table(), 100);
    // 800 is the photon count after the two clicks above.
    const stelmo::PathStatistics s =
        stelmo::pathStatistics(800, m.Results.PathSum, m.Results.PathSquareSum, mu);
    EXPECT_TRUE(all.contains(form.Text4->text())) << all.toStdString();
    EXPECT_TRUE(all.contains(common::formatFixed3(s.standardError))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("KS"))) << all.toStdString();
    // More than two recorded drawing operations shows the plot beside the figures was drawn, not
    // left blank.
    EXPECT_GT(testutil::statisticsPlot(form.statistics())->operationCount(), 2u);
    form.statistics().hide();
    form.hide();
    testutil::settleApplication();
}

} // namespace
