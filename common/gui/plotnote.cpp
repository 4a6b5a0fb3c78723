// SPDX-License-Identifier: MIT
#include "common/gui/plotnote.h"

#include "common/gui/picturebox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
constexpr int Padding = 6;
constexpr int Inset = 6;
} // namespace

PlotNote::PlotNote(PictureBox *plot, Edge edge, Look look)
    : QWidget(plot), plot_(plot), edge_(edge), look_(look)
{
    // Clicks and the pointer go to the plot beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The plot's resize events come through eventFilter, which places the note again.
    plot->installEventFilter(this);
    // Hidden until the caller shows it.
    hide();
}

QFont PlotNote::headFont() const
{
    QFont f = plot_->font();
    // Readable from the back of a classroom, and growing with the window's zoom.
    f.setPixelSize(
        std::max(11, int(std::lround((look_ == Look::Banner ? 18 : 13) * plot_->zoom()))));
    f.setBold(look_ == Look::Banner);
    return f;
}

QFont PlotNote::detailFont() const
{
    QFont f = plot_->font();
    f.setPixelSize(
        std::max(10, int(std::lround((look_ == Look::Banner ? 15 : 13) * plot_->zoom()))));
    return f;
}

void PlotNote::setLines(const QStringList &lines)
{
    lines_ = lines;
    setAccessibleName(text());
    place();
    update();
}

void PlotNote::setEdge(Edge edge)
{
    edge_ = edge;
    place();
}

void PlotNote::place()
{
    // The note keeps Inset clear of the plot's inner edges, and its text a further Padding inside
    // the note.
    const QRect inner = plot_->innerRect().adjusted(Inset, Inset, -Inset, -Inset);
    const int textWidth = inner.width() - 2 * Padding;
    int width = 0;
    int height = 0;
    for (int i = 0; i < lines_.size(); ++i) {
        const QFontMetrics fm(i == 0 ? headFont() : detailFont());
        // The tall rectangle lets each line wrap at textWidth without being cut; every line is
        // measured in the font it is painted in.
        const QRect r = fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, lines_[i]);
        width = std::max(width, r.width());
        height += r.height();
    }
    const QSize size(std::min(inner.width(), width + 2 * Padding + 2), height + 2 * Padding);
    const int x = inner.left() + (inner.width() - size.width()) / 2;
    // QRect's bottom is inclusive, so the +1 makes a bottom note end on the inner area's last row.
    const int y = edge_ == Edge::Top ? inner.top() : inner.bottom() + 1 - size.height();
    setGeometry(QRect(QPoint(x, y), size));
    // Keeps the note above the plot's other children.
    raise();
}

bool PlotNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == plot_ && event->type() == QEvent::Resize)
        place();
    // The base result is returned, so the resize still reaches the plot.
    return QWidget::eventFilter(watched, event);
}

void PlotNote::paintEvent(QPaintEvent *)
{
    // Paints nothing at all while the window is drawn into a picture.
    if (inPicture_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool banner = look_ == Look::Banner;
    p.setPen(banner ? QColor(120, 80, 0) : QColor(90, 90, 90));
    p.setBrush(banner ? QColor(255, 236, 150, 240) : QColor(255, 255, 240, 225));
    // Inset by half a pixel so the one-pixel antialiased outline lies within the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(banner ? QColor(40, 30, 0) : QColor(50, 50, 50));
    QRect area = rect().adjusted(Padding, Padding, -Padding, -Padding);
    for (int i = 0; i < lines_.size(); ++i) {
        p.setFont(i == 0 ? headFont() : detailFont());
        // Each line is drawn in a strip of its measured height, and the area's top moves down by
        // it so the lines stack; the headline is centred, the others start at the left.
        const QRect r =
            p.fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignHCenter, lines_[i]);
        p.drawText(QRect(area.left(), area.top(), area.width(), r.height()),
                   Qt::TextWordWrap | (i == 0 ? Qt::AlignHCenter : Qt::AlignLeft), lines_[i]);
        area.setTop(area.top() + r.height());
    }
}

} // namespace common
