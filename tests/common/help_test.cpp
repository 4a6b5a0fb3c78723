// SPDX-License-Identifier: MIT
// Found without the README: F1's list of keys and entries, and the hint over the plots.
#include "common/gui/contextmenu.h"
#include "common/gui/exports.h"
#include "common/gui/form.h"
#include "common/gui/help.h"
#include "common/gui/language.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotnote.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace common;

namespace {

struct MnemonicCase {
    const char *text;
    const char *shown;
};

TEST(HelpList, EntriesLoseTheirMnemonics)
{
    // Three kinds of mnemonic are covered. A parenthesised (&X) suffix goes together with its
    // parentheses and letter. An & inside a word goes alone. A doubled && stays as one &.
    const MnemonicCase cases[] = {
        {"次のバッチを実行(&G)", "次のバッチを実行"},
        {"&Go: run the next batch", "Go: run the next batch"},
        {"S&low (about 10 s a batch)", "Slow (about 10 s a batch)"},
        {"100 %(&1)", "100 %"},
        {"Copy && paste", "Copy & paste"},
        {"No mnemonic", "No mnemonic"},
    };
    for (const MnemonicCase &c : cases)
        EXPECT_EQ(withoutMnemonic(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

// A main window in small: two plots and a menu with a submenu, F1 and the hint.
class PlotsForm : public Form {
public:
    // A Main-bordered form whose menu gets a two-key entry, a submenu entry, the exports, the zoom
    // entries and help, so helpLines has each kind of line to list. The entries' actions are empty
    // lambdas.
    PlotsForm() : Form(Border::Main, "Plots", 6000, 4500)
    {
        // clang-format off
        controls_.build(
            this, {
                      {MCT_BOUND(Picture1), .left = 120, .top = 120, .width = 2700, .height = 2700,
                       .back = colours::White, .flags = SunkenBorder, .scale = {0, 0, 10, 10}},
                      {MCT_BOUND(Picture2), .left = 3000, .top = 120, .width = 2700, .height = 2700,
                       .back = colours::White, .flags = SunkenBorder, .scale = {0, 0, 10, 10}},
                  });
        // clang-format on
        menu = new ContextMenu(this);
        menu->addEntry([] { return QStringLiteral("Run(&R)"); },
                       {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_PageDown)}, [] {});
        // Entries added with sub go inside this submenu. Help lists each of them as the submenu's
        // label, then ▸, then the entry's own label, with mnemonics removed.
        QMenu *sub = menu->addSubmenu([] { return QStringLiteral("Speed(&S)"); });
        menu->addEntry([] { return QStringLiteral("Slow(&L)"); },
                       {QKeySequence(Qt::CTRL | Qt::Key_1)}, [] {}, sub);
        menu->addExports({this, QStringLiteral("plots"), [] { return CsvTable{}; }});
        menu->addZoom();
        menu->addHelp(false);
    }
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    ContextMenu *menu = nullptr;
};

class HelpTest : public ::testing::Test {
protected:
    // Shows and activates the form, then lets pending events run, so that F1 and mouse events
    // reach a visible, active window.
    void SetUp() override
    {
        form.showForm();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        testutil::settleApplication();
    }
    // Puts the language back to Japanese, which the tests expect at their start. It then hides
    // every top-level window, the help window included, before the next test builds its own form.
    void TearDown() override
    {
        setLanguage(Language::Japanese, false);
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        testutil::settleApplication();
    }
    // The help window is a child of the form, and this returns null until F1 first opens it.
    HelpWindow *help() const { return form.findChild<HelpWindow *>(); }
    PlotsForm form;
};

TEST_F(HelpTest, F1ListsEveryEntryWithItsKeysInTheLanguageInUse)
{
    const std::vector<HelpLine> lines = form.menu->helpLines();
    auto has = [&](const QString &keys, const QString &what) {
        return std::find(lines.begin(), lines.end(), HelpLine{keys, what}) != lines.end();
    };
    // Keys are compared in the platform's native text, as the list writes them. Several keys of
    // one entry are joined by a comma and a space.
    const QString pageDown = QKeySequence(Qt::Key_PageDown).toString(QKeySequence::NativeText);
    EXPECT_TRUE(has(QStringLiteral("F5, ") + pageDown, QStringLiteral("Run")));
    EXPECT_TRUE(has(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText),
                    QStringLiteral("Speed ▸ Slow")));
    // Help's own line and the zoom entries come out in Japanese, the language TearDown restores,
    // while the texts the form supplied appear as given minus their mnemonics.
    EXPECT_TRUE(has(QStringLiteral("F1"), QStringLiteral("キーとメニューの一覧")));
    EXPECT_TRUE(has(QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText),
                    QStringLiteral("表示倍率 ▸ 100 %")));
    // The entries that only a plot's menu shows say so.
    EXPECT_TRUE(has(QString(), QStringLiteral("この図をコピー（図の上で開いたメニュー）")));
    // Every entry of the menu, once.
    int entries = 0;
    // Counts leaf actions, recursing into submenus and skipping separators, so the total matches
    // what helpLines lists besides its five framing lines.
    std::function<void(const QMenu &)> count = [&](const QMenu &m) {
        for (const QAction *a : m.actions())
            if (a->menu())
                count(*a->menu());
            else if (!a->isSeparator())
                ++entries;
    };
    count(*form.menu->menu());
    EXPECT_EQ(int(lines.size()), entries + 5) << "the entries and the five lines around them";

    // F1 opens the help window beside the form, its text in the language in use and naming the MIT
    // licence.
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(help(), nullptr);
    ASSERT_TRUE(help()->isVisible());
    EXPECT_TRUE(help()->html().contains(QStringLiteral("キーとメニューの一覧")));
    EXPECT_TRUE(help()->html().contains(QStringLiteral("MIT")));
    EXPECT_FALSE(help()->geometry().intersects(form.geometry())) << "beside, not over";

    // Switching language while the window is open replaces its text, leaving no Japanese heading
    // behind.
    setLanguage(Language::English, false);
    testutil::settleApplication();
    EXPECT_TRUE(help()->html().contains(QStringLiteral("Keys and menu")));
    EXPECT_FALSE(help()->html().contains(QStringLiteral("キーとメニューの一覧")));
    QTest::keyClick(help(), Qt::Key_Escape);
    EXPECT_FALSE(help()->isVisible());
}

TEST_F(HelpTest, HintShowsAtOpeningAndWhereTheMouseRests)
{
    // Returns the first PlotNote child of a plot, or null when it has none.
    auto hintOver = [](PictureBox *plot) -> PlotNote * {
        for (PlotNote *note : plot->findChildren<PlotNote *>())
            return note;
        return nullptr;
    };
    PlotNote *opening = hintOver(form.Picture1);
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->isVisible());
    EXPECT_EQ(opening->text(), QStringLiteral("右クリック: メニュー · F1: キー一覧"));
    // The opening hint sits inside the plot's inner area, clear of its border.
    EXPECT_TRUE(form.Picture1->innerRect().contains(opening->geometry()));
    // Drawn over the plot, never into it or into an export.
    const QImage withHint = windowImage(form, 1);
    opening->hide();
    EXPECT_TRUE(withHint == windowImage(form, 1));

    // The mouse rests on the other plot: the hint comes there; it moves: gone.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40),
                     form.Picture2->mapToGlobal(QPointF(40, 40)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A move with no buttons, given in Picture2's local and global coordinates. Any move hides the
    // hint that is showing.
    QApplication::sendEvent(form.Picture2, &move);
    EXPECT_FALSE(opening->isVisible()) << "the mouse moved: the opening hint goes";
    // After RestMs without movement, a hint appears over the plot under the mouse. The extra 5000
    // ms only gives a slow machine time.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hintOver(form.Picture2) && hintOver(form.Picture2)->isVisible(); },
        PlotHints::RestMs + 5000));
    // The same move sent again counts as movement and hides the new hint.
    QApplication::sendEvent(form.Picture2, &move);
    EXPECT_FALSE(hintOver(form.Picture2)->isVisible());
    EXPECT_FALSE(opening->isVisible());
}

} // namespace
