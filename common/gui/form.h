// SPDX-License-Identifier: MIT
#pragma once

#include "common/gui/formkit.h"
#include "common/gui/picturebox.h"
#include "common/gui/screenfit.h"

#include <QSize>
#include <QWidget>

class QAbstractButton;
class QAction;

#include <memory>
#include <utility>

namespace common {

// Dots folded for a long lesson keep their places at every zoom a window can have.
static_assert(MaxZoom <= PictureBox::FinestZoom);

// A fixed-size, centred window without minimise or maximise box. Its load handler
// runs once, before the window is first shown, as the programs' hand-overs expect.
// Closing a main window ends the program: the title windows before it are only
// hidden, and without this the process would live on unseen.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border { Dialog, Main };

    // caption: the title as written (QT_TR_NOOP), translated in the window's context.
    Form(Border border, const char *caption, int clientWidthTwips, int clientHeightTwips);

    // Loads the form the first time, then shows it centred. False when the load
    // handler refused (the form then stays hidden).
    bool showForm();

    // The hand-over to the next window: made the first time, then loaded and shown;
    // this one hides once the next is on screen (it stays loaded, with its state).
    template <class Next, class... Args> void handOver(std::unique_ptr<Next> &next, Args &&...args)
    {
        if (!next)
            next = std::make_unique<Next>(std::forward<Args>(args)...);
        if (next->showForm())
            hide();
    }

    // The whole window at a zoom: layout, fonts, pictures and plots scaled alike, the
    // plots drawn again crisp; texts, enabled states and what was drawn stay.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // One step up, never past the largest zoom at which the window fits its screen.
    void zoomIn();
    void zoomOut();
    // 100 %, or the largest that fits the screen if that is less.
    void zoomReset();
    QSize designSize() const { return design_; }
    // The actions behind Ctrl++, Ctrl+- and Ctrl+0, for a menu that shows them.
    const QList<QAction *> &zoomActions() const { return zoomActions_; }

    // A batch's results in one sentence for a screen reader. Qt 6.4 has no announcement
    // event: the sentence becomes the window's accessible description, and that one
    // change (DescriptionChanged on the window, which a screen reader watches) is what
    // it hears.
    void announce(const QString &sentence);

Q_SIGNALS:
    // Each announcement, as a screen reader hears it.
    void announced(const QString &sentence);

public:
    // EXIT and the close box of a main window: what is running stops at once (the
    // window's own programEnding()), then the program ends with status 0.
    void quitProgram();

protected:
    // The button that Return and Enter press (a title or information window's way on)
    // unless another button has the keyboard focus, which they then press.
    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void keyPressEvent(QKeyEvent *event) override;
    virtual bool Load() { return true; }
    virtual void programEnding() {}
    // After a language change, once the layout's texts are translated again: the
    // texts the window set itself since (a button's second text, a picture).
    virtual void retranslate() {}
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    Controls controls_;

private:
    double screenFit() const;
    QAbstractButton *defaultButton_ = nullptr;
    QList<QAction *> zoomActions_;
    const char *caption_;
    bool loaded_ = false;
    QSize design_; // the client area at 100 %, in logical pixels
    QSize twips_;
    double zoom_ = 1.0;
};

} // namespace common
