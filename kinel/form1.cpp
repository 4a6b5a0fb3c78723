// SPDX-License-Identifier: MIT
#include "kinel/form1.h"

#include "common/core/statmath.h"
#include "common/gui/application.h"
#include "common/gui/exports.h"
#include "common/gui/picturebox.h"
#include "common/gui/reading.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kinel {

using namespace common;

namespace {
// Three faces serve this window. Caption letters the labels. Plot letters the two picture boxes
// and the GO button. Small letters the text boxes, the two "theory" captions and the Reset and
// EXIT buttons. Label4 alone uses its own 9.75-point PGothic face.
constexpr FontDef Caption{fonts::TimesNewRoman, 14.25};
constexpr FontDef Plot{fonts::TimesNewRoman, 15.75};
constexpr FontDef Small{fonts::TimesNewRoman, 12};

// The right-hand column: labels, boxes and buttons.
constexpr int Column = 9360;
// 11640 is Column + 2280, just past the right edge (Column + 2175) of both the full-width boxes
// and the indented theory boxes, so each keV label sits beside its box; Label2, after the narrower
// Text1, uses Column + 1200 instead.
constexpr int Unit = 11640; // "keV" after a box

// The energy warnings keep the translation context of the verdict they explain; the
// texts are written in English.
class EnergyText {
    // The macro gives this class a static tr() that looks strings up under the kinel::EnergyEntry
    // context rather than EnergyText, so a translation file must list these warnings under that
    // name.
    Q_DECLARE_TR_FUNCTIONS(kinel::EnergyEntry)
public:
    // The warning box's text for a verdict other than Run.
    static QString warning(const EnergyEntry &entry, const QString &typedText)
    {
        // Run breaks out to the empty string at the end; each other verdict returns its own
        // message, with the typed text cut to its first 40 characters and entry.typed showing the
        // number it was read as.
        switch (entry.verdict) {
        case EnergyEntry::Verdict::Run: break;
        case EnergyEntry::Verdict::Empty: return tr("Input Photon energy");
        case EnergyEntry::Verdict::NotPositive:
            return tr("The photon energy must be greater than 0 keV "
                      "(\"%1\" reads as %2 keV).\n"
                      "Input Photon energy in keV, for example 100.")
                .arg(typedText.left(40), QString::number(entry.typed));
        // %1 occurs twice in this text, and QString::arg fills every occurrence of a marker, so
        // lowestKeV appears both in the reason and in the suggested range that ends at 999.
        case EnergyEntry::Verdict::BelowLowest:
            return tr("The photon energy must be at least %1 keV "
                      "(\"%2\" reads as %3 keV).\n"
                      "Input Photon energy in keV from %1 to 999.")
                .arg(QString::number(entry.lowestKeV), typedText.left(40),
                     QString::number(entry.typed));
        }
        // Reached for Run, and for any verdict value outside the listed enumerators, so the caller
        // gets an empty text rather than falling off the end.
        return QString();
    }
};

// fixed(477.3456, 2) gives "477.35"; the decimals are always written, so 13 with one decimal shows
// as "13.0".
QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
// Takes a share as a fraction and shows it as a percentage to one decimal: 0.1234 becomes "12.3",
// with the % sign left to the caller's format string.
QString percent(double share) { return fixed(100 * share, 1); }

// The spread of the energy a photon keeps, from the theory's angular bins (E' at each
// degree's middle): the funnel of the convergence plot.
double keptSpread(const Theory &t)
{
    // A zero, negative or NaN total fails this test, which returns a spread of 0 and avoids
    // dividing the bins by it.
    if (!(t.atom.total > 0))
        return 0;
    // Mean and mean square are accumulated together so the variance comes out as E[x²] − E[x]² in
    // one pass over the bins.
    double mean = 0, square = 0;
    // Bins run from 1 to AngleBins. Bin i is weighted by its share of the total and stands for the
    // angle (i − 0.5)°. For example, bin 90 is taken at 89.5°, whose cosine is about 0.0087, and
    // that cosine gives the energy kept there.
    for (int i = 1; i <= AngleBins; ++i) {
        const double p = t.atom.bins[i] / t.atom.total;
        const double kept =
            scatteredEnergy(t.energyKeV, std::cos((i - 0.5) * std::numbers::pi / 180));
        mean += p * kept;
        square += p * kept * kept;
    }
    // Rounding can leave square − mean² a hair below zero when the spread is tiny; clamping to 0
    // keeps sqrt from returning NaN.
    return std::sqrt(std::max(0.0, square - mean * mean));
}
} // namespace

