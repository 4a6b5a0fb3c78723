// SPDX-License-Identifier: MIT
// Ctrl+F, Rhunel's own key: the angular plot on one scale; the keys and pace that every
// main window shares are checked in tests/mainwindow/.
#include "common/gui/picturebox.h"
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/batchkeys.h"

#include <QAction>
#include <QMenu>
#include <QTest>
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
    EXPECT_EQ(form.module().Results.PhotonCount(), 2 * rhunel::PhotonsPerBatch);
    EXPECT_TRUE(batchkeys::plotSvg(*form.Picture2).contains("per degree"));
}

} // namespace
