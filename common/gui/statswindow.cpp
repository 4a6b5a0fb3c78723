// SPDX-License-Identifier: MIT
#include "common/gui/statswindow.h"

#include "common/gui/form.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
// At zoom 1: the window's width, the plot's size, the type of the lines (large, read
// from the back of a lecture room), of their readings and of the plot's labels.
constexpr int Width = 680;
constexpr QSize PlotSize(644, 364);
constexpr int LinePixels = 22, ReadingPixels = 16, PlotPixels = 14;
// Type is never smaller than this, whatever the zoom.
constexpr int SmallestLinePixels = 16, SmallestReadingPixels = 12, SmallestPlotPixels = 12;
// The plot's labels keep this far from the picture's edge, and from their tick, the
// frame or the next label.
constexpr double Edge = 4, Gap = 4;
} // namespace

using namespace palette;

ConvergenceLayout convergenceLayout(QSizeF picture, const QFontMetricsF &metrics,
                                    const std::vector<PlotTick> &x, const std::vector<PlotTick> &y,
                                    const QString &caption, const QString &quantity)
{
    const double w = picture.width(), h = metrics.height();
    // Side bearings reach a little past the advance.
    const auto widthOf = [&](const QString &text) {
        return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
    };
    const auto widened = [](const QRectF &r) { return r.adjusted(-Gap, 0, Gap, 0); };
    ConvergenceLayout l;
    l.captionText = metrics.elidedText(caption, Qt::ElideRight, w - 2 * Edge);

    // Across: the widest of the estimate's numbers to the left of the frame, the first and
    // the last decade's numbers centred on the frame's edges.
    double yWidth = 0;
    for (const PlotTick &t : y)
        yWidth = std::max(yWidth, widthOf(t.text));
    double left = Edge + (yWidth > 0 ? yWidth + Gap : 0), right = w - Edge;
    for (const PlotTick &t : x) {
        const double half = widthOf(t.text) / 2;
        if (t.at <= 0)
            left = std::max(left, Edge + half);
        if (t.at >= 1)
            right = std::min(right, w - Edge - half);
    }
    // Down: the estimate's name over the frame, beside the top number centred on the
    // frame's top edge; the decades' numbers, then the caption, each a line of its own
    // under the frame.
    l.quantityText = metrics.elidedText(quantity, Qt::ElideRight, std::max(0.0, right - left));
    const double top =
        Edge + std::max(l.quantityText.isEmpty() ? 0 : h + Gap / 2, y.empty() ? 0 : h / 2);
    const double numbersTop =
        picture.height() - Edge - (l.captionText.isEmpty() ? 0 : h + Gap / 2) - (x.empty() ? 0 : h);
    l.frame =
        QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, numbersTop - Gap)));
    const QRectF &f = l.frame;

    l.xTicks.assign(x.size(), QRectF());
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double tw = widthOf(x[i].text);
        if (tw > w - 2 * Edge || x[i].at < 0 || x[i].at > 1)
            continue;
        const QRectF r(std::clamp(f.left() + x[i].at * f.width() - tw / 2, Edge, w - Edge - tw),
                       numbersTop, tw, h);
        const auto clash = [&] {
            return !kept.empty() && widened(r).intersects(l.xTicks[kept.back()]);
        };
        // The last decade marks where the axis ends: its neighbours give way to it.
        if (i + 1 == x.size())
            while (clash() && kept.size() > 1) {
                l.xTicks[kept.back()] = QRectF();
                kept.pop_back();
            }
        if (clash())
            continue;
        l.xTicks[i] = r;
        kept.push_back(i);
    }

    l.yTicks.assign(y.size(), QRectF());
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double tw = widthOf(y[i].text);
        if (y[i].at < 0 || y[i].at > 1 || f.height() < h)
            continue;
        // Kept above the frame's bottom edge, clear of the decades' numbers.
        const double at = std::clamp(f.top() + y[i].at * f.height() - h / 2, Edge, f.bottom() - h);
        const QRectF r(f.left() - Gap - tw, at, tw, h);
        if (std::none_of(l.yTicks.begin(), l.yTicks.begin() + i,
                         [&](const QRectF &k) { return r.intersects(k); }))
            l.yTicks[i] = r;
    }

    if (!l.quantityText.isEmpty())
        l.quantity = QRectF(f.left(), Edge, widthOf(l.quantityText), h);
    if (!l.captionText.isEmpty()) {
        const double cw = widthOf(l.captionText);
        l.caption = QRectF(std::max(Edge, std::min(f.center().x() - cw / 2, w - Edge - cw)),
                           picture.height() - Edge - h, cw, h);
    }
    return l;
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
    plot_->setBackColor(Qt::white);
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

int StatisticsWindow::plotPixels() const
{
    return std::max(SmallestPlotPixels, int(std::lround(PlotPixels * zoom_)));
}

