// SPDX-License-Identifier: MIT
// Where the convergence plot's labels go: never over one another, never over the frame,
// never outside the picture, each at its tick, at every size the window is shown in.
#include "common/gui/statswindow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

using common::PlotTick;

namespace {

struct LabelCase {
    const char *name;
    QSizeF picture; // the plot's inner area in pixels
    int pixels;     // the labels' type
    std::vector<PlotTick> x, y;
    QString caption, quantity;
    QStringList leftOut;         // the values too near the true value, which go
    bool crowdedDecades = false; // some decades go for the others
    friend std::ostream &operator<<(std::ostream &os, const LabelCase &c) { return os << c.name; }
};

std::vector<PlotTick> decades(int from, int to)
{
    std::vector<PlotTick> ticks;
    for (int d = from; d <= to; ++d)
        ticks.push_back(
            {double(d - from) / (to - from), QString::number(std::pow(10.0, d), 'f', 0)});
    return ticks;
}

const QString Japanese = QStringLiteral("標本数（対数目盛）");
const QString English = QStringLiteral("Number of samples (log scale)");
const QString LeadName = QStringLiteral("平均行程 [cm]");
const QString PiName = QStringLiteral("Estimate of π");
const QString AngleName = QStringLiteral("Mean scattering angle [°]");

// Lead's mean free path at 100 keV, its first batch of 400 photons: the true value and the
// round values of the funnel's height.
const std::vector<PlotTick> LeadPath = {
    {0.5, QStringLiteral("0.01587")},
    {0.87, QStringLiteral("0.014")},
    {0.45, QStringLiteral("0.016")},
    {0.03, QStringLiteral("0.018")},
};
const std::vector<PlotTick> Pi = {{0.5, QStringLiteral("3.142")},
                                  {0.94, QStringLiteral("3.0")},
                                  {0.62, QStringLiteral("3.1")},
                                  {0.30, QStringLiteral("3.2")}};

class ConvergenceLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ConvergenceLabels, StandApartInsideThePicture)
{
    const LabelCase &c = GetParam();
    QFont type;
    type.setPixelSize(c.pixels);
    const QFontMetricsF metrics(type);
    const common::ConvergenceLayout l =
        common::convergenceLayout(c.picture, metrics, c.x, c.y, c.caption, c.quantity);
    const QRectF picture(QPointF(0, 0), c.picture);
    const QRectF &f = l.frame;
    ASSERT_EQ(l.xTicks.size(), c.x.size());
    ASSERT_EQ(l.yTicks.size(), c.y.size());
    EXPECT_TRUE(picture.contains(f));
    EXPECT_GT(f.width(), c.picture.width() / 2) << "the labels leave the plot most of the width";
    EXPECT_GT(f.height(), c.picture.height() / 2);

