// SPDX-License-Identifier: MIT
// Rhunel in other materials; what every main window does on a switch of material, and
// in runs of many batches, is checked in tests/mainwindow/.
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/batchkeys.h"

#include <gtest/gtest.h>

namespace {

class RhunelMaterials : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setMaterialFileReader(batchkeys::shippedMaterials(common::MaterialBlocks::All));
        batchkeys::prepare(form);
    }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    rhunel::Form1 form{synthetic::source};
};

// Water's table is the one read, and the batch samples from it.
TEST_F(RhunelMaterials, WaterIsTheTableSampled)
{
    batchkeys::chooseMaterialByKeys(form, Qt::Key_W);
    ASSERT_EQ(form.module().Material, &batchkeys::materialByFile("water.dat"));
    common::MaterialTable water;
    ASSERT_EQ(batchkeys::shippedMaterials(common::MaterialBlocks::All)(QStringLiteral("water.dat"),
                                                                       water),
              QString());
    EXPECT_EQ(form.module().FormFactor, water.FormFactor);
}

// The energy limits come from the chosen file's grid: the stand-in table ends at
// 124 keV, the shipped lead table reaches past 1 MeV.
TEST_F(RhunelMaterials, EnergyLimitsFollowTheChosenGrid)
{
    testutil::MessageCatcher seen;
    seen.arm();
    form.Text1->setText(QStringLiteral("500"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(seen.count, 1);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("below 124 keV"))) << seen.text.toStdString();
    EXPECT_EQ(form.module().Results.PhotonCount(), 0);

    batchkeys::chooseMaterialByKeys(form, Qt::Key_P);
    ASSERT_EQ(form.module().Material, &batchkeys::materialByFile("lead.dat"));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("500"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(seen.count, 1) << seen.text.toStdString();
    EXPECT_EQ(form.module().Results.PhotonCount(), rhunel::PhotonsPerBatch);
}

} // namespace
