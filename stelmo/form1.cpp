// SPDX-License-Identifier: MIT
#include "stelmo/form1.h"

#include "common/core/numbertext.h"
#include "common/gui/application.h"
#include "common/gui/picturebox.h"
#include "stelmo/physics.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>

namespace stelmo {

using namespace common;

namespace {
// Two fonts shared by most labels and text boxes below.
constexpr FontDef Tnr12{fonts::TimesNewRoman, 12};
constexpr FontDef Tnr1425{fonts::TimesNewRoman, 14.25};

// The energy warnings keep the translation context of the verdict they explain; the
// texts are written in English.
class EnergyText {
    // Gives tr() the translation context of the energy verdicts, so these warnings are looked up
    // together with them.
    Q_DECLARE_TR_FUNCTIONS(stelmo::EnergyEntry)
public:
    // The warning box's text for a verdict other than Run.
    static QString warning(const EnergyEntry &entry, const QString &typedText,
                           const QString &fileName)
    {
        switch (entry.verdict) {
        // Run needs no warning; it leaves the switch and gets the empty string at the end.
        case EnergyEntry::Verdict::Run: break;
        case EnergyEntry::Verdict::Empty: return tr("Input Photon energy");
        case EnergyEntry::Verdict::NotPositive:
            // The typed text is cut to 40 characters so that a long entry cannot swell the warning
            // box; the number shown is what it was read as.
            return tr("The photon energy must be greater than 0 keV "
                      "(\"%1\" reads as %2 keV).\n"
                      "Input Photon energy in keV, for example 100.")
                .arg(typedText.left(40), QString::number(entry.typed));
        case EnergyEntry::Verdict::NoCoefficient:
            // Names the material file, the energy, the coefficient that failed and the lowest
            // energy the table allows.
            return tr("%1 gives no usable attenuation coefficient "
                      "at %2 keV (μ = %3).\n"
                      "Input Photon energy in keV from %4 to 999.")
                .arg(fileName, QString::number(entry.energy), QString::number(entry.mu),
                     QString::number(entry.lowestKeV));
        }
        return QString();
    }
};
} // namespace

// Passes the title, the window size, the batch size, the moved material loader and a reader that
// takes the attenuation blocks of material files; Picture1's user area spans 1000 × 430 and
// Picture2's 1000 × 500.
Form1::Form1(common::MaterialLoader loader)
    : BatchWindow(QT_TR_NOOP("Free Path Length"), 11040, 11205, PhotonsPerBatch, std::move(loader),
                  materialFileReader(MaterialBlocks::Attenuation))
{
    // clang-format off
    controls_.build(
        this,
        {
            {MCT_BOUND(Picture1), .left = 240, .top = 120,
             .width = 10575, .height = 6495, .font = {fonts::TimesNewRoman, 15.75},
             .fore = colours::Black, .back = colours::White, .flags = SunkenBorder,
             .scale = {0, 0, 1000, 430},
             .accessibleName = QT_TR_NOOP("光子の飛跡"),
             .accessibleDescription = QT_TR_NOOP("物質の板に左から入る光子の自由行程")},
            {MCT_BOUND(Picture2), .left = 240, .top = 6720,
             .width = 10575, .height = 3495, .font = {fonts::TimesNewRoman, 15.75},
             .fore = colours::Black, .back = colours::White, .flags = SunkenBorder,
             .scale = {0, 0, 1000, 500},
             .accessibleName = QT_TR_NOOP("透過率のグラフ"),
             .accessibleDescription = QT_TR_NOOP("深さごとの透過率：サンプリング（赤）と exp(−μx)（青）、対数目盛")},
            {.name = "Label1", .kind = ControlKind::Label, .text = QT_TR_NOOP("Photon energy"), .left = 240,
             .top = 10320, .width = 1620, .height = 315, .font = Tnr1425, .flags = AutoSize},
            {MCT_BOUND(Text1), .text = "100", .left = 2040,
             .top = 10320, .width = 855, .height = 375, .font = Tnr12, .fore = colours::Black,
             .back = colours::PaleYellow,
             .accessibleName = QT_TR_NOOP("光子エネルギー"),
             .accessibleDescription = QT_TR_NOOP("光子エネルギー（keV）")},
            {.name = "Label2", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"), .left = 3000,
             .top = 10320, .width = 450, .height = 315, .font = Tnr1425, .flags = AutoSize},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("μ"), .left = 3735,
             .top = 10320, .width = 345, .height = 285, .font = {fonts::Gothic, 14.25, true},
             .flags = Centred | AutoSize},
            {MCT_BOUND(Text3), .left = 4200, .top = 10320,
             .width = 1095, .height = 375, .font = Tnr12, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("線減弱係数 μ"),
             .accessibleDescription = QT_TR_NOOP("μ（1/cm）")},
            {.name = "Label6", .kind = ControlKind::Label, .text = QT_TR_NOOP("cm"), .left = 5400,
             .top = 10320, .width = 345, .height = 315, .font = Tnr1425, .flags = AutoSize},
            {.name = "Label7", .kind = ControlKind::Label, .text = QT_TR_NOOP("-1"), .left = 5760,
             .top = 10320, .width = 180, .height = 180, .font = {fonts::Gothic, 9},
             .flags = AutoSize},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("GO"), .left = 7200,
             .top = 10280, .width = 2175, .height = 650, .font = {fonts::TimesNewRoman, 15.75},
             .accessibleDescription = QT_TR_NOOP("400 個の光子を送る")},
            {MCT_BOUND(Command3), .text = QT_TR_NOOP("Reset"), .left = 9600,
             .top = 10280, .width = 1095, .height = 375, .font = Tnr12,
             .accessibleDescription = QT_TR_NOOP("結果と光子エネルギーを消す（乱数は続きから）")},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("Total Photons"), .left = 240,
             .top = 10680, .width = 1590, .height = 315, .font = Tnr1425, .flags = AutoSize},
            {MCT_BOUND(Text2), .left = 2040, .top = 10680,
             .width = 1095, .height = 375, .font = Tnr12, .fore = colours::LightBlue,
             .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("光子数"),
             .accessibleDescription = QT_TR_NOOP("これまでに送った光子の数")},
            {.name = "Label5", .kind = ControlKind::Label, .text = QT_TR_NOOP("mfp"), .left = 3675,
             .top = 10680, .width = 465, .height = 315, .font = Tnr1425,
             .flags = Centred | AutoSize},
            {MCT_BOUND(Text5), .left = 4200, .top = 10680,
             .width = 855, .height = 390, .font = Tnr12, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("平均自由行程 1/μ"),
             .accessibleDescription = QT_TR_NOOP("理論値（cm）")},
            {.name = "Line1", .kind = ControlKind::Line, .left = 5160, .top = 11040,
             .width = 5520, .height = 10680, .fore = colours::Black, .lineWidth = 1},
            {MCT_BOUND(Text4), .left = 5640, .top = 10680,
             .width = 855, .height = 390, .font = Tnr12, .fore = colours::LightBlue,
             .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("サンプルの平均行程"),
             .accessibleDescription = QT_TR_NOOP("サンプルした自由行程の平均（cm）")},
            {.name = "Label8", .kind = ControlKind::Label, .text = QT_TR_NOOP("cm"), .left = 6600,
             .top = 10680, .width = 345, .height = 315, .font = Tnr1425, .flags = AutoSize},
            {.name = "Label9", .kind = ControlKind::Label, .text = QT_TR_NOOP("400 phtons / click"),
             .left = 7440, .top = 10920, .width = 1530, .height = 255,
             .font = {fonts::TimesNewRoman, 11.25}, .flags = AutoSize},
            {MCT_BOUND(Command2), .text = QT_TR_NOOP("EXIT"), .left = 9600,
             .top = 10700, .width = 1095, .height = 375, .font = Tnr12,
             .accessibleDescription = QT_TR_NOOP("プログラムを終了する")},
        });
    // clang-format on
    Controls::setTabOrder(
        {Picture1, Picture2, Command1, Command2, Text1, Command3, Text2, Text3, Text4, Text5});

    // The module is built from the two pictures and the four read-only result boxes and must exist
    // before setUp, which receives a raw pointer to it; module_ keeps ownership.
    module_ =
        std::make_unique<Module1>(Module1Controls{Picture1, Picture2, Text2, Text3, Text4, Text5});
    // startEnergy matches Text1's initial text. Titles and menu texts are lambdas that call tr()
    // each time they run, so they follow a change of language.
    setUp({.module = module_.get(),
           .energyBox = Text1,
           .startEnergy = QStringLiteral("100"),
           .announcedPlot = Picture2,
           .resultBoxes = {Text2, Text3, Text4, Text5},
           .exportStem = QStringLiteral("stelmo"),
           .statisticsTitle = [] { return tr("Free Path Length: 統計"); },
           .bandsText = [] { return tr("透過率に ±2σ の帯(&B)"); },
           .viewEntries =
               [this](ContextMenu &menu) {
                   menu.addToggle([] { return tr("相互作用(&A)"); },
                                  {QKeySequence(Qt::CTRL | Qt::Key_I)},
                                  [this](bool on) { showInteractions(on); });
               }});
}