void StatisticsWindow::setZoom(double zoom)
{
    if (zoom == zoom_ || !(zoom > 0))
        return;
    zoom_ = zoom;
    // The plot is drawn in its own pixels at every zoom, its labels placed for their
    // type, which stops shrinking before the plot does.
    plot_->setFixedSize(int(std::lround(PlotSize.width() * zoom)),
                        int(std::lround(PlotSize.height() * zoom)));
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
    const QScreen *screen = screenOf(*owner_);
    if (!form || !screen)
        return;
    setZoom(1);
    const BesideZooms zooms = besideZooms(form->designSize(), form->zoom(), size(), frameOf(*form),
                                          screen->availableGeometry().size());
    form->setZoom(zooms.main);
    setZoom(zooms.statistics);
    fitScreensHeight();
}

void StatisticsWindow::fitScreensHeight()
{
    // Not yet shown, it goes on its owner's screen, with the frame its owner has.
    const QScreen *shown = screenOf(isVisible() ? *this : *owner_);
    if (!shown)
        return;
    QMargins frame = frameOf(*this);
    if (frame.isNull())
        frame = frameOf(*owner_);
    const QRect area = shown->availableGeometry();
    // Type that stops shrinking and lines that wrap in a narrower width keep the window
    // taller than its zoom alone makes it: down further while it is taller than the screen.
    const int room = area.height() - frame.top() - frame.bottom();
    // The width it has beside its owner stays: narrower, the lines would wrap into more
    // rows and make it taller again.
    const int wide = width();
    // Each try shrinks by a few per cent at least: where the type has stopped shrinking,
    // the zoom alone closes the gap slowly.
    for (int tries = 0; tries < 12 && height() > room && zoom_ > StatisticsMinZoom; ++tries) {
        setZoom(std::max(StatisticsMinZoom, zoom_ * std::min(0.97, double(room) / height())));
        if (width() < wide) {
            setFixedWidth(wide);
            refresh_();
        }
    }
    // Grown by a batch's new lines: up, as far as it must, to end on the screen.
    const int top = topToEndWithin(area, frame, height());
    if (isVisible() && geometry().top() > top)
        setGeometry(QRect(QPoint(geometry().left(), top), size()));
}

void StatisticsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(title_());
        if (isVisible()) {
            refresh_();
            fitScreensHeight();
        }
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
    if (!isVisible())
        return;
    refresh_();
    fitScreensHeight();
}

void StatisticsWindow::setContent(const std::vector<StatLine> &lines,
                                  const Convergence &convergence)
{
    while (labels_.size() < lines.size()) {
        auto *l = new QLabel(this);
        // By name, for a screen reader's tree and the web page's state.
        l->setObjectName(QStringLiteral("StatisticsLine"));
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
        // A line without a reading takes no second line: the window stays low beside a
        // main window on a projector.
        QString text =
            QStringLiteral("<b>%1</b> %2").arg(s.name.toHtmlEscaped(), s.value.toHtmlEscaped());
        if (!s.reading.isEmpty())
            text += QStringLiteral("<br>%1%2</span>").arg(reading, s.reading.toHtmlEscaped());
        labels_[i]->setText(text);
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
            : tr("%1：%n 回分の点、真の値 %2、最後の値 %3", nullptr,
                 int(convergence.batches.size()))
                  .arg(convergence.quantity, QString::number(convergence.truth, 'g', 6),
                       QString::number(convergence.batches.back().y(), 'g', 6)));
    // As tall as the lines wrap to at this width, plot and all: adjustSize would stop at
    // two thirds of the screen and cut the plot off. The lines' own layout forgets the
    // heights it had for the texts before (new lines, another language).
    lines_->invalidate();
    setFixedHeight(layout()->totalHeightForWidth(width()));
}

namespace {

// Round values, 1, 2 or 5 times a power of ten apart, about `count` of them between
// two values, and their step.
struct RoundValues {
    std::vector<double> values;
    double step;
};
RoundValues roundValues(double low, double high, int count)
{
    const double wanted = (high - low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    RoundValues r{{}, 10 * power};
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= wanted) {
            r.step = m * power;
            break;
        }
    for (double k = std::ceil(low / r.step); k * r.step <= high; ++k)
        r.values.push_back(k == 0 ? 0.0 : k * r.step);
    return r;
}

int decimalsFor(double step) { return std::max(0, int(-std::floor(std::log10(step) + 1e-9))); }

} // namespace

