// SPDX-License-Identifier: MIT
#include "common/gui/displaylist.h"

#include "common/gui/palette.h"

#include <QFontMetricsF>
#include <QPen>

#include <limits>
#include <string>
#include <unordered_map>

namespace common::displaylist {

void Store::clear(const QColor &background)
{
    chunks_.clear();
    used_.clear();
    count_ = 0;
    drawn_ = 0;
    rawDots_ = 0;
    texts.clear();
    pictures.clear();
    diagrams.clear();
    marks.reset();
    this->background = background;
}

void Store::append(const Record &r)
{
    // A record is 3 header bytes (op with the FloatValues bit, colour, width), then its values,
    // then a 4-byte index for ops that carry one. The values are stored as 4-byte floats only if
    // every one of them converts exactly. Example: a Line of four exact values takes 3+16=19
    // bytes; one inexact value makes it 35.
    const int n = valueCount(r.op);
    bool asFloat = true;
    for (int i = 0; i < n; ++i)
        asFloat = asFloat && std::abs(r.v[i]) <= std::numeric_limits<float>::max() &&
                  double(float(r.v[i])) == r.v[i];
    const std::size_t size = 3 + std::size_t(n) * (asFloat ? 4 : 8) + (hasIndex(r.op) ? 4 : 0);
    // A record never spans two chunks: when it does not fit in the last one, a new chunk is
    // started.
    if (chunks_.empty() || used_.back() + size > ChunkSize) {
        // Left uninitialised: every byte is written before it is read.
        chunks_.push_back(std::unique_ptr<std::uint8_t[]>(new std::uint8_t[ChunkSize]));
        used_.push_back(0);
    }
    std::uint8_t *at = chunks_.back().get() + used_.back();
    at[0] = std::uint8_t(r.op) | (asFloat ? FloatValues : 0);
    at[1] = r.colour;
    at[2] = r.width;
    at += 3;
    for (int i = 0; i < n; ++i) {
        if (asFloat) {
            const float f = float(r.v[i]);
            std::memcpy(at, &f, 4);
            at += 4;
        } else {
            std::memcpy(at, &r.v[i], 8);
            at += 8;
        }
    }
    if (hasIndex(r.op))
        std::memcpy(at, &r.index, 4);
    used_.back() += size;
    // count_ and drawn_ both grow here. fold resets count_ but puts drawn_ back afterwards.
    ++count_;
    ++drawn_;
}

std::size_t Store::bytes() const
{
    std::size_t extra = 0;
    for (const QImage &p : pictures)
        extra += std::size_t(p.sizeInBytes());
    if (marks)
        extra += marks->cells.size();
    // Whole chunks are counted even when partly used. sizeof(Text) leaves out the strings' own
    // storage.
    return chunks_.size() * ChunkSize + texts.size() * sizeof(Text) + extra;
}

// Two passes run over the old records. The first finds, for each non-mark record, where its
// byte-identical twin occurs last. The second keeps only that last copy and folds marks into the
// grid. It writes one Op::Marks record where the first mark stood, since the grid is painted at
// that place.
void Store::fold(const Marks &geometry, const std::function<bool(const Record &)> &foldable,
                 const std::function<bool(const Record &)> &offPicture)
{
    // Read from the old chunks while the new list is written: no copy of the records.
    auto chunks = std::move(chunks_);
    auto used = std::move(used_);
    chunks_.clear();
    used_.clear();
    // Two records match only when their op, colour, width, every byte of v and the index are all
    // equal.
    auto key = [](const Record &r) {
        std::string k(reinterpret_cast<const char *>(&r.op), 1);
        k += char(r.colour);
        k += char(r.width);
        k.append(reinterpret_cast<const char *>(r.v), sizeof r.v);
        k.append(reinterpret_cast<const char *>(&r.index), sizeof r.index);
        return k;
    };
    auto isMark = [&](const Record &r) { return r.op == Op::Marks || foldable(r); };
    std::unordered_map<std::string, std::size_t> last;
    std::size_t i = 0;
    forEachIn(chunks, used, [&](const Record &r) {
        if (!isMark(r))
            last[key(r)] = i;
        ++i;
    });
    // The grid and its geometry are set on the first fold only. Later folds keep the existing grid
    // and ignore `geometry`.
    if (!marks) {
        marks = geometry;
        marks->cells.assign(std::size_t(marks->columns) * std::size_t(marks->rows), 0);
    }
    // append bumps drawn_, so the count from before the fold is put back at the end.
    const std::size_t drawn = drawn_;
    count_ = 0;
    bool markerPlaced = false, between = false, blocked = false;
    i = 0;
    forEachIn(chunks, used, [&](const Record &r) {
        const std::size_t at = i++;
        if (!isMark(r)) {
            if (last[key(r)] != at)
                return; // painted again later
            // Once a kept record that lands on the picture follows the marker, any later mark
            // cannot join the grid. The grid paints at the marker, which would put that mark
            // underneath a record that was drawn before it.
            between = between || (markerPlaced && !offPicture(r));
            append(r);
            return;
        }
        blocked = blocked || between;
        // Only the first Op::Marks record is kept, so all folded marks are painted once, at that
        // position.
        if (r.op == Op::Marks) {
            if (!markerPlaced)
                append(r);
            markerPlaced = true;
            return;
        }
        if (blocked) {
            append(r);
            return;
        }
        if (!markerPlaced) {
            Record marker;
            marker.op = Op::Marks;
            append(marker);
            markerPlaced = true;
        }
        // Colour+1 is stored so that 0 means an empty cell. A later mark in the same cell replaces
        // the earlier colour.
        marks->cells[marks->cellOf(r.v[0], r.v[1])] = std::uint8_t(r.colour + 1);
    });
    drawn_ = drawn;
    rawDots_ = 0;
}

QRectF Store::paint(Canvas &canvas, const Record &r) const
{
    const double w = r.width * canvas.unit;
    auto pen = [&] {
        QPen p(PaletteColor(r.colour), w);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };
    // A dot of the line width whose corner is on whole pixels, as the screen shows it.
    auto dotAt = [&](QPointF c) {
        // The corner is floored to a whole pixel. With w=3 and c.x=10.4, the dot covers 9 to 12.
        canvas.dot(QRectF(std::floor(c.x() - (w - 1) / 2), std::floor(c.y() - (w - 1) / 2), w, w),
                   PaletteColor(r.colour));
    };
    // The returned rectangle is grown by the line width plus one pixel, to cover caps and
    // antialiasing.
    const double margin = w + 1.0;
    auto grown = [](QRectF rect, double by) {
        return rect.normalized().adjusted(-by, -by, by, by);
    };
    switch (r.op) {
    case Op::Line: {
        QPointF a = canvas.map.map(QPointF(r.v[0], r.v[1]));
        QPointF b = canvas.map.map(QPointF(r.v[2], r.v[3]));
        QPainter &p = canvas.painter();
        p.setPen(pen());
        p.drawLine(a, b);
        return grown(QRectF(a, b), margin);
    }
    case Op::Box:
    case Op::FillBox: {
        const QRectF box =
            QRectF(canvas.map.map(QPointF(r.v[0], r.v[1])), canvas.map.map(QPointF(r.v[2], r.v[3])))
                .normalized();
        QPainter &p = canvas.painter();
        p.setPen(pen());
        p.setBrush(r.op == Op::FillBox ? QBrush(PaletteColor(r.colour)) : QBrush(Qt::NoBrush));
        p.drawRect(box);
        return grown(box, margin);
    }
    case Op::Circle:
    case Op::Arc: {
        const QPointF c = canvas.map.map(QPointF(r.v[0], r.v[1]));
        // The radius counts in x units on both axes, so a circle stays round.
        const double radius = std::abs(r.v[2] * canvas.map.m11());
        const QRectF bounds(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        if (r.op == Op::Circle && radius < canvas.unit) {
            // Smaller than a pixel: still a visible dot of the line width.
            dotAt(c);
        } else {
            QPainter &p = canvas.painter();
            p.setPen(pen());
            p.setBrush(Qt::NoBrush);
            if (r.op == Op::Circle) {
                p.drawEllipse(c, radius, radius);
            } else {
                // A span of zero or less wraps by 2π. Start 5.5 and end 0.5 give 1.28 rad, and
                // equal angles draw a full circle.
                double span = r.v[4] - r.v[3];
                if (span <= 0)
                    span += 2 * M_PI;
                // Qt counts sixteenths of a degree, counter-clockwise on the screen.
                p.drawArc(bounds, qRound(r.v[3] * 180.0 / M_PI * 16),
                          qRound(span * 180.0 / M_PI * 16));
            }
        }
        return grown(bounds, margin);
    }
    case Op::Point: {
        const QPointF c = canvas.map.map(QPointF(r.v[0], r.v[1]));
        dotAt(c);
        return grown(QRectF(c, c), margin);
    }
    case Op::Print: {
        const Text &t = texts[r.index];
        QFont font = t.font;
        // Only fonts sized in pixels are scaled by the unit, never below 1. A font sized in points
        // has pixelSize −1 and is left alone.
        if (canvas.unit != 1.0 && font.pixelSize() > 0)
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * canvas.unit)));
        const QPointF topLeft = canvas.map.map(QPointF(r.v[0], r.v[1]));
        QPainter &p = canvas.painter();
        p.setFont(font);
        p.setPen(t.colour);
        const QFontMetricsF metrics(font, canvas.device);
        // v holds the top-left corner, while drawText wants the baseline, so the ascent is added.
        p.drawText(topLeft + QPointF(0, metrics.ascent()), t.text);
        const QRectF box(topLeft, QSizeF(metrics.horizontalAdvance(t.text), metrics.height()));
        // Italic overhang and side bearings reach past the advance.
        return grown(
            box | metrics.boundingRect(t.text).translated(box.left(), box.top() + metrics.ascent()),
            2.0);
    }
    case Op::Marks: {
        // Each non-empty cell is painted as the shape record at the cell's centre in the cell's
        // colour. The result is the union of what those paints touched.
        const Marks &m = *marks;
        Record mark = m.shape;
        QRectF touched;
        for (std::size_t cell = 0; cell < m.cells.size(); ++cell) {
            if (m.cells[cell] == 0)
                continue;
            const QPointF c = m.centre(cell);
            mark.v[0] = c.x();
            mark.v[1] = c.y();
            mark.colour = std::uint8_t(m.cells[cell] - 1);
            touched |= paint(canvas, mark);
        }
        return touched;
    }
    case Op::Picture:
    case Op::Diagram: {
        QPainter &p = canvas.painter();
        // Pictures and diagrams ignore v. They are scaled to fit the target keeping their aspect,
        // centred in it, and the whole target counts as touched.
        const QRectF area = canvas.target;
        const QSizeF natural =
            r.op == Op::Picture ? QSizeF(pictures[r.index].size()) : diagrams[r.index].size;
        const QSizeF fitted = natural.scaled(area.size(), Qt::KeepAspectRatio);
        const QRectF at(area.topLeft() + QPointF((area.width() - fitted.width()) / 2,
                                                 (area.height() - fitted.height()) / 2),
                        fitted);
        // save and restore keep the render hints and the transform from reaching later records.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        if (r.op == Op::Picture) {
            p.drawImage(at, pictures[r.index]);
        } else if (!natural.isEmpty()) {
            p.translate(at.topLeft());
            p.scale(at.width() / natural.width(), at.height() / natural.height());
            diagrams[r.index].paint(p);
        }
        p.restore();
        return area;
    }
    }
    return {};
}

void Canvas::dot(QRectF logical, QColor colour)
{
    if (!image) {
        painter().fillRect(logical, colour);
        return;
    }
    // With an image, the dot's pixels are set directly to the colour, with no blending, after the
    // painter lets go of the image.
    release(); // the painter must not hold the image while its pixels are set
    const qreal dpr = image->devicePixelRatio();
    // The dpr converts the logical rectangle to device pixels, toAlignedRect rounds it outward to
    // whole pixels, and the intersection keeps every write inside the image.
    const QRect device = QRectF(logical.topLeft() * dpr, logical.size() * dpr)
                             .toAlignedRect()
                             .intersected(image->rect());
    const QRgb rgb = colour.rgb();
    for (int y = device.top(); y <= device.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = device.left(); x <= device.right(); ++x)
            line[x] = rgb;
    }
}

} // namespace common::displaylist
