// SPDX-License-Identifier: MIT
// Each window opens wholly on the screen it is shown on, scaled down when the screen is
// too small for its layout, with every control inside it.
#include "common/gui/statswindow.h"
#include "tests/batchkeys.h"
#include "tests/everywindow.h"
#include "tests/testutil.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using everywindow::WindowCase;

class EveryWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EveryWindow, LiesWhollyOnTheScreenWithAllItsControls)
{
    testutil::settleApplication();
    const std::unique_ptr<common::Form> form = GetParam().make();
    ASSERT_TRUE(form->showForm());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // With no window manager to draw one, a title bar of 32 pixels is what must fit:
    // the window's position is where its frame would start.
    QRect outer = form->frameGeometry();
    if (outer == form->geometry())
        outer.setHeight(outer.height() + 32);
    EXPECT_TRUE(screen.contains(outer))
        << "window " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height() << " on " << screen.width() << "x" << screen.height();
    const QSize design = form->designSize();
    const bool fits = design.width() <= screen.width() && design.height() + 32 <= screen.height();
    if (fits) {
        EXPECT_EQ(form->zoom(), 1.0) << "a window that fits opens at its laid-out size";
        EXPECT_EQ(form->size(), design);
    } else {
        EXPECT_LT(form->zoom(), 1.0);
    }
    // Every control that the layout puts inside its window is inside it at this zoom
    // (Rhunel's information picture is laid out two pixels taller than its window).
    const std::unique_ptr<common::Form> laidOut = GetParam().make();
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->isWindow())
            continue;
        const auto *designed = laidOut->findChild<QWidget *>(control->objectName());
        ASSERT_NE(designed, nullptr) << control->objectName().toStdString();
        if (!laidOut->rect().contains(designed->geometry()))
            continue;
        EXPECT_TRUE(form->rect().contains(control->geometry()))
            << control->objectName().toStdString() << " outside its window";
    }
    form->hide();
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(everywindow::windows),
                         [](const auto &info) { return std::string(info.param.name); });

// Ctrl+T on a centred main window: the statistics window stands beside it, both wholly on
// the screen, wherever the two fit side by side (the main window moves over for it).
template <typename Main> void statisticsBeside(Main &form)
{
    testutil::settleApplication();
    ASSERT_TRUE(form.showForm());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_T, Qt::ControlModifier);
    common::StatisticsWindow &stats = form.statistics();
    ASSERT_TRUE(stats.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect main = form.frameGeometry(), beside = stats.frameGeometry();
    if (main.width() + beside.width() <= screen.width()) {
        EXPECT_FALSE(main.intersects(beside))
            << "main " << main.x() << "+" << main.width() << ", statistics " << beside.x()
            << "+" << beside.width() << " on " << screen.width();
        EXPECT_TRUE(screen.contains(main));
        EXPECT_GE(beside.left(), screen.left());
        EXPECT_LE(beside.right(), screen.right());
    }
    stats.hide();
    form.hide();
}

TEST(StatisticsWindow, StandsBesideEachMainWindowWhereBothFit)
{
    {
        SCOPED_TRACE("Dartley");
        dartley::Form1 form;
        statisticsBeside(form);
    }
    {
        SCOPED_TRACE("Stelmo");
        stelmo::Form1 form(stelmotest::loadTissueTable);
        statisticsBeside(form);
    }
    {
        SCOPED_TRACE("Rhunel");
        rhunel::Form1 form(synthetic::source);
        statisticsBeside(form);
    }
}

} // namespace
