// SPDX-License-Identifier: MIT
#include "kinel/module1.h"

#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotlegend.h"
#include "kinel/plot.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace kinel {

using namespace plot;
using namespace common::palette;

namespace {
// The Klein–Nishina curve and the recoil electrons share Green. They never meet because the first
// is drawn only on the angle plot and the second only on the spectra.
constexpr int KleinNishinaColour = Green;
constexpr int ThomsonColour = Brown;
constexpr int ElectronColour = Green;
constexpr int ElectronTheoryColour = Blue;
// Dashes and legends as the lower plot's units fall on its pixels.
constexpr common::PlotUnits Units{AcrossPerPixel, DownPerPixel, FrameRight};

// A fixed caption with its place in the picture's own coordinates. The text is read as Latin-1 by
// printAll, so only such characters belong here.
struct PlacedText {
    const char *text;
    QPointF at;
};

// Moves the print position before each text, so each caption lands where it is set, whatever was
// printed before.
void printAll(common::PictureBox &p, std::span<const PlacedText> texts)
{
    for (const PlacedText &t : texts) {
        p.setCurrentPosition(t.at);
        p.print(QString::fromLatin1(t.text));
    }
}

// The frame and grid of the lower plot, and the words left of it.
void drawFrame(common::PictureBox &p, int verticals)
{
    // Clearing first wipes whichever plot, angles or spectra, was there before. With verticals =
    // 18 the interior lines split the frame into 10° columns over 180°, and with 10 they split it
    // into tenths of the primary energy. The loop then lays nine horizontal rules from y 110 to
    // 590, 60 apart.
    p.clear();
    p.setDrawWidth(2);
    p.box({FrameLeft, FrameTop}, {FrameRight, FrameBottom}, Black);
    p.setDrawWidth(1);
    for (int k = 1; k < verticals; ++k) {
        const double x = FrameLeft + FrameWidth * k / verticals;
        p.line({x, FrameBottom}, {x, FrameTop}, Black);
    }
    for (int y = 110; y <= 590; y += 60)
        p.line({FrameLeft, double(y)}, {FrameRight, double(y)}, Black);
    static constexpr PlacedText relative[] = {{"Relative", {30, 200}}, {"Probability", {30, 240}}};
    printAll(p, relative);
}

// Whole keV at 100 and above and one decimal below, so 662 prints as "662" and 59.54 as "59.5".
QString keV(double v) { return QString::number(v, 'f', v >= 100 ? 0 : 1); }
} // namespace

// Empties the table before loading, so a failed load cannot leave the previous material's S(x)
// behind. The loader's QString is handed back unchanged.
QString loadIncoherentTable(const QString &materialFileName, common::MaterialTable &table)
{
    table = common::MaterialTable{};
    return common::loadIncoherentFile(table.Incoherent,
                                      common::incoherentFileName(materialFileName));
}

// Seeds the generator, then takes the table, which resets the energy and theory. It then clears,
// which redraws the frame. With the energy now 0, no colour legend is drawn.
void Module1::Initialize(const common::MaterialTable &table)
{
    Random.RandomInit();
    takeTable(table);
    clearResults();
}

void Module1::takeTable(const common::MaterialTable &table)
{
    // Only the incoherent scattering data is kept from the table.
    Table = table.Incoherent;
    // Another material's S(x): the theory is worked out again at the next energy.
    PhotonEnergy = 0;
    Results.setTheory(Theory{});
}

void Module1::setEnergy(double energyKeV)
{
    // Recomputes the theory only when the energy changes. That is why takeTable sets PhotonEnergy
    // to 0: the same energy then still counts as a change for the new material.
    if (energyKeV == PhotonEnergy)
        return;
    PhotonEnergy = energyKeV;
    Results.setTheory(theoryAt(energyKeV, Table));
}

void Module1::clearResults()
{
    // Empties the counts, blanks the lower plot and redraws the empty track picture, in that
    // order.
    Results.clear();
    controls_.Picture2->clear();
    DrawTrackFrame();
}

