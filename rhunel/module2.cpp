// SPDX-License-Identifier: MIT
#include "rhunel/module2.h"

#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotlegend.h"
#include "rhunel/plot.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace rhunel {

using namespace plot;
using namespace common::palette;

namespace {
// A normalised value v is drawn at 0.9·v of the frame height above the bottom, so 1 reaches the
// top grid line and 0.5 sits at 0.45 of the height.
constexpr double ReferenceTop = 0.9; // the curve's maximum sits on the top grid line
constexpr int FreeElectronColour = Green;
// Dashes and the legend as the angular plot's units fall on its pixels.
constexpr common::PlotUnits Units{AcrossPerPixel, DownPerPixel, FrameRight};

// A fixed label and where it is printed, kept in static tables so each drawing prints the same set
// in one loop.
struct PlacedText {
    const char *text;
    QPointF at;
};

// A scale's value printed left of the frame at a height, ending short of it (digits of
// the plot's font are about 18 units wide).
void printScaleValue(common::PictureBox &p, double photonsPerDegree, double y)
{
    const QString text = QString::number(photonsPerDegree, 'g', 6);
    // Right-aligns by length: a six-character value such as "12.375" starts 8 + 108 = 116 units
    // left of FrameLeft, and 26 units above the height given.
    p.setCurrentPosition({FrameLeft - 8 - 18.0 * double(text.size()), y - 26});
    p.print(text);
}

} // namespace

void Module2::Initialize(const common::MaterialTable &table)
{
    // Pi has to be set before DrawTrackFrame, whose spokes and arc use it.
    Pi = ModulePi;
    Random.RandomInit();
    takeTable(table);
    Results = {};
    CurveReady = 0;
    DrawTrackFrame();
}

void Module2::takeTable(const common::MaterialTable &table)
{
    MomentumTransfer = table.MomentumTransfer;
    CumulativeWeight = table.CumulativeWeight;
    FormFactor = table.FormFactor;
    // The sampler multiplies each uniform draw by this total, so the draw covers the whole
    // cumulative column up to its last row.
    CumulativeTotal = CumulativeWeight[GridRows];
    // theory() rebuilds only when the energy changes; without this reset, a new table at the same
    // energy would keep the old form factor's theory.
    theory_.reset(); // another material's form factor
}

void Module2::clearResults()
{
    Results = {};
    CurveReady = 0;
    controls_.Picture2->clear();
    DrawTrackFrame();
}

void Module2::DrawTrackFrame()
{
    common::PictureBox &p = *controls_.Picture1;
    p.clear();
    p.fillBox({0, 0}, {605, 341}, LightCyan);
    p.line(InteractionPoint, {10, 300}, Blue);
    // Spokes every 30 degrees from 30 to 150, each 250 units long, measured from (300, 300).
    for (int a = 30; a <= 150; a += 30) {
        const double b = (a / 180.0) * Pi;
        p.line(InteractionPoint, {std::cos(b) * 250 + 300, 300 - std::sin(b) * 250}, Blue);
    }
    // The half-circle scale at the spokes' radius, from angle 0 to Pi.
    p.arc(InteractionPoint, 250, Blue, 0, Pi);
    // The primary beam comes in from the right, its arrowhead pointing left.
    p.fillBox({600, 300}, {300, 301}, LightRed);
    // Two nearly parallel strokes on each side thicken the arrowhead.
    p.line({500, 290}, {480, 300}, LightRed);
    p.line({480, 301}, {500, 311}, LightRed);
    p.line({500, 290}, {483, 300}, LightRed);
    p.line({483, 301}, {500, 311}, LightRed);
    static constexpr PlacedText labels[] = {
        {"180", {555, 280}},
        {"150", {520, 160}},
        {"120", {425, 65}},
        {"90", {290, 30}},
        {"60", {150, 65}},
        {"30", {55, 160}},
        {"0", {30, 280}},
        {"Primary Photon", {450, 310}},
        {"Interaction point", {250, 310}},
    };
    for (const PlacedText &t : labels) {
        p.setCurrentPosition(t.at);
        p.print(QString::fromLatin1(t.text));
    }
    p.setCurrentPosition({50, 25});
    p.print(QStringLiteral("in ") + QString::fromLatin1(Material->plotLabel));
    // Three red rings mark the interaction point; DrawAngularPlot repaints the inner two blue, so
    // a ring that is red all through means the batch is still running.
    for (int r = 1; r <= 3; ++r)
        p.circle(InteractionPoint, r, LightRed);
}

void Module2::DrawTrack(double cosTheta, double sinTheta)
{
    // Tracks build up on Picture1 until the next batch's begin redraws the frame over them.
    controls_.Picture1->line(InteractionPoint, trackEnd(cosTheta, sinTheta), LightRed);
}

