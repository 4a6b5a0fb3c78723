// SPDX-License-Identifier: MIT
#include "common/gui/contextmenu.h"

#include "common/gui/form.h"
#include "common/gui/pacer.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "common/platform/platform.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace common {

// The menu and the long-press timer hang under the window and this object, so both live as long as
// the window does. The window gets this object as its event filter, and that is how its
// context-menu and language-change events reach eventFilter.
ContextMenu::ContextMenu(QWidget *window)
    : QObject(window), window_(window), menu_(new QMenu(window)), longPress_(new QTimer(this))
{
    window_->installEventFilter(this);
    // A touch held still on a plot for about half a second: the menu opens there, as a
    // tablet's own apps open theirs. The window's plots exist once it is set up.
    longPress_->setSingleShot(true);
    // The long press fires only if no release, hide or move of more than 12 pixels stops the timer
    // within these 550 ms.
    longPress_->setInterval(550);
    connect(longPress_, &QTimer::timeout, this, [this] { popup(pressedAt_); });
    // A zero-delay single shot runs once control is back in the event loop. Only the plots that
    // exist at that moment get the filter; a plot made later is not watched for long presses.
    QTimer::singleShot(0, this, [this] {
        for (PictureBox *plot : window_->findChildren<PictureBox *>())
            plot->installEventFilter(this);
    });
    // The keyboard's ways to the menu; not entries of it.
    for (const QKeySequence &key :
         {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        // These actions are added to the window but not to menu_, so the keys work anywhere in the
        // window. They have no object name, so namedEntries never lists them.
        auto *open = new QAction(this);
        open->setShortcut(key);
        open->setShortcutContext(Qt::WindowShortcut);
        connect(open, &QAction::triggered, this, &ContextMenu::popupAtFocus);
        window_->addAction(open);
    }
}

ContextMenu::~ContextMenu() = default;

// The window gets only the copy and save entries; it has no run, pacing or material entries.
ContextMenu *ContextMenu::forPlotsOf(QWidget *window, ExportSource exports)
{
    auto *menu = new ContextMenu(window);
    menu->addExports(std::move(exports));
    return menu;
}

void ContextMenu::greyWhileRunning(QAction *action, Pacer &pacer)
{
    // The QPointer turns the lambda into a no-op once the action is deleted, even though the pacer
    // may still emit stateChanged.
    auto lock = [action = QPointer<QAction>(action), pacer = &pacer] {
        if (action)
            action->setEnabled(!pacer->running());
    };
    connect(&pacer, &Pacer::stateChanged, this, lock);
    // Called once at once, so the entry starts in the pacer's present state rather than waiting
    // for the next stateChanged.
    lock();
}

QAction *ContextMenu::addEntry(Text text, const QList<QKeySequence> &shortcuts,
                               std::function<void()> triggered, QMenu *into)
{
    // The text function is kept beside the action, so eventFilter can ask it again after a
    // language change.
    auto *action = new QAction(text(), this);
    texts_.append({action, std::move(text)});
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    // The bool from triggered is dropped, so callers hand in a plain no-argument function.
    connect(action, &QAction::triggered, this, [triggered = std::move(triggered)] { triggered(); });
    (into ? into : menu_)->addAction(action);
    // Also on the window, so that the keys work while the menu is closed.
    window_->addAction(action);
    return action;
}

QMenu *ContextMenu::addSubmenu(Text title)
{
    // The submenu's own action is stored too, so its title is translated along with the entries.
    QMenu *sub = menu_->addMenu(title());
    texts_.append({sub->menuAction(), std::move(title)});
    return sub;
}

void ContextMenu::addSeparator() { menu_->addSeparator(); }

QList<QAction *> ContextMenu::namedEntries() const
{
    // Entries are this object's children, submenus' own actions their menus'.
    QList<QAction *> named;
    // findChildren searches recursively under each owner, so actions in nested menus are found
    // too. The contains check keeps each action in the list once.
    for (const QObject *owner :
         {static_cast<const QObject *>(this), static_cast<const QObject *>(menu_)})
        for (QAction *a : owner->findChildren<QAction *>())
            if (!a->objectName().isEmpty() && !named.contains(a))
                named.append(a);
    return named;
}

QAction *ContextMenu::entry(const QString &name) const
{
    // Linear search by object name; the first match wins, and the result is null when no entry has
    // that name.
    for (QAction *a : namedEntries())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

std::vector<HelpLine> ContextMenu::helpLines() const
{
    std::vector<HelpLine> lines{
        {tr("右クリック, Shift+F10, メニューキー"), tr("メニューを開く（タッチ: 図を長押し）")}};
    // The test handed to menuHelpLines is true exactly for the actions in plotEntries_. The menu's
    // entries land between the ways to open the menu and the keys that are no entry.
    const std::vector<HelpLine> entries = menuHelpLines(*menu_, [this](const QAction *a) {
        return std::any_of(plotEntries_.begin(), plotEntries_.end(),
                           [a](const QPointer<QAction> &p) { return p.data() == a; });
    });
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.push_back({tr("Ctrl+ホイール"), tr("拡大・縮小")});
    lines.push_back({QStringLiteral("Tab, Shift+Tab"), tr("次・前のボタンや欄へ")});
    lines.push_back({tr("Space, Return"), tr("フォーカスのあるボタンを押す")});
    lines.push_back({QStringLiteral("Esc"), tr("この一覧を閉じる")});
    return lines;
}

void ContextMenu::aimAt(QWidget *widget)
{
    // The plot entries belong to the plot under the pointer (or with the focus).
    plot_ = qobject_cast<PictureBox *>(widget);
    for (const QPointer<QAction> &a : plotEntries_)
        if (a)
            a->setVisible(plot_ != nullptr);
}

void ContextMenu::popup(const QPoint &globalPos)
{
    // childAt takes window coordinates, hence mapFromGlobal. Over the window's own area it returns
    // null, so the plot entries are hidden.
    aimAt(window_->childAt(window_->mapFromGlobal(globalPos)));
    menu_->popup(globalPos);
}

void ContextMenu::popupAtFocus()
{
    // Without a focused widget, the menu opens at the window's centre.
    QWidget *at = window_->focusWidget() ? window_->focusWidget() : window_;
    const QPoint pos = at->mapToGlobal(at->rect().center());
    aimAt(at);
    menu_->popup(pos);
}

void ContextMenu::watchLongPress(QObject *plot, const QEvent &event)
{
    // The window passes through this filter as well, and it is ignored here.
    if (!qobject_cast<PictureBox *>(plot))
        return;
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto &press = static_cast<const QMouseEvent &>(event);
        // A touch (or a pen), as Qt makes a mouse press of it; in a browser, a held
        // mouse button too, where a trackpad may have no right click.
        bool touch = press.source() != Qt::MouseEventNotSynthesized ||
                     press.pointingDevice()->type() != QInputDevice::DeviceType::Mouse;
        touch = touch || platform::mouseHoldOpensMenu();
        // Only a left-button press starts the timer, and the spot is kept both for the move test
        // and for where the menu opens.
        if (press.button() == Qt::LeftButton && touch) {
            pressedAt_ = press.globalPosition().toPoint();
            longPress_->start();
        }
        break;
    }
    case QEvent::MouseMove:
        // A finger that moves is not holding still.
        if ((static_cast<const QMouseEvent &>(event).globalPosition().toPoint() - pressedAt_)
                .manhattanLength() > 12)
            longPress_->stop();
        break;
    case QEvent::MouseButtonRelease:
    // On Hide the timer stops, so a plot that disappears cannot open a menu later.
    case QEvent::Hide: longPress_->stop(); break;
    default: break;
    }
}

bool ContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    watchLongPress(watched, *event);
    // QPointer entries whose actions are gone are skipped; the refreshers run after the plain
    // texts.
    if (watched == window_ && event->type() == QEvent::LanguageChange) {
        for (const auto &[action, text] : texts_)
            if (action)
                action->setText(text());
        for (const auto &refresh : refreshers_)
            refresh();
    }
    if (watched == window_ && event->type() == QEvent::ContextMenu) {
        // Returning true consumes the event, so it goes no further than this menu.
        popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // goButton_ is only compared, never dereferenced; the dereference goes through watched. Each
    // run entry copies GO's new enabled state.
    if (watched == goButton_ && event->type() == QEvent::EnabledChange)
        for (const QPointer<QAction> &a : runEntries_)
            if (a)
                a->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
    // Every other event goes on to the base class, which filters nothing out.
    return QObject::eventFilter(watched, event);
}

} // namespace common