// The controls are built from the table first. The Module1 is then given pointers to the plots and
// result boxes, and only after that is setUp called with the module. Module1Controls reads the
// control members, so it has to follow controls_.build.
Form1::Form1(common::MaterialLoader loader)
    : BatchWindow(QT_TR_NOOP("Compton Scattering"), 12960, 10335, PhotonsPerBatch,
                  std::move(loader), incoherentFileReader())
{
    // clang-format off
    controls_.build(
        this,
        {
            {MCT_BOUND(Picture1), .left = 240, .top = 120,
             .width = 8895, .height = 5175, .font = Plot, .fore = colours::Black,
             .back = colours::White, .flags = SunkenBorder, .scale = {5, 0, 594, 341},
             .accessibleName = QT_TR_NOOP("散乱光子の飛跡"),
             .accessibleDescription = QT_TR_NOOP("相互作用点で散乱された光子の方向、角度目盛つき、"
                                                 "色は光子に残ったエネルギー")},
            {MCT_BOUND(Picture2), .left = 240, .top = 5400,
             .width = 8895, .height = 4815, .font = Plot, .fore = colours::Black,
             .back = colours::White, .flags = SunkenBorder, .scale = {25, 0, 1025, 700},
             .accessibleName = QT_TR_NOOP("散乱角の分布"),
             .accessibleDescription = QT_TR_NOOP("散乱角のヒストグラム（赤）と理論分布（青）、"
                                                 "Ctrl+G でエネルギースペクトル")},
            {.name = "Label1", .kind = ControlKind::Label, .text = QT_TR_NOOP("Photon energy"),
             .left = Column, .top = 240, .width = 1815, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text1), .text = "100", .left = Column,
             .top = 600, .width = 1095, .height = 375, .font = Small, .fore = colours::Black,
             .back = colours::White,
             .accessibleName = QT_TR_NOOP("光子エネルギー"),
             .accessibleDescription = QT_TR_NOOP("光子エネルギー（keV、1〜999）")},
            {.name = "Label2", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Column + 1200, .top = 630, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("GO"), .left = Column,
             .top = 1140, .width = 2175, .height = 615, .font = Plot,
             .accessibleDescription = QT_TR_NOOP("500 個の光子を散乱させる")},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("500 回散乱 / クリック"),
             .left = Column + 240, .top = 1800, .width = 1785, .height = 195,
             .font = {fonts::PGothic, 9.75}, .flags = AutoSize},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("Number of Scattering"),
             .left = Column, .top = 2280, .width = 2775, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text2), .left = Column, .top = 2640,
             .width = 1455, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("散乱回数"),
             .accessibleDescription = QT_TR_NOOP("これまでに散乱させた光子の数")},
            {.name = "Label5", .kind = ControlKind::Label, .text = QT_TR_NOOP("Scattered photon E′"),
             .left = Column, .top = 3240, .width = 2295, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text3), .left = Column, .top = 3600,
             .width = 2175, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("散乱光子の平均エネルギー"),
             .accessibleDescription = QT_TR_NOOP("散乱光子に残ったエネルギーの平均 ± 標準誤差（keV）")},
            {.name = "Label6", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 3630, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {.name = "Label7", .kind = ControlKind::Label, .text = QT_TR_NOOP("theory"),
             .left = Column + 120, .top = 4050, .width = 735, .height = 285, .font = Small,
             .flags = AutoSize},
            {MCT_BOUND(Text4), .left = Column + 1020, .top = 4020,
             .width = 1155, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("散乱光子の平均エネルギーの理論値"),
             .accessibleDescription = QT_TR_NOOP("理論計算による散乱光子の平均エネルギー（keV）")},
            {.name = "Label8", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 4050, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {.name = "Label9", .kind = ControlKind::Label, .text = QT_TR_NOOP("Recoil electron T"),
             .left = Column, .top = 4680, .width = 2175, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text5), .left = Column, .top = 5040,
             .width = 2175, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("反跳電子の平均エネルギー"),
             .accessibleDescription = QT_TR_NOOP("反跳電子が受け取ったエネルギーの平均 ± 標準誤差（keV）")},
            {.name = "Label10", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 5070, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {.name = "Label11", .kind = ControlKind::Label, .text = QT_TR_NOOP("theory"),
             .left = Column + 120, .top = 5490, .width = 735, .height = 285, .font = Small,
             .flags = AutoSize},
            {MCT_BOUND(Text6), .left = Column + 1020, .top = 5460,
             .width = 1155, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("反跳電子の平均エネルギーの理論値"),
             .accessibleDescription = QT_TR_NOOP("理論計算による反跳電子の平均エネルギー（keV）")},
            {.name = "Label12", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 5490, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {.name = "Label13", .kind = ControlKind::Label, .text = QT_TR_NOOP("Compton edge"),
             .left = Column, .top = 6120, .width = 1695, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text7), .left = Column + 1020, .top = 6480,
             .width = 1155, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("コンプトン端"),
             .accessibleDescription = QT_TR_NOOP("電子が受け取れる最大のエネルギー E·2α/(1 + 2α)（keV）")},
            {.name = "Label14", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 6510, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {.name = "Label15", .kind = ControlKind::Label, .text = QT_TR_NOOP("E′ at 180°"),
             .left = Column, .top = 7080, .width = 1335, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Text8), .left = Column + 1020, .top = 7440,
             .width = 1155, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("180° 散乱の光子のエネルギー"),
             .accessibleDescription = QT_TR_NOOP("真後ろへ散乱された光子に残るエネルギー E/(1 + 2α)（keV）")},
            {.name = "Label16", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"),
             .left = Unit, .top = 7470, .width = 450, .height = 315, .font = Caption,
             .flags = AutoSize},
            {MCT_BOUND(Command3), .text = QT_TR_NOOP("Reset"), .left = Column,
             .top = 9120, .width = 1095, .height = 375, .font = Small,
             .accessibleDescription = QT_TR_NOOP("結果と光子エネルギーを消す（乱数は続きから）")},
            {MCT_BOUND(Command2), .text = QT_TR_NOOP("EXIT"), .left = Column,
             .top = 9720, .width = 1095, .height = 375, .font = Small,
             .accessibleDescription = QT_TR_NOOP("プログラムを終了する")},
        });
    // clang-format on
    Controls::setTabOrder({Picture1, Picture2, Command1, Command2, Text1, Command3, Text2, Text3,
                           Text4, Text5, Text6, Text7, Text8});

    // The module keeps these controls for drawing the plots and filling the result boxes; Text1 is
    // not among them, because the energy reaches the module through takeEnergy.
    module_ = std::make_unique<Module1>(
        Module1Controls{Picture1, Picture2, Text2, Text3, Text4, Text5, Text6, Text7, Text8});
    // Titles and menu texts are passed as lambdas that call tr(), so each call yields the text in
    // the language current at that moment. startEnergy repeats Text1's initial "100", and
    // resultBoxes lists every read-only box from Text2 to Text8.
    setUp({.module = module_.get(),
           .energyBox = Text1,
           .startEnergy = QStringLiteral("100"),
           .announcedPlot = Picture2,
           .resultBoxes = {Text2, Text3, Text4, Text5, Text6, Text7, Text8},
           .exportStem = QStringLiteral("kinel"),
           .statisticsTitle = [] { return tr("Compton Scattering: 統計"); },
           .bandsText = [] { return tr("角度分布に ±2σ の帯(&B)"); },
           .viewEntries =
               [this](ContextMenu &menu) {
                   // The view menu adds two toggles (Ctrl+E and Ctrl+G) and one save entry
                   // (Ctrl+Shift+E); each label is again a tr() lambda so it follows a change of
                   // language.
                   menu.addToggle(
                       [] {
                           return tr("自由電子（Klein-Nishina）とトムソンの分布も描く（破線）(&X)");
                       },
                       {QKeySequence(Qt::CTRL | Qt::Key_E)},
                       [this](bool on) {
                           // The flag is stored before viewChanged() runs, so whatever that call
                           // redraws or describes already sees the new setting; retranslate and
                           // describePlots read the same flag.
                           module_->FreeElectrons = on;
                           viewChanged();
                       });
                   menu.addToggle([] { return tr("散乱光子と反跳電子のエネルギースペクトル(&U)"); },
                                  {QKeySequence(Qt::CTRL | Qt::Key_G)},
                                  [this](bool on) {
                                      // With Spectra on, describePlots switches Picture2's
                                      // description to the spectra text and skips the angle-bin
                                      // search.
                                      module_->Spectra = on;
                                      viewChanged();
                                  });
                   menu.addEntry([] { return tr("エネルギースペクトルを CSV で保存…(&Q)"); },
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                                 [this] {
                                     // The table is handed over as a callback rather than as a
                                     // finished table; spectraCsv adds the generator's seed to the
                                     // module's spectra.
                                     saveResultsAs({this, QStringLiteral("kinel-spectra"),
                                                    [this] { return spectraCsv(); }});
                                 });
               }});
}