void Module2::DrawAngularPlot()
{
    common::PictureBox &p1 = *controls_.Picture1;
    // The interaction point turns blue in the middle: the batch is done.
    p1.circle(InteractionPoint, 1, Blue);
    p1.circle(InteractionPoint, 2, Blue);

    common::PictureBox &p = *controls_.Picture2;
    p.clear();
    p.setDrawWidth(2);
    p.box({FrameLeft, FrameTop}, {FrameRight, FrameBottom}, Black);
    p.setDrawWidth(1);
    // Seventeen vertical lines, 40 units apart, and nine horizontal lines, 60 units apart.
    for (int x = 240; x <= 880; x += 40)
        p.line({double(x), FrameBottom}, {double(x), FrameTop}, Black);
    for (int y = 110; y <= 590; y += 60)
        p.line({FrameLeft, double(y)}, {FrameRight, double(y)}, Black);
    static constexpr PlacedText angleLabels[] = {
        {"0", {195, 655}},
        {"90", {550, 655}},
        {"180", {900, 655}},
        {"Scattering angle", {625, 650}},
    };
    static constexpr PlacedText relative[] = {{"Relative", {30, 200}}, {"Probability", {30, 240}}};
    static constexpr PlacedText perDegree[] = {{"Photons", {30, 200}}, {"per degree", {30, 240}}};
    auto print = [&p](std::span<const PlacedText> texts) {
        for (const PlacedText &t : texts) {
            p.setCurrentPosition(t.at);
            p.print(QString::fromLatin1(t.text));
        }
    };
    print(angleLabels);
    print(SameScale ? perDegree : relative);

    const Histogram &h = Results.AngleHistogram;
    const bool expecting = ShowBands || SameScale;
    // The theory is consulted only when a band or the same-scale view needs expected counts;
    // otherwise an empty Expected is passed on unused.
    const Expected expected = expecting ? expectedHistogram() : Expected{};
    const CountScale scale = SameScale ? commonScale(h, expected) : largestBinScale(h);
    // The scale values are printed only for a nonzero top, so an empty histogram gets no numbers.
    if (SameScale && scale.top > 0) {
        printScaleValue(p, scale.top, FrameTop);
        printScaleValue(p, scale.top / 2, (FrameTop + FrameBottom) / 2);
    }

    if (ShowBands && scale.top > 0) {
        // Poisson ±2σ about each bin's expected count, on the histogram's scale.
        for (int side : {-1, 1}) {
            // Two passes, lower edge then upper: the first bin only moves the pen, and every later
            // bin draws to its point.
            for (int i = 1; i <= AngleBins; ++i) {
                const QPointF at{binX(i), scale.y(bandEdge(expected[i], side))};
                if (i == 1)
                    p.setCurrentPosition(at);
                else
                    p.lineTo(at, Blue);
            }
        }
    }
    // A curve normalised to its largest entry, its maximum on the top grid line.
    auto relativeY = [](double v) { return FrameBottom - ReferenceTop * (v * FrameHeight); };
    if (FreeElectrons) {
        // Beneath the theory and the histogram: the curve they are set against.
        const Expected free = SameScale ? freeElectronHistogram() : Expected{};
        // The line starts at the frame's bottom-left corner, so it begins at zero.
        std::vector<QPointF> line{{FrameLeft, FrameBottom}};
        for (int i = 1; i <= AngleBins; ++i)
            line.push_back(
                {binX(i), SameScale ? scale.y(free[i]) : relativeY(FreeElectronCurve[i])});
        p.setDrawWidth(2);
        drawDashed(p, line, FreeElectronColour, Units);
        p.setDrawWidth(1);
        // The third entry's true marks it as dashed, like the curve drawn above.
        const common::LegendEntry legend[] = {{LightRed, false, tr("ヒストグラム")},
                                              {LightBlue, false, tr("理論")},
                                              {FreeElectronColour, true, tr("自由電子")}};
        drawLegend(p, legend, Units);
    }
    p.setDrawWidth(2);
    // The theory curve goes on after the free-electron curve and before the histogram, so the
    // histogram is drawn over both.
    p.point({FrameLeft, FrameBottom}, LightBlue);
    for (int i = 1; i <= AngleBins; ++i) {
        const double y = SameScale ? scale.y(expected[i]) : relativeY(ReferenceCurve[i]);
        p.lineTo({binX(i), y}, LightBlue);
    }
    // An empty histogram (Clear between the last photon and the plot) lies flat.
    p.point({FrameLeft, FrameBottom}, LightRed);
    for (int i = 1; i <= AngleBins; ++i)
        p.lineTo({binX(i), scale.y(double(h[i]))}, LightRed);
    p.setDrawWidth(1);
}

namespace {
std::int64_t photonsIn(const Histogram &h)
{
    // Starts at element 1, skipping the idle slot 0, so the sum is the number of photons in bins 1
    // to 180.
    return std::accumulate(h.begin() + 1, h.end(), std::int64_t{0});
}
} // namespace

Expected Module2::expectedHistogram() const
{
    return theory().atom.counts(photonsIn(Results.AngleHistogram));
}

