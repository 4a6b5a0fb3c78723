// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace common {

namespace displaylist {
struct Canvas;
struct Record;
class Store;
} // namespace displaylist

// A drawing surface with persistent output. Every operation is kept in a display list
// (what was drawn since the last clear, in the box's own user coordinates) and painted
// into a backing image at device-pixel size; only the touched rectangle is repainted,
// so the cost of a drawing step never grows with what came before. The list replays
// the drawing onto any device at any scale: the screen at a new scale factor, a zoomed
// box, an image or an SVG file, crisp, never rescaled pixels.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 2;

    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    void setSunkenBorder(bool on);
    bool hasSunkenBorder() const { return border_ > 0; }
    void setBackColor(const QColor &colour);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor &colour) { fore_ = colour; }
    void setPrintFont(const QFont &font) { printFont_ = font; }
    QFont printFont() const { return printFont_; }

    // User coordinates of the inner edges; y may grow downwards (top < bottom).
    void setScale(double left, double top, double right, double bottom);
    QRectF scale() const { return scale_; }
    // The window's zoom: line widths, dots and printed text grow with it, as the box
    // does; the user coordinates stay.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // The operations the programs draw with; colours are palette numbers.
    void clear();
    void setDrawWidth(int width);
    void line(QPointF from, QPointF to, int colour);
    void lineTo(QPointF to, int colour);
    void box(QPointF corner1, QPointF corner2, int colour);
    void fillBox(QPointF corner1, QPointF corner2, int colour);
    void circle(QPointF centre, double radius, int colour);
    // Angles in radians, 0 towards growing x, counter-clockwise on the screen.
    void arc(QPointF centre, double radius, int colour, double startAngle, double endAngle);
    void point(QPointF at, int colour);
    void setCurrentPosition(QPointF at) { current_ = at; }
    void print(const QString &text);
    // The words printed since the last clear, given anew in their order (a language
    // change): the box paints its list again with them, everything else as it was.
    void setPrintedTexts(const QStringList &texts);

    // Several operations drawn as one: while a Hold lives, they share one painter on the
    // backing image instead of each opening its own (what a photon's track and its mark
    // cost at full speed). Nothing else may paint the box meanwhile.
    class Hold {
    public:
        explicit Hold(PictureBox &box);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        PictureBox &box_;
        bool owns_ = false; // not an inner hold inside another
    };

    // Stored pictures: fitted into the inner area, aspect kept, centred. A diagram is
    // painted by a function in units of its natural size, so it stays vector at every
    // zoom and in every export.
    void drawPicture(const QImage &picture);
    void drawDiagram(QSizeF size, void (*paint)(QPainter &));

    // The inner area in widget coordinates, and user coordinates mapped into it.
    QRect innerRect() const;
    QPointF toPixel(QPointF user) const;
    // The colour shown at a user coordinate (for checks of what was drawn).
    QColor colorAt(QPointF user) const;
    const QImage &image() const
    {
        ensureImage();
        return image_;
    }

    // The largest zoom a window opens at or is zoomed to: a long run of dots is kept on a
    // grid of the box's logical pixels at this zoom (see the list's fold).
    static constexpr double FinestZoom = 3.0;

    // The display list: how many operations were drawn since the last clear, and the
    // bytes it takes to replay them. Past a quarter of a million dots it folds them onto
    // a grid, so a whole lesson of dots stays within a few megabytes.
    std::size_t operationCount() const;
    std::size_t displayListBytes() const;
    // Replays everything since the last clear onto a painter whose device shows the
    // inner area at `target` (in the painter's coordinates), background included.
    void replay(QPainter &painter, const QRectF &target) const;
    // The inner area as an image of `scale` times its size in logical pixels, replayed.
    QImage renderImage(qreal scale) const;
    // While set, painting the box (a window rendered into a picture) replays the list
    // instead of copying the screen's pixels.
    void setReplayWhenPainted(bool on) { replayWhenPainted_ = on; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using Record = displaylist::Record;

    // The image is a cache of the list at the current size and scale factor.
    void ensureImage() const;
    QTransform transformFor(const QRectF &target) const;
    QTransform transform() const;
    void record(const Record &r);
    bool dot(const Record &r) const;       // painted as a dot at every zoom
    bool inside(const Record &r) const;    // placed within the user coordinates shown
    bool foldable(const Record &r) const;  // a dot inside: it goes onto the fold's grid
    void foldIfLong(const Record &latest); // counts a foldable dot, folds past FoldAfter
    void replayOnto(QImage &image) const;  // background and the whole list
    QSizeF logicalSize() const;            // of the inner area, never empty
    void touched(QRectF pixels);

    mutable QImage image_;
    QRectF scale_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QFont printFont_;
    QPointF current_;
    int drawWidth_ = 1;
    int border_ = 0;
    double zoom_ = 1.0;
    bool replayWhenPainted_ = false;
    static constexpr int MaxSeparateUpdates = 48;
    int pendingUpdates_ = 0;
    QRect pendingBounds_;
    std::unique_ptr<displaylist::Store> list_;
    std::unique_ptr<displaylist::Canvas> held_; // while a Hold lives
};

} // namespace common
