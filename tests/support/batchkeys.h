// SPDX-License-Identifier: MIT
// Driving a main window as a user does, for the tests of every program: shown and
// active, keys to the focused control, steps on turns of the event loop while a batch
// runs, the seed and material menus, the shipped material files, what a plot and the
// statistics window show.
#pragma once

#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/gui/contextmenu.h"
#include "common/gui/exports.h"
#include "common/gui/pacer.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "tests/support/testutil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace batchkeys {

// Shown and active (window shortcuts act in the active window only), at Fast.
template <class Form> void prepare(Form &form)
{
    testutil::settleApplication();
    form.pacer().setPace(common::Pace::Fast);
    ASSERT_TRUE(form.showForm());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// A key as the user types it: to the control that has the focus.
inline void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(to, key, modifiers);
}

// Runs steps on successive event-loop turns while a batch runs: a zero timer fires
// at every turn of the event loop, between the pacer's steps and while it is paused. A step returns
// false when the script is done.
class Script {
public:
    explicit Script(std::function<bool(int turn)> step) : step_(std::move(step))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (!step_(++turn_))
                timer_.stop();
        });
        timer_.start();
    }
    int turns() const { return turn_; }

private:
    std::function<bool(int)> step_;
    QTimer timer_;
    int turn_ = 0;
};

// The boxes that show results: typing, deleting and pasting there change nothing, and
// while a batch runs P pauses it and N steps it from such a box as from anywhere else.
template <class Form>
void resultBoxesAreReadOnly(Form &form, const std::vector<QLineEdit *> &boxes, bool pausable = true)
{
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    for (QLineEdit *box : boxes) {
        const QString shown = box->text();
        EXPECT_FALSE(shown.isEmpty()) << box->objectName().toStdString();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("999"));
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(box, key);
        QApplication::clipboard()->setText(QStringLiteral("0.5"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), shown) << box->objectName().toStdString() << " was typed over";
        EXPECT_TRUE(box->isReadOnly());
    }
    if (!pausable)
        return; // a batch that is over at once has nothing to pause
    QLineEdit *box = boxes.front();
    int pausedAt = -1, afterStep = -1;
    bool paused = false;
    Script script([&](int turn) {
        if (turn == 1) {
            box->setFocus();
            press(&form, Qt::Key_P);
            paused = form.pacer().paused();
            pausedAt = form.pacer().photonsDone();
        } else if (turn == 10) {
            press(&form, Qt::Key_N);
        } else if (turn == 20) {
            afterStep = form.pacer().photonsDone();
            press(&form, Qt::Key_P);
            return false;
        }
        return true;
    });
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    EXPECT_TRUE(paused) << "P in a result box pauses the batch";
    EXPECT_EQ(afterStep, pausedAt + 1) << "N in a result box runs one photon";
    EXPECT_FALSE(form.pacer().running());
}

// The seed submenu of a window's menu, found by its title.
inline QMenu *seedMenu(common::ContextMenu &menu)
{
    for (QAction *a : menu.menu()->actions())
        if (a->menu() && a->text().startsWith(QStringLiteral("乱数の種: ")))
            return a->menu();
    return nullptr;
}

inline QAction *entryOf(QMenu *menu, const QString &startsWith)
{
    for (QAction *a : menu->actions())
        if (a->text().startsWith(startsWith))
            return a;
    return nullptr;
}

// The seed typed as the user does: the entry, then the dialog answered with it.
inline void typeSeed(QWidget *window, common::ContextMenu &menu, int seed)
{
    QMenu *seeds = seedMenu(menu);
    ASSERT_NE(seeds, nullptr);
    entryOf(seeds, QStringLiteral("種を入力"))->trigger();
    auto *dialog = window->findChild<QInputDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->intMinimum(), 1);
    EXPECT_EQ(dialog->intMaximum(), 9999);
    dialog->setIntValue(seed);
    dialog->accept();
    testutil::settleApplication();
}

// The statistics window's line that names the seed.
inline QString seedLine(common::StatisticsWindow &stats)
{
    for (QLabel *label : testutil::statisticsLines(stats))
        if (label->text().contains(QStringLiteral("乱数の種")))
            return label->text();
    return {};
}

#ifdef MCT_DATA_DIR
// The shipped material files, read as the programs read theirs.
inline common::MaterialFileReader shippedMaterials(common::MaterialBlocks blocks)
{
    return [blocks](const QString &fileName, common::MaterialTable &table) {
        return common::readMaterialFile(QStringLiteral(MCT_DATA_DIR "/") + fileName, blocks, table);
    };
}
#endif

inline const common::Material &materialByFile(const char *fileName)
{
    for (const common::Material &m : common::materials())
        if (QLatin1String(m.fileName) == QLatin1String(fileName))
            return m;
    ADD_FAILURE() << "no material " << fileName;
    return common::defaultMaterial();
}

// The material's entry, reached as the keyboard does: Shift+F10, the submenu's letter
// (M), the material's letter.
template <class Form> void chooseMaterialByKeys(Form &form, Qt::Key letter)
{
    // Shortcuts reach the active window only (a warning box just closed may still hold it).
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    press(&form, Qt::Key_F10, Qt::ShiftModifier);
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Shift+F10 opens the menu";
    QTest::keyClick(menu, Qt::Key_M);
    QWidget *submenu = QApplication::activePopupWidget();
    ASSERT_NE(submenu, menu) << "M opens the material submenu";
    QTest::keyClick(submenu, letter);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the choice closes the menu";
}

// The plot's picture as SVG text: what it draws, texts included.
inline QByteArray plotSvg(const common::PictureBox &box)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.svg"));
    EXPECT_EQ(common::savePlotPicture(box, path), QString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A comment of a results table by its name.
inline QString comment(const common::CsvTable &csv, const QString &name)
{
    for (const auto &[key, value] : csv.comments)
        if (key == name)
            return value;
    ADD_FAILURE() << "no comment " << name.toStdString();
    return {};
}

// What the statistics window shows: its lines and its plot.
struct StatisticsShown {
    QStringList lines;
    QImage plot;
    std::size_t operations = 0; // what the plot draws
    bool operator==(const StatisticsShown &) const = default;
};
inline StatisticsShown statisticsShown(common::StatisticsWindow &window)
{
    StatisticsShown shown;
    // The words, not the markup: the readings' type size follows the window's zoom.
    for (QLabel *l : testutil::statisticsLines(window))
        shown.lines << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
    const common::PictureBox *plot = testutil::statisticsPlot(window);
    shown.plot = plot->image();
    shown.operations = plot->operationCount();
    return shown;
}

} // namespace batchkeys
