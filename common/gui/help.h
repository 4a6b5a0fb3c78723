// SPDX-License-Identifier: MIT
// What a program can do, found without the README: F1's list of every key and menu
// entry, the hint over the plots that says so, and the About box.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class QTextBrowser;
class QTimer;

namespace common {

class PlotNote;
class PictureBox;

// One line of the list: the keys (empty for an entry that has none) and what they do.
struct HelpLine {
    QString keys;
    QString what;
    bool operator==(const HelpLine &) const = default;
};

// A menu entry's text as the list shows it: without its mnemonic, "(&G)" or "&".
QString withoutMnemonic(QString text);

// Every entry of a menu and its submenus, in menu order, with its shortcuts in the
// platform's words; a submenu's entries as "Submenu ▸ Entry". `onPlotOnly` entries
// appear only when the menu is opened on a plot, and the list says so.
std::vector<HelpLine> menuHelpLines(const QMenu &menu,
                                    const std::function<bool(const QAction *)> &onPlotOnly);

// The build a class runs, for the About box: Linux, Windows or web, and Qt's version.
QString buildName();
// The About box's text (HTML): the program's name, version and build, the licence, and
// where the physics data come from (withData: the photon programs).
QString aboutText(bool withData);
// The About box, not modal, gone once answered.
void showAbout(QWidget *parent, bool withData);

// F1: the list in a window of its own beside the main window, in the language in use
// (written again whenever it opens or the language changes), and the About text at its
// end. Escape or F1 closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    using Lines = std::function<std::vector<HelpLine>()>;
    HelpWindow(QWidget *owner, Lines lines, bool withData);
    void toggle();
    QString html() const;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    QWidget *owner_;
    Lines lines_;
    bool withData_;
    QTextBrowser *text_;
};

// The hint over a window's plots that the menu and F1 exist: over the first plot for the
// first few seconds after the window opens, and over any plot while the mouse rests on it.
class PlotHints : public QObject {
    Q_OBJECT
public:
    explicit PlotHints(QWidget *window);
    static QString text();
    // The note over a plot (for checks); null before the window was first shown.
    PlotNote *noteOver(const PictureBox *plot) const;
    static constexpr int OpeningMs = 6000;
    static constexpr int RestMs = 700;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOver(PictureBox *plot);
    void hideAll();
    QWidget *window_;
    bool opened_ = false;
    QTimer *rest_;
    QTimer *opening_;
    QPointer<PictureBox> resting_;
};

} // namespace common
