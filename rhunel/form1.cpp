// SPDX-License-Identifier: MIT
#include "rhunel/form1.h"

#include "common/core/numbertext.h"
#include "common/core/statmath.h"
#include "common/gui/application.h"
#include "common/gui/picturebox.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace rhunel {

using namespace common;

namespace {
// Caption is for the labels, Plot for the pictures and GO, and Small for the entry boxes and the
// smaller buttons.
constexpr FontDef Caption{fonts::TimesNewRoman, 14.25};
constexpr FontDef Plot{fonts::TimesNewRoman, 15.75};
constexpr FontDef Small{fonts::TimesNewRoman, 12};

// The energy warnings keep the translation context of the verdict they explain; the
// texts are written in English.
class EnergyText {
    // tr() here looks up its strings under the rhunel::EnergyEntry context rather than one of its
    // own.
    Q_DECLARE_TR_FUNCTIONS(rhunel::EnergyEntry)
public:
    // The warning box's text for a verdict other than Run.
    static QString warning(const EnergyEntry &entry)
    {
        // Run yields an empty string through the return after the switch.
        switch (entry.verdict) {
        case EnergyEntry::Verdict::Run: break;
        case EnergyEntry::Verdict::Empty: return tr("  Input Photon energy  ");
        case EnergyEntry::Verdict::OutOfRange:
            // The bounds print with up to 6 significant digits, so whole numbers show without
            // decimals.
            return tr("  Photon energy: above %1 keV and below %2 keV  ")
                .arg(QString::number(entry.usable.lowKeV, 'g', 6),
                     QString::number(entry.usable.highKeV, 'g', 6));
        }
        return QString();
    }
};

// The statistics of the free-electron view: the mean angle of the atom's distribution
// against the free electrons', and the share scattered forward in the sample, the
// atom's and the free electrons'.
void addFreeElectronLines(std::vector<StatLine> &lines, const Module2 &m, const MeanAngle &mean,
                          const Expected &expected)
{
    const auto number = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    // A share of 0.237 prints as 23.7.
    const auto percent = [&number](double share) { return number(100 * share, 1); };
    const double freeMean = m.freeElectronMoments().mean;
    lines.push_back(
        {Form1::tr("平均散乱角：原子と自由電子"),
         Form1::tr("理論 %1°、自由電子 %2°").arg(number(mean.theory, 2), number(freeMean, 2)),
         Form1::tr("形状因子が平均を %1° 前方へ寄せる").arg(number(freeMean - mean.theory, 1))});
    // The photon count as a double is the n of the standard error below.
    const double n = double(m.Results.PhotonCount());
    const double sample = shareBelow(m.Results.AngleHistogram, ForwardAngle);
    const double theory = shareBelow(expected, ForwardAngle);
    // All three shares are taken below ForwardAngle: from the drawn histogram, from the expected
    // counts, and from the free-electron counts taken with argument 1.
    const double free = shareBelow(m.theory().freeElectrons.counts(1), ForwardAngle);
    // Binomial: the share of n photons each forward with probability p.
    const auto sigmas = [&](double p) {
        // A z-score: the sample's share against p in standard errors of a share of n, so 0.55
        // against 0.50 with an error of 0.02 gives 2.5σ.
        return (sample - p) / common::proportionStandardError(p, n);
    };
    // Against theory the signed score goes through readingOf; against free electrons only its size
    // is printed.
    lines.push_back({Form1::tr("%1° 未満の光子").arg(ForwardAngle),
                     Form1::tr("標本 %1 %、理論 %2 %、自由電子 %3 %")
                         .arg(percent(sample), percent(theory), percent(free)),
                     readingOf(sigmas(theory), Form1::tr("理論値")) +
                         Form1::tr("；自由電子から %1σ").arg(number(std::abs(sigmas(free)), 1))});
}

} // namespace

