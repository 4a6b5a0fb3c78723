// SPDX-License-Identifier: MIT
// What a program's web page calls in it: the page's own menu button, for a tablet
// without a right button or a keyboard; and what the page's windows are, for the
// page's test and benchmark in a real browser.
#include "common/gui/batchwindow.h"
#include "common/gui/contextmenu.h"
#include "common/gui/pacer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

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
        QJsonArray controls;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisible())
                continue;
            QJsonObject control = rectOf(*c);
            control[QStringLiteral("name")] = c->objectName();
            control[QStringLiteral("accessibleName")] = c->accessibleName();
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

} // namespace

EMSCRIPTEN_BINDINGS(mct_page)
{
    emscripten::function("mctOpenMenu", &openMenu);
    emscripten::function("mctWindows", &windows);
}