void Module1::DrawTrackFrame()
{
    common::PictureBox &p = *controls_.Picture1;
    p.clear();
    // The background fill covers 605 by 341. Each spoke ends at x = 300 + 250·cos a and y = 300 −
    // 250·sin a, with y growing downward; for example, 90° ends at (300, 50). The spokes at 30° to
    // 150° form a symmetric set, so the labels can count angles from the left, where 0° lies
    // because the beam travels leftward.
    p.fillBox({0, 0}, {605, 341}, LightCyan);
    p.line(InteractionPoint, {10, 300}, Blue);
    for (int a = 30; a <= 150; a += 30) {
        const double b = a * std::numbers::pi / 180;
        p.line(InteractionPoint, {std::cos(b) * 250 + 300, 300 - std::sin(b) * 250}, Blue);
    }
    // The upper half of the circle of radius 250, from 0 to π, closes the angle scale.
    p.arc(InteractionPoint, 250, Blue, 0, std::numbers::pi);
    // The primary beam comes in from the right, its arrowhead pointing left.
    p.fillBox({600, 300}, {300, 301}, LightRed);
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
    printAll(p, labels);
    p.setCurrentPosition({50, 25});
    p.print(QStringLiteral("in ") + QString::fromLatin1(Material->plotLabel));
    // Three light-red rings mark the point. DrawResults repaints the inner two in blue, so a blue
    // centre means a batch has finished.
    for (int r = 1; r <= 3; ++r)
        p.circle(InteractionPoint, r, LightRed);
    // The band floors come from PhotonEnergy, so the legend waits until an energy is set.
    if (PhotonEnergy > 0)
        DrawColourLegend();
}

void Module1::DrawColourLegend()
{
    // Down the left edge, outside the half-circle and below the material's name: each
    // band's colour and the least energy it holds.
    common::PictureBox &p = *controls_.Picture1;
    // Layout in picture units: the legend's left edge, its first row, the row pitch, the side of a
    // colour square and the gap before the value.
    constexpr double Left = 8, Top = 48, Row = 18, Square = 10, BeforeValue = 4;
    // Saves the font so the smaller legend font can be undone at the end and later captions keep
    // the normal size.
    const QFont plotFont = p.printFont();
    p.setPrintFont(common::smallerPlotFont(p));
    const QFontMetricsF metrics(p.printFont());
    p.setCurrentPosition({Left, Top});
    p.print(QStringLiteral("E′ ≥ keV"));
    // Row 0 holds the heading, and band b sits on row b + 1.
    for (int b = 0; b < EnergyBands; ++b) {
        const double y = Top + Row * (b + 1);
        // The print position is the top of the text line. Adding the ascent and stepping back half
        // the x-height puts the square's centre level with the middle of the lowercase letters.
        const double middle = y + metrics.ascent() - metrics.xHeight() / 2;
        p.fillBox({Left, middle - Square / 2}, {Left + Square, middle + Square / 2}, bandColour(b));
        p.setCurrentPosition({Left + Square + BeforeValue, y});
        p.print(keV(bandFloor(b, PhotonEnergy)));
    }
    p.setPrintFont(plotFont);
}

void Module1::DrawTrack(const ScatteredPhoton &photon)
{
    // Each track's colour follows the band of the energy the photon kept, measured against the
    // primary energy.
    controls_.Picture1->line(InteractionPoint, trackEnd(photon.cosTheta),
                             bandColour(energyBand(photon.keptKeV, PhotonEnergy)));
}

void Module1::DrawResults()
{
    common::PictureBox &p1 = *controls_.Picture1;
    // The interaction point turns blue in the middle: the batch is done.
    p1.circle(InteractionPoint, 1, Blue);
    p1.circle(InteractionPoint, 2, Blue);
    // One lower picture serves two views: the Spectra flag selects the energy spectra, otherwise
    // the angle histogram.
    if (Spectra)
        DrawSpectra();
    else
        DrawAngles();
}

