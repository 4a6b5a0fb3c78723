// SPDX-License-Identifier: MIT
#include "kinel/form3.h"

#include "kinel/form1.h"

#include <QPushButton>

namespace kinel {

using namespace common;

namespace {
// Section headings use this larger face, and every step and note uses Body. Both constants are
// local to this file.
constexpr FontDef M{fonts::Meiryo, 14.25};
// Body text is 12 against the headings' 14.25. Label1, Label12, Label18 and Label22 take M, and
// every other label takes this.
constexpr FontDef Body{fonts::Meiryo, 12};
} // namespace

// Builds every label, rule and the OK button in one controls_.build call, then calls setUp(),
// which comes after the build so the controls already exist. The left column holds the sampling
// steps and the data notes, and the right column holds the operation and screen notes. In each
// column, a numbered or bulleted line sits 240 right of its heading and a continuation line sits
// 360 further in (720 then 1080, 8160 then 8520). The texts state figures such as 500 photons a
// click, 1 to 999 keV and ten materials, but nothing here ties them to the running code, so a
// change there needs a matching edit here.
Form3::Form3(common::MaterialLoader loader)
    : IntroWindow(QT_TR_NOOP("Compton Scattering"), 15000, 8160, std::move(loader))
{
    // clang-format off
    controls_.build(
        this,
        {
            {.name = "Label1", .kind = ControlKind::Label, .text = QT_TR_NOOP("計算方法（光子 1 個ごと）"),
             .left = 480, .top = 360, .width = 7200, .height = 420, .font = M, .flags = AutoSize},
            {.name = "Line1", .kind = ControlKind::Line, .left = 360, .top = 840,
             .width = 7440, .height = 840, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label2", .kind = ControlKind::Label, .text = QT_TR_NOOP("① Kahn の方法で，Klein–Nishina の分布から散乱角 θ の"),
             .left = 720, .top = 960, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label3", .kind = ControlKind::Label, .text = QT_TR_NOOP("候補を選ぶ（乱数 3 個．条件を満たさなければ選び直す）．"),
             .left = 1080, .top = 1320, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label4", .kind = ControlKind::Label, .text = QT_TR_NOOP("② 運動量移行 x = sin(θ/2) / λ での S(x)/Z を求める．"),
             .left = 720, .top = 1680, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label5", .kind = ControlKind::Label, .text = QT_TR_NOOP("③ 新しい乱数 r が S(x)/Z 以下なら採用し，"),
             .left = 720, .top = 2040, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label6", .kind = ControlKind::Label, .text = QT_TR_NOOP("そうでなければ ① からやり直す（束縛の効果）．"),
             .left = 1080, .top = 2400, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label7", .kind = ControlKind::Label, .text = QT_TR_NOOP("④ 採用した θ から E′ と T = E − E′ を計算する．"),
             .left = 720, .top = 2760, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label8", .kind = ControlKind::Label, .text = QT_TR_NOOP("１回クリックすると 500 個の光子が散乱される．"),
             .left = 720, .top = 3300, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label9", .kind = ControlKind::Label, .text = QT_TR_NOOP("一時停止中（P）に N を押すと，光子 1 個分の試行が"),
             .left = 720, .top = 3660, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label10", .kind = ControlKind::Label, .text = QT_TR_NOOP("すべて表示される（Kahn の乱数，x，S(x)/Z と r の"),
             .left = 720, .top = 4020, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label11", .kind = ControlKind::Label, .text = QT_TR_NOOP("比較，採用・棄却）．"),
             .left = 720, .top = 4380, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label12", .kind = ControlKind::Label, .text = QT_TR_NOOP("データ"),
             .left = 480, .top = 4980, .width = 7200, .height = 420, .font = M, .flags = AutoSize},
            {.name = "Line2", .kind = ControlKind::Line, .left = 360, .top = 5460,
             .width = 7440, .height = 5460, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label13", .kind = ControlKind::Label, .text = QT_TR_NOOP("S(x) は X 線相互作用ライブラリ（xraylib）の値を，"),
             .left = 720, .top = 5580, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label14", .kind = ControlKind::Label, .text = QT_TR_NOOP("物質の組成で重み付けしたもの（データ生成ツール"),
             .left = 720, .top = 5940, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label15", .kind = ControlKind::Label, .text = QT_TR_NOOP("で作成）．物質は右クリックのメニューで選べる："),
             .left = 720, .top = 6300, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label16", .kind = ControlKind::Label, .text = QT_TR_NOOP("ICRU 軟部組織，水，皮質骨，脂肪組織，筋肉，"),
             .left = 720, .top = 6660, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label17", .kind = ControlKind::Label, .text = QT_TR_NOOP("肺，PMMA，アルミニウム，銅，鉛の 10 種類．"),
             .left = 720, .top = 7020, .width = 6960, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label18", .kind = ControlKind::Label, .text = QT_TR_NOOP("操作方法"),
             .left = 7920, .top = 360, .width = 6840, .height = 420, .font = M, .flags = AutoSize},
            {.name = "Line3", .kind = ControlKind::Line, .left = 7800, .top = 840,
             .width = 14520, .height = 840, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label19", .kind = ControlKind::Label, .text = QT_TR_NOOP("① 光子エネルギー（1〜999 keV）を入力する．"),
             .left = 8160, .top = 960, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label20", .kind = ControlKind::Label, .text = QT_TR_NOOP("② GO（Continue）ボタンをクリック．"),
             .left = 8160, .top = 1320, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label21", .kind = ControlKind::Label, .text = QT_TR_NOOP("Reset で結果を消去し，エネルギーを変えられる．"),
             .left = 8520, .top = 1680, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label22", .kind = ControlKind::Label, .text = QT_TR_NOOP("画面の見方"),
             .left = 7920, .top = 2280, .width = 6840, .height = 420, .font = M, .flags = AutoSize},
            {.name = "Line4", .kind = ControlKind::Line, .left = 7800, .top = 2760,
             .width = 14520, .height = 2760, .fore = colours::LightRed, .lineWidth = 2},
            {.name = "Label23", .kind = ControlKind::Label, .text = QT_TR_NOOP("・上のグラフ：散乱光子の飛跡（半円の角度目盛り）．"),
             .left = 8160, .top = 2880, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label24", .kind = ControlKind::Label, .text = QT_TR_NOOP("色は光子が残したエネルギーを表す．"),
             .left = 8520, .top = 3240, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label25", .kind = ControlKind::Label, .text = QT_TR_NOOP("・下のグラフ：散乱角度（1° ごと）のヒストグラムと"),
             .left = 8160, .top = 3600, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label26", .kind = ControlKind::Label, .text = QT_TR_NOOP("理論値（Klein–Nishina × S/Z）．"),
             .left = 8520, .top = 3960, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label27", .kind = ControlKind::Label, .text = QT_TR_NOOP("Ctrl+E：自由電子の Klein–Nishina とトムソンの曲線"),
             .left = 8520, .top = 4320, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label28", .kind = ControlKind::Label, .text = QT_TR_NOOP("Ctrl+G：散乱光子と反跳電子のエネルギースペクトル"),
             .left = 8520, .top = 4680, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label29", .kind = ControlKind::Label, .text = QT_TR_NOOP("（コンプトン端と 180° 後方散乱のエネルギー）"),
             .left = 8520, .top = 5040, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label30", .kind = ControlKind::Label, .text = QT_TR_NOOP("・ボックス：光子数，光子が残した平均エネルギー，"),
             .left = 8160, .top = 5400, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label31", .kind = ControlKind::Label, .text = QT_TR_NOOP("電子が受け取った平均エネルギー（標準誤差と理論値）．"),
             .left = 8520, .top = 5760, .width = 6240, .height = 330, .font = Body, .flags = AutoSize},
            {.name = "Label32", .kind = ControlKind::Label, .text = QT_TR_NOOP("右クリック（Shift+F10）でメニュー，F1 でキー一覧．"),
             .left = 8160, .top = 6300, .width = 6600, .height = 330, .font = Body, .flags = AutoSize},
            {MCT_BOUND(Command1), .text = QT_TR_NOOP("OK"), .left = 10500,
             .top = 7200, .width = 1695, .height = 615, .font = {fonts::TimesNewRoman, 18},
             .accessibleDescription = QT_TR_NOOP("メインウィンドウへ進む")},
        });
    // clang-format on
    setUp();
}

// Defaulted here, in the file that includes kinel/form1.h for the window this one leads on to,
// rather than inline in the header.
Form3::~Form3() = default;

} // namespace kinel
