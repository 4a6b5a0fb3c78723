// SPDX-License-Identifier: MIT
// What the programs put in their menus: the entries of each kind, with their keys, texts
// and the state they follow. How a menu opens, holds its entries and retranslates them
// is in contextmenu.cpp.
#include "common/gui/contextmenu.h"

#include "common/core/materials.h"
#include "common/core/randomgenerator.h"
#include "common/gui/form.h"
#include "common/gui/language.h"
#include "common/gui/pacer.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>

#include <memory>

namespace common {

// Adds the batch entries and returns the single-run one. Each entry works by pressing or standing
// in for GO, and only while GO is enabled and visible. F5 and PageDown, plus any moreKeys, run one
// batch through GO's own click. Shift+F5 and Ctrl+F5 call runMany with 10 or 100.
QAction *ContextMenu::addRunBatch(QPushButton *go, const QList<QKeySequence> &moreKeys,
                                  RunBatches runMany)
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_PageDown)};
    keys += moreKeys;
    // QPointer turns a deleted button into null, so live() answers false instead of touching a
    // freed widget.
    QPointer<QPushButton> button(go);
    auto live = [button] { return button && button->isEnabled() && button->isVisible(); };
    QAction *run = addEntry([] { return tr("次のバッチを実行(&G)"); }, keys,
                            [button, live] {
                                if (live())
                                    button->click();
                            });
    run->setObjectName(QStringLiteral("runBatch"));
    // Assigned, not appended: after the loop runEntries_ holds exactly this call's three actions,
    // run, run10 and run100.
    runEntries_ = {run};
    struct Many {
        int count;
        Text text;
        QKeySequence key;
    };
    for (const Many &m :
         {Many{10, [] { return tr("10 回(&T)"); }, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
          Many{100, [] { return tr("100 回(&H)"); }, QKeySequence(Qt::CTRL | Qt::Key_F5)}}) {
        // The count is copied into the lambda because m lives only during the loop.
        QAction *many = addEntry(m.text, {m.key}, [live, runMany, count = m.count] {
            if (live())
                runMany(count);
        });
        many->setObjectName(QStringLiteral("run%1").arg(m.count));
        runEntries_.append(many);
    }
    // Greyed out while GO is, during a batch.
    go->installEventFilter(this);
    goButton_ = go;
    return run;
}

// Builds one checkable entry per material in an exclusive group, with the default material
// checked. The submenu goes in front of pacingStart_, the speed submenu that addPacing sets.
// choose says whether the switch is taken; on a refusal the earlier entry is checked again. For
// example, with A checked and B picked, choose(B) returning false puts the mark back on A.
QMenu *ContextMenu::addMaterials(Pacer &pacer, std::function<bool(const Material &)> choose)
{
    const Text title = [] { return tr("材質(&M)"); };
    auto *sub = new QMenu(title(), menu_);
    sub->menuAction()->setObjectName(QStringLiteral("materials"));
    menu_->insertMenu(pacingStart_, sub);
    texts_.append({sub->menuAction(), title});
    menu_->insertSeparator(pacingStart_);
    auto *group = new QActionGroup(this);
    // Shared by every entry's lambda, so all of them see the one action last taken. As a QPointer
    // it reads null if that action is gone.
    auto current = std::make_shared<QPointer<QAction>>();
    for (const Material &m : materials()) {
        QAction *a = addEntry([&m] { return menuText(m); }, {}, [] {}, sub);
        // The group's size before this entry is added numbers them material0, material1 and so on,
        // in the order of materials().
        a->setObjectName(QStringLiteral("material%1").arg(group->actions().size()));
        a->setCheckable(true);
        group->addAction(a);
        // The default is found by address, so it has to be the same object that materials()
        // yields, not an equal copy.
        if (&m == &defaultMaterial()) {
            a->setChecked(true);
            *current = a;
        }
        connect(a, &QAction::triggered, this, [a, &m, choose, current] {
            // Picking the entry already in use does not call choose again.
            if (a == *current)
                return;
            if (choose(m))
                *current = a;
            else if (*current)
                (*current)->setChecked(true);
        });
    }
    // A new material's table under a running batch would mix two materials' photons.
    greyWhileRunning(sub->menuAction(), pacer);
    return sub;
}

