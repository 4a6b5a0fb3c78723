// SPDX-License-Identifier: MIT
#include "common/gui/picturebox.h"

#include "common/gui/accessibility.h"
#include "common/gui/displaylist.h"
#include "common/platform/platform.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace common {

using displaylist::Canvas;
using displaylist::Op;
using displaylist::Record;
using displaylist::Store;

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), list_(std::make_unique<Store>())
{
    installAccessibleRoles();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Where the window system keeps no pixels when a window changes size, the box paints
    // itself again after a zoom instead of leaving what was left in memory.
    if (platform::keepsPixelsOnResize())
        setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::TabFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::setSunkenBorder(bool on)
{
    border_ = on ? BorderWidth : 0;
    update();
}

void PictureBox::setBackColor(const QColor &colour) { back_ = colour; }

void PictureBox::setScale(double left, double top, double right, double bottom)
{
    scale_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

void PictureBox::setZoom(double zoom)
{
    if (zoom == zoom_ || !(zoom > 0))
        return;
    zoom_ = zoom;
    // Drawn again once, at the size the zoom gives the box (its resize follows).
    image_ = QImage();
    update();
}

QRect PictureBox::innerRect() const
{
    return rect().adjusted(border_, border_, -border_, -border_);
}

QTransform PictureBox::transformFor(const QRectF &target) const
{
    if (scale_.width() == 0 || scale_.height() == 0)
        return QTransform::fromTranslate(target.left(), target.top());
    return QTransform::fromTranslate(-scale_.left(), -scale_.top()) *
           QTransform::fromScale(target.width() / scale_.width(),
                                 target.height() / scale_.height()) *
           QTransform::fromTranslate(target.left(), target.top());
}

QTransform PictureBox::transform() const
{
    // Derived from the current geometry each time: a hidden widget gets no resize
    // event, yet a load handler draws into it before it is first shown.
    return transformFor(QRectF(QPointF(0, 0), QSizeF(innerRect().size())));
}

void PictureBox::resizeEvent(QResizeEvent *) { ensureImage(); }

void PictureBox::ensureImage() const
{
    const qreal dpr = devicePixelRatioF();
    const QSize logical = innerRect().size().expandedTo(QSize(1, 1));
    const QSize device = (QSizeF(logical) * dpr).toSize();
    if (image_.size() == device && image_.devicePixelRatio() == dpr)
        return;
    // A new size, zoom or scale factor (a window moved to another screen): the list is
    // drawn again at it, crisp, instead of rescaling the old pixels.
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    replayOnto(image_);
    const_cast<PictureBox *>(this)->update();
}

QPointF PictureBox::toPixel(QPointF user) const { return transform().map(user); }

QColor PictureBox::colorAt(QPointF user) const
{
    ensureImage();
    const QPointF px = toPixel(user) * image_.devicePixelRatio();
    const QPoint at(static_cast<int>(std::floor(px.x())), static_cast<int>(std::floor(px.y())));
    if (!image_.rect().contains(at))
        return QColor();
    return image_.pixelColor(at);
}

std::size_t PictureBox::operationCount() const { return list_->count(); }

std::size_t PictureBox::displayListBytes() const { return list_->bytes(); }

void PictureBox::touched(QRectF pixels)
{
    const QRect dirty =
        pixels.normalized().toAlignedRect().translated(border_, border_).intersected(innerRect());
    if (dirty.isEmpty())
        return;
    // A batch that draws many dots before the next repaint would grow the widget's
    // dirty region into a long list of rectangles, each update copying it; past a few
    // dozen, one bounding rectangle is cheaper to track and to paint.
    pendingBounds_ |= dirty;
    if (++pendingUpdates_ <= MaxSeparateUpdates)
        update(dirty);
    else
        update(pendingBounds_);
}

bool PictureBox::dot(const Record &r) const
{
    if (r.op == Op::Point)
        return true;
    if (r.op != Op::Circle || scale_.width() == 0)
        return false;
    // A circle smaller than a pixel at every zoom is painted as a dot (paintRecord).
    const double baseWidth = innerRect().width() / zoom_;
    return std::abs(r.v[2] * baseWidth / scale_.width()) < 0.9;
}

bool PictureBox::inside(const Record &r) const
{
    const QRectF area = scale_.normalized();
    return r.v[0] >= area.left() && r.v[0] < area.right() && r.v[1] >= area.top() &&
           r.v[1] < area.bottom();
}

bool PictureBox::foldable(const Record &r) const
{
    // Only a dot the box shows has a cell: one outside its scale (or not a number) stays
    // a record, drawn where it was, off the picture.
    return scale_.height() != 0 && dot(r) && inside(r);
}

void PictureBox::foldIfLong(const Record &latest)
{
    if (++list_->rawDots_ < Store::FoldAfter)
        return;
    // The grid's cells are the box's logical pixels at the largest zoom; its dots take the
    // shape of the dot that began the first fold, and dots of another shape stay records.
    Store::Marks geometry;
    const QSizeF finest = QSizeF(innerRect().size()) / zoom_ * FinestZoom;
    geometry.area = scale_;
    geometry.columns = std::max(1, int(std::ceil(finest.width())));
    geometry.rows = std::max(1, int(std::ceil(finest.height())));
    geometry.shape = list_->marks ? list_->marks->shape : latest;
    const Record &shape = geometry.shape;
    list_->fold(
        geometry,
        [&](const Record &r) {
            return foldable(r) && r.op == shape.op && r.width == shape.width &&
                   (r.op == Op::Point || r.v[2] == shape.v[2]);
        },
        [&](const Record &r) { return dot(r) && !inside(r); });
}

void PictureBox::record(const Record &r)
{
    ensureImage();
    list_->append(r);
    if (foldable(r))
        foldIfLong(r);
    if (held_) {
        touched(list_->paint(*held_, r));
        return;
    }
    Canvas canvas(image_, transform(), logicalSize(), zoom_);
    const QRectF dirty = list_->paint(canvas, r);
    canvas.release();
    touched(dirty);
}

PictureBox::Hold::Hold(PictureBox &box) : box_(box)
{
    if (box_.held_)
        return; // an outer hold serves
    box_.ensureImage();
    box_.held_ =
        std::make_unique<Canvas>(box_.image_, box_.transform(), box_.logicalSize(), box_.zoom_);
    owns_ = true;
}

PictureBox::Hold::~Hold()
{
    if (owns_)
        box_.held_.reset();
}

void PictureBox::clear()
{
    list_->clear(back_);
    ensureImage();
    image_.fill(back_);
    update(innerRect());
}

void PictureBox::setDrawWidth(int width) { drawWidth_ = std::clamp(width, 1, 255); }

void PictureBox::line(QPointF from, QPointF to, int colour)
{
    record({Op::Line,
            std::uint8_t(colour),
            std::uint8_t(drawWidth_),
            {from.x(), from.y(), to.x(), to.y()}});
    current_ = to;
}

void PictureBox::lineTo(QPointF to, int colour) { line(current_, to, colour); }

void PictureBox::box(QPointF corner1, QPointF corner2, int colour)
{
    record({Op::Box,
            std::uint8_t(colour),
            std::uint8_t(drawWidth_),
            {corner1.x(), corner1.y(), corner2.x(), corner2.y()}});
    current_ = corner2;
}

void PictureBox::fillBox(QPointF corner1, QPointF corner2, int colour)
{
    record({Op::FillBox,
            std::uint8_t(colour),
            std::uint8_t(drawWidth_),
            {corner1.x(), corner1.y(), corner2.x(), corner2.y()}});
    current_ = corner2;
}

void PictureBox::circle(QPointF centre, double radius, int colour)
{
    record({Op::Circle,
            std::uint8_t(colour),
            std::uint8_t(drawWidth_),
            {centre.x(), centre.y(), radius}});
    current_ = centre;
}

void PictureBox::arc(QPointF centre, double radius, int colour, double startAngle, double endAngle)
{
    record({Op::Arc,
            std::uint8_t(colour),
            std::uint8_t(drawWidth_),
            {centre.x(), centre.y(), radius, startAngle, endAngle}});
    current_ = centre;
}

void PictureBox::point(QPointF at, int colour)
{
    record({Op::Point, std::uint8_t(colour), std::uint8_t(drawWidth_), {at.x(), at.y()}});
    current_ = at;
}

void PictureBox::print(const QString &text)
{
    list_->texts.push_back({text, printFont_, fore_});
    record({Op::Print,
            0,
            std::uint8_t(drawWidth_),
            {current_.x(), current_.y()},
            std::uint32_t(list_->texts.size() - 1)});
}

void PictureBox::setPrintedTexts(const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size() && std::size_t(i) < list_->texts.size(); ++i)
        list_->texts[std::size_t(i)].text = texts[i];
    image_ = QImage();
    ensureImage();
}

void PictureBox::drawPicture(const QImage &picture)
{
    list_->pictures.push_back(picture);
    record({Op::Picture, 0, 1, {}, std::uint32_t(list_->pictures.size() - 1)});
}

void PictureBox::drawDiagram(QSizeF size, void (*paint)(QPainter &))
{
    list_->diagrams.push_back({size, paint});
    record({Op::Diagram, 0, 1, {}, std::uint32_t(list_->diagrams.size() - 1)});
}

void PictureBox::replay(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.fillRect(target, list_->background);
    painter.setClipRect(target, Qt::IntersectClip);
    Canvas canvas;
    canvas.external = &painter;
    canvas.device = painter.device();
    canvas.map = transformFor(target);
    canvas.target = target;
    canvas.unit = zoom_ * target.width() / std::max(1, innerRect().width());
    list_->forEach([&](const Record &r) { list_->paint(canvas, r); });
    painter.restore();
}

QImage PictureBox::renderImage(qreal scale) const
{
    const QSize logical = innerRect().size().expandedTo(QSize(1, 1));
    QImage out((QSizeF(logical) * scale).toSize(), QImage::Format_RGB32);
    out.setDevicePixelRatio(scale);
    replayOnto(out);
    return out;
}

QSizeF PictureBox::logicalSize() const
{
    return QSizeF(innerRect().size().expandedTo(QSize(1, 1)));
}

void PictureBox::replayOnto(QImage &image) const
{
    image.fill(list_->background);
    Canvas canvas(image, transform(), logicalSize(), zoom_);
    list_->forEach([&](const Record &r) { list_->paint(canvas, r); });
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    pendingUpdates_ = 0;
    pendingBounds_ = QRect();
    ensureImage();
    QPainter p(this);
    const QRect inner = innerRect();
    const QRect dirty = event->rect().intersected(inner);
    if (!dirty.isEmpty()) {
        // Drawn onto another device (a window saved as SVG or copied at twice its
        // size): the list replays there, crisp; on the screen the image is copied.
        if (replayWhenPainted_ ||
            (p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster)) {
            replay(p, QRectF(inner));
        } else {
            const qreal dpr = image_.devicePixelRatio();
            const QRectF source(QPointF(dirty.topLeft() - inner.topLeft()) * dpr,
                                QSizeF(dirty.size()) * dpr);
            p.drawImage(QRectF(dirty), image_, source);
        }
    }
    if (border_ > 0 && !inner.contains(event->rect())) {
        // Sunken edge: shadow above and left, light below and right. Filled as rows and
        // columns of whole pixels, so that on a high-density screen too they cover the
        // box's last column and row (a line of width 1 would straddle pixel edges there).
        const int w = width(), h = height();
        const QColor outerShadow(128, 128, 128), innerShadow(64, 64, 64), innerLight(212, 208, 200);
        p.fillRect(QRect(0, 0, w, 1), outerShadow);
        p.fillRect(QRect(0, 0, 1, h), outerShadow);
        p.fillRect(QRect(0, h - 1, w, 1), Qt::white);
        p.fillRect(QRect(w - 1, 0, 1, h), Qt::white);
        p.fillRect(QRect(1, 1, w - 2, 1), innerShadow);
        p.fillRect(QRect(1, 1, 1, h - 2), innerShadow);
        p.fillRect(QRect(1, h - 2, w - 2, 1), innerLight);
        p.fillRect(QRect(w - 2, 1, 1, h - 2), innerLight);
    }
}

} // namespace common
