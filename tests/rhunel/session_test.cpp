// SPDX-License-Identifier: MIT
// A whole lesson, from the title window to EXIT: a test of its own, which the memory
// checker also runs.
#include "rhunel/form1.h"
#include "rhunel/form2.h"
#include "rhunel/form3.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A whole lesson: title windows, two batches, Clear, one at another energy, EXIT.
// Run under the memory checker as well.
TEST(RhunelSession, TitleTwoBatchesClearExit)
{
    testutil::settleApplication();
    rhunel::Form2 title{synthetic::source};
    title.showForm();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    QTest::mouseClick(title.form3()->Command1, Qt::LeftButton);
    rhunel::Form1 *main = title.form3()->form1();
    ASSERT_NE(main, nullptr);
    main->pacer().setPace(common::Pace::Fast);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text2->text(), QStringLiteral("1000"));
    QTest::mouseClick(main->Command3, Qt::LeftButton);
    main->Text1->setText(QStringLiteral("60"));
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text2->text(), QStringLiteral("500"));
    QTest::mouseClick(main->Command2, Qt::LeftButton);
    EXPECT_TRUE(testutil::quitRequested());
    testutil::settleApplication();
}

} // namespace
