// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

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

// A reading of a distance from the truth in standard deviations, for a class: within
// chance up to 2σ, unusual up to 3σ, worth a second look beyond.
QString readingOf(double sigmas, const QString &from);

// Shows a window beside another on the same screen, without taking the keyboard from
// it: to its right where there is room, else to its left, else to its right with the
// other moved over so that both fit side by side, else over its right-hand part.
void showBeside(QWidget &window, QWidget &beside);

// The zooms at which a main window and its statistics window stand side by side on a
// screen (a projector's 1024 x 768, a browser's page). Sizes are client areas at zoom 1;
// `frame` is one window's frame. Where both fit, the main window keeps its zoom and the
// statistics window its full size (less only where the screen is too low for it); else
// the main window goes down, not below BesideMinZoom, and the statistics window takes
// the width that is left, not below StatisticsMinZoom.
struct BesideZooms {
    double main;
    double statistics;
};
inline constexpr double BesideMinZoom = 0.7;
inline constexpr double StatisticsMinZoom = 0.5;
BesideZooms besideZooms(QSize mainDesign, double mainZoom, QSize statistics, QMargins frame,
                        QSize area);

// The statistics of a main window, not modal, in type large enough for a projector,
// with the convergence plot drawn on a PictureBox (so it exports like the others).
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // refresh() recomputes the content from the owner's results (it calls setContent).
    // title() names the window in the language in use.
    StatisticsWindow(QWidget *owner, std::function<QString()> title, std::function<void()> refresh);
    // Ctrl+T: closed, or refreshed and shown beside the owner.
    void toggle();
    // After a batch or Reset: the numbers follow while the window is open; while it is
    // closed nothing is computed.
    void refreshIfShown();
    void setContent(const std::vector<StatLine> &lines, const Convergence &convergence);
    PictureBox *plot() const { return plot_; }
    const std::vector<QLabel *> &lineLabels() const { return labels_; }
    // Type, plot and width scaled together; the convergence plot drawn again crisp.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

protected:
    void changeEvent(QEvent *event) override;
    // Closed by Ctrl+T or its close box: the owner gets back the zoom it had.
    void hideEvent(QHideEvent *event) override;

private:
    void drawConvergence(const Convergence &c);
    // The pixel sizes of the lines' names and values, of their readings, at this zoom.
    int linePixels() const;
    int readingPixels() const;
    void setLineFont(QLabel &line) const;
    // Zooms the owner (one of our windows) and this window so that both stand side by
    // side on the owner's screen.
    void fitBesideOwner();
    QWidget *owner_;
    double zoom_ = 1;
    double ownerZoomBefore_ = 0; // when opening zoomed the owner down, else 0
    std::function<QString()> title_;
    std::function<void()> refresh_;
    QVBoxLayout *lines_;
    std::vector<QLabel *> labels_;
    PictureBox *plot_;
};

} // namespace common