// Builds a submenu whose title shows the seed in use, with three ways to change it: a new random
// seed, a typed seed, or the first seed. Every change goes through choose, which passes the seed
// to use and then rewrites the title.
QMenu *ContextMenu::addSeeds(Pacer &pacer, std::function<int()> current,
                             std::function<void(int)> use)
{
    auto *sub = new QMenu(menu_);
    sub->menuAction()->setObjectName(QStringLiteral("seeds"));
    // With the materials where a window has them, else after the run entries.
    menu_->insertMenu(pacingStart_, sub);
    menu_->insertSeparator(pacingStart_);
    auto title = [sub, current] { sub->setTitle(tr("乱数の種: %1(&N)").arg(current())); };
    // Kept among the refreshers so the title is rebuilt with the new language's text.
    refreshers_.push_back(title);
    title();
    // The seed may change without this menu (the web page's own seed field): the title
    // says the seed in use whenever the menu opens.
    connect(menu_, &QMenu::aboutToShow, sub, title);
    auto choose = [use, title](int seed) {
        use(seed);
        title();
    };
    QAction *fresh = addEntry([] { return tr("新しい種(&N)"); }, {},
                              [current, choose] {
                                  // Only the seed comes from the platform's generator; the samples
                                  // never do.
                                  int seed = current();
                                  // Draws again until the seed differs from the one in use, so the
                                  // entry always changes the seed. bounded's upper end is
                                  // exclusive, so MaxSeed + 1 lets MaxSeed itself be drawn.
                                  while (seed == current())
                                      seed = int(QRandomGenerator::global()->bounded(
                                          RandomGenerator::MinSeed, RandomGenerator::MaxSeed + 1));
                                  choose(seed);
                              },
                              sub);
    fresh->setObjectName(QStringLiteral("seedNew"));
    addEntry([] { return tr("種を入力…(&E)"); }, {},
             [this, current, choose] {
                 // Not modal to the program: the event loop runs batches and repaints meanwhile.
                 auto *dialog = new QInputDialog(window_);
                 // Deleted when closed, so each use of the entry builds a fresh dialog.
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->setWindowTitle(QApplication::applicationName());
                 dialog->setLabelText(tr("乱数の種（%1〜%2）: 同じ種で同じ結果がもう一度出ます")
                                          .arg(RandomGenerator::MinSeed)
                                          .arg(RandomGenerator::MaxSeed));
                 dialog->setInputMode(QInputDialog::IntInput);
                 dialog->setIntRange(RandomGenerator::MinSeed, RandomGenerator::MaxSeed);
                 dialog->setIntValue(current());
                 // intValueSelected is sent only when the dialog is accepted; a cancel leaves the
                 // seed as it was.
                 connect(dialog, &QInputDialog::intValueSelected, this, choose);
                 dialog->open();
             },
             sub);
    addEntry([] { return tr("最初の種 %1 に戻す(&D)").arg(RandomGenerator::Seed); }, {},
             [choose] { choose(RandomGenerator::Seed); }, sub)
        ->setObjectName(QStringLiteral("seedFixed"));
    greyWhileRunning(sub->menuAction(), pacer);
    return sub;
}

