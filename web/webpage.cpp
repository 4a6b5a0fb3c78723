// SPDX-License-Identifier: MIT
// What a program's web page calls in it: the page's own menu button, for a tablet
// without a right button or a keyboard; the page's control strip, which reads the
// window in front and drives it through the window's own buttons, box and menu entries
// (native controls a phone's keyboard and a screen reader serve); and what the page's
// windows are, for the page's test and benchmark in a real browser.
#include "common/core/randomgenerator.h"
#include "common/gui/batchwindow.h"
#include "common/gui/contextmenu.h"
#include "common/gui/exports.h"
#include "common/gui/language.h"
#include "common/gui/pacer.h"
#include "common/gui/picturebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

#include <string>

#include <emscripten/bind.h>

namespace {

// The menu of the window in front (the statistics window's, or its main window's),
// opened as Shift+F10 opens it; false when that window has none (title, information).
bool openMenu()
{
    QWidget *window = QApplication::activeWindow();
    if (!window) {
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget *w : all)
            if (w->isVisible() &&
                w->findChild<common::ContextMenu *>(QString(), Qt::FindDirectChildrenOnly))
                window = w;
    }
    auto *menu =
        window ? window->findChild<common::ContextMenu *>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
    if (!menu)
        return false;
    window->activateWindow();
    menu->popupAtFocus();
    return true;
}

QJsonObject jsonOf(const QRect &r)
{
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

// Where a widget's client area lies on the page.
QJsonObject rectOf(const QWidget &w)
{
    return jsonOf(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
}

// The visible windows (the client area and the frame around it), each with its named
// buttons and text boxes (where they are on the page, in CSS pixels, and what they
// show) and a main window with its results' summary, and whether a batch runs: a
// page's state as a test reads it, in JSON.
std::string windows()
{
    QJsonArray list;
    bool running = false;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (const common::Pacer *p : w->findChildren<common::Pacer *>())
            running = running || p->running();
        if (!w->isVisible())
            continue;
        QJsonObject window = rectOf(*w);
        window[QStringLiteral("frame")] = jsonOf(w->frameGeometry());
        window[QStringLiteral("title")] = w->windowTitle();
        window[QStringLiteral("class")] = QString::fromLatin1(w->metaObject()->className());
        window[QStringLiteral("kind")] =
            qobject_cast<QMenu *>(w) ? QStringLiteral("menu") : QStringLiteral("window");
        window[QStringLiteral("active")] = w->isActiveWindow();
        // A main window's last announcement (its results in one sentence).
        window[QStringLiteral("description")] = w->accessibleDescription();
        QJsonArray controls;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisible())
                continue;
            QJsonObject control = rectOf(*c);
            control[QStringLiteral("name")] = c->objectName();
            control[QStringLiteral("accessibleName")] = c->accessibleName();
            control[QStringLiteral("accessibleDescription")] = c->accessibleDescription();
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                control[QStringLiteral("text")] = b->text();
            else if (auto *e = qobject_cast<QLineEdit *>(c))
                control[QStringLiteral("text")] = e->text();
            controls.append(control);
        }
        window[QStringLiteral("controls")] = controls;
        // A main window's results as its statistics window reads them.
        if (auto *main = qobject_cast<common::BatchWindow *>(w)) {
            QJsonArray summary;
            for (const common::StatLine &line : main->statisticsContent().lines)
                summary.append(QJsonObject{{QStringLiteral("name"), line.name},
                                           {QStringLiteral("value"), line.value},
                                           {QStringLiteral("reading"), line.reading}});
            window[QStringLiteral("summary")] = summary;
        }
        list.append(window);
    }
    const QWidget *focus = QApplication::focusWidget();
    const QJsonObject state{
        {QStringLiteral("windows"), list},
        {QStringLiteral("focus"), focus ? focus->objectName() : QString()},
        {QStringLiteral("running"), running},
        {QStringLiteral("modal"), QApplication::activeModalWidget() != nullptr}};
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

// The visible main window, or null before it shows (title and information windows).
common::BatchWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<common::BatchWindow *>(w); main && main->isVisible())
            return main;
    return nullptr;
}

// The window a control strip serves: the main window once it shows, else the title or
// information window on the page.
common::Form *frontWindow()
{
    if (common::BatchWindow *main = mainWindow())
        return main;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<common::Form *>(w); form && form->isVisible())
            return form;
    return nullptr;
}

// A menu entry's words without its mnemonic: "10 回(&T)" reads "10 回".
QString plainText(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&(?=.)|…$"));
    return text.remove(mnemonic).trimmed();
}

QJsonObject entryOf(const QAction &a)
{
    return {{QStringLiteral("name"), a.objectName()},
            {QStringLiteral("text"), plainText(a.text())},
            {QStringLiteral("enabled"), a.isEnabled()},
            {QStringLiteral("checked"), a.isChecked()}};
}

QJsonObject buttonOf(const QAbstractButton &b)
{
    return {{QStringLiteral("name"), b.objectName()},
            {QStringLiteral("text"), plainText(b.text())},
            {QStringLiteral("enabled"), b.isEnabled() && b.isVisible()}};
}

