// SPDX-License-Identifier: MIT
#include "kinel/form2.h"

#include "common/gui/picturebox.h"
#include "kinel/diagram.h"
#include "kinel/form3.h"

#include <QPushButton>

namespace kinel {

using namespace common;

namespace {
// Heading is bold PGothic at 12 points, used for the four circled section titles; Body is the same
// face and size without bold, used for the prose lines.
constexpr FontDef Heading{fonts::PGothic, 12, true};
constexpr FontDef Body{fonts::PGothic, 12};
// The formulas in the serif face the family's diagrams letter their symbols in.
constexpr FontDef Formula{fonts::TimesNewRoman, 14.25};
} // namespace

// Builds the introduction: a title, a red rule, a white panel with the formulas lettered over it
// in four sections, a diagram panel, closing notes and a Next button, and then calls setUp. The
// fraction in formula ① is assembled from Label4 (numerator E), Line2 (the bar, given an
// accessible name) and Label5 (denominator). Label3 carries the whole formula in its accessible
// description so a screen reader hears it as one.
Form2::Form2(common::MaterialLoader loader)
    : IntroWindow(QT_TR_NOOP("コンプトン散乱"), 15000, 9600, std::move(loader))
{
    // clang-format off
    controls_.build(
        this,
        {
            {.name = "Label1", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("コンプトン散乱（Compton scattering, incoherent scattering）の散乱角度とエネルギー"),
             .left = 720, .top = 480, .width = 11250, .height = 315,
             .font = {fonts::PGothic, 15.75}, .flags = AutoSize},
            {.name = "Line1", .kind = ControlKind::Line, .left = 600, .top = 840,
             .width = 12120, .height = 840, .fore = colours::LightRed, .lineWidth = 2},

            // A white panel behind the formulas, as the family's title windows show
            // theirs; the labels over it are transparent.
            {MCT_BOUND(Picture2), .left = 600, .top = 1020,
             .width = 8340, .height = 5880, .back = colours::White, .flags = SunkenBorder,
             .accessibleName = QT_TR_NOOP("コンプトン散乱の式"),
             .accessibleDescription = QT_TR_NOOP("散乱光子のエネルギー，反跳電子のエネルギー，"
                                                 "Klein–Nishina の微分断面積と非干渉性散乱関数の式")},

            // The energy the photon keeps.
            {.name = "Label2", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("① 散乱光子のエネルギー（散乱角 θ）"),
             .left = 720, .top = 1200, .width = 4260, .height = 240, .font = Heading,
             .fore = colours::LightBlue, .flags = AutoSize},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("E′ ="),
             .left = 960, .top = 1680, .width = 660, .height = 330, .font = Formula,
             .flags = AutoSize,
             .accessibleDescription = QT_TR_NOOP("式：E′ = E ÷ {1 + (E ÷ mc²)(1 − cos θ)}。"
                                                 "E は入射光子のエネルギー、E′ は散乱光子のエネルギー、"
                                                 "θ は散乱角、mc² = 511 keV は電子の静止エネルギー")},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("E"),
             .left = 3180, .top = 1470, .width = 180, .height = 330, .font = Formula,
             .flags = AutoSize},
            {.name = "Line2", .kind = ControlKind::Line, .left = 1800, .top = 1830,
             .width = 4740, .height = 1830, .fore = colours::Black, .lineWidth = 1,
             .accessibleName = QT_TR_NOOP("割る")},
            {.name = "Label5", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("1 + (E / mc²)(1 − cos θ)"),
             .left = 1920, .top = 1890, .width = 3240, .height = 330, .font = Formula,
             .flags = AutoSize},
            {.name = "Label6", .kind = ControlKind::Label, .text = QT_TR_NOOP("mc² = 511 keV"),
             .left = 5400, .top = 1560, .width = 1560, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label26", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("（電子の静止エネルギー）"),
             .left = 5280, .top = 1860, .width = 3000, .height = 240, .font = Body,
             .flags = AutoSize},

            // The energy the electron takes.
            {.name = "Label7", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("② 反跳電子のエネルギー"),
             .left = 720, .top = 2400, .width = 2700, .height = 240, .font = Heading,
             .fore = colours::LightBlue, .flags = AutoSize},
            {.name = "Label8", .kind = ControlKind::Label, .text = QT_TR_NOOP("T = E − E′"),
             .left = 960, .top = 2700, .width = 1500, .height = 330, .font = Formula,
             .flags = AutoSize,
             .accessibleDescription = QT_TR_NOOP("式：T = E − E′。反跳電子は光子が失ったエネルギーを受け取る")},
            {.name = "Label9", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("θ = 180° のとき最大（コンプトン端）："),
             .left = 3000, .top = 2730, .width = 4500, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label10", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("Tmax = E × 2α / (1 + 2α)，α = E / mc²"),
             .left = 960, .top = 3060, .width = 5400, .height = 330, .font = Formula,
             .flags = AutoSize,
             .accessibleDescription = QT_TR_NOOP("式：コンプトン端 Tmax = E × 2α ÷ (1 + 2α)、α = E ÷ mc²")},

            // The free electron's law.
            {.name = "Label11", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("③ Klein–Nishina の微分断面積（静止した自由電子）"),
             .left = 720, .top = 3600, .width = 6000, .height = 240, .font = Heading,
             .fore = colours::LightBlue, .flags = AutoSize},
            {.name = "Label12", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("dσ/dΩ = (r₀² / 2) (E′/E)² (E′/E + E/E′ − sin²θ)"),
             .left = 960, .top = 3900, .width = 6900, .height = 330, .font = Formula,
             .flags = AutoSize,
             .accessibleDescription = QT_TR_NOOP("式：dσ/dΩ = r0 の 2 乗 ÷ 2 × (E′/E) の 2 乗 × "
                                                 "(E′/E + E/E′ − sin²θ)。r0 は古典電子半径 "
                                                 "2.818 × 10⁻¹³ cm")},
            {.name = "Label13", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("r₀ は古典電子半径．E が小さいとトムソン散乱の"),
             .left = 960, .top = 4290, .width = 7200, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label14", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("(r₀² / 2)(1 + cos²θ) に近づき，E が大きいほど"),
             .left = 960, .top = 4590, .width = 7200, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label15", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("前方（θ の小さい方）へ散乱されやすくなる．"),
             .left = 960, .top = 4890, .width = 7200, .height = 240, .font = Body,
             .flags = AutoSize},

            // What binding does.
            {.name = "Label16", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("④ 電子の束縛と非干渉性散乱関数 S(x, Z)"),
             .left = 720, .top = 5370, .width = 5400, .height = 240, .font = Heading,
             .fore = colours::LightBlue, .flags = AutoSize},
            {.name = "Label17", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("原子 1 個あたり：Klein–Nishina の式 × S(x, Z)，x = sin(θ/2) / λ"),
             .left = 960, .top = 5670, .width = 8100, .height = 240, .font = Body,
             .flags = AutoSize,
             .accessibleDescription = QT_TR_NOOP("式：原子 1 個あたりの微分断面積 = Klein–Nishina の式 × S(x, Z)。"
                                                 "S は非干渉性散乱関数、Z は原子番号、"
                                                 "x = sin(θ/2) / λ は運動量移行、λ は光子の波長 [Å] = 12.4 / E [keV]")},
            {.name = "Label18", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("束縛された電子は小さな運動量移行 x を受け取りにくい．"),
             .left = 960, .top = 5970, .width = 8100, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label19", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("x → 0 で S → 0，x が大きいと S → Z となるため，低エネルギーほど"),
             .left = 960, .top = 6270, .width = 8100, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label20", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("前方散乱が抑えられる（原子番号の大きい物質で特に強い）．"),
             .left = 960, .top = 6570, .width = 8100, .height = 240, .font = Body,
             .flags = AutoSize},

            {MCT_BOUND(Picture1), .left = 9120, .top = 1020,
             .width = 5580, .height = 4680, .back = colours::White, .flags = SunkenBorder,
             .accessibleName = QT_TR_NOOP("コンプトン散乱の図"),
             .accessibleDescription = QT_TR_NOOP("エネルギー E の光子が静止した電子に当たり，"
                                                 "角度 θ へエネルギー E′ の光子として散乱され，"
                                                 "電子はエネルギー T = E − E′ を受け取って角度 φ へ反跳する")},
            {.name = "Label21", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("乱数で 1 個ずつ散乱させたとき，散乱角度と"),
             .left = 9240, .top = 6060, .width = 5400, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label22", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("エネルギーがどう分布するかを見てみましょう．"),
             .left = 9240, .top = 6360, .width = 5400, .height = 240, .font = Body,
             .flags = AutoSize},

            {.name = "Label23", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("物質の S(x, Z) は，X 線相互作用のデータライブラリ（xraylib）の値を組成で重み付けして用意しています．"),
             .left = 720, .top = 7080, .width = 13500, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label24", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("乱数による散乱角度のサンプリング方法（Kahn の方法と S(x, Z)/Z による棄却）は，次の画面で説明します．"),
             .left = 720, .top = 7440, .width = 13500, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Line3", .kind = ControlKind::Line, .left = 600, .top = 7800,
             .width = 14400, .height = 7800, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label25", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("光子エネルギー（20，100，662 keV など）と物質（水，鉛など）を変えて，理論計算と比較してみましょう．"),
             .left = 720, .top = 8040, .width = 13500, .height = 240, .font = Body,
             .flags = AutoSize},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("Next"), .left = 6660,
             .top = 8520, .width = 1695, .height = 495, .font = {fonts::TimesNewRoman, 14.25},
             .accessibleDescription = QT_TR_NOOP("使い方の説明へ進む")},
        });
    // clang-format on
    setUp();
}

// Each Line entry in the table repeats its top as its height (840, 1830, 7800); moving one means
// changing both numbers together to keep that pattern.
Form2::~Form2() = default;

// Fills Picture1 with the scattering diagram. Picture2 only provides the white panel behind the
// formula labels and gets nothing drawn here.
void Form2::drawPictures()
{
    // Picture1 is cleared before the diagram is drawn into it.
    Picture1->clear();
    // paintDiagram paints in its own units over DiagramSize (360 by 300), and drawDiagram is
    // handed that same size, so both work from the same extent.
    Picture1->drawDiagram(DiagramSize, paintDiagram);
}

} // namespace kinel