// Builds the speed submenu with three exclusive paces on Ctrl+1 to Ctrl+3, then the pause and
// single-step entries. The speed submenu's action becomes pacingStart_, the point that materials
// and seeds are inserted in front of.
void ContextMenu::addPacing(Pacer &pacer)
{
    QMenu *speed = addSubmenu([] { return tr("速度(&S)"); });
    // Set before the materials or seeds are added, because their insertMenu and insertSeparator
    // calls use it as the anchor.
    pacingStart_ = speed->menuAction();
    auto *group = new QActionGroup(this);
    speed->menuAction()->setObjectName(QStringLiteral("speed"));
    struct Choice {
        Pace pace;
        Text text;
        Qt::Key key;
        const char *name;
    };
    const Choice choices[] = {
        {Pace::Slow, [] { return tr("低速（1 バッチ約 10 秒）(&L)"); }, Qt::Key_1, "speedSlow"},
        {Pace::Normal, [] { return tr("標準（1 バッチ約 2 秒）(&N)"); }, Qt::Key_2, "speedNormal"},
        {Pace::Fast, [] { return tr("高速（待ちなし）(&F)"); }, Qt::Key_3, "speedFast"}};
    QList<QAction *> paces;
    for (const Choice &c : choices) {
        QAction *a = addEntry(
            c.text, {QKeySequence(Qt::CTRL | c.key)}, [&pacer, p = c.pace] { pacer.setPace(p); },
            speed);
        a->setObjectName(QLatin1String(c.name));
        a->setCheckable(true);
        // Only the pacer's current pace starts checked, so the group opens with one mark.
        a->setChecked(pacer.pace() == c.pace);
        group->addAction(a);
        paces.append(a);
    }
    QAction *pause = addEntry(
        [] { return tr("一時停止(&P)"); },
        {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Pause)},
        [&pacer] { pacer.togglePause(); });
    QAction *step = addEntry([] { return tr("光子を 1 個だけ進める(&O)"); },
                             {QKeySequence(Qt::Key_N)}, [&pacer] { pacer.step(); });
    pause->setObjectName(QStringLiteral("pause"));
    step->setObjectName(QStringLiteral("step"));
    // Pause and the single step act during a batch only: at other times their keys
    // belong to the controls (Space presses a focused button).
    auto show = [&pacer, paces, pause, step] {
        for (int i = 0; i < paces.size(); ++i)
            paces[i]->setChecked(pacer.pace() == Pace(i));
        pause->setText(pacer.paused() ? tr("再開(&P)") : tr("一時停止(&P)"));
        pause->setEnabled(pacer.running());
        step->setEnabled(pacer.running() && pacer.paused());
    };
    // Every pacer state change re-runs show, which keeps the check marks, the Pause/Resume text
    // and the enabled states up to date.
    connect(&pacer, &Pacer::stateChanged, this, show);
    refreshers_.push_back(show); // Pause or Resume, in the new language
    show();
}

// Adds three entries that act on the plot in plot_, if there is one, and three that act on the
// whole window from source. Only the window entries carry shortcuts.
void ContextMenu::addExports(ExportSource source)
{
    addSeparator();
    auto plotEntry = [this](Text text, std::function<void(PictureBox &)> act) {
        // The plot is looked up when the entry fires, not when it is built, so the entry acts on
        // whichever plot_ is set at that moment.
        QAction *a = addEntry(std::move(text), {}, [this, act = std::move(act)] {
            if (plot_)
                act(*plot_);
        });
        // The plot entries are kept apart from the window-wide ones.
        plotEntries_.append(a);
    };
    plotEntry([] { return tr("この図をコピー(&C)"); },
              [](PictureBox &box) { copyImageToClipboard(plotImage(box, 2)); });
    plotEntry([] { return tr("この図を画像として保存…(&I)"); },
              [source](PictureBox &box) { savePlotPictureAs(source, box); });
    plotEntry([] { return tr("データを CSV で保存…(&D)"); },
              [source](PictureBox &) { saveResultsAs(source); });
    addSeparator();
    addEntry([] { return tr("ウィンドウをコピー(&W)"); },
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
             [source] { copyImageToClipboard(windowImage(*source.window, 2)); })
        ->setObjectName(QStringLiteral("copyWindow"));
    addEntry([] { return tr("ウィンドウを画像として保存…(&E)"); },
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
             [source] { saveWindowPictureAs(source); })
        ->setObjectName(QStringLiteral("saveWindowPicture"));
    addEntry([] { return tr("結果を CSV で保存…(&R)"); }, {QKeySequence(Qt::CTRL | Qt::Key_S)},
             [source] { saveResultsAs(source); })
        ->setObjectName(QStringLiteral("saveResults"));
    aimAt(nullptr);
}