void Form1::showInteractions(bool on)
{
    // Set before any redraw, so that redrawTracks draws with the new choice.
    module_->ShowInteractions = on;
    // During a batch the marks follow from the next photon; between batches the last
    // batch's tracks are drawn again with them or without.
    if (!pacer().running())
        module_->redrawTracks();
}

StatisticsContent Form1::statisticsContent() const
{
    const Module1 &m = *module_;
    const Summary &s = m.Results.summary();
    const Law &law = s.law;
    std::vector<StatLine> lines;
    // Material, photon count and seed are listed always; everything depending on sampled paths
    // waits until at least one photon has run.
    lines.push_back({tr("材質"), displayName(*m.Material), QString()});
    lines.push_back({tr("光子数"), QString::number(s.photons), QString()});
    lines.push_back({tr("乱数の種"), QString::number(m.Random.seed()), QString()});
    if (s.photons > 0) {
        lines.push_back({tr("平均自由行程 1/μ"),
                         formatFixed3(law.meanFreePath) + QStringLiteral(" cm"), QString()});
        lines.push_back({tr("サンプルの平均行程"),
                         formatFixed3(s.path.mean) + QStringLiteral(" ± ") +
                             formatFixed3(s.path.standardError) + QStringLiteral(" cm (1σ)"),
                         readingOf(s.path.errorsFromMfp, QStringLiteral("1/μ"))});
        // The Kolmogorov–Smirnov distance is read against its 5 % critical value: D at or below it
        // counts as agreeing with the exponential law.
        lines.push_back({tr("KS 距離"),
                         QStringLiteral("D = %1 (5 %: %2)")
                             .arg(QString::number(s.ks.distance, 'f', 4),
                                  QString::number(s.ks.critical5, 'f', 4)),
                         s.ks.distance <= s.ks.critical5
                             ? tr("透過率は指数法則と矛盾しない")
                             : tr("5 % の臨界値を超える: 指数法則からのずれ")});
        // A share of 0.5 becomes "50.0".
        const auto percent = [](double share) { return QString::number(100 * share, 'f', 1); };
        lines.push_back({tr("半価層 HVL = ln 2/μ"),
                         formatFixed3(law.halfValueLayer) + QStringLiteral(" cm  (") +
                             tr("1/10 価層 TVL = %1 cm").arg(formatFixed3(law.tenthValueLayer)) +
                             QStringLiteral(")"),
                         QString()});
        // Past the half-value layer ln 2/μ the law leaves exp(−ln 2) = 1/2 of the photons, hence
        // the 50 % reference.
        const ShareCheck &beyond = s.beyondHalfValueLayer;
        lines.push_back(
            {tr("HVL より先へ進んだ光子"),
             QStringLiteral("%1 % ± %2 % (1σ)").arg(percent(beyond.share), percent(beyond.sigma)),
             readingOf(beyond.sigmas, QStringLiteral("50 %"))});
        // What ended the paths inside the slab, against the partial coefficients' shares.
        struct Type {
            QString name;
            std::int64_t count;
            const ShareCheck &share;
            QString symbol;
        };
        // Each interaction kind is set beside its expected share from the partial coefficients,
        // with that ratio's symbol for the reading.
        const Type types[] = {
            {tr("光電吸収"), s.interactions.photoelectric, s.photoelectric,
             QStringLiteral("μpe/μ")},
            {tr("コンプトン散乱"), s.interactions.incoherent, s.incoherent,
             QStringLiteral("μincoh/μ")},
            {tr("レイリー散乱"), s.interactions.coherent, s.coherent, QStringLiteral("μcoh/μ")}};
        for (const Type &t : types)
            lines.push_back({t.name,
                             tr("%1 回、%2 %（期待 %3 % ± %4 %）")
                                 .arg(t.count)
                                 .arg(percent(t.share.share), percent(t.share.expected),
                                      percent(t.share.sigma)),
                             readingOf(t.share.sigmas, t.symbol)});
        lines.push_back(
            {tr("被射体を抜けた光子"), QString::number(s.interactions.leftSlab), QString()});
    }
    // Free paths are exponential, so their standard deviation equals the mean free path and the
    // mean of n paths has error mfp/√n; example: mfp 2 cm and 400 photons give 0.1 cm for the
    // convergence plot's band.
    const double mfp = law.meanFreePath;
    return {lines,
            {s.means, mfp, [mfp](double n) { return mfp / std::sqrt(n); }, tr("平均行程 [cm]")}};
}

