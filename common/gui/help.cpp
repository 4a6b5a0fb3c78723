// SPDX-License-Identifier: MIT
#include "common/gui/help.h"

#include "common/gui/picturebox.h"
#include "common/gui/plotnote.h"
#include "common/gui/statswindow.h"
#include "common/platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace common {

// The steps must run in this order: bracketed mnemonics go first, then any single ampersand, then
// doubled ones collapse to one. trimmed drops the space left where a bracket stood, so "Run (&R)"
// becomes "Run".
QString withoutMnemonic(QString text)
{
    // "実行(&G)" in Japanese, "&Go" in English; "&&" is a literal ampersand.
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    text.remove(bracketed);
    static const QRegularExpression single(QStringLiteral("&(?!&)"));
    text.remove(single);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

namespace {
// Every shortcut of the action, joined with commas; an action without any gives an empty string,
// which the list shows as having no keys.
QString keysOf(const QAction &action)
{
    QStringList keys;
    for (const QKeySequence &key : action.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

// Recursive: a submenu's own entry is not listed, but its entries carry its name as a prefix, for
// example "View ▸ Zoom in". onPlotOnly may be empty and is tested before it is called.
void addLines(const QMenu &menu, const QString &path,
              const std::function<bool(const QAction *)> &onPlotOnly, std::vector<HelpLine> &out)
{
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
        const QString name = path + withoutMnemonic(a->text());
        if (a->menu()) {
            addLines(*a->menu(), name + QStringLiteral(" ▸ "), onPlotOnly, out);
            continue;
        }
        QString what = name;
        if (onPlotOnly && onPlotOnly(a))
            what += QObject::tr("（図の上で開いたメニュー）");
        out.push_back({keysOf(*a), what});
    }
}
} // namespace

std::vector<HelpLine> menuHelpLines(const QMenu &menu,
                                    const std::function<bool(const QAction *)> &onPlotOnly)
{
    std::vector<HelpLine> lines;
    addLines(menu, QString(), onPlotOnly, lines);
    return lines;
}

// qVersion reports the Qt library loaded at run time.
QString buildName()
{
    QString qt = QStringLiteral(", Qt ") + QString::fromLatin1(qVersion());
#ifdef MCT_QT_REVISION
    // The Qt we built for Windows and the web: which Debian source, patches applied.
    qt += QStringLiteral(" (Debian qt6-base " MCT_QT_REVISION ")");
#endif
    return platform::editionName() + qt;
}

// The application name and build name are HTML-escaped before they go into the markup; the data
// paragraph is added only for withData.
QString aboutText(bool withData)
{
    QString html = QStringLiteral("<p><b>%1</b> %2<br>%3</p>")
                       .arg(QApplication::applicationName().toHtmlEscaped(),
                            QStringLiteral(MCT_VERSION), buildName().toHtmlEscaped());
    html +=
        QStringLiteral("<p>%1</p>")
            .arg(QObject::tr("モンテカルロ法を学ぶための教材です。MIT ライセンスで配布しています。"
                             "Qt は LGPL v3、同梱のフォントはそれぞれのライセンスによります。")
                     .toHtmlEscaped());
    if (withData)
        html +=
            QStringLiteral("<p>%1</p>")
                .arg(QObject::tr("減弱係数と形状因子のデータは、X 線相互作用ライブラリ（Debian の "
                                 "libxrl）から作った表です。")
                         .toHtmlEscaped());
    return html;
}

// open() shows the box without blocking the caller, and WA_DeleteOnClose frees it once it is
// answered.
void showAbout(QWidget *parent, bool withData)
{
    auto *box = new QMessageBox(QMessageBox::Information, QApplication::applicationName(),
                                aboutText(withData), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::RichText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Qt::Window makes it a top-level window of its own while it remains the owner's child.
// setOpenLinks(false) keeps a clicked link from replacing the page.
HelpWindow::HelpWindow(QWidget *owner, Lines lines, bool withData)
    : QWidget(owner, Qt::Window), owner_(owner), lines_(std::move(lines)), withData_(withData),
      text_(new QTextBrowser(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    QFont f = font();
    f.setPixelSize(15);
    text_->setFont(f);
    text_->setOpenLinks(false);
}

// Example: a screen 768 pixels high has 708 available after the margin of 60, clamped to 700; a
// screen 400 pixels high gives 340. Without a screen the height is 700.
QSize HelpWindow::sizeHint() const
{
    // Wide enough for a key and its entry on one line; never taller than the screen.
    const QScreen *s = owner_->screen();
    const int high = s ? s->availableGeometry().height() - 60 : 700;
    return {580, std::clamp(high, 300, 700)};
}

// lines_ is called on every build, so the list follows the menus as they are now.
QString HelpWindow::html() const
{
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(tr("キーとメニュー").toHtmlEscaped());
    for (const HelpLine &line : lines_())
        html +=
            QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
                .arg(line.keys.toHtmlEscaped(), line.what.toHtmlEscaped());
    html += QStringLiteral("</table><h3>%1</h3>").arg(tr("このプログラムについて").toHtmlEscaped());
    return html + aboutText(withData_);
}

void HelpWindow::refresh()
{
    setWindowTitle(tr("%1: キーとメニュー").arg(QApplication::applicationName()));
    text_->setHtml(html());
    setAccessibleName(windowTitle());
}

// The page is built again before each showing, so it is in the current language even if the
// language changed while it was hidden.
void HelpWindow::toggle()
{
    if (isVisible()) {
        close();
        return;
    }
    refresh();
    showBeside(*this, *owner_);
}

void HelpWindow::changeEvent(QEvent *event)
{
    // A hidden window is not refreshed here; toggle refreshes it when it next opens.
    if (event->type() == QEvent::LanguageChange && isVisible())
        refresh();
    QWidget::changeEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The timers are children of this object, which is itself a child of the window. The rest timer
// fires only if the plot under resting_ still exists, because a QPointer becomes null when its
// object is deleted.
PlotHints::PlotHints(QWidget *window)
    : QObject(window), window_(window), rest_(new QTimer(this)), opening_(new QTimer(this))
{
    window->installEventFilter(this);
    rest_->setSingleShot(true);
    rest_->setInterval(RestMs);
    connect(rest_, &QTimer::timeout, this, [this] {
        if (resting_)
            showOver(resting_);
    });
    opening_->setSingleShot(true);
    opening_->setInterval(OpeningMs);
    connect(opening_, &QTimer::timeout, this, &PlotHints::hideAll);
}

QString PlotHints::text()
{
    // A tablet or a phone has neither a right button nor F1: the gesture it has.
    if (platform::touchOnly())
        return tr("長押し: メニュー");
    return tr("右クリック: メニュー · F1: キー一覧");
}

// Only direct children that carry the mctHint property count, so other notes on the plot are left
// alone.
PlotNote *PlotHints::noteOver(const PictureBox *plot) const
{
    for (PlotNote *note : plot->findChildren<PlotNote *>(Qt::FindDirectChildrenOnly))
        if (note->property("mctHint").toBool())
            return note;
    return nullptr;
}

// Everything is hidden first, so at most one hint shows. The note is reused once it exists, and
// its text is set on each showing.
void PlotHints::showOver(PictureBox *plot)
{
    hideAll();
    PlotNote *note = noteOver(plot);
    if (!note) {
        note = new PlotNote(plot, PlotNote::Edge::Top, PlotNote::Look::Hint);
        note->setProperty("mctHint", true);
    }
    note->setLines({text()});
    note->show();
}

void PlotHints::hideAll()
{
    for (PictureBox *plot : window_->findChildren<PictureBox *>())
        if (PlotNote *note = noteOver(plot))
            note->hide();
}

bool PlotHints::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        // Only the first Show sets up the watching, and only the plots present at that moment get
        // mouse tracking and this filter. The first plot then shows the opening hint for
        // OpeningMs.
        if (event->type() == QEvent::Show && !opened_) {
            opened_ = true;
            const QList<PictureBox *> plots = window_->findChildren<PictureBox *>();
            for (PictureBox *plot : plots) {
                plot->setMouseTracking(true);
                plot->installEventFilter(this);
            }
            if (!plots.isEmpty()) {
                showOver(plots.first());
                opening_->start();
            }
        } else if (event->type() == QEvent::LanguageChange) {
            for (PictureBox *plot : window_->findChildren<PictureBox *>())
                if (PlotNote *note = noteOver(plot))
                    note->setLines({text()});
        }
        // The window's own events are never consumed.
        return false;
    }
    auto *plot = qobject_cast<PictureBox *>(watched);
    if (!plot)
        return false;
    // Each move restarts the rest timer, so the hint appears only after RestMs without motion.
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        // Shown once the mouse rests, gone while it moves (the opening hint too: the
        // user has the mouse on a plot now).
        opening_->stop();
        hideAll();
        resting_ = plot;
        rest_->start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        rest_->stop();
        resting_ = nullptr;
        // The note stays if the opening timer is still running.
        if (!opening_->isActive())
            if (PlotNote *note = noteOver(plot))
                note->hide();
        break;
    default: break;
    }
    return false;
}

} // namespace common
