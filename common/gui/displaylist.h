// SPDX-License-Identifier: MIT
// The display list of a PictureBox: what was drawn since the last clear, kept compactly
// in the box's user coordinates, folded when a lesson's dots grow long, and replayed
// record by record onto a canvas (the backing image, the screen, an image, an SVG file).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace common::displaylist {

enum class Op : std::uint8_t {
    Line,
    Box,
    FillBox,
    Circle,
    Arc,
    Point,
    Print,
    Picture,
    Diagram,
    Marks // the dots folded onto the store's grid, painted here in the order of the list
};

// Coordinates each operation keeps, in user units (and radians for an arc's angles).
inline constexpr int valueCount(Op op)
{
    switch (op) {
    case Op::Line:
    case Op::Box:
    case Op::FillBox: return 4;
    case Op::Circle: return 3;
    case Op::Arc: return 5;
    case Op::Point:
    case Op::Print: return 2;
    case Op::Picture:
    case Op::Diagram:
    case Op::Marks: return 0;
    }
    return 0;
}
inline constexpr bool hasIndex(Op op)
{
    return op == Op::Print || op == Op::Picture || op == Op::Diagram;
}

// Set in the header byte when the values are stored as 32-bit floats: they were
// floats to begin with (Dartley's dots are), so nothing is lost.
inline constexpr std::uint8_t FloatValues = 0x80;

struct Record {
    Op op = Op::Line;
    std::uint8_t colour = 0;
    std::uint8_t width = 1;
    double v[5] = {};
    std::uint32_t index = 0; // a text, picture or diagram of the store
};

struct Canvas;

// The display list, compactly: a header byte (operation, float flag), colour and width,
// the values as floats where that is exact and as doubles otherwise, an index where the
// operation has one. Records fill chunks of 64 KiB, so the list grows without ever
// copying what it holds: a million dots take 15 bytes each.
class Store {
public:
    struct Text {
        QString text;
        QFont font;
        QColor colour;
    };
    struct Diagram {
        QSizeF size;
        void (*paint)(QPainter &);
    };

    // Dots folded onto a grid as fine as the logical pixels of the box at the largest
    // zoom (a dot's square is placed on logical pixels, so no export or screen density
    // can tell two dots of one cell apart): one byte a cell, the colour of the last dot
    // there. All of one kind: the operation, width and radius of the first folded dot.
    struct Marks {
        Record shape;
        QRectF area; // user coordinates the grid spans
        int columns = 0;
        int rows = 0;
        std::vector<std::uint8_t> cells; // 0: empty, else colour + 1

        std::size_t cellOf(double x, double y) const
        {
            const int c = std::clamp(int(std::floor((x - area.left()) / area.width() * columns)), 0,
                                     columns - 1);
            const int r =
                std::clamp(int(std::floor((y - area.top()) / area.height() * rows)), 0, rows - 1);
            return std::size_t(r) * std::size_t(columns) + std::size_t(c);
        }
        QPointF centre(std::size_t cell) const
        {
            return {
                area.left() + (double(cell % std::size_t(columns)) + 0.5) * area.width() / columns,
                area.top() + (double(cell / std::size_t(columns)) + 0.5) * area.height() / rows};
        }
    };

    void clear(const QColor &background);

    void append(const Record &r);

    template <class F> void forEach(F &&visit) const { forEachIn(chunks_, used_, visit); }

    template <class F>
    static void forEachIn(const std::vector<std::unique_ptr<std::uint8_t[]>> &chunks,
                          const std::vector<std::size_t> &used, F &&visit)
    {
        Record r;
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            const std::uint8_t *at = chunks[c].get();
            const std::uint8_t *end = at + used[c];
            while (at < end) {
                const bool asFloat = at[0] & FloatValues;
                r.op = Op(at[0] & ~FloatValues);
                r.colour = at[1];
                r.width = at[2];
                at += 3;
                const int n = valueCount(r.op);
                for (int i = 0; i < n; ++i) {
                    if (asFloat) {
                        float f;
                        std::memcpy(&f, at, 4);
                        r.v[i] = f;
                        at += 4;
                    } else {
                        std::memcpy(&r.v[i], at, 8);
                        at += 8;
                    }
                }
                if (hasIndex(r.op)) {
                    std::memcpy(&r.index, at, 4);
                    at += 4;
                }
                visit(r);
            }
        }
    }

    std::size_t count() const { return drawn_; }
    std::size_t bytes() const;

    // Dots kept as records since the last fold; past FoldAfter the list is folded.
    std::size_t rawDots_ = 0;
    static constexpr std::size_t FoldAfter = std::size_t(1) << 18;

    // Rewrites the list so that it paints the same picture in bounded space: a record
    // drawn again later goes (the later one paints the same pixels over whatever came
    // between), and the dots go onto the grid, painted where the first of them was.
    // Dots after a record that must stay between them stay records.
    // offPicture: a dot outside the grid's area, kept as a record where it was without
    // holding the dots after it back (it paints nothing they could cover).
    void fold(const Marks &geometry, const std::function<bool(const Record &)> &foldable,
              const std::function<bool(const Record &)> &offPicture);

    // Paints one record onto a canvas; returns the rectangle it touched, in the canvas's
    // target coordinates.
    QRectF paint(Canvas &canvas, const Record &r) const;

    std::vector<Text> texts;
    std::vector<QImage> pictures;
    std::vector<Diagram> diagrams;
    std::optional<Marks> marks;
    QColor background = Qt::white;

private:
    static constexpr std::size_t ChunkSize = 64 * 1024;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::vector<std::size_t> used_;
    std::size_t count_ = 0; // records in the list
    std::size_t drawn_ = 0; // operations drawn since the last clear
};

// Where a record is painted: a painter on the target in its logical coordinates, the
// map from user units to them, and the size of one of the box's pixels at zoom 1 there
// (line widths, dots and fonts scale by it). On an image, dots set pixels directly: they
// are the bulk of what a batch draws, and the same path serves direct drawing and replay,
// so both give the same pixels.
struct Canvas {
    Canvas() = default;
    // On an image that shows the area `map` maps onto, of that logical size.
    Canvas(QImage &onto, const QTransform &userToTarget, QSizeF size, double pixelUnit)
        : device(&onto), image(&onto), map(userToTarget), target(QPointF(0, 0), size),
          unit(pixelUnit)
    {
    }
    QPaintDevice *device = nullptr;
    QImage *image = nullptr; // the device, when it is an image
    QPainter *external = nullptr;
    std::optional<QPainter> own;
    QTransform map;
    QRectF target;
    double unit = 1;

    QPainter &painter()
    {
        if (external)
            return *external;
        if (!own)
            own.emplace(device);
        return *own;
    }
    void release() { own.reset(); }

    // A filled square of logical pixels.
    void dot(QRectF logical, QColor colour);
};

} // namespace common::displaylist
