// SPDX-License-Identifier: MIT
// Rhunel's statistics window (Ctrl+T): χ², the mean angle and the plot's scale.
#include "common/gui/statswindow.h"
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/batchkeys.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Runs one batch with a click on Command1, then opens the statistics window with Ctrl+T pressed
// while Picture1 has the focus. The checks only need the text 500 to appear somewhere in the
// visible lines, not on a given line.
TEST(RhunelStatisticsWindow, ShowsChiSquareAndTheMeanAngle)
{
    rhunel::Form1 form{synthetic::source};
    batchkeys::prepare(form);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(form.statistics().isVisible());
    QString all;
    // Hidden labels are skipped, so the text of a line the window holds but does not show cannot
    // satisfy the checks below.
    for (QLabel *l : testutil::statisticsLines(form.statistics()))
        if (l->isVisible())
            all += l->text() + QLatin1Char('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("χ²"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("500"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("°"))) << all.toStdString();
    // Both windows are hidden and pending events are handled before the form goes out of scope.
    form.statistics().hide();
    form.hide();
    testutil::settleApplication();
}

// The statistics window and the plot's description say which scale the plot shows,
// and follow Ctrl+F at once.
TEST(RhunelStatisticsWindow, NamesThePlotsScale)
{
    rhunel::Form1 form{synthetic::source};
    batchkeys::prepare(form);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // This test opens the window with toggle() rather than Ctrl+T, so Ctrl+F is the only shortcut
    // it presses.
    form.statistics().toggle();
    ASSERT_TRUE(form.statistics().isVisible());
    // Reads the visible lines afresh on each call, so each check sees the window as it is after
    // the step before it.
    auto shown = [&form] {
        QString all;
        for (QLabel *l : testutil::statisticsLines(form.statistics()))
            if (l->isVisible())
                all += l->text() + QLatin1Char('\n');
        return all;
    };
    EXPECT_TRUE(shown().contains(QStringLiteral("図の目盛り"))) << shown().toStdString();
    EXPECT_TRUE(shown().contains(QStringLiteral("最大値をそろえた表示"))) << shown().toStdString();
    // Before Ctrl+F, the plot's description must not name the common scale. The checks after the
    // press run with no wait, which shows that both texts change at once.
    EXPECT_FALSE(form.Picture2->accessibleDescription().contains(QStringLiteral("同じ目盛り")));
    // Showing the statistics window came after the form was last used, so the form is activated,
    // and the test waits until it is active before the key press.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(shown().contains(QStringLiteral("1° あたりの光子数（同じ目盛り）")))
        << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("最大値をそろえた表示")));
    EXPECT_TRUE(form.Picture2->accessibleDescription().contains(QStringLiteral("同じ目盛り")))
        << form.Picture2->accessibleDescription().toStdString();
    form.statistics().hide();
    form.hide();
    testutil::settleApplication();
}

} // namespace
