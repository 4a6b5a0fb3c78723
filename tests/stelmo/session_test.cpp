// SPDX-License-Identifier: MIT
// A whole lesson, from the title window to EXIT: a test of its own, which the memory
// checker also runs.
#include "stelmo/form1.h"
#include "stelmo/form2.h"
#include "stelmo/form3.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A whole lesson in one go; run under the memory checker as well.
TEST(StelmoSession, TitleInformationTwoBatchesResetExit)
{
    testutil::settleApplication();
    stelmo::Form2 title(stelmotest::loadTissueTable);
    title.showForm();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    QTest::mouseClick(title.form3()->Command1, Qt::LeftButton);
    stelmo::Form1 *main = title.form3()->form1();
    ASSERT_NE(main, nullptr);
    main->pacer().setPace(common::Pace::Fast);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text2->text(), QStringLiteral("800"));
    QTest::mouseClick(main->Command3, Qt::LeftButton);
    QTest::mouseClick(main->Command2, Qt::LeftButton);
    EXPECT_TRUE(testutil::quitRequested());
    testutil::settleApplication();
}

} // namespace
