// SPDX-License-Identifier: MIT
#include "common/gui/form.h"

#include "common/gui/accessibility.h"
#include "common/gui/application.h"
#include "common/gui/picturebox.h"
#include "common/platform/platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace common {

Form::Form(Border border, const char *caption, int clientWidthTwips, int clientHeightTwips)
    : caption_(caption)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // Title and information windows stay out of the task bar; the main window is in it.
    flags |= border == Border::Dialog ? Qt::Dialog : Qt::Window;
    setWindowFlags(flags);
    // Translated once the window's own class is known (showForm, a language change).
    setWindowTitle(QString::fromUtf8(caption));
    twips_ = QSize(clientWidthTwips, clientHeightTwips);
    design_ = QSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setFixedSize(design_);

    installAccessibleRoles();
    // Zoom on every window, from the keyboard; Ctrl+wheel too (wheelEvent).
    struct ZoomKey {
        QList<QKeySequence> keys;
        void (Form::*act)();
    };
    const ZoomKey zoomKeys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &Form::zoomIn},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Form::zoomOut},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, &Form::zoomReset}};
    for (const ZoomKey &z : zoomKeys) {
        auto *action = new QAction(this);
        action->setShortcuts(z.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, z.act);
        addAction(action);
        zoomActions_.append(action);
    }
}

void Form::setZoom(double zoom)
{
    zoom = std::clamp(zoom, FitMinZoom, MaxZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    const QPoint centre = frameGeometry().center();
    setFixedSize(twipsToPixels(twips_.width(), zoom), twipsToPixels(twips_.height(), zoom));
    controls_.setZoom(zoom);
    if (!isVisible())
        return;
    // Zoomed about its centre, and kept on the screen as far as it fits there.
    const QScreen *screen = screenOf(*this);
    if (!screen)
        return;
    move(centredOnWithin(centre, size().grownBy(knownFrame()), screen->availableGeometry()));
    update();
}

void Form::zoomIn()
{
    const QScreen *screen = screenOf(*this);
    const double largest =
        screen ? largestFittingZoom(design_, knownFrame(), screen->availableGeometry().size())
               : MaxZoom;
    // GO and EXIT stay within reach: a step that would not fit stops where the window does.
    setZoom(std::max(zoom_, std::min(nextZoomStep(zoom_, +1), largest)));
}
void Form::zoomOut() { setZoom(nextZoomStep(zoom_, -1)); }
void Form::zoomReset() { setZoom(screenFit()); }

double Form::screenFit() const
{
    const QScreen *screen = screenOf(*this);
    if (!screen)
        return 1.0;
    return fitZoom(design_, knownFrame(), screen->availableGeometry().size());
}

void Form::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int turn = event->angleDelta().y();
        if (turn > 0)
            zoomIn();
        else if (turn < 0)
            zoomOut();
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ && !(event->modifiers() & ~Qt::KeypadModifier)) {
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *button = focused ? focused : defaultButton_;
        if (button->isEnabled() && button->isVisible()) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        controls_.retranslate();
        setWindowTitle(controls_.translated(caption_));
        retranslate();
        platform::windowsChanged();
    }
    QWidget::changeEvent(event);
}

bool Form::showForm()
{
    setWindowTitle(controls_.translated(caption_));
    if (!loaded_) {
        loaded_ = true;
        if (!Load()) {
            loaded_ = false;
            return false;
        }
    }
    if (platform::framesKnownBeforeShown()) {
        // The first window, too, fits the screen with its frame.
        create();
        learnFrame(*this);
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // A window taller or wider than the screen opens scaled down to fit it.
        if (!isVisible())
            setZoom(std::min(zoom_,
                             fitZoom(design_, knownFrame(), screen->availableGeometry().size())));
        // Centred with its frame (a window's position is its frame's): the title bar
        // stays on the screen.
        move(centredIn(screen->availableGeometry(), size().grownBy(knownFrame())));
    }
    // Not show(): a browser's Qt would make every window but a dialog fill the page.
    setVisible(true);
    // Once shown, the window manager's frame is known for the windows after it.
    learnFrame(*this);
    // The window just handed over takes the keyboard, as a new window does under a
    // window manager: its keys work without a click first.
    activateWindow();
    // The way on has the keyboard (not the first picture): Return and Space press it.
    if (defaultButton_)
        defaultButton_->setFocus(Qt::ActiveWindowFocusReason);
    platform::windowsChanged();
    return true;
}

void Form::announce(const QString &sentence)
{
    setAccessibleDescription(sentence);
    platform::announce(sentence);
    Q_EMIT announced(sentence);
}

void Form::quitProgram()
{
    programEnding();
    endProgram();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window type is what the border chose: main windows are Qt::Window.
    if (windowType() == Qt::Window) {
        event->accept();
        quitProgram();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace common
