// SPDX-License-Identifier: MIT
#include "dartley/form1.h"

#include "common/core/numbertext.h"
#include "common/gui/application.h"
#include "common/gui/picturebox.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace dartley {

using namespace common;

// The title, the two numbers and the 0 go to BatchWindow as they stand. Below the picture the
// boxes lay out the formula: Text3 (hits, top 8280) sits above Line1 and Text2 (points, top 8880)
// sits below it, so Line1 is the fraction bar, and Text1 after Label2 holds the result. For Line
// controls, .width and .height give the far end rather than a size, so Line1 runs from (3360,
// 8760) to (5040, 8760). The picture's scale runs from -625 to 625 across and from -560 to 690
// down. That leaves room for Module1's ±500 square and, below it, the formula it prints at 540 to
// 620.
Form1::Form1()
    // A batch of dots appears at once: it has no photons for the pacer to spread.
    : BatchWindow(QT_TR_NOOP("  π = 3.141592653589793238462643383279502884197169399"), 8475, 9735,
                  0)
{
    // clang-format off
    controls_.build(
        this,
        {
            {MCT_BOUND(Picture1), .left = 240, .top = 120,
             .width = 8000, .height = 8000, .font = {fonts::Gothic, 18}, .fore = colours::Black,
             .back = colours::White, .flags = SunkenBorder, .scale = {-625, -560, 625, 690},
             .accessibleName = QT_TR_NOOP("ドットの図"),
             .accessibleDescription = QT_TR_NOOP("正方形と円の中に打ったドット：円の内側は赤、外側は青")},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("GO"), .left = 240,
             .top = 8280, .width = 2055, .height = 975, .font = {fonts::TimesNewRoman, 15.75},
             .accessibleDescription = QT_TR_NOOP("1000 個のドットを打つ")},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("(1000 ドット/push)"),
             .left = 480, .top = 9360, .width = 1755, .height = 225,
             .font = {fonts::PGothic, 11.25}, .flags = AutoSize},
            {.name = "Label1", .kind = ControlKind::Label, .text = QT_TR_NOOP("π＝4×"), .left = 2400,
             .top = 8640, .width = 945, .height = 240, .font = {fonts::Gothic, 12, true},
             .flags = Centred | Opaque,
             .accessibleDescription = QT_TR_NOOP("式：π ≒ 4 × 円の内側のドット数 ÷ ドット数。円の面積 πr² と正方形の面積 4r² の比が、ドットの数の比になる")},
            {MCT_BOUND(Text3), .left = 3480, .top = 8280,
             .width = 1455, .height = 375, .font = {fonts::TimesNewRoman, 14.25},
             .fore = colours::LightRed, .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("円の内側のドット数"),
             .accessibleDescription = QT_TR_NOOP("円の内側に落ちた赤いドットの数：式の分子")},
            {.name = "Line1", .kind = ControlKind::Line, .left = 3360, .top = 8760,
             .width = 5040, .height = 8760, .fore = colours::Black, .lineWidth = 2,
             .accessibleName = QT_TR_NOOP("割る")},
            {MCT_BOUND(Text2), .left = 3480, .top = 8880,
             .width = 1455, .height = 375, .font = {fonts::TimesNewRoman, 14.25},
             .fore = colours::Black, .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("ドット数"),
             .accessibleDescription = QT_TR_NOOP("これまでに打ったドットの数")},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("(ドット数)"), .left = 3720,
             .top = 9360, .width = 855, .height = 225, .font = {fonts::PGothic, 11.25},
             .flags = AutoSize},
            {.name = "Label2", .kind = ControlKind::Label, .text = QT_TR_NOOP("＝"), .left = 5160,
             .top = 8640, .width = 285, .height = 240, .font = {fonts::Gothic, 12, true},
             .flags = Centred | Opaque},
            {MCT_BOUND(Text1), .left = 5520, .top = 8520,
             .width = 1335, .height = 495, .font = {fonts::TimesNewRoman, 14.25},
             .fore = colours::Black, .back = colours::PaleCyan,
             .flags = ReadOnly, .accessibleName = QT_TR_NOOP("π の推定値"),
             .accessibleDescription = QT_TR_NOOP("円の内側のドットの割合の 4 倍")},
            {MCT_BOUND(Command3), .text = QT_TR_NOOP("Reset"), .left = 7200,
             .top = 8400, .width = 1095, .height = 495, .font = {fonts::TimesNewRoman, 12},
             .accessibleDescription = QT_TR_NOOP("ドットを消して、同じ乱数の種から打ち直す")},
            {MCT_BOUND(Command2), .text = QT_TR_NOOP("EXIT"), .left = 7200,
             .top = 9000, .width = 1095, .height = 495, .font = {fonts::TimesNewRoman, 12},
             .toolTip = QT_TR_NOOP("  bye  "),
             .accessibleDescription = QT_TR_NOOP("プログラムを終了する")},
        });
    // clang-format on
    Controls::setTabOrder({Picture1, Command1, Command2, Text1, Text2, Text3, Command3});

    // Module1Controls copies the four pointers as they stand here, so this line must follow the
    // build above. If it ran earlier, the module would keep the header's nullptr values. The form
    // owns the module through module_, and setUp below gets only its raw pointer.
    module_ = std::make_unique<Module1>(Module1Controls{Picture1, Text1, Text2, Text3});
    // statisticsTitle is a function rather than a string, so tr runs each time the title is asked
    // for and follows whatever translation is installed at that moment.
    setUp({.module = module_.get(),
           .announcedPlot = Picture1,
           .resultBoxes = {Text1, Text2, Text3},
           .exportStem = QStringLiteral("dartley"),
           .statisticsTitle = [] { return tr("π: 統計"); },
           // A batch is instantaneous here: Return runs one from anywhere in the window.
           .runKeys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
           // GO reads Continue from the first batch on, Reset or not.
           .continueOnceRun = true});
}

Form1::~Form1() = default;

// Reads everything from a single summary taken at call time. It gives the counts, the estimate
// with its 1σ and its distance from π, and the kept batches' (points, estimate) pairs, which are
// plotted against π and the funnel curve. For example, 1000 points with 785 hits read about 3.14 ±
// 0.05197, about -0.03σ from π, while funnel(1000) is about 0.0519.
StatisticsContent Form1::statisticsContent() const
{
    const Summary s = module_->Results.summary();
    std::vector<StatLine> lines;
    lines.push_back({tr("点の数"), QString::number(s.points), QString()});
    // With no points, piStatistics returns a 0 estimate and a NaN distance, so the estimate row is
    // left out and only the count and the seed show.
    if (s.points > 0)
        lines.push_back({tr("π の推定値"),
                         formatFixed5(s.pi.estimate) + QStringLiteral(" ± ") +
                             QString::number(s.pi.sigma, 'f', 5) + QStringLiteral(" (1σ)"),
                         readingOf(s.pi.sigmasFromPi, QStringLiteral("π"))});
    lines.push_back({tr("乱数の種"), QString::number(module_->Random.seed()), QString()});
    return {lines, {s.estimates, std::numbers::pi, funnel, tr("π の推定値")}};
}

void Form1::describePlots()
{
    const Summary s = module_->Results.summary();
    // The description is empty before the first batch and after Reset, because Initialize empties
    // Results and the count goes back to 0. Otherwise it reads, for example, 1000 dots with 785
    // inside the circle.
    controls_.describe(
        Picture1, s.points == 0 ? QString()
                                : tr("%1 個のドット、円の内側に %2 個").arg(s.points).arg(s.hits));
}

} // namespace dartley