void Module1::DrawAngles()
{
    common::PictureBox &p = *controls_.Picture2;
    // Eighteen columns, one per 10°.
    drawFrame(p, 18);
    static constexpr PlacedText angleLabels[] = {
        {"0", {195, 655}},
        {"90", {550, 655}},
        {"180", {900, 655}},
        {"Scattering angle", {625, 650}},
    };
    printAll(p, angleLabels);

    const Theory &t = Results.theory();
    const AngleHistogram &h = Results.AngleCount;
    // Bins are used from index 1 to AngleBins. Index 0 is left out of the scale and of every plot
    // here.
    const std::int64_t most = *std::max_element(h.begin() + 1, h.end());
    // The histogram as described: its largest bin at the top of the frame.
    const auto countY = [most](double count) {
        return most > 0 ? std::clamp(FrameBottom - count * FrameHeight / double(most), FrameTop,
                                     FrameBottom)
                        : FrameBottom;
    };
    // Two passes, lower edge then upper edge. Each pass starts at bin 1 and joins the bins in
    // order.
    if (ShowBands && most > 0) {
        // Poisson ±2σ about each bin's expected count, on the histogram's scale.
        const AngleCounts expected = t.atom.counts(Results.PhotonCount());
        for (int side : {-1, 1}) {
            p.setCurrentPosition({binX(1), countY(bandEdge(expected[1], side))});
            for (int i = 2; i <= AngleBins; ++i)
                p.lineTo({binX(i), countY(bandEdge(expected[i], side))}, Blue);
        }
    }
    // The theory, and the free-electron curves, as the counts they expect for as many
    // photons, on the histogram's scale: the band is drawn about the same curve.
    if (!(t.atom.total > 0))
        return;
    const std::int64_t n = Results.PhotonCount();
    // Each curve starts at the frame's bottom-left corner and then passes through one point per
    // bin, at the counts expected for n photons.
    const auto curve = [&](const BinIntegrals &b) {
        const AngleCounts counts = b.counts(n);
        std::vector<QPointF> line{{FrameLeft, FrameBottom}};
        for (int i = 1; i <= AngleBins; ++i)
            line.push_back({binX(i), countY(counts[i])});
        return line;
    };
    // The dashed free-electron curves go down first, so the theory and the histogram drawn after
    // them lie on top.
    if (FreeElectrons) {
        p.setDrawWidth(2);
        drawDashed(p, curve(t.thomson), ThomsonColour, Units);
        drawDashed(p, curve(t.freeElectrons), KleinNishinaColour, Units);
        p.setDrawWidth(1);
        // The legend appears only in this mode, where four lines need telling apart.
        const common::LegendEntry legend[] = {{LightRed, false, tr("ヒストグラム")},
                                              {LightBlue, false, tr("理論")},
                                              {KleinNishinaColour, true, tr("自由電子 (KN)")},
                                              {ThomsonColour, true, tr("トムソン")}};
        drawLegend(p, legend, Units);
    }
    p.setDrawWidth(2);
    const std::vector<QPointF> theory = curve(t.atom);
    p.setCurrentPosition(theory.front());
    for (std::size_t k = 1; k < theory.size(); ++k)
        p.lineTo(theory[k], LightBlue);
    // The histogram is a polyline through the bin points, starting at the bottom-left corner, not
    // a set of flat steps as in the spectra.
    p.point({FrameLeft, FrameBottom}, LightRed);
    for (int i = 1; i <= AngleBins; ++i)
        p.lineTo({binX(i), countY(double(h[i]))}, LightRed);
    p.setDrawWidth(1);
}