// What a screen reader should hear of a window, in reading order: its words (labels),
// its boxes with their names, its plots' descriptions.
QJsonArray readingOf(const QWidget &window)
{
    struct Piece {
        QPoint at;
        QString text;
    };
    std::vector<Piece> pieces;
    for (QWidget *c : window.findChildren<QWidget *>()) {
        if (!c->isVisible() || c->objectName().isEmpty())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(c))
            text = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(c); box && !box->isReadOnly())
            continue; // typed in, not read: the strip has its field
        else if (box)
            text = box->accessibleName() + QStringLiteral(": ") + box->text();
        else if (auto *plot = qobject_cast<common::PictureBox *>(c))
            text = plot->accessibleName() + QStringLiteral(": ") + plot->accessibleDescription();
        text = text.simplified();
        if (!text.isEmpty())
            pieces.push_back({c->mapTo(&window, QPoint(0, 0)), text});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QJsonArray list;
    for (const Piece &p : pieces)
        list.append(p.text);
    return list;
}

// The strip's state: the window in front, its buttons, and for a main window its energy
// box, the menu entries the strip offers, the seed and whether a batch runs or waits.
std::string strip()
{
    QJsonObject state{
        {QStringLiteral("language"), common::currentLanguage() == common::Language::English
                                         ? QStringLiteral("en")
                                         : QStringLiteral("ja")}};
    common::Form *front = frontWindow();
    if (!front)
        return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
    state[QStringLiteral("title")] = front->windowTitle();
    // A message box over the windows holds the strip too, until it is answered.
    state[QStringLiteral("modal")] = QApplication::activeModalWidget() != nullptr;
    state[QStringLiteral("reading")] = readingOf(*front);
    QJsonArray buttons;
    for (QPushButton *b : front->findChildren<QPushButton *>())
        if (b->objectName().startsWith(QStringLiteral("Command")) && b->isVisible())
            buttons.append(buttonOf(*b));
    state[QStringLiteral("buttons")] = buttons;
    common::BatchWindow *main = qobject_cast<common::BatchWindow *>(front);
    if (!main)
        return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
    if (QLineEdit *energy = main->energyBox())
        state[QStringLiteral("energy")] =
            QJsonObject{{QStringLiteral("text"), energy->text()},
                        {QStringLiteral("label"), energy->accessibleName()},
                        {QStringLiteral("enabled"), energy->isEnabled()}};
    QJsonObject entries;
    for (QAction *a : main->contextMenu().namedEntries())
        entries[a->objectName()] = entryOf(*a);
    state[QStringLiteral("entries")] = entries;
    state[QStringLiteral("seed")] = main->seed();
    state[QStringLiteral("seedMin")] = common::RandomGenerator::MinSeed;
    state[QStringLiteral("seedMax")] = common::RandomGenerator::MaxSeed;
    state[QStringLiteral("running")] = main->pacer().running();
    state[QStringLiteral("paused")] = main->pacer().paused();
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

// Whether a message box holds the windows: the strip acts only once it is answered, as
// the window's own buttons do.
bool held() { return QApplication::activeModalWidget() != nullptr; }

// The main window the strip may drive now: none under a message box or before it shows.
common::BatchWindow *drivenWindow() { return held() ? nullptr : mainWindow(); }

// A button of the window in front, clicked as a finger or the mouse clicks it.
bool press(const std::string &name)
{
    if (held())
        return false;
    common::Form *front = frontWindow();
    auto *b = front ? front->findChild<QPushButton *>(QString::fromStdString(name)) : nullptr;
    if (!b || !b->isEnabled() || !b->isVisible())
        return false;
    b->click();
    return true;
}

// A main window's menu entry, triggered as from its menu or its key.
bool trigger(const std::string &name)
{
    common::BatchWindow *main = drivenWindow();
    QAction *a = main ? main->contextMenu().entry(QString::fromStdString(name)) : nullptr;
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

// The energy typed in the strip, into the window's box (GO, Return and the strip's
// run read it from there).
bool setEnergy(const std::string &text)
{
    common::BatchWindow *main = drivenWindow();
    QLineEdit *box = main ? main->energyBox() : nullptr;
    if (!box || !box->isEnabled())
        return false;
    const QString typed = QString::fromStdString(text);
    if (box->text() != typed)
        box->setText(typed);
    return true;
}

// A seed typed in the strip: the run starts again from it, as the menu's typed seed does.
bool useSeed(int seed)
{
    common::BatchWindow *main = drivenWindow();
    if (!main || main->pacer().running() || seed < common::RandomGenerator::MinSeed ||
        seed > common::RandomGenerator::MaxSeed)
        return false;
    main->useSeed(seed);
    return true;
}

// The strip's save buttons: the results as CSV, the window as PNG or SVG, each a
// download at once.
bool save(const std::string &what)
{
    common::BatchWindow *main = drivenWindow();
    if (!main)
        return false;
    if (what == "csv")
        common::saveResultsAs(main->exports());
    else if (what == "png" || what == "svg")
        common::saveWindowPictureAs(main->exports(), QString::fromStdString(what));
    else
        return false;
    return true;
}

} // namespace

EMSCRIPTEN_BINDINGS(mct_page)
{
    emscripten::function("mctOpenMenu", &openMenu);
    emscripten::function("mctWindows", &windows);
    emscripten::function("mctStrip", &strip);
    emscripten::function("mctPress", &press);
    emscripten::function("mctTrigger", &trigger);
    emscripten::function("mctSetEnergy", &setEnergy);
    emscripten::function("mctUseSeed", &useSeed);
    emscripten::function("mctSave", &save);
}
