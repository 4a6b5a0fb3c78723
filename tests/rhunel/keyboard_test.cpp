// SPDX-License-Identifier: MIT
// Pace, pause, single steps and the keyboard of the main window.
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/batchkeys.h"

#include <gtest/gtest.h>

namespace {

class RhunelKeys : public ::testing::Test {
protected:
    void SetUp() override { batchkeys::prepare(form); }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    rhunel::Form1 form{synthetic::source};
};

class RhunelPause : public RhunelKeys,
                    public ::testing::WithParamInterface<batchkeys::PauseKeys> {};

// Pausing changes when photons are drawn, never what is sampled.
TEST_P(RhunelPause, HoldsStepsOneAndResumesToTheUnpacedResult)
{
    batchkeys::pauseStepResume(form, GetParam());

    const auto reference = batchkeys::unpacedBatch<rhunel::Form1>(synthetic::source);
    rhunel::Form1 &unpaced = *reference;
    EXPECT_EQ(form.Text2->text(), unpaced.Text2->text());
    EXPECT_EQ(form.module().Results.AngleHistogram, unpaced.module().Results.AngleHistogram);
    EXPECT_TRUE(form.Picture1->image() == unpaced.Picture1->image());
    EXPECT_TRUE(form.Picture2->image() == unpaced.Picture2->image());
}

INSTANTIATE_TEST_SUITE_P(Keys, RhunelPause, ::testing::ValuesIn(batchkeys::pauseKeyTable),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RhunelKeys, ExitWhilePausedEndsAtOnce) { batchkeys::exitWhilePaused(form); }

TEST_F(RhunelKeys, ResultBoxesAreReadOnly)
{
    batchkeys::resultBoxesAreReadOnly(form, {form.Text2});
    EXPECT_FALSE(form.Text1->isReadOnly()) << "the energy is typed";
}

TEST_F(RhunelKeys, ReturnF5AndPageDownRunBatches)
{
    batchkeys::keysRunBatches(form, rhunel::PhotonsPerBatch);
}

TEST_F(RhunelKeys, CtrlDigitsChooseThePace) { batchkeys::speedKeys(form); }

TEST_F(RhunelKeys, ATypedSeedRepeatsItsRun)
{
    batchkeys::seedsRepeatRuns(
        form, [this] { return QString::number(form.module().Results.AngleSum, 'g', 17); });
}

TEST_F(RhunelKeys, ContextMenuHoldsTheEntriesWithTheirShortcuts)
{
    batchkeys::contextMenuEntries(form, QStringLiteral("角度分布に ±2σ の帯(&B)"),
                                  {{QStringLiteral("同じ目盛りで比較（1° あたりの光子数）(&F)"),
                                    QKeySequence(Qt::CTRL | Qt::Key_F)},
                                   {QStringLiteral("自由電子による散乱の分布も描く（破線）(&X)"),
                                    QKeySequence(Qt::CTRL | Qt::Key_E)}});
}

// Ctrl+F switches the angular plot to one scale and back, at once between batches: back,
// the plot is the described one again, with the band or without; the menu's check mark
// follows.
TEST_F(RhunelKeys, CtrlFSwitchesToOneScaleAndBack)
{
    QAction *entry = nullptr;
    for (QAction *a : form.contextMenu().menu()->actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F))
            entry = a;
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_FALSE(form.module().SameScale) << "described at start-up";
    form.Picture1->setFocus();
    for (bool bands : {false, true}) {
        if (bands)
            batchkeys::press(&form, Qt::Key_B, Qt::ControlModifier);
        const QImage described = form.Picture2->image();
        batchkeys::press(&form, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(form.module().SameScale);
        EXPECT_TRUE(entry->isChecked());
        EXPECT_FALSE(form.Picture2->image() == described) << "not redrawn";
        EXPECT_TRUE(batchkeys::plotSvg(*form.Picture2).contains("per degree"));
        batchkeys::press(&form, Qt::Key_F, Qt::ControlModifier);
        EXPECT_FALSE(form.module().SameScale);
        EXPECT_FALSE(entry->isChecked());
        EXPECT_TRUE(form.Picture2->image() == described) << "bands " << bands;
    }
}

// Inside a batch the plot of the batches before stays; the batch's end draws it on one
// scale.
TEST_F(RhunelKeys, CtrlFInsideABatchTakesEffectAtItsEnd)
{
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const QImage before = form.Picture2->image();
    form.pacer().setPace(common::Pace::Normal);
    bool pressed = false, unchanged = false;
    batchkeys::Script script([&](int) {
        if (!form.pacer().running())
            return false;
        if (!pressed) {
            batchkeys::press(&form, Qt::Key_F, Qt::ControlModifier);
            pressed = true;
            unchanged = form.Picture2->image() == before;
            form.pacer().setPace(common::Pace::Fast);
        }
        return true;
    });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(unchanged) << "redrawn from a batch half counted";
    EXPECT_TRUE(form.module().SameScale);
    EXPECT_EQ(form.module().Results.PhotonCount, 2 * rhunel::PhotonsPerBatch);
    EXPECT_TRUE(batchkeys::plotSvg(*form.Picture2).contains("per degree"));
}

// The default pace spreads a batch over time, but draws what the unpaced one draws.
TEST_F(RhunelKeys, NormalPaceSamplesWhatFastDoes)
{
    form.pacer().setPace(common::Pace::Normal);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const auto reference = batchkeys::unpacedBatch<rhunel::Form1>(synthetic::source);
    rhunel::Form1 &unpaced = *reference;
    EXPECT_EQ(form.module().Results.AngleHistogram, unpaced.module().Results.AngleHistogram);
}

} // namespace