// The base window gets the title to translate, the window size, the photons per batch, the loader
// and a reader for all material blocks.
Form1::Form1(common::MaterialLoader loader)
    : BatchWindow(QT_TR_NOOP("Coherent Scattering"), 9360, 11295, PhotonsPerBatch,
                  std::move(loader), materialFileReader(MaterialBlocks::All))
{
    // clang-format off
    controls_.build(
        this,
        {
            {MCT_BOUND(Picture1), .left = 240, .top = 120,
             .width = 8895, .height = 5175, .font = Plot, .fore = colours::Black,
             .back = colours::White, .flags = SunkenBorder, .scale = {5, 0, 594, 341},
             .accessibleName = QT_TR_NOOP("散乱光子の飛跡"),
             .accessibleDescription = QT_TR_NOOP("相互作用点で散乱された光子の方向、角度目盛つき")},
            {MCT_BOUND(Picture2), .left = 240, .top = 5400,
             .width = 8895, .height = 4815, .font = Plot, .fore = colours::Black,
             .back = colours::White, .flags = SunkenBorder, .scale = {25, 0, 1025, 700},
             .accessibleName = QT_TR_NOOP("散乱角の分布"),
             .accessibleDescription = QT_TR_NOOP("散乱角のヒストグラム（赤）と理論分布（青）")},
            {.name = "Label1", .kind = ControlKind::Label, .text = QT_TR_NOOP("Photon energy"), .left = 1440,
             .top = 10320, .width = 1815, .height = 375, .font = Caption},
            {MCT_BOUND(Text1), .text = "100", .left = 3360,
             .top = 10320, .width = 855, .height = 375, .font = Small, .fore = colours::Black,
             .back = colours::White,
             .accessibleName = QT_TR_NOOP("光子エネルギー"),
             .accessibleDescription = QT_TR_NOOP("光子エネルギー（keV）")},
            {.name = "Label2", .kind = ControlKind::Label, .text = QT_TR_NOOP("keV"), .left = 4320,
             .top = 10320, .width = 615, .height = 375, .font = Caption},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("GO"), .left = 5280,
             .top = 10320, .width = 2175, .height = 615, .font = Plot,
             .accessibleDescription = QT_TR_NOOP("500 個の光子を散乱させる")},
            {MCT_BOUND(Command3), .text = QT_TR_NOOP("Clear"), .left = 7920,
             .top = 10320, .width = 1095, .height = 375, .font = Small,
             .accessibleDescription = QT_TR_NOOP("ヒストグラムと結果を消す（乱数は続きから）")},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("Number of Scattering"),
             .left = 600, .top = 10680, .width = 2775, .height = 375, .font = Caption},
            {MCT_BOUND(Text2), .left = 3360, .top = 10680,
             .width = 1455, .height = 375, .font = Small, .fore = colours::LightBlue,
             .back = colours::PaleYellow,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("散乱回数"),
             .accessibleDescription = QT_TR_NOOP("これまでに散乱させた光子の数")},
            {MCT_BOUND(Command2), .text = QT_TR_NOOP("EXIT"), .left = 7920,
             .top = 10800, .width = 1095, .height = 375, .font = Small,
             .accessibleDescription = QT_TR_NOOP("プログラムを終了する")},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("500 回散乱 / クリック"),
             .left = 5520, .top = 11040, .width = 1785, .height = 195,
             .font = {fonts::PGothic, 9.75}, .flags = AutoSize},
        });
    // clang-format on
    Controls::setTabOrder({Picture1, Picture2, Command1, Command2, Text1, Command3, Text2});

    // The module is built after controls_.build, so it holds the created Picture1, Picture2 and
    // Text2 rather than their null defaults.
    module_ = std::make_unique<Module2>(Module2Controls{Picture1, Picture2, Text2});
    // setUp ties the module, the energy box, the result box and the view menu to the batch
    // machinery; each view toggle flips one module flag and redraws.
    setUp({.module = module_.get(),
           .energyBox = Text1,
           .startEnergy = QStringLiteral("20"),
           .announcedPlot = Picture2,
           .resultBoxes = {Text2},
           .exportStem = QStringLiteral("rhunel"),
           .statisticsTitle = [] { return tr("Coherent Scattering: 統計"); },
           .bandsText = [] { return tr("角度分布に ±2σ の帯(&B)"); },
           .viewEntries =
               [this](ContextMenu &menu) {
                   menu.addToggle([] { return tr("同じ目盛りで比較（1° あたりの光子数）(&F)"); },
                                  {QKeySequence(Qt::CTRL | Qt::Key_F)},
                                  [this](bool on) { showSameScale(on); });
                   menu.addToggle([] { return tr("自由電子による散乱の分布も描く（破線）(&X)"); },
                                  {QKeySequence(Qt::CTRL | Qt::Key_E)},
                                  [this](bool on) { showFreeElectrons(on); });
               }});
}

void Form1::showSameScale(bool on)
{
    // The flag is set before viewChanged, so the redraw reads the new value.
    module_->SameScale = on;
    viewChanged();
}

void Form1::showFreeElectrons(bool on)
{
    module_->FreeElectrons = on;
    viewChanged();
}