void Module1::DrawSpectra()
{
    common::PictureBox &p = *controls_.Picture2;
    // Ten columns, so each vertical line marks a tenth of the primary energy, and the middle label
    // is E/2.
    drawFrame(p, 10);
    const double E = PhotonEnergy;
    if (!(E > 0))
        return;
    // Four significant digits: 662 prints as "662", and half of 59.54 as "29.77".
    const auto number = [](double v) { return QString::number(v, 'g', 4); };
    p.setCurrentPosition({195, 655});
    p.print(QStringLiteral("0"));
    p.setCurrentPosition({FrameLeft + FrameWidth / 2 - 10, 655});
    p.print(number(E / 2));
    p.setCurrentPosition({FrameRight - 20, 655});
    p.print(number(E));
    p.setCurrentPosition({625, 650});
    p.print(QStringLiteral("Energy [keV]"));

    // Steps of whole keV bins up to the primary energy, sampled and expected.
    const Theory &t = Results.theory();
    const double n = double(Results.PhotonCount());
    // A step groups several 1-keV bins, width of them at a time.
    const int width = keVPerStep(E);
    // The last bin is the one holding the primary energy, capped at the table's end. For E = 662
    // that is bin 662.
    const int lastBin = std::min(EnergyBins - 1, int(std::floor(E)));
    struct Step {
        double from, to, photons = 0, electrons = 0, expectedPhotons = 0, expectedElectrons = 0;
    };
    std::vector<Step> steps;
    for (int k = 0; k <= lastBin; k += width) {
        // The step's end is clipped to E. For E = 662 and width 1, the last step would run from
        // 662 to 662, and the s.to > s.from test below leaves it out.
        Step s{double(k), std::min(double(k + width), E)};
        for (int i = k; i < k + width && i <= lastBin; ++i) {
            s.photons += double(Results.KeptEnergyCount[i]);
            s.electrons += double(Results.ElectronEnergyCount[i]);
            s.expectedPhotons += n * t.energies.photons[i];
            s.expectedElectrons += n * t.energies.electrons[i];
        }
        if (s.to > s.from)
            steps.push_back(s);
    }
    // One height shared by sampled and expected values, so the histograms and curves are read on
    // the same scale.
    double top = 0;
    for (const Step &s : steps)
        top = std::max({top, s.photons, s.electrons, s.expectedPhotons, s.expectedElectrons});
    const auto y = [top](double v) {
        return top > 0 ? std::clamp(FrameBottom - v * FrameHeight / top, FrameTop, FrameBottom)
                       : FrameBottom;
    };
    // The two marks every spectrum is read by, dashed, named beside them.
    const QFont plotFont = p.printFont();
    p.setPrintFont(common::smallerPlotFont(p));
    const QFontMetricsF metrics(p.printFont());
    // The two labels sit at different heights, 8 and 68 below the frame top, so they do not land
    // on one another when the marks are close.
    const struct {
        double keV;
        QString name;
        double labelY;
    } marks[] = {{t.comptonEdgeKeV,
                  QStringLiteral("Compton edge %1 keV").arg(keV(t.comptonEdgeKeV)), FrameTop + 8},
                 {t.backscatterKeV,
                  QStringLiteral("180° backscatter %1 keV").arg(keV(t.backscatterKeV)),
                  FrameTop + 68}};
    for (const auto &m : marks) {
        const double x = energyX(m.keV, E);
        const QPointF line[] = {{x, FrameBottom}, {x, FrameTop}};
        drawDashed(p, line, Black, Units);
        // The text's pixel width is turned into plot units before it is compared with FrameRight.
        const double textWidth = metrics.horizontalAdvance(m.name) * AcrossPerPixel;
        // Beside the line, on the side with room.
        const double textX = x + 6 + textWidth <= FrameRight ? x + 6 : x - 6 - textWidth;
        // If the label goes left of the line, std::max keeps it from starting outside the frame.
        p.setCurrentPosition({std::max(FrameLeft + 4, textX), m.labelY});
        p.print(m.name);
    }
    p.setPrintFont(plotFont);
    // With no steps, only the frame, the axis and the marks are drawn.
    if (steps.empty())
        return;
    // The pointer to member chooses which series to draw. Each step is a flat top from its start
    // to its end, and the outline rises from the bottom and falls back to it.
    const auto histogram = [&](double Step::*value, int colour) {
        p.setCurrentPosition({energyX(steps.front().from, E), FrameBottom});
        for (const Step &s : steps) {
            p.lineTo({energyX(s.from, E), y(s.*value)}, colour);
            p.lineTo({energyX(s.to, E), y(s.*value)}, colour);
        }
        p.lineTo({energyX(steps.back().to, E), FrameBottom}, colour);
    };
    // Expected values join step midpoints. The curve starts at the first step's left edge, at that
    // step's value.
    const auto theory = [&](double Step::*value, int colour) {
        p.setCurrentPosition({energyX(steps.front().from, E), y(steps.front().*value)});
        for (const Step &s : steps)
            p.lineTo({energyX((s.from + s.to) / 2, E), y(s.*value)}, colour);
    };
    // Theory is drawn first, so the sampled histograms cover it where they meet.
    p.setDrawWidth(2);
    theory(&Step::expectedElectrons, ElectronTheoryColour);
    theory(&Step::expectedPhotons, LightBlue);
    histogram(&Step::electrons, ElectronColour);
    histogram(&Step::photons, LightRed);
    p.setDrawWidth(1);
    const common::LegendEntry legend[] = {{LightRed, false, tr("散乱光子")},
                                          {LightBlue, false, tr("その理論")},
                                          {ElectronColour, false, tr("反跳電子")},
                                          {ElectronTheoryColour, false, tr("その理論")}};
    drawLegend(p, legend, Units);
}

common::Batch Module1::RunBatch()
{
    common::Batch batch;
    // Redrawing the frame removes the previous batch's tracks.
    batch.begin = [this] {
        DrawTrackFrame();
        // Counted on from the results, in the same order as one running total.
        batch_ = Results.tally();
    };
    batch.photon = [this](int) {
        // The trace is overwritten for each photon, so after a batch it holds only the last
        // photon's tries, which lastPhotonSteps reads.
        lastPhoton_ = sampleScattering(Random, Table, PhotonEnergy, &lastTrace_);
        batch_.add(lastPhoton_, Results.theory().comptonEdgeKeV);
        DrawTrack(lastPhoton_);
    };
    batch.end = [this] {
        // The batch is committed before drawing, because DrawResults and showBoxes both read
        // Results.
        Results.commit(batch_);
        DrawResults();
        showBoxes();
    };
    return batch;
}

