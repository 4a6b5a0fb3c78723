// SPDX-License-Identifier: MIT
#include "common/gui/statswindow.h"

#include "common/gui/form.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
// The plot's user frame: log10(samples) across, the estimate down.
constexpr double Left = 110, Right = 970, Top = 30, Bottom = 520;
// At zoom 1: the window's width, the plot's size, the type of the lines (large, read
// from the back of a lecture room), of their readings and of the plot's labels.
constexpr int Width = 680;
constexpr QSize PlotSize(644, 364);
constexpr int LinePixels = 22, ReadingPixels = 16, PlotPixels = 14;
// Type is never smaller than this, whatever the zoom.
constexpr int SmallestLinePixels = 16, SmallestReadingPixels = 12;
} // namespace

using namespace palette;

QString readingOf(double sigmas, const QString &from)
{
    if (!std::isfinite(sigmas))
        return QObject::tr("まだ判断できません");
    const double a = std::abs(sigmas);
    const QString distance = QObject::tr("%1 から %2σ").arg(from, QString::number(a, 'f', 1));
    if (a <= 2)
        return distance + QObject::tr(": 偶然の範囲");
    if (a <= 3)
        return distance + QObject::tr(": やや大きいが、まだ偶然でもありうる");
    return distance + QObject::tr(": 3σ を超えるずれ、見直す価値あり");
}

namespace {

// Puts a window's frame at a point, through its client area, which every platform
// places where it is asked.
void placeFrame(QWidget &w, QPoint at, QMargins frame)
{
    w.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), w.size()));
}

} // namespace

void showBeside(QWidget &window, QWidget &beside)
{
    window.adjustSize();
    const QScreen *screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    const QMargins besideFrame = frameOf(beside);
    // A window not yet shown has the frame its kind has.
    QMargins frame = frameOf(window);
    if (frame.isNull())
        frame = besideFrame;
    const QSize size = window.size().grownBy(frame);
    if (screen) {
        // Side by side when both fit the screen's width, the other moved over for it (a
        // centred window leaves room on neither side of a small screen or a browser).
        const QRect area = screen->availableGeometry();
        const QRect other = beside.geometry().marginsAdded(besideFrame);
        const bool roomRight = other.right() + 1 + size.width() <= area.right() + 1;
        const bool roomLeft = other.left() - size.width() >= area.left();
        if (!roomRight && !roomLeft && other.width() + size.width() <= area.width())
            placeFrame(
                beside,
                {area.left() + (area.width() - other.width() - size.width()) / 2, other.top()},
                besideFrame);
    }
    const QRect next = beside.geometry().marginsAdded(besideFrame);
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), next.size());
    int x = next.right() + 1;
    if (x + size.width() > area.right() + 1)
        x = next.left() - size.width() >= area.left()
                ? next.left() - size.width()
                : std::max(area.left(), area.right() + 1 - size.width());
    const int y =
        std::clamp(next.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    placeFrame(window, {x, y}, frame);
    window.setVisible(true); // not show(): in a browser that would fill the page
    window.raise();
}

BesideZooms besideZooms(QSize mainDesign, double mainZoom, QSize statistics, QMargins frame,
                        QSize area)
{
    const auto share = [](double room, int size) { return size > 0 ? room / size : 1.0; };
    // Never taller than the screen, nor larger than laid out.
    const double high =
        std::min(1.0, share(area.height() - frame.top() - frame.bottom(), statistics.height()));
    // A pixel each for the rounding of the windows' sizes.
    const double room = area.width() - 2.0 * (frame.left() + frame.right() + 1);
    if (mainZoom * mainDesign.width() + high * statistics.width() <= room)
        return {mainZoom, std::max(StatisticsMinZoom, high)};
    const double main =
        std::min(mainZoom, std::max(BesideMinZoom,
                                    share(room - high * statistics.width(), mainDesign.width())));
    const double rest = share(room - main * mainDesign.width(), statistics.width());
    return {main, std::max(StatisticsMinZoom, std::min(high, rest))};
}

StatisticsWindow::StatisticsWindow(QWidget *owner, std::function<QString()> title,
                                   std::function<void()> refresh)
    : QWidget(owner, Qt::Window), owner_(owner), title_(std::move(title)),
      refresh_(std::move(refresh)), lines_(new QVBoxLayout), plot_(new PictureBox(this))
{
    setWindowTitle(title_());
    // The keyboard stays with the main window: F5, Space and Ctrl+T go on working there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lines_);
    plot_->setObjectName(QStringLiteral("ConvergencePlot"));
    plot_->setSunkenBorder(true);
    plot_->setFixedSize(PlotSize);
    plot_->setScale(0, 0, 1000, 560);
    plot_->setBackColor(Qt::white);
    QFont small;
    small.setPixelSize(PlotPixels);
    plot_->setPrintFont(small);
    plot_->clear();
    layout->addWidget(plot_);
    setFixedWidth(Width);
}

int StatisticsWindow::linePixels() const
{
    return std::max(SmallestLinePixels, int(std::lround(LinePixels * zoom_)));
}

int StatisticsWindow::readingPixels() const
{
    return std::max(SmallestReadingPixels, int(std::lround(ReadingPixels * zoom_)));
}

void StatisticsWindow::setZoom(double zoom)
{
    if (zoom == zoom_ || !(zoom > 0))
        return;
    zoom_ = zoom;
    plot_->setFixedSize(int(std::lround(PlotSize.width() * zoom)),
                        int(std::lround(PlotSize.height() * zoom)));
    plot_->setZoom(zoom);
    setFixedWidth(int(std::lround(Width * zoom)));
    for (QLabel *l : labels_)
        setLineFont(*l);
    refresh_(); // the readings' type and the plot at the new size
}

