// SPDX-License-Identifier: MIT
#include "rhunel/form2.h"

#include "common/gui/picturebox.h"
#include "rhunel/atomdiagram.h"
#include "rhunel/form3.h"

#include "common/gui/language.h"

#include <QImage>
#include <QPushButton>

namespace rhunel {

using namespace common;

namespace {
// Body is the font for the three explanatory lines under the pictures.
constexpr FontDef Body{fonts::PGothic, 12};
}

// The base IntroWindow<Form3> gets the title to translate, the window size and the loader, and
// form3() returns its next window, so Next leads to Form3. The controls are the title, a red rule,
// the formula picture beside the atom diagram, two notes on where the form-factor data and the
// sampling method are described, a second rule, an invitation to try soft tissue, and Next. setUp
// runs after build, once every control exists.
Form2::Form2(common::MaterialLoader loader)
    : IntroWindow(QT_TR_NOOP("干渉性散乱"), 15570, 9105, std::move(loader))
{
    // clang-format off
    controls_.build(
        this,
        {
            {.name = "Label1", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("干渉性散乱（Coherent scattering, Rayleigh scattering）の散乱角度確率分布"),
             .left = 720, .top = 480, .width = 10050, .height = 315,
             .font = {fonts::PGothic, 15.75}, .flags = AutoSize},
            {.name = "Line1", .kind = ControlKind::Line, .left = 600, .top = 840,
             .width = 10920, .height = 840, .fore = colours::LightRed, .lineWidth = 2},
            {MCT_BOUND(Picture2), .left = 600, .top = 1320,
             .width = 8340, .height = 4860, .back = colours::White, .flags = SunkenBorder,
             .accessibleName = QT_TR_NOOP("干渉性散乱の微分断面積の式"),
             .accessibleDescription = QT_TR_NOOP("干渉性散乱の微分断面積（方向 θ に散乱される確率）："
                                                 "dσcoh/dθ = dσTM/dθ × Fm(x) の 2 乗 = 2 分の 1 × r0 の 2 乗 × "
                                                 "(1 + cos²θ) × 2π sin θ × Fm(x) の 2 乗。"
                                                 "dσTM/dθ はトムソン散乱の微分断面積、r0 は古典電子半径 "
                                                 "2.818 × 10⁻¹³ cm、Fm(x) は物質 m の原子形状因子、"
                                                 "x = sin(θ/2) / λ は運動量移行、λ は光子の波長 [Å] = 12.4 / hν [keV]")},
            {MCT_BOUND(Picture1), .left = 9120, .top = 1320,
             .width = 5970, .height = 4665, .back = colours::White, .flags = SunkenBorder,
             .accessibleName = QT_TR_NOOP("原子と散乱の図"),
             .accessibleDescription = QT_TR_NOOP("干渉性散乱と非干渉性散乱の模式図")},
            {.name = "Label4", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("物質 m の atomic form factor は，別ソフト（VORNEX）にデータが用意されています．"),
             .left = 720, .top = 6360, .width = 8355, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Label3", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("乱数による干渉性散乱角度のサンプリング方法は，「Orlemund」を参照してください．"),
             .left = 720, .top = 6840, .width = 13110, .height = 240, .font = Body,
             .flags = AutoSize},
            {.name = "Line2", .kind = ControlKind::Line, .left = 600, .top = 7140,
             .width = 13800, .height = 7140, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label5", .kind = ControlKind::Label,
             .text = QT_TR_NOOP("物質を ICRU-soft tissue "
                     "とした場合の，干渉性散乱角度の乱数サンプリングを試してみて，"
                     "理論計算による散乱角度分布と比較してみましょう．"),
             .left = 720, .top = 7440, .width = 14370, .height = 240, .font = Body,
             .flags = AutoSize},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("Next"), .left = 6720,
             .top = 8040, .width = 1695, .height = 495, .font = {fonts::TimesNewRoman, 14.25},
             .accessibleDescription = QT_TR_NOOP("使い方の説明へ進む")},
        });
    // clang-format on
    setUp();
}

Form2::~Form2() = default;

// Both pictures are cleared first, so a repeated call starts from blank boxes.
void Form2::drawPictures()
{
    // The formula picture has words in it: the one of the language in use.
    Picture2->clear();
    // localizedAsset picks the formula image for the current language; the accessible description
    // spells the same formula out in words.
    Picture2->drawPicture(QImage(localizedAsset(QStringLiteral(":/rhunel/formula.png"))));
    Picture1->clear();
    // The atom diagram is painted at AtomDiagramSize by paintAtomDiagram, which restores the
    // painter it is given.
    Picture1->drawDiagram(AtomDiagramSize, paintAtomDiagram);
}

} // namespace rhunel