// The action's own check state is the toggle. triggered does nothing, and each change of the check
// is passed to toggled as on or off.
QAction *ContextMenu::addToggle(Text text, const QList<QKeySequence> &shortcuts,
                                std::function<void(bool)> toggled)
{
    QAction *action = addEntry(std::move(text), shortcuts, [] {});
    action->setCheckable(true);
    connect(action, &QAction::toggled, this,
            [toggled = std::move(toggled)](bool on) { toggled(on); });
    return action;
}

// The statistics window's plots get the export entries through forPlotsOf. Ctrl+T shows or hides
// the window.
QAction *ContextMenu::addStatistics(StatisticsWindow &window, ExportSource exports)
{
    forPlotsOf(&window, std::move(exports));
    addSeparator();
    return addEntry([] { return tr("統計ウィンドウ(&K)"); }, {QKeySequence(Qt::CTRL | Qt::Key_T)},
                    [&window] { window.toggle(); });
}

// Adds one entry per language in an exclusive group. Choosing one switches the language and saves
// it, since remember is true. The check refresher moves the mark to currentLanguage() after each
// change.
void ContextMenu::addLanguages()
{
    addSeparator();
    QMenu *sub = addSubmenu([] { return tr("言語(&L)"); });
    auto *group = new QActionGroup(this);
    // Each language by its own name, the same in both.
    const std::pair<Language, const char *> choices[] = {{Language::Japanese, "日本語(&J)"},
                                                         {Language::English, "English(&E)"}};
    QList<std::pair<QAction *, Language>> entries;
    for (const auto &[language, name] : choices) {
        // The name is not passed through tr, so each language keeps its own name in either
        // language.
        QAction *a = addEntry([name = name] { return QString::fromUtf8(name); }, {},
                              [language = language] { setLanguage(language, true); }, sub);
        a->setCheckable(true);
        group->addAction(a);
        entries.append({a, language});
    }
    auto check = [entries] {
        for (const auto &[action, language] : entries)
            action->setChecked(language == currentLanguage());
    };
    refreshers_.push_back(check);
    check();
}

void ContextMenu::addZoom()
{
    // Only a Form with exactly three zoom actions gets this submenu; any other window gets none.
    auto *form = qobject_cast<Form *>(window_);
    if (!form || form->zoomActions().size() != 3)
        return;
    QMenu *sub = addSubmenu([] { return tr("表示倍率(&Z)"); });
    const Text texts[] = {[] { return tr("拡大(&I)"); }, [] { return tr("縮小(&O)"); },
                          [] { return tr("100 %(&1)"); }};
    for (int i = 0; i < 3; ++i) {
        // Reuses the form's own actions by index: zoom in, zoom out, then 100 %. Listing them in
        // texts_ gives them translated texts that follow language changes.
        QAction *a = form->zoomActions()[i];
        a->setText(texts[i]());
        texts_.append({a, texts[i]});
        sub->addAction(a);
    }
}

void ContextMenu::addHelp(bool withData)
{
    addSeparator();
    // The help window asks for helpLines() through the lambda, so it reads the menu's current
    // entries each time. F1 shows or hides it.
    auto *help = new HelpWindow(
        window_, [this] { return helpLines(); }, withData);
    addEntry([] { return tr("キーとメニューの一覧(&Y)"); }, {QKeySequence(Qt::Key_F1)},
             [help] { help->toggle(); });
    addEntry([] { return tr("このプログラムについて…(&V)"); }, {},
             [this, withData] { showAbout(window_, withData); });
    new PlotHints(window_);
}

} // namespace common
