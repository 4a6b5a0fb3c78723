// SPDX-License-Identifier: MIT
// What a single step of Stelmo's main window shows; the keys and pace that every main
// window shares are checked in tests/mainwindow/.
#include "common/core/randomgenerator.h"
#include "stelmo/form1.h"
#include "stelmo/physics.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class StelmoKeys : public ::testing::Test {
protected:
    void SetUp() override { batchkeys::prepare(form); }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    stelmo::Form1 form{stelmotest::loadTissueTable};
};

// A single step shows the photon's own draw and free path: the same r as a generator
// of the same seed gives for that photon, and x = −ln r / μ from it.
TEST_F(StelmoKeys, AStepShowsTheDrawAndItsFreePath)
{
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const QStringList steps = form.module().lastPhotonSteps();
    ASSERT_EQ(steps.size(), 3);
    common::RandomGenerator random{common::RandomGenerator::Divisor::Tenth};
    random.RandomInit();
    double r = 0;
    for (int n = 0; n < stelmo::PhotonsPerBatch; ++n)
        r = stelmo::nonZeroDraw(random);
    const double mu = form.Text3->text().toDouble();
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("r = ") + QString::number(r, 'f', 5)))
        << steps[0].toStdString();
    const double x = -std::log(r) / mu;
    EXPECT_TRUE(
        steps[1].startsWith(QStringLiteral("x = −ln r / μ = −ln ") + QString::number(r, 'f', 5)))
        << steps[1].toStdString();
    // μ in the box has three figures: the path to within their rounding.
    const double shown =
        steps[1].section(QLatin1Char('='), -1).remove(QStringLiteral("cm")).toDouble();
    EXPECT_NEAR(shown, x, x * 0.01 + 0.005) << steps[1].toStdString();
}

} // namespace