    struct Placed {
        QRectF box;
        QString text;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        const QRectF &r = l.xTicks[i];
        if (r.isEmpty())
            continue;
        placed.push_back({r, c.x[i].text});
        const double tick = f.left() + c.x[i].at * f.width();
        EXPECT_LE(r.left(), tick) << c.x[i].text.toStdString() << " stands under its decade";
        EXPECT_GE(r.right(), tick) << c.x[i].text.toStdString();
        EXPECT_GE(r.top(), f.bottom()) << c.x[i].text.toStdString() << " under the frame";
        EXPECT_GE(r.width(), metrics.horizontalAdvance(c.x[i].text));
    }
    for (std::size_t i = 0; i < c.y.size(); ++i) {
        const QRectF &r = l.yTicks[i];
        if (r.isEmpty())
            continue;
        placed.push_back({r, c.y[i].text});
        const double tick = f.top() + c.y[i].at * f.height();
        EXPECT_LE(r.top(), tick) << c.y[i].text.toStdString() << " beside its value";
        EXPECT_GE(r.bottom(), tick) << c.y[i].text.toStdString();
        EXPECT_LE(r.right(), f.left()) << c.y[i].text.toStdString() << " left of the frame";
        EXPECT_GE(r.width(), metrics.horizontalAdvance(c.y[i].text));
    }
    if (!c.caption.isEmpty()) {
        ASSERT_FALSE(l.caption.isEmpty());
        placed.push_back({l.caption, l.captionText});
        EXPECT_GE(l.caption.top(), f.bottom());
        EXPECT_GE(l.caption.width(), metrics.horizontalAdvance(l.captionText));
        if (metrics.horizontalAdvance(c.caption) <= c.picture.width() - 8) {
            EXPECT_EQ(l.captionText, c.caption) << "shortened only where it cannot fit";
        }
    }
    if (!c.quantity.isEmpty()) {
        ASSERT_FALSE(l.quantity.isEmpty());
        placed.push_back({l.quantity, l.quantityText});
        EXPECT_LE(l.quantity.bottom(), f.top()) << "the estimate's name over the frame";
        EXPECT_GE(l.quantity.width(), metrics.horizontalAdvance(l.quantityText));
        if (metrics.horizontalAdvance(c.quantity) <= f.width()) {
            EXPECT_EQ(l.quantityText, c.quantity);
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(picture.contains(placed[i].box))
            << placed[i].text.toStdString() << " outside the picture";
        EXPECT_FALSE(placed[i].box.intersects(f))
            << placed[i].text.toStdString() << " on the frame";
        EXPECT_GE(placed[i].box.height(), metrics.height());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(placed[i].box.intersects(placed[j].box))
                << placed[i].text.toStdString() << " over " << placed[j].text.toStdString();
    }
    QStringList decadesOut, valuesOut;
    for (std::size_t i = 0; i < c.x.size(); ++i)
        if (l.xTicks[i].isEmpty())
            decadesOut << c.x[i].text;
    for (std::size_t i = 0; i < c.y.size(); ++i)
        if (l.yTicks[i].isEmpty())
            valuesOut << c.y[i].text;
    EXPECT_EQ(valuesOut, c.leftOut);
    EXPECT_EQ(!decadesOut.isEmpty(), c.crowdedDecades) << decadesOut.join(u' ').toStdString();
    // The axis's last decade is always shown.
    if (!c.x.empty()) {
        EXPECT_FALSE(l.xTicks.back().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plots, ConvergenceLabels,
    ::testing::Values(
        // The window at its full size, and beside a main window on a projector (the plot
        // at 74 %, its type stopped at 12 px); 0.016 a hair from lead's 0.01587 gives way.
        LabelCase{
            "LeadFullSize", {640, 360}, 14, decades(2, 4), LeadPath, Japanese, LeadName, {"0.016"}},
        LabelCase{"LeadProjector",
                  {473, 266},
                  12,
                  decades(2, 4),
                  LeadPath,
                  Japanese,
                  LeadName,
                  {"0.016"}},
        LabelCase{"PiProjectorEnglish", {473, 266}, 12, decades(3, 4), Pi, English, PiName, {}},
        // Large type in a small plot: the caption still clear of the first decade.
        LabelCase{
            "LargeTypeSmallPlot", {320, 180}, 16, decades(2, 3), Pi, English, PiName, {"3.1"}},
        // Decades too many for the width: some left out, none over another, the last shown.
        LabelCase{"CrowdedDecades", {473, 266}, 12, decades(0, 9), Pi, Japanese, PiName, {}, true},
        // Values close together: the true value stays, the round values beside it go.
        LabelCase{"CrowdedValues",
                  {473, 266},
                  12,
                  decades(2, 4),
                  {{0.5, QStringLiteral("22.74")},
                   {0.52, QStringLiteral("23")},
                   {0.98, QStringLiteral("22")},
                   {1.0, QStringLiteral("21")}},
                  Japanese,
                  AngleName,
                  {"23", "21"}},
        // Long numbers: the frame moves right for them.
        LabelCase{"TinyValues",
                  {473, 266},
                  12,
                  decades(2, 5),
                  {{0.5, QStringLiteral("0.000012345")}, {0.2, QStringLiteral("0.0000130")}},
                  English,
                  PiName,
                  {}},
        // A caption and a name wider than the picture are shortened inside it.
        LabelCase{"NarrowPicture", {180, 160}, 12, decades(2, 3), Pi, English, AngleName, {"3.1"}},
        // Before the first batch: a frame and its caption only.
        LabelCase{"Empty", {473, 266}, 12, {}, {}, Japanese, LeadName, {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