void Module1::showBoxes()
{
    const Summary &s = Results.summary();
    // Two decimals for both the mean and its standard error.
    const auto plusMinus = [](const MeanCheck &m) {
        return QStringLiteral("%1 ± %2").arg(QString::number(m.mean, 'f', 2),
                                             QString::number(m.standardError, 'f', 2));
    };
    controls_.Text2->setText(QString::number(s.photons));
    controls_.Text3->setText(plusMinus(s.kept));
    controls_.Text4->setText(QString::number(s.kept.theory, 'f', 2));
    controls_.Text5->setText(plusMinus(s.electron));
    controls_.Text6->setText(QString::number(s.electron.theory, 'f', 2));
    // The edge and backscatter boxes show theory only, the same values marked on the spectra.
    controls_.Text7->setText(QString::number(Results.theory().comptonEdgeKeV, 'f', 2));
    controls_.Text8->setText(QString::number(Results.theory().backscatterKeV, 'f', 2));
}

QStringList Module1::lastPhotonSteps() const
{
    QStringList lines;
    const auto number = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    const auto compare = [](bool kept) { return kept ? QStringLiteral("≤") : QStringLiteral(">"); };
    // A photon rarely needs more than a few tries; a long run is cut in the middle.
    constexpr int Shown = 3;
    // Shows at most three tries. For example, with 7 tries: try 1, then one line saying tries 2 to
    // 6 were also rejected, then try 7. The jump to tries − 2 lets the loop's increment land on
    // the last try.
    const int tries = int(lastTrace_.size());
    for (int i = 0; i < tries; ++i) {
        if (tries > Shown && i == Shown - 2) {
            lines << tr("…（試行 %1〜%2 も棄却）").arg(i + 1).arg(tries - 1);
            i = tries - 2;
            continue;
        }
        const SampleAttempt &a = lastTrace_[std::size_t(i)];
        const KahnTry &k = a.kahn;
        // What r3 is held against in the branch r1 chose.
        const double bound = k.firstBranch ? 4 * (1 / k.eta - 1 / (k.eta * k.eta))
                                           : (k.cosTheta * k.cosTheta + 1 / k.eta) / 2;
        lines << tr("試行 %1: r₁ = %2（%3）, r₂ = %4 → cos θ = %5; r₃ = %6 %7 %8 → KN %9")
                     .arg(i + 1)
                     .arg(number(k.r1, 3),
                          k.firstBranch ? QStringLiteral("A") : QStringLiteral("B"),
                          number(k.r2, 3), number(k.cosTheta, 3), number(k.r3, 3),
                          compare(k.accepted), number(bound, 3),
                          k.accepted ? tr("受理") : tr("棄却"));
        // Only a try that passed the Kahn test goes on to the binding test, so the second line
        // appears only then.
        if (k.accepted)
            lines << tr("　x = %1 Å⁻¹: r = %2 %3 S(x)/Z = %4 → %5")
                         .arg(number(a.x, 3), number(a.r, 3), compare(a.accepted),
                              number(a.binding, 3), a.accepted ? tr("受理") : tr("棄却"));
    }
    // The clamp keeps rounding just outside [−1, 1] from making acos return NaN.
    const double degrees =
        std::acos(std::clamp(lastPhoton_.cosTheta, -1.0, 1.0)) * 180 / std::numbers::pi;
    // Every try before the last was rejected. std::max covers an empty trace.
    lines << tr("θ = %1°, E′ = %2 keV, T = %3 keV（棄却 %4 回）")
                 .arg(number(degrees, 1), number(lastPhoton_.keptKeV, 2),
                      number(lastPhoton_.electronKeV, 2))
                 .arg(std::max(0, tries - 1));
    return lines;
}

namespace {
// The comments both files begin with.
std::vector<std::pair<QString, QString>> runComments(const common::MaterialName &material,
                                                     const Theory &t)
{
    // With no energy set, the energy value is written empty rather than as 0.
    const bool energy = t.energyKeV > 0;
    const auto value = [energy](double v) { return energy ? common::csvNumber(v) : QString(); };
    return {{QStringLiteral("program"), QStringLiteral("Kinel")},
            {QStringLiteral("material"), material.name},
            {QStringLiteral("material_file"), common::incoherentFileName(material.fileName)},
            {QStringLiteral("energy_keV"), value(t.energyKeV)}};
}
} // namespace