Form1::~Form1() = default;

CsvTable Form1::spectraCsv() const
{
    // The seed written beside the spectra is the module's current generator seed, the same one
    // statisticsContent reports.
    return withSeed(module_->spectraCsv(), module_->Random.seed());
}

// Builds rows of name, value and verdict text. Material, photon count and seed are always listed;
// the checks against theory follow only once photons exist. The convergence part pairs the running
// means with the theoretical mean kept energy and a funnel of width spread/√n.
StatisticsContent Form1::statisticsContent() const
{
    const Module1 &m = *module_;
    const Summary &s = m.Results.summary();
    const Theory &t = m.Results.theory();
    std::vector<StatLine> lines;
    // Dereferences the module's material, so a material must be loaded before statistics are asked
    // for.
    lines.push_back({tr("材質"), displayName(*m.Material), QString()});
    lines.push_back({tr("光子数"), QString::number(s.photons), QString()});
    lines.push_back({tr("乱数の種"), QString::number(m.Random.seed()), QString()});
    // With no photons there are no means, errors or test results to show, so only the three
    // identifying rows are returned.
    if (s.photons > 0) {
        lines.push_back({tr("光子エネルギー"),
                         tr("%1 keV（コンプトン端 %2 keV、180° の光子 %3 keV）")
                             .arg(QString::number(t.energyKeV), fixed(t.comptonEdgeKeV, 1),
                                  fixed(t.backscatterKeV, 1)),
                         QString()});
        // A p-value of 0.05 or more reads as consistent with theory, and anything smaller is
        // flagged. The p-value is shown to two significant digits, so 0.01234 appears as "0.012".
        const auto chiLine = [](const QString &name, const ChiSquare &chi) {
            return StatLine{
                name,
                QStringLiteral("χ² = %1, ").arg(fixed(chi.chi2, 1)) +
                    tr("自由度 %1, p = %2").arg(chi.ndf).arg(QString::number(chi.pValue, 'g', 2)),
                chi.pValue >= 0.05 ? tr("理論分布と矛盾しない")
                                   : tr("p < 0.05: 理論分布からのずれ、見直す価値あり")};
        };
        lines.push_back(chiLine(tr("散乱角の χ² 検定"), s.angles));
        // The angle test passes when the KS distance is at most the 5 % critical value; both are
        // shown to four decimals for comparison.
        lines.push_back({tr("散乱角の KS 距離"),
                         QStringLiteral("D = %1 (5 %: %2)")
                             .arg(fixed(s.angleKs.distance, 4), fixed(s.angleKs.critical5, 4)),
                         s.angleKs.distance <= s.angleKs.critical5
                             ? tr("散乱角は理論分布と矛盾しない")
                             : tr("5 % の臨界値を超える: 理論分布からのずれ")});
        lines.push_back(chiLine(tr("散乱光子のエネルギーの χ²"), s.keptEnergies));
        lines.push_back(chiLine(tr("反跳電子のエネルギーの χ²"), s.electronEnergies));
        // Shows mean ± standard error to two decimals. The verdict comes from readingOf, given the
        // deviation in sigmas and the theoretical value as its reference text.
        const auto meanLine = [](const QString &name, const MeanCheck &c) {
            return StatLine{
                name,
                QStringLiteral("%1 ± %2 keV (1σ)").arg(fixed(c.mean, 2), fixed(c.standardError, 2)),
                readingOf(c.sigmas, tr("理論値 %1 keV").arg(fixed(c.theory, 2)))};
        };
        lines.push_back(meanLine(tr("散乱光子の平均エネルギー E′"), s.kept));
        lines.push_back(meanLine(tr("反跳電子の平均エネルギー T"), s.electron));
        // Where binding hardly matters the electrons take the free-electron share.
        const double transfer = meanTransferFraction(t.energyKeV);
        // Example: at E = 100 keV a sampled mean T of 13.80 keV gives a share of 0.1380; against a
        // free-electron fraction of 0.1400 and a standard error of 0.10 keV, the deviation passed
        // to readingOf is (13.80 − 14.00)/0.10 = −2 sigma.
        const double sampledShare = s.electron.mean / t.energyKeV;
        lines.push_back(
            {tr("平均エネルギー移行 ⟨T⟩/E"),
             QStringLiteral("%1 ± %2").arg(fixed(sampledShare, 4),
                                           fixed(s.electron.standardError / t.energyKeV, 4)),
             readingOf((s.electron.mean - transfer * t.energyKeV) / s.electron.standardError,
                       tr("自由電子の解析値 %1").arg(fixed(transfer, 4)))});
        // The share of S(x)/Z rejection trials that were accepted, set against the expected ratio
        // σincoh/(Z σKN); both values are shown as percentages.
        lines.push_back(
            {tr("S(x)/Z の受理率"),
             QStringLiteral("%1 % ± %2 % (1σ)")
                 .arg(percent(s.acceptance.share), percent(s.acceptance.sigma)),
             readingOf(s.acceptance.sigmas,
                       tr("σincoh/(Z σKN) = %1 %").arg(percent(s.acceptance.expected)))});
        // The share of photons scattered past 90°, with its 1σ error, compared with the
        // theoretical backward share.
        lines.push_back({tr("後方散乱（θ > 90°）"),
                         QStringLiteral("%1 % ± %2 % (1σ)")
                             .arg(percent(s.backscatter.share), percent(s.backscatter.sigma)),
                         readingOf(s.backscatter.sigmas,
                                   tr("理論値 %1 %").arg(percent(s.backscatter.expected)))});
        // No electron can take more than the Compton edge, so any count above zero is reported as
        // needing review.
        lines.push_back({tr("コンプトン端を超えた電子"), QString::number(s.aboveComptonEdge),
                         s.aboveComptonEdge == 0 ? tr("なし：運動学の上限どおり")
                                                 : tr("上限を超えている：見直す必要あり")});
        // Mean number of Kahn samplings and of S(x)/Z tests spent per accepted photon, to two
        // decimals.
        lines.push_back(
            {tr("1 個あたりの試行"),
             tr("Kahn の方法 %1 回、S(x)/Z の判定 %2 回")
                 .arg(fixed(s.kahnTriesPerPhoton, 2), fixed(s.bindingTriesPerPhoton, 2)),
             QString()});
    }
    // Computed outside the photon check so the funnel exists even before a run. keptSpread returns
    // 0 when the theory bins are empty. The funnel at n photons is spread/√n: with a 20 keV
    // spread, 400 photons give ±1 keV.
    const double spread = keptSpread(t);
    return {lines,
            {s.means, t.meanKeptKeV, [spread](double n) { return spread / std::sqrt(n); },
             tr("散乱光子の平均エネルギー [keV]")}};
}