void StatisticsWindow::drawConvergence(const Convergence &c)
{
    PictureBox &p = *plot_;
    // Drawn in the picture's pixels, so that labels measured in its type fit where they go.
    const QSizeF picture(p.innerRect().size());
    p.setScale(0, 0, picture.width(), picture.height());
    QFont type = p.printFont();
    type.setPixelSize(plotPixels());
    p.setPrintFont(type);
    const QFontMetricsF metrics(type);
    p.clear();
    p.setDrawWidth(1);

    // log10(samples) across from the first batch's decade; the estimate down, 3σ of the
    // first batch either side of the true value.
    const bool points = !c.batches.empty() && c.sigma;
    const double first = points ? std::max(1.0, c.batches.front().x()) : 1;
    const double last = points ? std::max(first * 10, c.batches.back().x()) : 10;
    const double x0 = std::floor(std::log10(first)), x1 = std::ceil(std::log10(last));
    const double spread = points ? 3 * c.sigma(first) : 0;
    const bool scaled = std::isfinite(spread) && spread > 0;
    const double y0 = c.truth + spread, y1 = c.truth - spread; // top, bottom values
    std::vector<PlotTick> xTicks, yTicks;
    if (scaled) {
        for (double d = x0; d <= x1; ++d)
            xTicks.push_back({(d - x0) / (x1 - x0), QString::number(std::pow(10.0, d), 'f', 0)});
        const RoundValues round = roundValues(y1, y0, 4);
        // The true value first, so the round values near it give way; to two more
        // figures than the round values have (lead's 1/μ of 0.0158745 cm reads 0.01587).
        const int truthDecimals = std::max(0, int(-std::floor(std::log10(round.step) - 2 + 1e-9)));
        yTicks.push_back({0.5, QString::number(c.truth, 'f', truthDecimals)});
        for (double v : round.values)
            yTicks.push_back(
                {(y0 - v) / (y0 - y1), QString::number(v, 'f', decimalsFor(round.step))});
    }
    layout_ =
        convergenceLayout(picture, metrics, xTicks, yTicks, tr("標本数（対数目盛）"), c.quantity);
    const QRectF &f = layout_.frame;
    p.box(f.topLeft(), f.bottomRight(), Black);
    const auto printAt = [&](const QRectF &where, const QString &text) {
        if (!where.isEmpty()) {
            p.setCurrentPosition(where.topLeft());
            p.print(text);
        }
    };
    printAt(layout_.caption, layout_.captionText);
    printAt(layout_.quantity, layout_.quantityText);
    for (std::size_t i = 0; i < xTicks.size(); ++i)
        printAt(layout_.xTicks[i], xTicks[i].text);
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        // The true value in the colour of its line.
        p.setForeColor(PaletteColor(i == 0 ? Blue : Black));
        printAt(layout_.yTicks[i], yTicks[i].text);
    }
    p.setForeColor(PaletteColor(Black));
    if (!scaled)
        return;
    const double tick = std::max(4.0, 6 * zoom_);
    auto unclamped = [&](double samples, double value) {
        return QPointF(f.left() + (std::log10(samples) - x0) / (x1 - x0) * f.width(),
                       f.top() + (y0 - value) / (y0 - y1) * f.height());
    };
    auto at = [&](double samples, double value) {
        const QPointF pt = unclamped(samples, value);
        return QPointF(pt.x(), std::clamp(pt.y(), f.top(), f.bottom()));
    };
    for (const PlotTick &t : xTicks) {
        const QPointF bottom(f.left() + t.at * f.width(), f.bottom());
        p.line(bottom, bottom - QPointF(0, tick), Black);
    }
    // A round value's mark where its number is shown; the true value has its line.
    for (std::size_t i = 1; i < yTicks.size(); ++i) {
        if (layout_.yTicks[i].isEmpty())
            continue;
        const QPointF edge(f.left(), f.top() + yTicks[i].at * f.height());
        p.line(edge, edge + QPointF(tick, 0), Black);
    }
    // The ±1σ and ±2σ funnel about the true value, then the true value itself.
    for (const auto &[k, colour] : {std::pair{2.0, LightCyan}, std::pair{1.0, LightBlue}}) {
        for (int side : {-1, 1}) {
            constexpr int Steps = 80;
            for (int s = 0; s <= Steps; ++s) {
                const double n = std::pow(10.0, x0 + (x1 - x0) * s / Steps);
                const double value = c.truth + side * k * c.sigma(n);
                // Beyond the frame the funnel is not drawn, rather than along its edge.
                const bool inside = f.contains(unclamped(n, value));
                if (s == 0 || !inside)
                    p.setCurrentPosition(at(n, value));
                else
                    p.lineTo(at(n, value), colour);
            }
        }
    }
    p.setDrawWidth(2);
    p.line(at(std::pow(10.0, x0), c.truth), at(std::pow(10.0, x1), c.truth), Blue);
    // Each batch's running estimate.
    for (const QPointF &b : c.batches)
        p.circle(at(b.x(), b.y()), 3, LightRed);
    p.setDrawWidth(1);
}

} // namespace common
