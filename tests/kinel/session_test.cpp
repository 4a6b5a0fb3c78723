// SPDX-License-Identifier: MIT
// A whole lesson, from the title window to EXIT: a test of its own, which the memory
// checker also runs.
#include "common/core/materialfile.h"
#include "kinel/form1.h"
#include "kinel/form2.h"
#include "kinel/form3.h"
#include "tests/support/testutil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Title windows, two batches, both views, Reset, one at another energy in lead, EXIT.
TEST(KinelSession, TitleTwoBatchesViewsResetMaterialExit)
{
    testutil::settleApplication();
    common::setDataFolders({QStringLiteral(MCT_DATA_DIR)});
    kinel::Form2 title;
    title.showForm();
    QTest::mouseClick(title.Command1, Qt::LeftButton);
    QTest::mouseClick(title.form3()->Command1, Qt::LeftButton);
    kinel::Form1 *main = title.form3()->form1();
    ASSERT_NE(main, nullptr);
    main->pacer().setPace(common::Pace::Fast);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(main, Qt::Key_G, Qt::ControlModifier);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text2->text(), QStringLiteral("1000"));
    QTest::mouseClick(main->Command3, Qt::LeftButton);
    const auto lead = std::find_if(
        common::materials().begin(), common::materials().end(),
        [](const common::Material &m) { return QLatin1String(m.fileName) == "lead.dat"; });
    ASSERT_NE(lead, common::materials().end());
    ASSERT_TRUE(main->useMaterial(*lead));
    main->Text1->setText(QStringLiteral("662"));
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(main->Text2->text(), QStringLiteral("500"));
    QTest::mouseClick(main->Command2, Qt::LeftButton);
    EXPECT_TRUE(testutil::quitRequested());
    testutil::settleApplication();
}

} // namespace
