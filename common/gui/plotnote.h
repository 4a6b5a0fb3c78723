// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

namespace common {

class PictureBox;

// A short note over a plot (a hint, the pause banner): drawn above the plot's picture,
// never into it, so that no export of the plot or the window shows it; the pointer
// passes through it to the plot. It keeps to its edge of the plot as the plot zooms.
class PlotNote : public QWidget {
    Q_OBJECT
public:
    enum class Edge { Top, Bottom };
    enum class Look { Hint, Banner };
    PlotNote(PictureBox *plot, Edge edge, Look look);

    void setEdge(Edge edge);
    Edge edge() const { return edge_; }
    // The first line is the headline; the others, smaller, follow it.
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return lines_; }
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    // While its window is drawn into a picture (an export, the clipboard), the note
    // leaves itself out: it is a help on the screen, not part of the plot.
    void setInPicture(bool on) { inPicture_ = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    QFont headFont() const;
    QFont detailFont() const;
    PictureBox *plot_;
    Edge edge_;
    Look look_;
    QStringList lines_;
    bool inPicture_ = false;
};

} // namespace common