void Form1::retranslate()
{
    // The base class retranslates first. The results are then redrawn only when an overlay or the
    // spectra view is on, at least one photon has been scattered and the pacer is not running.
    BatchWindow::retranslate();
    if ((module_->FreeElectrons || module_->Spectra) && module_->photonCount() > 0 &&
        !pacer().running())
        module_->redrawResults();
}

// Sets the accessible descriptions of both plots from the current results. Both are cleared when
// there are no photons. The lower plot gets either the spectra summary or the angle summary,
// depending on Spectra.
void Form1::describePlots()
{
    const Module1 &m = *module_;
    const Summary &s = m.Results.summary();
    const Theory &t = m.Results.theory();
    if (s.photons == 0) {
        controls_.describe(Picture1, QString());
        controls_.describe(Picture2, QString());
        return;
    }
    controls_.describe(Picture1,
                       tr("%1 keV、%2：最後の %3 個の光子の散乱方向、色は光子に残ったエネルギー"
                          "（赤は多く、青は少なく残る）")
                           .arg(QString::number(m.PhotonEnergy), displayName(*m.Material))
                           .arg(PhotonsPerBatch));
    if (m.Spectra) {
        controls_.describe(
            Picture2, tr("%1 個の光子：散乱光子の平均 %2 keV（理論 %3 keV）、反跳電子の平均 %4 keV"
                         "（理論 %5 keV）。コンプトン端 %6 keV、180° 散乱の光子 %7 keV")
                          .arg(s.photons)
                          .arg(fixed(s.kept.mean, 1), fixed(t.meanKeptKeV, 1),
                               fixed(s.electron.mean, 1), fixed(t.meanElectronKeV, 1),
                               fixed(t.comptonEdgeKeV, 1), fixed(t.backscatterKeV, 1)));
        // The spectra description replaces the angle one entirely, so the free-electron note below
        // is never added in this view.
        return;
    }
    // Bin k holds the angles in (k − 1, k] degrees.
    const auto &h = m.Results.AngleCount;
    // The search starts at bin 1, so bin 0 is never reported. max_element returns the first of
    // equal maxima, so on a tie the smallest angle wins. If bin 30 holds the most photons, the
    // text names 29°–30°.
    const int k = int(std::max_element(h.begin() + 1, h.end()) - h.begin());
    QString text = tr("%1 個の光子：最も多いのは %2°〜%3°、90° より後方 %4 %（理論 %5 %）")
                       .arg(s.photons)
                       .arg(k - 1)
                       .arg(k)
                       .arg(percent(s.backscatter.share), percent(s.backscatter.expected));
    // The sentence about the dashed curves is added only when those curves are drawn.
    if (m.FreeElectrons)
        text += tr("。破線は自由電子（Klein-Nishina）とトムソン散乱の分布");
    controls_.describe(Picture2, text);
}

// Reads Text1 through readEnergyEntry. Any verdict other than Run shows the matching warning and
// returns false without touching the module's energy. Otherwise the energy is set and true is
// returned.
bool Form1::takeEnergy()
{
    const EnergyEntry entry = readEnergyEntry(Text1->text());
    if (entry.verdict != EnergyEntry::Verdict::Run) {
        showWarning(this, EnergyText::warning(entry, Text1->text()));
        return false;
    }
    module_->setEnergy(entry.energy);
    // When the reading was capped, the box is rewritten to "999", the top of the range the warning
    // texts name.
    if (entry.capped)
        Text1->setText(QStringLiteral("999"));
    return true;
}

} // namespace kinel