// The comments are always written. Sampled values are blank with no photons, and theory values are
// blank with no energy.
common::CsvTable resultsCsv(const common::MaterialName &material, const Results &results)
{
    const Summary &s = results.summary();
    const Theory &t = results.theory();
    const bool any = s.photons > 0, energy = t.energyKeV > 0;
    const auto sampled = [any](double v) { return any ? common::csvNumber(v) : QString(); };
    const auto theory = [energy](double v) { return energy ? common::csvNumber(v) : QString(); };
    common::CsvTable csv;
    csv.comments = runComments(material, t);
    const std::pair<QString, QString> more[] = {
        {QStringLiteral("photons"), QString::number(s.photons)},
        {QStringLiteral("mean_kept_kev"), sampled(s.kept.mean)},
        {QStringLiteral("mean_kept_se_kev"), sampled(s.kept.standardError)},
        {QStringLiteral("mean_kept_theory_kev"), theory(t.meanKeptKeV)},
        {QStringLiteral("mean_electron_kev"), sampled(s.electron.mean)},
        {QStringLiteral("mean_electron_se_kev"), sampled(s.electron.standardError)},
        {QStringLiteral("mean_electron_theory_kev"), theory(t.meanElectronKeV)},
        {QStringLiteral("acceptance"), sampled(s.acceptance.share)},
        {QStringLiteral("acceptance_expected"), theory(t.expectedAcceptance)},
        {QStringLiteral("compton_edge_kev"), theory(t.comptonEdgeKeV)},
        {QStringLiteral("backscatter_kev"), theory(t.backscatterKeV)}};
    csv.comments.insert(csv.comments.end(), std::begin(more), std::end(more));
    csv.header = {QStringLiteral("bin"), QStringLiteral("from_deg"), QStringLiteral("to_deg"),
                  QStringLiteral("count"), QStringLiteral("expected")};
    // With no photons, the file holds its comments and header but no rows.
    if (!any)
        return csv;
    const AngleCounts expected = t.atom.counts(s.photons);
    // Row i covers [i − 1, i) degrees, so bin 1 is 0° to 1°.
    for (int i = 1; i <= AngleBins; ++i)
        csv.rows.push_back({QString::number(i), QString::number(i - 1), QString::number(i),
                            QString::number(results.AngleCount[i]),
                            common::csvNumber(expected[i])});
    return csv;
}

// Unlike the plot, rows here are single 1-keV bins, not grouped steps.
common::CsvTable spectraCsv(const common::MaterialName &material, const Results &results)
{
    const Summary &s = results.summary();
    const Theory &t = results.theory();
    const bool energy = t.energyKeV > 0;
    const auto theory = [energy](double v) { return energy ? common::csvNumber(v) : QString(); };
    common::CsvTable csv;
    csv.comments = runComments(material, t);
    csv.comments.emplace_back(QStringLiteral("photons"), QString::number(s.photons));
    csv.comments.emplace_back(QStringLiteral("compton_edge_kev"), theory(t.comptonEdgeKeV));
    csv.comments.emplace_back(QStringLiteral("backscatter_kev"), theory(t.backscatterKeV));
    csv.header = {QStringLiteral("from_kev"),         QStringLiteral("to_kev"),
                  QStringLiteral("photons"),          QStringLiteral("electrons"),
                  QStringLiteral("expected_photons"), QStringLiteral("expected_electrons")};
    // No photons, no rows: the file has only its comments and header.
    if (s.photons == 0)
        return csv;
    const double n = double(s.photons);
    // Up to the bin that holds the primary energy itself (photons straight ahead).
    const int last = std::min(EnergyBins - 1, int(std::floor(t.energyKeV)));
    // From bin 0 through the bin holding E. For E = 662 that is 663 rows.
    for (int i = 0; i <= last; ++i)
        csv.rows.push_back({QString::number(i), QString::number(i + 1),
                            QString::number(results.KeptEnergyCount[i]),
                            QString::number(results.ElectronEnergyCount[i]),
                            common::csvNumber(n * t.energies.photons[i]),
                            common::csvNumber(n * t.energies.electrons[i])});
    return csv;
}

} // namespace kinel
