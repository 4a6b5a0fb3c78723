// SPDX-License-Identifier: MIT
#pragma once

#include "common/gui/reading.h"
#include "common/gui/screenfit.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QFontMetricsF;
class QLabel;
class QVBoxLayout;

namespace common {

class PictureBox;

// One number of the statistics window: what it is, its value, and a one-line reading.
struct StatLine {
    QString name;
    QString value;
    QString reading;
};

// The running estimate against the number of samples: each batch's value, the true
// value, and the standard deviation of the estimate after n samples computed from the
// true value (the funnel the estimate should stay in).
struct Convergence {
    std::vector<QPointF> batches; // (samples, estimate)
    double truth = 0;
    std::function<double(double samples)> sigma;
    QString quantity; // the estimate's name and unit, for the plot
};

// A number along one of the convergence plot's axes: where it stands, 0 at the frame's
// left (or top) edge and 1 at its right (or bottom) edge, and its text.
struct PlotTick {
    double at;
    QString text;
};

// Where the convergence plot's frame and labels go in a picture of a size, in its
// pixels: the estimate's name over the frame, its numbers to the left, right-aligned;
// the samples' numbers under the frame and the axis's caption under them; the frame as
// large as they leave it. No label lies over another, over the frame or outside the
// picture: a number that would (decades too close, a value too near one before it, the
// true value going first) is left out, its rectangle empty, and a name too long for the
// width is shortened. `metrics` are those of the type the labels are drawn in.
struct ConvergenceLayout {
    QRectF frame;
    std::vector<QRectF> xTicks, yTicks; // in the order of the ticks given
    QRectF caption, quantity;
    QString captionText, quantityText; // as they fit
};
ConvergenceLayout convergenceLayout(QSizeF picture, const QFontMetricsF &metrics,
                                    const std::vector<PlotTick> &x, const std::vector<PlotTick> &y,
                                    const QString &caption, const QString &quantity);

// The statistics of a main window, not modal, in type large enough for a projector,
// with the convergence plot drawn on a PictureBox (so it exports like the others).
// What a program's results say: the lines and the convergence plot of the statistics
// window, and what a web page's state reports of them.
struct StatisticsContent {
    std::vector<StatLine> lines;
    Convergence convergence;
};

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // refresh() recomputes the content from the owner's results (it calls setContent).
    // title() names the window in the language in use.
    StatisticsWindow(QWidget *owner, std::function<QString()> title, std::function<void()> refresh);
    // Ctrl+T: closed, or refreshed and shown beside the owner.
    void toggle();
    // After a batch or Reset: the numbers follow while the window is open, the window
    // kept on the screen as they grow; while it is closed nothing is computed.
    void refreshIfShown();
    void setContent(const std::vector<StatLine> &lines, const Convergence &convergence);
    // Type, plot and width scaled together; the convergence plot drawn again crisp.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Where the plot's frame and labels were last drawn, in the plot's pixels.
    const ConvergenceLayout &plotLayout() const { return layout_; }

protected:
    void changeEvent(QEvent *event) override;
    // Closed by Ctrl+T or its close box: the owner gets back the zoom it had.
    void hideEvent(QHideEvent *event) override;

private:
    void drawConvergence(const Convergence &c);
    // The pixel sizes of the lines' names and values, of their readings, at this zoom.
    int linePixels() const;
    int readingPixels() const;
    int plotPixels() const;
    void setLineFont(QLabel &line) const;
    // Zooms the owner (one of our windows) and this window so that both stand side by
    // side on the owner's screen.
    void fitBesideOwner();
    // Smaller, then higher up, where its content has made it taller than the screen
    // leaves room for below it.
    void fitScreensHeight();
    QWidget *owner_;
    double zoom_ = 1;
    double ownerZoomBefore_ = 0; // when opening zoomed the owner down, else 0
    std::function<QString()> title_;
    std::function<void()> refresh_;
    QVBoxLayout *lines_;
    std::vector<QLabel *> labels_;
    PictureBox *plot_;
    ConvergenceLayout layout_;
};

} // namespace common