Expected Module2::freeElectronHistogram() const
{
    return theory().freeElectrons.counts(photonsIn(Results.AngleHistogram));
}

plot::CountScale Module2::histogramScale() const
{
    const Histogram &h = Results.AngleHistogram;
    // The same choice DrawAngularPlot makes, so callers see the scale that is actually drawn.
    return SameScale ? plot::commonScale(h, expectedHistogram()) : plot::largestBinScale(h);
}

void Module2::ComputeReferenceCurve()
{
    ReferenceCurve = referenceCurve(MomentumTransfer, FormFactor, PhotonEnergy, Pi);
    // Each curve is divided by its own maximum, so both peak at 1 in the relative view.
    FreeElectronCurve = referenceCurve(PhotonEnergy, freeElectrons(), Pi);
}

const Theory &Module2::theory() const
{
    // The cache is mutable so this const accessor can fill it; the energy test is exact equality
    // on the stored value.
    if (!theory_ || theory_->energyKeV != PhotonEnergy)
        theory_ = theoryAt(PhotonEnergy, tableFormFactor(MomentumTransfer, FormFactor));
    return *theory_;
}

common::Batch Module2::RunBatch()
{
    common::Batch batch;
    // Redrawing the frame wipes the last batch's tracks, and the copy into batch_ leaves Results
    // unchanged if the batch is cancelled.
    batch.begin = [this] {
        DrawTrackFrame();
        // Counted on from the results, in the same order as one running total.
        batch_ = {Results.AngleHistogram, Results.AngleSum, Results.AngleSquareSum};
    };
    batch.photon = [this](int) {
        const ScatteredPhoton photon =
            sampleScattering(Random, MomentumTransfer, CumulativeWeight, CumulativeTotal,
                             PhotonEnergy, Pi, &lastTrace_);
        ++batch_.AngleHistogram[photon.bin];
        // sinTheta is never negative, so the angle lies in 0 to 180 degrees; it uses the standard
        // pi, while the bin uses the program's Pi.
        const double degrees =
            std::atan2(photon.sinTheta, photon.cosTheta) * 180 / std::numbers::pi;
        lastDegrees_ = degrees;
        batch_.AngleSum += degrees;
        batch_.AngleSquareSum += degrees * degrees;
        DrawTrack(photon.cosTheta, photon.sinTheta);
    };
    batch.end = [this] {
        Results.AngleHistogram = batch_.AngleHistogram;
        Results.AngleSum = batch_.AngleSum;
        Results.AngleSquareSum = batch_.AngleSquareSum;
        const std::int64_t photons = Results.PhotonCount();
        // One point in the history of the mean: (photons so far, mean angle in degrees).
        Results.MeanHistory.add({double(photons), Results.AngleSum / double(photons)});
        DrawAngularPlot();
        controls_.Text2->setText(QString::number(photons));
    };
    return batch;
}

QStringList Module2::lastPhotonSteps() const
{
    QStringList lines;
    const auto number = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    // A photon rarely needs more than a few tries; a long run is cut in the middle.
    constexpr int Shown = 4;
    const int tries = int(lastTrace_.size());
    for (int i = 0; i < tries; ++i) {
        // With 7 tries: tries 1 and 2 are listed, then one line says tries 3 to 6 were rejected, i
        // jumps to 5, and the loop ends with try 7. Four or fewer tries are all listed.
        if (tries > Shown && i == Shown - 2) {
            lines << tr("…（試行 %1〜%2 も棄却）").arg(i + 1).arg(tries - 1);
            i = tries - 2;
            continue;
        }
        const SampleAttempt &a = lastTrace_[std::size_t(i)];
        // An impossible try drew no r and has no cosine, so only x² and sin(θ/2) are printed.
        if (!a.possible) {
            lines << tr("試行 %1: x² = %2 Å⁻², sin(θ/2) = xλ = %3 > 1 → この角度はない、棄却")
                         .arg(i + 1)
                         .arg(number(a.x * a.x, 4), number(a.sinHalf, 3));
            continue;
        }
        // The try is accepted when 2r ≤ 1 + cos²θ, the same test the sampler applies.
        const double thomson = 1 + a.cosTheta * a.cosTheta;
        lines << tr("試行 %1: x² = %2 Å⁻², cos θ = %3; r = %4, 2r = %5 %6 1 + cos²θ = %7 → %8")
                     .arg(i + 1)
                     .arg(number(a.x * a.x, 4), number(a.cosTheta, 3), number(a.r, 4),
                          number(2 * a.r, 3),
                          a.accepted ? QStringLiteral("≤") : QStringLiteral(">"),
                          number(thomson, 3), a.accepted ? tr("受理") : tr("棄却"));
    }
    // Every try but the last was rejected; with an empty trace, before any photon, max keeps the
    // count at 0.
    lines << tr("θ = %1°（棄却 %2 回）").arg(number(lastDegrees_, 1)).arg(std::max(0, tries - 1));
    return lines;
}

} // namespace rhunel