StatisticsContent Form1::statisticsContent() const
{
    const Module2 &m = *module_;
    std::vector<StatLine> lines;
    lines.push_back({tr("材質"), displayName(*m.Material), QString()});
    lines.push_back({tr("光子数"), QString::number(m.Results.PhotonCount()), QString()});
    lines.push_back({tr("乱数の種"), QString::number(m.Random.seed()), QString()});
    // mean stays default when there are no photons; its theorySpread still feeds the history curve
    // below.
    MeanAngle mean;
    // The tests run only once photons exist; the scale line below is added either way.
    if (m.Results.PhotonCount() > 0) {
        const Expected expected = m.expectedHistogram();
        const ChiSquare chi = chiSquare(m.Results.AngleHistogram, expected);
        mean = meanAngle(m.Results.PhotonCount(), m.Results.AngleSum, m.Results.AngleSquareSum,
                         m.theoryMoments());
        lines.push_back(
            {tr("χ² 検定"),
             QStringLiteral("χ² = %1, ").arg(QString::number(chi.chi2, 'f', 1)) +
                 tr("自由度 %1, p = %2").arg(chi.ndf).arg(QString::number(chi.pValue, 'g', 2)),
             chi.pValue >= 0.05 ? tr("ヒストグラムは理論分布と矛盾しない")
                                : tr("p < 0.05: 理論分布からのずれ、見直す価値あり")});
        lines.push_back({tr("平均散乱角"),
                         QStringLiteral("%1 ± %2° (1σ)")
                             .arg(QString::number(mean.mean, 'f', 2),
                                  QString::number(mean.standardError, 'f', 2)),
                         readingOf((mean.mean - mean.theory) / mean.standardError,
                                   tr("理論値 %1°").arg(QString::number(mean.theory, 'f', 2)))});
        // The free-electron comparisons appear only while the dashed curve is switched on.
        if (m.FreeElectrons)
            addFreeElectronLines(lines, m, mean, expected);
    }
    // Which scale the angular plot shows: the described one invites reading the red
    // above the blue as a disagreement.
    if (m.SameScale)
        lines.push_back(
            {tr("図の目盛り"), tr("1° あたりの光子数（同じ目盛り）"),
             tr("赤（ヒストグラム）と青（期待される光子数）の高さをそのまま比べられる")});
    else
        lines.push_back({tr("図の目盛り"), tr("最大値をそろえた表示"),
                         tr("ヒストグラムの最大が枠の上端、理論曲線の最大がその 0.9 の高さ："
                            "高さどうしは比べられない（Ctrl+F で同じ目盛り）")});
    // spread is copied into the lambda, so the returned curve keeps it after mean is gone; spread
    // 30 at n 900 gives 1.
    const double spread = mean.theorySpread;
    return {lines,
            {m.Results.MeanHistory.thinned(), mean.theory,
             [spread](double n) { return spread / std::sqrt(n); }, tr("平均散乱角 [°]")}};
}

Form1::~Form1() = default;

void Form1::retranslate()
{
    // The base window retranslates first; the redraw then picks up the new strings.
    BatchWindow::retranslate();
    // Only the free-electron view is redrawn, only with photons present, and never while batches
    // run.
    if (module_->FreeElectrons && module_->photonCount() > 0 && !pacer().running())
        module_->redrawResults();
}

void Form1::describePlots()
{
    const Module2 &m = *module_;
    // With no photons both descriptions are emptied and the histogram is not read.
    if (m.Results.PhotonCount() == 0) {
        controls_.describe(Picture1, QString());
        controls_.describe(Picture2, QString());
        return;
    }
    controls_.describe(Picture1, tr("%1 keV、%2：最後の %3 個の光子の散乱方向")
                                     .arg(QString::number(m.PhotonEnergy), displayName(*m.Material))
                                     .arg(PhotonsPerBatch));
    // Bin k holds the angles in (k − 1, k] degrees.
    const auto peak =
        std::max_element(m.Results.AngleHistogram.begin() + 1, m.Results.AngleHistogram.end());
    // A peak at index 12 reads as 11° to 12°.
    const int k = static_cast<int>(peak - m.Results.AngleHistogram.begin());
    QString text =
        tr("%1 個の光子：最も多いのは %2°〜%3°、平均 %4°")
            .arg(m.Results.PhotonCount())
            .arg(k - 1)
            .arg(k)
            .arg(QString::number(m.Results.AngleSum / double(m.Results.PhotonCount()), 'f', 1));
    if (m.SameScale)
        text += tr("。ヒストグラムと期待される光子数を 1° あたりの光子数の同じ目盛りで表示");
    if (m.FreeElectrons) {
        const double free = m.freeElectronMoments().mean;
        const double atom = m.theoryMoments().mean;
        // The means of the free-electron and atom theory distributions, one decimal each.
        text += tr("。破線は自由電子による散乱の分布、平均 %1°（原子の理論 %2°）")
                    .arg(QString::number(free, 'f', 1), QString::number(atom, 'f', 1));
    }
    controls_.describe(Picture2, text);
}

bool Form1::takeEnergy()
{
    // The verdict depends on the text and on the module's MomentumTransfer.
    const EnergyEntry entry = readEnergyEntry(Text1->text(), module_->MomentumTransfer);
    if (entry.verdict != EnergyEntry::Verdict::Run) {
        showWarning(this, EnergyText::warning(entry));
        // A rejected entry warns and returns false, leaving PhotonEnergy unchanged.
        return false;
    }
    module_->PhotonEnergy = entry.energy;
    // The reference curve is computed once, on the first accepted energy; setting CurveReady to 1
    // keeps later energies from recomputing it here.
    if (module_->CurveReady == 0) {
        module_->ComputeReferenceCurve();
        module_->CurveReady = 1;
    }
    return true;
}

} // namespace rhunel
