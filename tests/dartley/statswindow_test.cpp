// SPDX-License-Identifier: MIT
// Dartley's statistics window (Ctrl+T): the estimate with its σ, one point a batch.
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "dartley/form1.h"
#include "dartley/module1.h"
#include "tests/support/batchkeys.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Ctrl+T opens the statistics window beside the main one and closes it again; it follows
// every batch while open: the estimate with its σ and a reading, and one point a batch.
TEST(DartleyStatisticsWindow, CtrlTShowsTheEstimateWithItsSigma)
{
    testutil::settleApplication();
    dartley::Form1 form;
    ASSERT_TRUE(form.showForm());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (int n = 0; n < 3; ++n)
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    common::StatisticsWindow &stats = form.statistics();
    ASSERT_TRUE(stats.isVisible());
    QString all;
    for (QLabel *l : testutil::statisticsLines(stats))
        if (l->isVisible())
            all += l->text() + QLatin1Char('\n');
    const dartley::PiStatistics s = dartley::piStatistics(2337, 3000);
    EXPECT_TRUE(all.contains(QStringLiteral("3.11600"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::number(s.sigma, 'f', 5))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("偶然の範囲"))) << all.toStdString();
    const auto drawn = testutil::statisticsPlot(stats)->operationCount();
    QTest::mouseClick(form.Command1, Qt::LeftButton); // one more batch: one more point
    EXPECT_GT(testutil::statisticsPlot(stats)->operationCount(), drawn);
    form.activateWindow();
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(stats.isVisible());
    form.hide();
}

} // namespace
