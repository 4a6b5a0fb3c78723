// SPDX-License-Identifier: MIT
// A whole lesson, from the title window to EXIT: a test of its own, which the memory
// checker also runs.
#include "dartley/form1.h"
#include "dartley/form2.h"
#include "tests/support/testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A whole lesson in one go: title window, three batches, Reset, EXIT. Run under the
// memory checker as well.
TEST(DartleySession, TitleThreeBatchesResetExit)
{
    testutil::settleApplication();
    dartley::Form2 title;
    title.showForm();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    dartley::Form1 *main = title.form1();
    ASSERT_NE(main, nullptr);
    for (int n = 0; n < 3; ++n)
        QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text3->text(), QStringLiteral("2337"));
    QTest::mouseClick(main->Command3, Qt::LeftButton);
    QTest::mouseClick(main->Command2, Qt::LeftButton);
    EXPECT_TRUE(testutil::quitRequested());
    testutil::settleApplication();
}

} // namespace
