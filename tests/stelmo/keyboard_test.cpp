// SPDX-License-Identifier: MIT
// Pace, pause, single steps and the keyboard of the main window.
#include "stelmo/form1.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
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

class StelmoPause : public StelmoKeys,
                    public ::testing::WithParamInterface<batchkeys::PauseKeys> {};

// Pausing changes when photons are drawn, never what is sampled.
TEST_P(StelmoPause, HoldsStepsOneAndResumesToTheUnpacedResult)
{
    batchkeys::pauseStepResume(form, GetParam());

    const auto reference = batchkeys::unpacedBatch<stelmo::Form1>(stelmotest::loadTissueTable);
    stelmo::Form1 &unpaced = *reference;
    using Box = QLineEdit *stelmo::Form1::*;
    for (Box box : std::initializer_list<Box>{&stelmo::Form1::Text2, &stelmo::Form1::Text3,
                                              &stelmo::Form1::Text4, &stelmo::Form1::Text5})
        EXPECT_EQ((form.*box)->text(), (unpaced.*box)->text());
    EXPECT_EQ(form.module().Results.TransmittedCount, unpaced.module().Results.TransmittedCount);
    EXPECT_EQ(form.module().Results.PathSum, unpaced.module().Results.PathSum);
    EXPECT_TRUE(form.Picture1->image() == unpaced.Picture1->image());
    EXPECT_TRUE(form.Picture2->image() == unpaced.Picture2->image());
}

INSTANTIATE_TEST_SUITE_P(Keys, StelmoPause, ::testing::ValuesIn(batchkeys::pauseKeyTable),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StelmoKeys, ExitWhilePausedEndsAtOnce) { batchkeys::exitWhilePaused(form); }

TEST_F(StelmoKeys, ReturnF5AndPageDownRunBatches)
{
    batchkeys::keysRunBatches(form, stelmo::PhotonsPerBatch);
}

TEST_F(StelmoKeys, CtrlDigitsChooseThePace) { batchkeys::speedKeys(form); }

TEST_F(StelmoKeys, ATypedSeedRepeatsItsRun)
{
    batchkeys::seedsRepeatRuns(form, [this] {
        return form.Text4->text() + QLatin1Char(' ') +
               QString::number(form.module().Results.PathSum, 'g', 17);
    });
}

TEST_F(StelmoKeys, ResultBoxesAreReadOnly)
{
    batchkeys::resultBoxesAreReadOnly(form, {form.Text2, form.Text3, form.Text4, form.Text5});
    EXPECT_FALSE(form.Text1->isReadOnly()) << "the energy is typed";
}

TEST_F(StelmoKeys, ContextMenuHoldsTheEntriesWithTheirShortcuts)
{
    batchkeys::contextMenuEntries(
        form, QStringLiteral("透過率に ±2σ の帯(&B)"),
        {{QStringLiteral("相互作用(&A)"), QKeySequence(Qt::CTRL | Qt::Key_I)}});
}

// A touch screen has no right button: a finger held still on a plot opens the menu with
// that plot's entries; a tap, a finger that moves, or a held mouse button does not.
TEST_F(StelmoKeys, LongTouchOnAPlotOpensTheMenu)
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    QMenu *menu = form.contextMenu().menu();
    const QPoint at = form.Picture2->rect().center();
    struct Case {
        const char *what;
        int holdMs;
        QPoint moveBy;
        bool mouse;
        bool opens;
    };
    for (const Case &c :
         {Case{"held still", 900, {}, false, true}, Case{"tapped", 100, {}, false, false},
          Case{"moved while held", 900, {40, 0}, false, false},
          Case{"mouse button held", 900, {}, true, false}}) {
        SCOPED_TRACE(c.what);
        if (c.mouse) {
            QTest::mousePress(form.Picture2, Qt::LeftButton, {}, at);
        } else {
            QTest::touchEvent(form.window(), screen)
                .press(0, form.Picture2->mapTo(&form, at), &form);
            if (!c.moveBy.isNull())
                QTest::touchEvent(form.window(), screen)
                    .move(0, form.Picture2->mapTo(&form, at + c.moveBy), &form);
        }
        QTest::qWait(c.holdMs);
        EXPECT_EQ(menu->isVisible(), c.opens);
        if (menu->isVisible()) {
            const auto actions = menu->actions();
            EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](QAction *a) {
                return a->isVisible() && a->text().contains(QStringLiteral("この図"));
            })) << "the plot's own entries are shown";
            menu->close();
        }
        if (c.mouse)
            QTest::mouseRelease(form.Picture2, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(form.window(), screen)
                .release(0, form.Picture2->mapTo(&form, at + c.moveBy), &form);
        testutil::settleApplication();
        EXPECT_FALSE(menu->isVisible());
    }
}

// The default pace spreads a batch over time, but draws what the unpaced one draws.
TEST_F(StelmoKeys, NormalPaceSamplesWhatFastDoes)
{
    form.pacer().setPace(common::Pace::Normal);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const auto reference = batchkeys::unpacedBatch<stelmo::Form1>(stelmotest::loadTissueTable);
    stelmo::Form1 &unpaced = *reference;
    EXPECT_EQ(form.Text4->text(), unpaced.Text4->text());
    EXPECT_EQ(form.module().Results.TransmittedCount, unpaced.module().Results.TransmittedCount);
}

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
