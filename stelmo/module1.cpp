// SPDX-License-Identifier: MIT
#include "stelmo/module1.h"

#include "common/core/numbertext.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "stelmo/plot.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <optional>

namespace stelmo {

using namespace plot;
using namespace common::palette;

namespace {
// Moves the print position first, so the text starts at the given point; the position is left
// wherever print puts it.
void printAt(common::PictureBox &p, QPointF at, const QString &text)
{
    p.setCurrentPosition(at);
    p.print(text);
}

// Both plots use 20 units per cm from x = 200, so 10, 20 and 30 cm fall at 400, 600 and 800. Each
// label sits 5 to 15 units to the left of its tick, and the depth labels line up under both plots.
void printDepthLabels(common::PictureBox &p, double y)
{
    printAt(p, {195, y}, QStringLiteral("0"));
    printAt(p, {385, y}, QStringLiteral("10"));
    printAt(p, {585, y}, QStringLiteral("20"));
    printAt(p, {785, y}, QStringLiteral("30 cm"));
    printAt(p, {900, y}, QStringLiteral("depth"));
}
} // namespace

// Reseeds with the generator's own current seed, so a fresh start replays the same draws.
// takeTable sets the law, and Results.clear then empties the counts while keeping that law.
void Module1::Initialize(const common::MaterialTable &table)
{
    reseed(Random.seed());
    takeTable(table);
    Results.clear();
    DrawTrackFrame();
}

// Both generators come from one seed. The interaction stream gets interactionSeed(seed), so it
// differs from the path stream yet is just as repeatable. RandomInit follows each setSeed.
void Module1::reseed(int seed)
{
    Random.setSeed(seed);
    Random.RandomInit();
    InteractionRandom.setSeed(interactionSeed(seed));
    InteractionRandom.RandomInit();
}

// The law is worked out again at the current PhotonEnergy. Before any energy is set, PhotonEnergy
// is 0, so partialCoefficients returns NaN and μ stays NaN until setEnergy.
void Module1::takeTable(const common::MaterialTable &table)
{
    RowCount = table.RowCount;
    AttenuationTable = table.AttenuationTable;
    Results.setLaw(lawAt(table, PhotonEnergy));
}

// setLaw runs summarise, so the counts already gathered are compared at once against the new μ;
// the counts themselves are kept.
void Module1::setEnergy(double keV)
{
    PhotonEnergy = keV;
    Results.setLaw(lawAt(table(), keV));
}

common::MaterialTable Module1::table() const
{
    common::MaterialTable t;
    t.RowCount = RowCount;
    t.AttenuationTable = AttenuationTable;
    return t;
}

// The material's name and file name go into the CSV comments along with the current results.
common::CsvTable Module1::resultsCsv() const
{
    return stelmo::resultsCsv(common::materialName(*Material), Results);
}

// tracks_ is emptied too, so redrawTracks and lastPhotonSteps show nothing until the next batch.
void Module1::clearResults()
{
    Results.clear();
    tracks_.clear();
    DrawTrackFrame();
}

void Module1::redrawResults() { DrawTransmittancePlot(); }

// The pacer calls begin, then photon(n) for each photon, then end. Results changes only in end, so
// a batch cancelled before end leaves it as it was.
common::Batch Module1::RunBatch()
{
    common::Batch batch;
    batch.begin = [this] {
        DrawTrackFrame();
        // The batch counts on from the results (the same sums, in the same order, as
        // one running total) and hands them back at its end.
        batch_ = Results.tally();
        tracks_.clear();
        // μ first, painted at once: the user reads it while the photons run.
        const Law &law = Results.law();
        // repaint paints at once rather than waiting for the event loop, which the photons'
        // drawing would hold up.
        controls_.Text3->setText(common::formatScientific2(law.mu));
        controls_.Text3->repaint();
        controls_.Text5->setText(common::formatFixed3(1.0 / law.mu));
    };
    // n counts from 1 and picks the track's row (n − 1).
    batch.photon = [this](int n) {
        const Law &law = Results.law();
        const double r = nonZeroDraw(Random);
        const double x = freePath(r, law.mu);
        batch_.PathSum += x;
        batch_.PathSquareSum += x * x;
        // What ends the path inside the slab, from the interactions' own generator.
        Track track{r, x, x < SlabDepthCm};
        if (track.inside) {
            track.type = chooseInteraction(InteractionRandom.Next(), law.partials);
            batch_.Interactions.count(track.type);
        } else {
            ++batch_.Interactions.leftSlab;
        }
        // Beyond one half-value layer ln2/μ the law gives exactly half the paths, which summarise
        // checks with shareCheck against 0.5.
        if (x > law.halfValueLayer)
            ++batch_.BeyondHalfValueLayer;
        tracks_.push_back(track);
        // A track with its mark through one painter; a track alone needs none.
        std::optional<common::PictureBox::Hold> hold;
        if (ShowInteractions)
            hold.emplace(*controls_.Picture1);
        drawTrack(n, track);
        // The bins count cumulatively: every bin up to b gains one. For example, x = 0.25 cm gives
        // b = 3, which raises the counts at depths 0, 0.1 and 0.2 cm.
        const int b = binsReached(x);
        for (int k = 1; k <= b; ++k)
            ++batch_.TransmittedCount[static_cast<size_t>(k)];
    };
    batch.end = [this] {
        Results.commit(batch_);
        DrawTransmittancePlot();
        controls_.Text2->setText(QString::number(Results.PhotonCount()));
        // The mean path shown is the latest point of the thinned mean history, which commit has
        // just added to.
        controls_.Text4->setText(common::formatFixed3(Results.summary().means.back().y()));
    };
    return batch;
}

// Empty before the first batch and after clearResults. The last line tells whether the path ended
// inside the slab or passed the slab's depth.
QStringList Module1::lastPhotonSteps() const
{
    if (tracks_.empty())
        return {};
    const Track &last = tracks_.back();
    return {tr("r = %1（0 と 1 の間の一様乱数）").arg(QString::number(last.r, 'f', 5)),
            tr("x = −ln r / μ = −ln %1 / %2 cm⁻¹ = %3 cm")
                .arg(QString::number(last.r, 'f', 5), QString::number(Results.law().mu, 'g', 3),
                     QString::number(last.x, 'f', 2)),
            last.inside ? tr("深さ %1 cm で次の相互作用").arg(QString::number(last.x, 'f', 2))
                        : tr("%1 cm より先: 光子は被射体を抜ける").arg(SlabDepthCm)};
}

void Module1::DrawTrackFrame()
{
    drawSlab();
    controls_.Picture2->clear();
}

// Row photon − 1 puts photons 1 to 400 on rows 0 to 399. The line starts at SlabLeft and is
// UnitsPerCm·x long. A mark is drawn only for paths ending inside, the only ones with a chosen
// type.
void Module1::drawTrack(int photon, const Track &track)
{
    const double row = photon - 1;
    controls_.Picture1->line({SlabLeft, row}, {SlabLeft + UnitsPerCm * track.x, row}, LightRed);
    if (ShowInteractions && track.inside)
        drawMark({SlabLeft + UnitsPerCm * track.x, row}, track.type);
}

// W and H are half the mark's width and height. The draw width goes back to 1 after the ring and
// the cross, so later lines stay thin.
void Module1::drawMark(QPointF at, Interaction type)
{
    common::PictureBox &p = *controls_.Picture1;
    // Shapes as well as colours: readable in grey and by colour-blind students. A unit
    // is 1/20 cm across and one track down.
    constexpr double W = 4.5, H = 3.5;
    switch (type) {
    case Interaction::Photoelectric: // absorbed: a filled square
        p.fillBox(at - QPointF(W, H), at + QPointF(W, H), Black);
        break;
    case Interaction::Incoherent: // Compton: a ring
        p.setDrawWidth(2);
        p.circle(at, W, Blue);
        p.setDrawWidth(1);
        break;
    case Interaction::Coherent: // Rayleigh: a cross
        p.setDrawWidth(2);
        p.line(at - QPointF(W, H), at + QPointF(W, H), Magenta);
        p.line(at + QPointF(-W, H), at + QPointF(W, -H), Magenta);
        p.setDrawWidth(1);
        break;
    }
}

// A font set in points reports pixelSize −1, hence the two branches. A 16 px font becomes
// lround(8.8) = 9 px, and nothing goes below 8 px. The original font is restored at the end.
void Module1::drawLegend()
{
    // Below the arrows, left of the slab: it hides no track.
    common::PictureBox &p = *controls_.Picture1;
    const QFont font = p.printFont();
    QFont small = font;
    if (font.pixelSize() > 0)
        small.setPixelSize(std::max(8, int(std::lround(font.pixelSize() * 0.55))));
    else
        small.setPointSizeF(font.pointSizeF() * 0.55);
    p.setPrintFont(small);
    struct Entry {
        Interaction type;
        QString text;
    };
    const Entry entries[] = {{Interaction::Photoelectric, tr("光電吸収")},
                             {Interaction::Incoherent, tr("コンプトン散乱")},
                             {Interaction::Coherent, tr("レイリー散乱")}};
    // Three rows, 13 units apart, at y = 391, 404 and 417. Each label starts 14 units to the right
    // of its mark and 6 units higher.
    double y = 391;
    for (const Entry &e : entries) {
        drawMark({16, y}, e.type);
        printAt(p, {30, y - 6}, e.text);
        y += 13;
    }
    p.setPrintFont(font);
}

// drawSlab clears the box first. The numbering from 1 matches drawTrack's row photon − 1, so each
// track comes back on its old row.
void Module1::redrawTracks()
{
    drawSlab();
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        drawTrack(int(i) + 1, tracks_[i]);
}

// The tissue box spans x 200 to 1000 and y 0 to 400, with a tick every 100 units (5 cm). Seven
// arrows at y = 50 to 350 each carry a "Photons" label 35 units above; one more label sits at 365.
// The legend is drawn last, so nothing covers it.
void Module1::drawSlab()
{
    common::PictureBox &p = *controls_.Picture1;
    p.clear();
    p.fillBox({200, 0}, {1000, 400}, LightCyan); // 40 cm of tissue, 400 photon rows
    p.line({200, 400}, {1000, 400}, Black);
    for (int x = 200; x <= 1000; x += 100)
        p.line({double(x), 400}, {double(x), 390}, Black);
    printDepthLabels(p, 412);
    printAt(p, {800, 20}, QString::fromLatin1(Material->plotLabel));
    p.setDrawWidth(2);
    for (int y = 50; y <= 350; y += 50) {
        const double yy = y;
        p.line({50, yy}, {190, yy}, LightRed);
        p.line({150, yy - 10}, {190, yy}, LightRed);
        p.lineTo({150, yy + 10}, LightRed);
        printAt(p, {30, yy - 35}, QStringLiteral("Photons"));
    }
    p.setDrawWidth(1);
    printAt(p, {30, 365}, QStringLiteral("Photons"));
    if (ShowInteractions)
        drawLegend();
}

// The depth axis is shared with the track plot; the y-axis is logarithmic with UnitsPerNeper units
// per factor e, measured up from BottomY.
void Module1::DrawTransmittancePlot()
{
    const double mu = Results.law().mu;
    common::PictureBox &p = *controls_.Picture2;
    p.clear();
    // The right side at 1010 lies outside the box: only three sides show.
    p.setDrawWidth(2);
    p.box({200, 35}, {1010, 450}, Black);
    p.setDrawWidth(1);
    for (int x = 200; x <= 1000; x += 100)
        p.line({double(x), 450}, {double(x), 35}, Black);
    printDepthLabels(p, 455);
    for (int i = 0; i <= 2; ++i) {
        for (int j = 1; j <= 10; ++j) {
            // j·10^i runs through 1 to 1000. At j = 10 it gives the full lines ln10, ln100 and
            // ln1000 above the bottom, and every other j gives a short tick. For i = 0, j = 1 the
            // log is 0, so the tick lies on BottomY itself.
            const double y = BottomY - UnitsPerNeper * std::log(j * std::pow(10.0, i));
            if (j == 10)
                p.line({200, y}, {1000, y}, Black); // T = 0.01, 0.1, 1
            else
                p.line({200, y}, {220, y}, Black);
        }
    }
    printAt(p, {90, 15}, QStringLiteral("1.0E+00"));
    printAt(p, {95, 160}, QStringLiteral("1.0E-01"));
    printAt(p, {95, 300}, QStringLiteral("1.0E-02"));
    printAt(p, {95, 425}, QStringLiteral("1.0E-03"));
    printAt(p, {15, 100}, QStringLiteral("Transmittance"));

    // The band is ±2σ around exp(−μd) for the current photon count. lawBand returns no points with
    // no photons, so no band is drawn then.
    if (ShowBands) {
        auto drawEdge = [&p](const std::vector<QPointF> &edge) {
            for (std::size_t i = 1; i < edge.size(); ++i)
                p.line(edge[i - 1], edge[i], LightBlue);
        };
        const BandEdges band = bandEdges(lawBand(mu, Results.PhotonCount()));
        drawEdge(band.lower);
        drawEdge(band.upper);
    }
    p.setDrawWidth(2);
    // exp(-μd) is straight on this scale: from T = 1 (drawn at y = 36) to T = 0.001.
    p.line({SlabLeft, TopY}, {lawLineEndX(mu), BottomY}, Blue);
    // The sampled curve starts at T = 1 on the slab's edge; lineTo then joins the point of each
    // depth in turn.
    p.point({SlabLeft, TopY}, LightRed);
    for (const QPointF &at : transmittancePoints(sampledTransmittance(Results.TransmittedCount)))
        p.lineTo(at, LightRed);
    p.setDrawWidth(1);
}

} // namespace stelmo