Form1::~Form1() = default;

void Form1::describePlots()
{
    const Module1 &m = *module_;
    const Summary &s = m.Results.summary();
    // With no photons the descriptions are cleared, not left from an earlier run.
    if (s.photons == 0) {
        controls_.describe(Picture1, QString());
        controls_.describe(Picture2, QString());
        return;
    }
    // The first arg fills %1 and %2, the next %3 and the last %4, in that order.
    controls_.describe(Picture1,
                       tr("%1 keV、%2：最後の %3 個の光子、平均自由行程 1/μ = %4 cm")
                           .arg(QString::number(s.law.energyKeV), displayName(*m.Material))
                           .arg(PhotonsPerBatch)
                           .arg(formatFixed3(s.law.meanFreePath)));
    // The sampled share reaching one depth against exp(−μx) at the same depth.
    const DepthFraction &f = s.atMeanFreePath;
    controls_.describe(
        Picture2,
        tr("%1 個の光子のうち %2 cm に届いたのは %3 %（exp(−μx) では %4 %）、"
           "半価層 HVL = %5 cm")
            .arg(s.photons)
            .arg(QString::number(f.depthCm, 'f', 1), QString::number(100 * f.sampled, 'f', 1),
                 QString::number(100 * f.law, 'f', 1), formatFixed3(s.law.halfValueLayer)));
}

bool Form1::takeEnergy()
{
    // The energy is checked against the loaded material's table; on any other verdict a warning is
    // shown and the module's energy stays unchanged.
    const EnergyEntry entry = readEnergyEntry(Text1->text(), module_->table());
    if (entry.verdict != EnergyEntry::Verdict::Run) {
        showWarning(this, EnergyText::warning(entry, Text1->text(),
                                              QString::fromLatin1(module_->Material->fileName)));
        return false;
    }
    module_->setEnergy(entry.energy);
    // When the entry was capped the box is rewritten to 999, so it shows the energy actually set.
    if (entry.capped)
        Text1->setText(QStringLiteral("999"));
    return true;
}

} // namespace stelmo
