// SPDX-License-Identifier: MIT
// Stelmo in other materials; what every main window does on a switch of material, and
// in runs of many batches, is checked in tests/mainwindow/.
#include "common/core/numbertext.h"
#include "stelmo/form1.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class StelmoMaterials : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setMaterialFileReader(
            batchkeys::shippedMaterials(common::MaterialBlocks::Attenuation));
        batchkeys::prepare(form);
    }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    stelmo::Form1 form{stelmotest::loadTissueTable};
};

// The first batch in water shows water's μ at 100 keV: 0.1707 cm²/g at 1 g/cm³ (the
// coherent, incoherent and photoelectric cross sections summed); the statistics window
// names water.
TEST_F(StelmoMaterials, WaterShowsItsMuAndTheStatisticsNameIt)
{
    batchkeys::chooseMaterialByKeys(form, Qt::Key_W);
    ASSERT_EQ(form.module().Material, &batchkeys::materialByFile("water.dat"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("1.71E-01"));
    form.statistics().toggle();
    EXPECT_TRUE(testutil::statisticsLines(form.statistics())
                    .front()
                    ->text()
                    .contains(QStringLiteral("水")));
    form.statistics().hide();
}

TEST_F(StelmoMaterials, LeadStopsThePhotonsWithinTheFirstMillimetres)
{
    batchkeys::chooseMaterialByKeys(form, Qt::Key_P);
    ASSERT_EQ(form.module().Material, &batchkeys::materialByFile("lead.dat"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const double mu = stelmo::attenuationCoefficient(form.module().table(), 100);
    EXPECT_EQ(form.Text3->text(), common::formatScientific2(mu));
    EXPECT_GT(mu, 50) << "lead's μ at 100 keV is about 60 per cm";
    // Hardly a photon passes 1 mm: bin 2 holds the paths of at least 0.1 cm.
    EXPECT_LT(form.module().Results.TransmittedCount[2], 40);
}

} // namespace