void StatisticsWindow::setLineFont(QLabel &line) const
{
    QFont f = line.font();
    f.setPixelSize(linePixels());
    line.setFont(f);
}

void StatisticsWindow::fitBesideOwner()
{
    auto *form = qobject_cast<Form *>(owner_);
    const QScreen *screen = owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
    if (!form || !screen)
        return;
    setZoom(1);
    const BesideZooms zooms = besideZooms(form->designSize(), form->zoom(), size(), frameOf(*form),
                                          screen->availableGeometry().size());
    form->setZoom(zooms.main);
    setZoom(zooms.statistics);
}

void StatisticsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(title_());
        if (isVisible())
            refresh_();
    }
    QWidget::changeEvent(event);
}

void StatisticsWindow::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    refresh_();
    auto *form = qobject_cast<Form *>(owner_);
    const double zoom = form ? form->zoom() : 0;
    fitBesideOwner();
    showBeside(*this, *owner_);
    ownerZoomBefore_ = form && form->zoom() != zoom ? zoom : 0;
}

void StatisticsWindow::hideEvent(QHideEvent *event)
{
    if (auto *form = qobject_cast<Form *>(owner_); form && ownerZoomBefore_ > 0)
        form->setZoom(ownerZoomBefore_);
    ownerZoomBefore_ = 0;
    QWidget::hideEvent(event);
}

void StatisticsWindow::refreshIfShown()
{
    if (isVisible())
        refresh_();
}

void StatisticsWindow::setContent(const std::vector<StatLine> &lines,
                                  const Convergence &convergence)
{
    while (labels_.size() < lines.size()) {
        auto *l = new QLabel(this);
        setLineFont(*l);
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
        lines_->addWidget(l);
        labels_.push_back(l);
    }
    const QString reading = QStringLiteral("<span style='font-size:%1px'>").arg(readingPixels());
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (i >= lines.size()) {
            labels_[i]->hide();
            continue;
        }
        const StatLine &s = lines[i];
        labels_[i]->setText(QStringLiteral("<b>%1</b> %2<br>%3%4</span>")
                                .arg(s.name.toHtmlEscaped(), s.value.toHtmlEscaped(), reading,
                                     s.reading.toHtmlEscaped()));
        // A screen reader reads the plain words, not the markup.
        labels_[i]->setAccessibleName(s.name + QLatin1Char(' ') + s.value);
        labels_[i]->setAccessibleDescription(s.reading);
        labels_[i]->show();
    }
    drawConvergence(convergence);
    plot_->setAccessibleName(tr("収束の図"));
    plot_->setAccessibleDescription(
        convergence.batches.empty()
            ? tr("%1：まだ点はありません").arg(convergence.quantity)
            : tr("%1：%2 回分の点、真の値 %3、最後の値 %4")
                  .arg(convergence.quantity)
                  .arg(convergence.batches.size())
                  .arg(QString::number(convergence.truth, 'g', 6),
                       QString::number(convergence.batches.back().y(), 'g', 6)));
    adjustSize();
}

void StatisticsWindow::drawConvergence(const Convergence &c)
{
    PictureBox &p = *plot_;
    p.clear();
    p.setDrawWidth(1);
    p.box({Left, Top}, {Right, Bottom}, Black);
    p.setCurrentPosition({Left, 535});
    p.print(tr("標本数（対数目盛）"));
    p.setCurrentPosition({Left + 5, Top + 5});
    p.print(c.quantity);
    if (c.batches.empty() || !c.sigma)
        return;
    const double first = std::max(1.0, c.batches.front().x());
    const double last = std::max(first * 10, c.batches.back().x());
    const double x0 = std::floor(std::log10(first)), x1 = std::ceil(std::log10(last));
    const double spread = 3 * c.sigma(first);
    const double y0 = c.truth + spread, y1 = c.truth - spread; // top, bottom values
    auto at = [&](double samples, double value) {
        const double x = Left + (std::log10(samples) - x0) / (x1 - x0) * (Right - Left);
        const double y = Top + (y0 - value) / (y0 - y1) * (Bottom - Top);
        return QPointF(x, std::clamp(y, Top, Bottom));
    };
    // Decades along the bottom.
    for (double d = x0; d <= x1; ++d) {
        const QPointF tick = at(std::pow(10.0, d), y1);
        p.line(tick, tick - QPointF(0, 10), Black);
        // The last decade's number ends at the frame's right edge.
        const QString label = QString::number(std::pow(10.0, d), 'g', 6);
        p.setCurrentPosition(tick + QPointF(d < x1 ? -20 : -12.0 * label.size(), 2));
        p.print(label);
    }
    // The ±1σ and ±2σ funnel about the true value, then the true value itself.
    for (const auto &[k, colour] : {std::pair{2.0, LightCyan}, std::pair{1.0, LightBlue}}) {
        for (int side : {-1, 1}) {
            constexpr int Steps = 80;
            for (int s = 0; s <= Steps; ++s) {
                const double n = std::pow(10.0, x0 + (x1 - x0) * s / Steps);
                const QPointF pt = at(n, c.truth + side * k * c.sigma(n));
                if (s == 0)
                    p.setCurrentPosition(pt);
                else
                    p.lineTo(pt, colour);
            }
        }
    }
    p.setDrawWidth(2);
    p.line(at(std::pow(10.0, x0), c.truth), at(std::pow(10.0, x1), c.truth), Blue);
    p.setCurrentPosition(at(std::pow(10.0, x0), c.truth) + QPointF(-100, -8));
    p.print(QString::number(c.truth, 'g', 6));
    // Each batch's running estimate.
    for (const QPointF &b : c.batches)
        p.circle(at(b.x(), b.y()), 5, LightRed);
    p.setDrawWidth(1);
}

} // namespace common
