<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ja_JP">
<context>
    <name>QObject</name>
    <message>
        <source>（図の上で開いたメニュー）</source>
        <translation> (in the menu opened on a plot)</translation>
    </message>
    <message>
        <source>Web 版（WebAssembly）</source>
        <translation>Web edition (WebAssembly)</translation>
    </message>
    <message>
        <source>Windows 版</source>
        <translation>Windows edition</translation>
    </message>
    <message>
        <source>Linux 版</source>
        <translation>Linux edition</translation>
    </message>
    <message>
        <source>モンテカルロ法を学ぶための教材です。MIT ライセンスで配布しています。Qt は LGPL v3、同梱のフォントはそれぞれのライセンスによります。</source>
        <translation>A program for learning the Monte Carlo method, distributed under the MIT licence. Qt is under the LGPL v3; the fonts that come with it under their own licences.</translation>
    </message>
    <message>
        <source>減弱係数と形状因子のデータは、X 線相互作用ライブラリ（Debian の libxrl）から作った表です。</source>
        <translation>The attenuation coefficients and form factors are tables made from an X-ray interaction library (Debian&apos;s libxrl).</translation>
    </message>
    <message>
        <source>%1 cannot be written: the picture could not be encoded</source>
        <translation>%1 cannot be written: the picture could not be encoded</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>結果を CSV で保存</source>
        <translation>Save the results as CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>ウィンドウを画像として保存</source>
        <translation>Save the window as an image</translation>
    </message>
    <message>
        <source>画像 (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>図を画像として保存</source>
        <translation>Save the plot as an image</translation>
    </message>
    <message>
        <source>まだ判断できません</source>
        <translation>Too early to judge</translation>
    </message>
    <message>
        <source>%1 から %2σ</source>
        <translation>%2σ from %1</translation>
    </message>
    <message>
        <source>: 偶然の範囲</source>
        <translation>: within the range of chance</translation>
    </message>
    <message>
        <source>: やや大きいが、まだ偶然でもありうる</source>
        <translation>: rather large, but may still be chance</translation>
    </message>
    <message>
        <source>: 3σ を超えるずれ、見直す価値あり</source>
        <translation>: off by more than 3σ, worth a closer look</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>%1 のままで続けます。</source>
        <translation>Continuing with %1.</translation>
    </message>
</context>
<context>
    <name>common::BatchWindow</name>
    <message>
        <source>一時停止中 — P で再開, N で 1 個ずつ</source>
        <translation>Paused — P resumes, N steps one photon</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
</context>
<context>
    <name>common::ContextMenu</name>
    <message>
        <source>乱数の種: %1(&amp;N)</source>
        <translation>Ra&amp;ndom seed: %1</translation>
    </message>
    <message>
        <source>新しい種(&amp;N)</source>
        <translation>&amp;New seed</translation>
    </message>
    <message>
        <source>種を入力…(&amp;E)</source>
        <translation>&amp;Enter a seed…</translation>
    </message>
    <message>
        <source>乱数の種（%1〜%2）: 同じ種で同じ結果がもう一度出ます</source>
        <translation>Random seed (%1 to %2): the same seed gives the same results again</translation>
    </message>
    <message>
        <source>最初の種 %1 に戻す(&amp;D)</source>
        <translation>Back to the &amp;default seed %1</translation>
    </message>
    <message>
        <source>表示倍率(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>100 %(&amp;1)</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>キーとメニューの一覧(&amp;Y)</source>
        <translation>&amp;Keys and menu</translation>
    </message>
    <message>
        <source>このプログラムについて…(&amp;V)</source>
        <translation>About (&amp;version, licence, data)…</translation>
    </message>
    <message>
        <source>右クリック, Shift+F10, メニューキー</source>
        <translation>Right-click, Shift+F10, Menu key</translation>
    </message>
    <message>
        <source>メニューを開く（タッチ: 図を長押し）</source>
        <translation>Open the menu (touch: hold a plot)</translation>
    </message>
    <message>
        <source>Ctrl+ホイール</source>
        <translation>Ctrl+wheel</translation>
    </message>
    <message>
        <source>拡大・縮小</source>
        <translation>Zoom in and out</translation>
    </message>
    <message>
        <source>次・前のボタンや欄へ</source>
        <translation>To the next or previous button or box</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Space, Return</translation>
    </message>
    <message>
        <source>フォーカスのあるボタンを押す</source>
        <translation>Press the button that has the focus</translation>
    </message>
    <message>
        <source>この一覧を閉じる</source>
        <translation>Close this list</translation>
    </message>
    <message>
        <source>次のバッチを実行(&amp;G)</source>
        <translation>&amp;Go: run the next batch</translation>
    </message>
    <message>
        <source>10 回(&amp;T)</source>
        <translation>&amp;Ten batches</translation>
    </message>
    <message>
        <source>100 回(&amp;H)</source>
        <translation>A &amp;hundred batches</translation>
    </message>
    <message>
        <source>材質(&amp;M)</source>
        <translation>&amp;Material</translation>
    </message>
    <message>
        <source>速度(&amp;S)</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>低速（1 バッチ約 10 秒）(&amp;L)</source>
        <translation>S&amp;low (about 10 s a batch)</translation>
    </message>
    <message>
        <source>標準（1 バッチ約 2 秒）(&amp;N)</source>
        <translation>&amp;Normal (about 2 s a batch)</translation>
    </message>
    <message>
        <source>高速（待ちなし）(&amp;F)</source>
        <translation>&amp;Fast (no waiting)</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>光子を 1 個だけ進める(&amp;O)</source>
        <translation>Advance just &amp;one photon</translation>
    </message>
    <message>
        <source>再開(&amp;P)</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <source>この図をコピー(&amp;C)</source>
        <translation>&amp;Copy this plot</translation>
    </message>
    <message>
        <source>この図を画像として保存…(&amp;I)</source>
        <translation>Save this plot as an &amp;image…</translation>
    </message>
    <message>
        <source>データを CSV で保存…(&amp;D)</source>
        <translation>Save the plot&apos;s &amp;data as CSV…</translation>
    </message>
    <message>
        <source>ウィンドウをコピー(&amp;W)</source>
        <translation>Copy the &amp;window</translation>
    </message>
    <message>
        <source>ウィンドウを画像として保存…(&amp;E)</source>
        <translation>Sav&amp;e the window as an image…</translation>
    </message>
    <message>
        <source>結果を CSV で保存…(&amp;R)</source>
        <translation>Save the &amp;results as CSV…</translation>
    </message>
    <message>
        <source>統計ウィンドウ(&amp;K)</source>
        <translation>St&amp;atistics window</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>common::Controls</name>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>common::HelpWindow</name>
    <message>
        <source>キーとメニュー</source>
        <translation>Keys and menu</translation>
    </message>
    <message>
        <source>このプログラムについて</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>%1: キーとメニュー</source>
        <translation>%1: keys and menu</translation>
    </message>
</context>
<context>
    <name>common::Material</name>
    <message>
        <source>ICRU 軟部組織(&amp;T)</source>
        <translation>ICRU soft &amp;tissue</translation>
    </message>
    <message>
        <source>水(&amp;W)</source>
        <translation>&amp;Water</translation>
    </message>
    <message>
        <source>皮質骨(&amp;B)</source>
        <translation>Cortical &amp;bone</translation>
    </message>
    <message>
        <source>脂肪組織(&amp;F)</source>
        <translation>Adipose tissue (&amp;fat)</translation>
    </message>
    <message>
        <source>筋肉(&amp;M)</source>
        <translation>Skeletal &amp;muscle</translation>
    </message>
    <message>
        <source>肺(&amp;L)</source>
        <translation>&amp;Lung</translation>
    </message>
    <message>
        <source>PMMA(&amp;A)</source>
        <translation>PMMA (&amp;acrylic)</translation>
    </message>
    <message>
        <source>アルミニウム(&amp;U)</source>
        <translation>Al&amp;uminium</translation>
    </message>
    <message>
        <source>銅(&amp;C)</source>
        <translation>&amp;Copper</translation>
    </message>
    <message>
        <source>鉛(&amp;P)</source>
        <translation>Lead (&amp;Pb)</translation>
    </message>
</context>
<context>
    <name>common::MaterialFile</name>
    <message>
        <source>: &quot;%1&quot; is not a number</source>
        <translation>: &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>: an empty item between two commas</source>
        <translation>: an empty item between two commas</translation>
    </message>
    <message>
        <source>: the line ends with a comma and no item after it</source>
        <translation>: the line ends with a comma and no item after it</translation>
    </message>
    <message>
        <source>: an item of more than %1 characters is not a number</source>
        <translation>: an item of more than %1 characters is not a number</translation>
    </message>
    <message>
        <source>: reading failed (%1)</source>
        <translation>: reading failed (%1)</translation>
    </message>
    <message>
        <source>%1: item %2 (line %3)</source>
        <translation>%1: item %2 (line %3)</translation>
    </message>
    <message>
        <source>: %1, but at least 2 are needed to interpolate</source>
        <translation>: %1, but at least 2 are needed to interpolate</translation>
    </message>
    <message>
        <source>: the energy of row %1 is not positive</source>
        <translation>: the energy of row %1 is not positive</translation>
    </message>
    <message>
        <source>: coefficient %1 of row %2 is not positive</source>
        <translation>: coefficient %1 of row %2 is not positive</translation>
    </message>
    <message>
        <source>: the energies must rise from row to row, but row %1 (%2 keV) does not lie above row %3 (%4 keV)</source>
        <translation>: the energies must rise from row to row, but row %1 (%2 keV) does not lie above row %3 (%4 keV)</translation>
    </message>
    <message>
        <source>: the last row is at %1 keV, but the rows must reach 1000 keV (1 in the file) to cover every energy the program accepts</source>
        <translation>: the last row is at %1 keV, but the rows must reach 1000 keV (1 in the file) to cover every energy the program accepts</translation>
    </message>
    <message>
        <source>: momentum transfer %1 is not positive</source>
        <translation>: momentum transfer %1 is not positive</translation>
    </message>
    <message>
        <source>: the momentum transfers must rise from row to row, but row %1 does not lie above row %2</source>
        <translation>: the momentum transfers must rise from row to row, but row %1 does not lie above row %2</translation>
    </message>
    <message>
        <source>: the cumulative weights must never decrease, but row %1 lies below row %2</source>
        <translation>: the cumulative weights must never decrease, but row %1 lies below row %2</translation>
    </message>
    <message>
        <source>: the cumulative weight of row 1 must be 0</source>
        <translation>: the cumulative weight of row 1 must be 0</translation>
    </message>
    <message>
        <source>: the cumulative weight of row 45 must be positive</source>
        <translation>: the cumulative weight of row 45 must be positive</translation>
    </message>
    <message>
        <source>: the file is empty; it must start with the number of attenuation rows</source>
        <translation>: the file is empty; it must start with the number of attenuation rows</translation>
    </message>
    <message>
        <source>: the number of attenuation rows is %1, but it must be a whole number from 0 to %2</source>
        <translation>: the number of attenuation rows is %1, but it must be a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>: the file ends after item %1 (line %2), but %3 items are needed (%4)</source>
        <translation>: the file ends after item %1 (line %2), but %3 items are needed (%4)</translation>
    </message>
    <message>
        <source>the header, %1 and the two 45-row form-factor blocks</source>
        <translation>the header, %1 and the two 45-row form-factor blocks</translation>
    </message>
    <message>
        <source>the header and %1</source>
        <translation>the header and %1</translation>
    </message>
    <message>
        <source>: this is a folder, not the data file</source>
        <translation>: this is a folder, not the data file</translation>
    </message>
    <message>
        <source>: cannot be opened (%1)</source>
        <translation>: cannot be opened (%1)</translation>
    </message>
    <message>
        <source>The data file %1 was not found. Looked in:</source>
        <translation>The data file %1 was not found. Looked in:</translation>
    </message>
    <message>
        <source>: the number of %1 is %2, but it must be a whole number from %3 to %4</source>
        <translation>: the number of %1 is %2, but it must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>: the number of electrons Z is not positive</source>
        <translation>: the number of electrons Z is not positive</translation>
    </message>
    <message>
        <source>: the first momentum transfer must be 0, where S is 0</source>
        <translation>: the first momentum transfer must be 0, where S is 0</translation>
    </message>
    <message>
        <source>: S(0) must be 0</source>
        <translation>: S(0) must be 0</translation>
    </message>
    <message>
        <source>: S of row %1 is %2, but it must lie from 0 to Z = %3</source>
        <translation>: S of row %1 is %2, but it must lie from 0 to Z = %3</translation>
    </message>
    <message>
        <source>: the last momentum transfer is %1 1/angstrom, but the rows must reach %2 (straight back at 999 keV)</source>
        <translation>: the last momentum transfer is %1 1/angstrom, but the rows must reach %2 (straight back at 999 keV)</translation>
    </message>
    <message>
        <source>: the energy of acceptance row %1 is not positive</source>
        <translation>: the energy of acceptance row %1 is not positive</translation>
    </message>
    <message>
        <source>: the energies must rise from row to row, but acceptance row %1 (%2 keV) does not lie above row %3 (%4 keV)</source>
        <translation>: the energies must rise from row to row, but acceptance row %1 (%2 keV) does not lie above row %3 (%4 keV)</translation>
    </message>
    <message>
        <source>: the acceptance of row %1 is %2, but it must lie above 0 and at most 1</source>
        <translation>: the acceptance of row %1 is %2, but it must lie above 0 and at most 1</translation>
    </message>
    <message>
        <source>: the cross-section ratio of row %1 is not positive</source>
        <translation>: the cross-section ratio of row %1 is not positive</translation>
    </message>
    <message>
        <source>: the file is empty; it must start with the number of S(x) rows</source>
        <translation>: the file is empty; it must start with the number of S(x) rows</translation>
    </message>
    <message>
        <source>S(x) rows</source>
        <translation>S(x) rows</translation>
    </message>
    <message>
        <source>acceptance rows</source>
        <translation>acceptance rows</translation>
    </message>
    <message>
        <source>: the file ends after item %1 (line %2), but %3 items are needed (the header, %4 and %5)</source>
        <translation>: the file ends after item %1 (line %2), but %3 items are needed (the header, %4 and %5)</translation>
    </message>
</context>
<context>
    <name>common::PlotHints</name>
    <message>
        <source>右クリック: メニュー · F1: キー一覧</source>
        <translation>Right-click: menu · F1: keys</translation>
    </message>
    <message>
        <source>長押し: メニュー</source>
        <translation>Press and hold: menu</translation>
    </message>
</context>
<context>
    <name>common::StatisticsWindow</name>
    <message>
        <source>標本数（対数目盛）</source>
        <translation>Number of samples (log scale)</translation>
    </message>
    <message>
        <source>収束の図</source>
        <translation>Convergence plot</translation>
    </message>
    <message>
        <source>%1：まだ点はありません</source>
        <translation>%1: no points yet</translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 回分の点、真の値 %2、最後の値 %3</source>
        <translation>
            <numerusform>%1: %n point, true value %2, latest value %3</numerusform>
            <numerusform>%1: %n points, true value %2, latest value %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dartley::Form1</name>
    <message>
        <source>ドットを消して、同じ乱数の種から打ち直す</source>
        <translation>Clear the dots and start again from the same random seed</translation>
    </message>
    <message>
        <source>プログラムを終了する</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>円の内側に落ちた赤いドットの数：式の分子</source>
        <translation>The red dots that fell inside the circle: the fraction&apos;s numerator</translation>
    </message>
    <message>
        <source>式：π ≒ 4 × 円の内側のドット数 ÷ ドット数。円の面積 πr² と正方形の面積 4r² の比が、ドットの数の比になる</source>
        <translation>Formula: π ≈ 4 × dots inside the circle ÷ all dots. The ratio of the circle&apos;s area πr² to the square&apos;s 4r² becomes the ratio of the dot counts</translation>
    </message>
    <message>
        <source>割る</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>  π = 3.141592653589793238462643383279502884197169399</source>
        <translation>  π = 3.141592653589793238462643383279502884197169399</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>(1000 ドット/push)</source>
        <translation>(1000 dots per click)</translation>
    </message>
    <message>
        <source>π＝4×</source>
        <translation>π=4×</translation>
    </message>
    <message>
        <source>(ドット数)</source>
        <translation>(all dots)</translation>
    </message>
    <message>
        <source>＝</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>  bye  </source>
        <translation>  bye  </translation>
    </message>
    <message>
        <source>π: 統計</source>
        <translation>π: Statistics</translation>
    </message>
    <message>
        <source>点の数</source>
        <translation>Number of dots</translation>
    </message>
    <message>
        <source>π の推定値</source>
        <translation>Estimate of π</translation>
    </message>
    <message>
        <source>ドットの図</source>
        <translation>Plot of the dots</translation>
    </message>
    <message>
        <source>正方形と円の中に打ったドット：円の内側は赤、外側は青</source>
        <translation>Random dots in a square with its inscribed circle: red inside the circle, blue outside</translation>
    </message>
    <message>
        <source>1000 個のドットを打つ</source>
        <translation>Scatter 1000 dots</translation>
    </message>
    <message>
        <source>円の内側のドット数</source>
        <translation>Dots inside the circle</translation>
    </message>
    <message>
        <source>ドット数</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>これまでに打ったドットの数</source>
        <translation>Dots scattered so far</translation>
    </message>
    <message>
        <source>円の内側のドットの割合の 4 倍</source>
        <translation>Four times the fraction of dots inside the circle</translation>
    </message>
    <message>
        <source>%1 個のドット、円の内側に %2 個</source>
        <translation>%1 dots, %2 inside the circle</translation>
    </message>
</context>
<context>
    <name>dartley::Form2</name>
    <message>
        <source>式：π = 4 × 円の面積 ÷ 正方形の面積。円の面積は π × r × r、正方形の面積は 4 × r × r、r は円の半径</source>
        <translation>Formula: π = 4 × the circle&apos;s area ÷ the square&apos;s area. The circle&apos;s area is π × r × r, the square&apos;s 4 × r × r, r being the circle&apos;s radius</translation>
    </message>
    <message>
        <source>割る</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>メインウィンドウへ進む</source>
        <translation>On to the main window</translation>
    </message>
    <message>
        <source>円周率 π</source>
        <translation>Pi (π)</translation>
    </message>
    <message>
        <source>右図は，半径 r の円と，その円に</source>
        <translation>On the right is a circle of radius r</translation>
    </message>
    <message>
        <source>外接する正方形を示す．</source>
        <translation>and the square around it.</translation>
    </message>
    <message>
        <source>円の面積は π× r × r である．</source>
        <translation>The area of the circle is π × r × r.</translation>
    </message>
    <message>
        <source>正方形の面積は 4 ×r × r である．</source>
        <translation>The area of the square is 4 × r × r.</translation>
    </message>
    <message>
        <source>円周率 π は，次式で計算できる．</source>
        <translation>So π can be calculated as follows:</translation>
    </message>
    <message>
        <source>円の面積</source>
        <translation>circle area</translation>
    </message>
    <message>
        <source>π = 4 ×</source>
        <translation>π = 4 ×</translation>
    </message>
    <message>
        <source>正方形の面積</source>
        <translation>square area</translation>
    </message>
    <message>
        <source>乱数による円周率の近似計算</source>
        <translation>π from random numbers</translation>
    </message>
    <message>
        <source>一様乱数を２個（縦および横方向）発生させ，正方形の中にドット（点）を打つ．</source>
        <translation>Two uniform random numbers (x and y) put a dot (point) in the square.</translation>
    </message>
    <message>
        <source>その点が，円の内側であれば赤点，外側であれば青点とする．</source>
        <translation>A dot inside the circle is red; a dot outside it is blue.</translation>
    </message>
    <message>
        <source>円の面積は赤点の数に，正方形の面積は赤点＋青点の数に比例する。</source>
        <translation>Circle area ∝ number of red dots; square area ∝ number of all dots.</translation>
    </message>
    <message>
        <source>これを上式に代入することにより，円周率の近似値が計算できる．</source>
        <translation>Putting these into the formula above gives an approximation of π.</translation>
    </message>
    <message>
        <source>ドット数を増やしていくと，円周率は本来の値（3.141592・・・）に近づいていく．</source>
        <translation>The more dots, the closer the estimate comes to π (3.141592…).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>円と正方形の図</source>
        <translation>Circle and square</translation>
    </message>
    <message>
        <source>半径 r の円と、それに外接する一辺 2r の正方形</source>
        <translation>A circle of radius r inside a square of side 2r</translation>
    </message>
</context>
<context>
    <name>dartley::Module1</name>
    <message>
        <source>円の面積</source>
        <translation>circle area</translation>
    </message>
    <message>
        <source>正方形の面積</source>
        <translation>square area</translation>
    </message>
</context>
<context>
    <name>kinel::EnergyEntry</name>
    <message>
        <source>Input Photon energy</source>
        <translation>Enter the photon energy</translation>
    </message>
    <message>
        <source>The photon energy must be greater than 0 keV (&quot;%1&quot; reads as %2 keV).
Input Photon energy in keV, for example 100.</source>
        <translation>The photon energy must be greater than 0 keV (&quot;%1&quot; reads as %2 keV).
Enter the photon energy in keV, for example 100.</translation>
    </message>
    <message>
        <source>The photon energy must be at least %1 keV (&quot;%2&quot; reads as %3 keV).
Input Photon energy in keV from %1 to 999.</source>
        <translation>The photon energy must be at least %1 keV (&quot;%2&quot; reads as %3 keV).
Enter the photon energy in keV from %1 to 999.</translation>
    </message>
</context>
<context>
    <name>kinel::Form1</name>
    <message>
        <source>Compton Scattering</source>
        <translation>Compton Scattering</translation>
    </message>
    <message>
        <source>散乱光子の飛跡</source>
        <translation>Tracks of the scattered photons</translation>
    </message>
    <message>
        <source>相互作用点で散乱された光子の方向、角度目盛つき、色は光子に残ったエネルギー</source>
        <translation>Directions of the photons scattered at the interaction point, on an angle scale, coloured by the energy each photon keeps</translation>
    </message>
    <message>
        <source>散乱角の分布</source>
        <translation>Distribution of the scattering angle</translation>
    </message>
    <message>
        <source>散乱角のヒストグラム（赤）と理論分布（青）、Ctrl+G でエネルギースペクトル</source>
        <translation>Histogram of the scattering angles (red) and the theoretical distribution (blue); Ctrl+G: the energy spectra</translation>
    </message>
    <message>
        <source>Photon energy</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>光子エネルギー</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>光子エネルギー（keV、1〜999）</source>
        <translation>Photon energy in keV, from 1 to 999</translation>
    </message>
    <message>
        <source>keV</source>
        <translation>keV</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>500 個の光子を散乱させる</source>
        <translation>Scatter 500 photons</translation>
    </message>
    <message>
        <source>500 回散乱 / クリック</source>
        <translation>500 scatterings / click</translation>
    </message>
    <message>
        <source>Number of Scattering</source>
        <translation>Number of scatterings</translation>
    </message>
    <message>
        <source>散乱回数</source>
        <translation>Number of scatterings</translation>
    </message>
    <message>
        <source>これまでに散乱させた光子の数</source>
        <translation>Photons scattered so far</translation>
    </message>
    <message>
        <source>Scattered photon E′</source>
        <translation>Scattered photon E′</translation>
    </message>
    <message>
        <source>散乱光子の平均エネルギー</source>
        <translation>Mean energy of the scattered photons</translation>
    </message>
    <message>
        <source>散乱光子に残ったエネルギーの平均 ± 標準誤差（keV）</source>
        <translation>Mean energy the scattered photons keep ± standard error, in keV</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>theory</translation>
    </message>
    <message>
        <source>散乱光子の平均エネルギーの理論値</source>
        <translation>Theoretical mean energy of the scattered photons</translation>
    </message>
    <message>
        <source>理論計算による散乱光子の平均エネルギー（keV）</source>
        <translation>Mean energy of the scattered photons from theory, in keV</translation>
    </message>
    <message>
        <source>Recoil electron T</source>
        <translation>Recoil electron T</translation>
    </message>
    <message>
        <source>反跳電子の平均エネルギー</source>
        <translation>Mean energy of the recoil electrons</translation>
    </message>
    <message>
        <source>反跳電子が受け取ったエネルギーの平均 ± 標準誤差（keV）</source>
        <translation>Mean energy the recoil electrons take ± standard error, in keV</translation>
    </message>
    <message>
        <source>反跳電子の平均エネルギーの理論値</source>
        <translation>Theoretical mean energy of the recoil electrons</translation>
    </message>
    <message>
        <source>理論計算による反跳電子の平均エネルギー（keV）</source>
        <translation>Mean energy of the recoil electrons from theory, in keV</translation>
    </message>
    <message>
        <source>Compton edge</source>
        <translation>Compton edge</translation>
    </message>
    <message>
        <source>コンプトン端</source>
        <translation>Compton edge</translation>
    </message>
    <message>
        <source>電子が受け取れる最大のエネルギー E·2α/(1 + 2α)（keV）</source>
        <translation>The most energy an electron can take, E·2α/(1 + 2α), in keV</translation>
    </message>
    <message>
        <source>E′ at 180°</source>
        <translation>E′ at 180°</translation>
    </message>
    <message>
        <source>180° 散乱の光子のエネルギー</source>
        <translation>Energy of a photon scattered through 180°</translation>
    </message>
    <message>
        <source>真後ろへ散乱された光子に残るエネルギー E/(1 + 2α)（keV）</source>
        <translation>The energy a photon scattered straight back keeps, E/(1 + 2α), in keV</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>結果と光子エネルギーを消す（乱数は続きから）</source>
        <translation>Clear the results and the photon energy (the random numbers go on)</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>プログラムを終了する</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>Compton Scattering: 統計</source>
        <translation>Compton Scattering: Statistics</translation>
    </message>
    <message>
        <source>角度分布に ±2σ の帯(&amp;B)</source>
        <translation>±2σ &amp;bands on the angular distribution</translation>
    </message>
    <message>
        <source>自由電子（Klein-Nishina）とトムソンの分布も描く（破線）(&amp;X)</source>
        <translation>&amp;Free electrons (Klein–Nishina) and Thomson, dashed beside the theory</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>光子数</source>
        <translation>Photons</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>%1 keV（コンプトン端 %2 keV、180° の光子 %3 keV）</source>
        <translation>%1 keV (Compton edge %2 keV, photons at 180° %3 keV)</translation>
    </message>
    <message>
        <source>自由度 %1, p = %2</source>
        <translation>%1 degrees of freedom, p = %2</translation>
    </message>
    <message>
        <source>理論分布と矛盾しない</source>
        <translation>Consistent with the theoretical distribution</translation>
    </message>
    <message>
        <source>p &lt; 0.05: 理論分布からのずれ、見直す価値あり</source>
        <translation>p &lt; 0.05: deviates from the theoretical distribution, worth a closer look</translation>
    </message>
    <message>
        <source>散乱角の χ² 検定</source>
        <translation>χ² test of the scattering angles</translation>
    </message>
    <message>
        <source>散乱角の KS 距離</source>
        <translation>KS distance of the scattering angles</translation>
    </message>
    <message>
        <source>散乱角は理論分布と矛盾しない</source>
        <translation>The scattering angles are consistent with the theoretical distribution</translation>
    </message>
    <message>
        <source>5 % の臨界値を超える: 理論分布からのずれ</source>
        <translation>Above the 5 % critical value: deviates from the theoretical distribution</translation>
    </message>
    <message>
        <source>散乱光子のエネルギーの χ²</source>
        <translation>χ² of the scattered photons&apos; energies</translation>
    </message>
    <message>
        <source>反跳電子のエネルギーの χ²</source>
        <translation>χ² of the recoil electrons&apos; energies</translation>
    </message>
    <message>
        <source>理論値 %1 keV</source>
        <translation>the theoretical value %1 keV</translation>
    </message>
    <message>
        <source>散乱光子の平均エネルギー E′</source>
        <translation>Mean energy of the scattered photons E′</translation>
    </message>
    <message>
        <source>反跳電子の平均エネルギー T</source>
        <translation>Mean energy of the recoil electrons T</translation>
    </message>
    <message>
        <source>平均エネルギー移行 ⟨T⟩/E</source>
        <translation>Mean energy transfer ⟨T⟩/E</translation>
    </message>
    <message>
        <source>自由電子の解析値 %1</source>
        <translation>the free-electron formula %1</translation>
    </message>
    <message>
        <source>S(x)/Z の受理率</source>
        <translation>Acceptance rate of S(x)/Z</translation>
    </message>
    <message>
        <source>σincoh/(Z σKN) = %1 %</source>
        <translation>σincoh/(Z σKN) = %1 %</translation>
    </message>
    <message>
        <source>後方散乱（θ &gt; 90°）</source>
        <translation>Backscattering (θ &gt; 90°)</translation>
    </message>
    <message>
        <source>理論値 %1 %</source>
        <translation>the theoretical value %1 %</translation>
    </message>
    <message>
        <source>コンプトン端を超えた電子</source>
        <translation>Electrons above the Compton edge</translation>
    </message>
    <message>
        <source>なし：運動学の上限どおり</source>
        <translation>None: within the kinematic limit</translation>
    </message>
    <message>
        <source>上限を超えている：見直す必要あり</source>
        <translation>Above the limit: needs checking</translation>
    </message>
    <message>
        <source>1 個あたりの試行</source>
        <translation>Tries per photon</translation>
    </message>
    <message>
        <source>Kahn の方法 %1 回、S(x)/Z の判定 %2 回</source>
        <translation>%1 by Kahn&apos;s method, %2 against S(x)/Z</translation>
    </message>
    <message>
        <source>散乱光子の平均エネルギー [keV]</source>
        <translation>Mean scattered photon energy [keV]</translation>
    </message>
    <message>
        <source>%1 keV、%2：最後の %3 個の光子の散乱方向、色は光子に残ったエネルギー（赤は多く、青は少なく残る）</source>
        <translation>%1 keV, %2: directions of the last %3 photons, coloured by the energy each keeps (red: much, blue: little)</translation>
    </message>
    <message>
        <source>%1 個の光子：散乱光子の平均 %2 keV（理論 %3 keV）、反跳電子の平均 %4 keV（理論 %5 keV）。コンプトン端 %6 keV、180° 散乱の光子 %7 keV</source>
        <translation>%1 photons: scattered photons, mean %2 keV (theory %3 keV); recoil electrons, mean %4 keV (theory %5 keV). Compton edge %6 keV, photons scattered through 180° %7 keV</translation>
    </message>
    <message>
        <source>%1 個の光子：最も多いのは %2°〜%3°、90° より後方 %4 %（理論 %5 %）</source>
        <translation>%1 photons: most between %2° and %3°, %4 % beyond 90° (theory %5 %)</translation>
    </message>
    <message>
        <source>。破線は自由電子（Klein-Nishina）とトムソン散乱の分布</source>
        <translation>. Dashed: the distributions for free electrons (Klein–Nishina) and for Thomson scattering</translation>
    </message>
    <message>
        <source>散乱光子と反跳電子のエネルギースペクトル(&amp;U)</source>
        <translation>Energ&amp;y spectra of the scattered photons and the recoil electrons</translation>
    </message>
    <message>
        <source>エネルギースペクトルを CSV で保存…(&amp;Q)</source>
        <translation>Save the energy spectra, sampled and e&amp;xpected, as CSV…</translation>
    </message>
</context>
<context>
    <name>kinel::Form2</name>
    <message>
        <source>コンプトン散乱</source>
        <translation>Compton Scattering</translation>
    </message>
    <message>
        <source>コンプトン散乱（Compton scattering, incoherent scattering）の散乱角度とエネルギー</source>
        <translation>Scattering angles and energies in Compton (incoherent) scattering</translation>
    </message>
    <message>
        <source>コンプトン散乱の式</source>
        <translation>Formulas of Compton scattering</translation>
    </message>
    <message>
        <source>散乱光子のエネルギー，反跳電子のエネルギー，Klein–Nishina の微分断面積と非干渉性散乱関数の式</source>
        <translation>Formulas of the scattered photon&apos;s energy, the recoil electron&apos;s energy, the Klein–Nishina differential cross section and the incoherent scattering function</translation>
    </message>
    <message>
        <source>① 散乱光子のエネルギー（散乱角 θ）</source>
        <translation>① E′ retained when scattered at θ</translation>
    </message>
    <message>
        <source>E′ =</source>
        <translation>E′ =</translation>
    </message>
    <message>
        <source>式：E′ = E ÷ {1 + (E ÷ mc²)(1 − cos θ)}。E は入射光子のエネルギー、E′ は散乱光子のエネルギー、θ は散乱角、mc² = 511 keV は電子の静止エネルギー</source>
        <translation>Formula: E′ = E divided by {1 + (E / mc²)(1 − cos θ)}. E is the energy of the incident photon, E′ that of the scattered photon, θ the scattering angle, and mc² = 511 keV the rest energy of the electron</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>割る</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>1 + (E / mc²)(1 − cos θ)</source>
        <translation>1 + (E / mc²)(1 − cos θ)</translation>
    </message>
    <message>
        <source>mc² = 511 keV</source>
        <translation>mc² = 511 keV</translation>
    </message>
    <message>
        <source>（電子の静止エネルギー）</source>
        <translation>(rest energy of the electron)</translation>
    </message>
    <message>
        <source>② 反跳電子のエネルギー</source>
        <translation>② Energy of the recoil electron</translation>
    </message>
    <message>
        <source>T = E − E′</source>
        <translation>T = E − E′</translation>
    </message>
    <message>
        <source>式：T = E − E′。反跳電子は光子が失ったエネルギーを受け取る</source>
        <translation>Formula: T = E − E′. The recoil electron takes the energy the photon loses</translation>
    </message>
    <message>
        <source>θ = 180° のとき最大（コンプトン端）：</source>
        <translation>Largest at θ = 180° (the Compton edge):</translation>
    </message>
    <message>
        <source>Tmax = E × 2α / (1 + 2α)，α = E / mc²</source>
        <translation>Tmax = E × 2α / (1 + 2α),  α = E / mc²</translation>
    </message>
    <message>
        <source>式：コンプトン端 Tmax = E × 2α ÷ (1 + 2α)、α = E ÷ mc²</source>
        <translation>Formula: the Compton edge Tmax = E × 2α divided by (1 + 2α), with α = E / mc²</translation>
    </message>
    <message>
        <source>③ Klein–Nishina の微分断面積（静止した自由電子）</source>
        <translation>③ Klein–Nishina differential cross section (free electron at rest)</translation>
    </message>
    <message>
        <source>dσ/dΩ = (r₀² / 2) (E′/E)² (E′/E + E/E′ − sin²θ)</source>
        <translation>dσ/dΩ = (r₀² / 2) (E′/E)² (E′/E + E/E′ − sin²θ)</translation>
    </message>
    <message>
        <source>式：dσ/dΩ = r0 の 2 乗 ÷ 2 × (E′/E) の 2 乗 × (E′/E + E/E′ − sin²θ)。r0 は古典電子半径 2.818 × 10⁻¹³ cm</source>
        <translation>Formula: dσ/dΩ = r0 squared divided by 2 times (E′/E) squared times (E′/E + E/E′ − sin²θ). r0 is the classical electron radius, 2.818 × 10⁻¹³ cm</translation>
    </message>
    <message>
        <source>r₀ は古典電子半径．E が小さいとトムソン散乱の</source>
        <translation>r₀ is the classical electron radius. At low E this tends to</translation>
    </message>
    <message>
        <source>(r₀² / 2)(1 + cos²θ) に近づき，E が大きいほど</source>
        <translation>Thomson&apos;s (r₀² / 2)(1 + cos²θ); the higher E, the more</translation>
    </message>
    <message>
        <source>前方（θ の小さい方）へ散乱されやすくなる．</source>
        <translation>the photons scatter forward (towards small θ).</translation>
    </message>
    <message>
        <source>④ 電子の束縛と非干渉性散乱関数 S(x, Z)</source>
        <translation>④ Binding and the incoherent scattering function S(x, Z)</translation>
    </message>
    <message>
        <source>原子 1 個あたり：Klein–Nishina の式 × S(x, Z)，x = sin(θ/2) / λ</source>
        <translation>Per atom: the Klein–Nishina formula × S(x, Z),  x = sin(θ/2) / λ</translation>
    </message>
    <message>
        <source>式：原子 1 個あたりの微分断面積 = Klein–Nishina の式 × S(x, Z)。S は非干渉性散乱関数、Z は原子番号、x = sin(θ/2) / λ は運動量移行、λ は光子の波長 [Å] = 12.4 / E [keV]</source>
        <translation>Formula: the differential cross section per atom = the Klein–Nishina formula times S(x, Z). S is the incoherent scattering function, Z the atomic number, x = sin(θ/2) / λ the momentum transfer, and λ the photon wavelength in Å, 12.4 / E in keV</translation>
    </message>
    <message>
        <source>束縛された電子は小さな運動量移行 x を受け取りにくい．</source>
        <translation>A bound electron seldom takes a small momentum transfer x.</translation>
    </message>
    <message>
        <source>x → 0 で S → 0，x が大きいと S → Z となるため，低エネルギーほど</source>
        <translation>S → 0 as x → 0 and S → Z at large x, so the lower the energy,</translation>
    </message>
    <message>
        <source>前方散乱が抑えられる（原子番号の大きい物質で特に強い）．</source>
        <translation>the more forward scattering is held back (most in high-Z materials).</translation>
    </message>
    <message>
        <source>コンプトン散乱の図</source>
        <translation>Compton scattering diagram</translation>
    </message>
    <message>
        <source>エネルギー E の光子が静止した電子に当たり，角度 θ へエネルギー E′ の光子として散乱され，電子はエネルギー T = E − E′ を受け取って角度 φ へ反跳する</source>
        <translation>A photon of energy E strikes an electron at rest and is scattered through the angle θ with the energy E′; the electron takes the energy T = E − E′ and recoils at the angle φ</translation>
    </message>
    <message>
        <source>乱数で 1 個ずつ散乱させたとき，散乱角度と</source>
        <translation>Scatter photons one by one at random and</translation>
    </message>
    <message>
        <source>エネルギーがどう分布するかを見てみましょう．</source>
        <translation>see how the angles and energies spread.</translation>
    </message>
    <message>
        <source>物質の S(x, Z) は，X 線相互作用のデータライブラリ（xraylib）の値を組成で重み付けして用意しています．</source>
        <translation>Each material&apos;s S(x, Z) is made from the values of an X-ray interaction data library (xraylib), weighted by its composition.</translation>
    </message>
    <message>
        <source>乱数による散乱角度のサンプリング方法（Kahn の方法と S(x, Z)/Z による棄却）は，次の画面で説明します．</source>
        <translation>The next screen explains how the angle is sampled with random numbers (Kahn&apos;s method, then rejection by S(x, Z)/Z).</translation>
    </message>
    <message>
        <source>光子エネルギー（20，100，662 keV など）と物質（水，鉛など）を変えて，理論計算と比較してみましょう．</source>
        <translation>Try other photon energies (20, 100, 662 keV, …) and materials (water, lead, …), and compare with the theory.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>使い方の説明へ進む</source>
        <translation>On to how to use it</translation>
    </message>
</context>
<context>
    <name>kinel::Form3</name>
    <message>
        <source>Compton Scattering</source>
        <translation>Compton Scattering</translation>
    </message>
    <message>
        <source>計算方法（光子 1 個ごと）</source>
        <translation>How it is calculated (for each photon)</translation>
    </message>
    <message>
        <source>① Kahn の方法で，Klein–Nishina の分布から散乱角 θ の</source>
        <translation>① Kahn&apos;s method draws a candidate angle θ from the</translation>
    </message>
    <message>
        <source>候補を選ぶ（乱数 3 個．条件を満たさなければ選び直す）．</source>
        <translation>Klein–Nishina law (3 random numbers, redrawn if rejected).</translation>
    </message>
    <message>
        <source>② 運動量移行 x = sin(θ/2) / λ での S(x)/Z を求める．</source>
        <translation>② Find S(x)/Z at the momentum transfer x = sin(θ/2) / λ.</translation>
    </message>
    <message>
        <source>③ 新しい乱数 r が S(x)/Z 以下なら採用し，</source>
        <translation>③ If a new random number r ≤ S(x)/Z, θ is accepted;</translation>
    </message>
    <message>
        <source>そうでなければ ① からやり直す（束縛の効果）．</source>
        <translation>otherwise start again at ① (the effect of binding).</translation>
    </message>
    <message>
        <source>④ 採用した θ から E′ と T = E − E′ を計算する．</source>
        <translation>④ From the accepted θ, work out E′ and T = E − E′.</translation>
    </message>
    <message>
        <source>１回クリックすると 500 個の光子が散乱される．</source>
        <translation>Each click scatters 500 photons.</translation>
    </message>
    <message>
        <source>一時停止中（P）に N を押すと，光子 1 個分の試行が</source>
        <translation>While paused (P), N shows every try for one photon</translation>
    </message>
    <message>
        <source>すべて表示される（Kahn の乱数，x，S(x)/Z と r の</source>
        <translation>(Kahn&apos;s random numbers, x, S(x)/Z against r,</translation>
    </message>
    <message>
        <source>比較，採用・棄却）．</source>
        <translation>accepted or rejected).</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>S(x) は X 線相互作用ライブラリ（xraylib）の値を，</source>
        <translation>S(x) comes from an X-ray interaction library (xraylib),</translation>
    </message>
    <message>
        <source>物質の組成で重み付けしたもの（データ生成ツール</source>
        <translation>weighted by each material&apos;s composition (made by the</translation>
    </message>
    <message>
        <source>で作成）．物質は右クリックのメニューで選べる：</source>
        <translation>data tool). Choose the material in the right-click menu:</translation>
    </message>
    <message>
        <source>ICRU 軟部組織，水，皮質骨，脂肪組織，筋肉，</source>
        <translation>ICRU soft tissue, water, cortical bone, adipose tissue,</translation>
    </message>
    <message>
        <source>肺，PMMA，アルミニウム，銅，鉛の 10 種類．</source>
        <translation>muscle, lung, PMMA, aluminium, copper and lead: ten in all.</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>① 光子エネルギー（1〜999 keV）を入力する．</source>
        <translation>① Enter the photon energy (1 to 999 keV).</translation>
    </message>
    <message>
        <source>② GO（Continue）ボタンをクリック．</source>
        <translation>② Click GO (then Continue).</translation>
    </message>
    <message>
        <source>Reset で結果を消去し，エネルギーを変えられる．</source>
        <translation>Reset clears the results for a new energy.</translation>
    </message>
    <message>
        <source>画面の見方</source>
        <translation>What the window shows</translation>
    </message>
    <message>
        <source>・上のグラフ：散乱光子の飛跡（半円の角度目盛り）．</source>
        <translation>• Upper plot: tracks of the scattered photons on a</translation>
    </message>
    <message>
        <source>色は光子が残したエネルギーを表す．</source>
        <translation>half-circle scale, coloured by the energy each keeps.</translation>
    </message>
    <message>
        <source>・下のグラフ：散乱角度（1° ごと）のヒストグラムと</source>
        <translation>• Lower plot: histogram of the angles (per 1°) and</translation>
    </message>
    <message>
        <source>理論値（Klein–Nishina × S/Z）．</source>
        <translation>the theory (Klein–Nishina × S/Z).</translation>
    </message>
    <message>
        <source>Ctrl+E：自由電子の Klein–Nishina とトムソンの曲線</source>
        <translation>Ctrl+E: free-electron (KN) and Thomson curves</translation>
    </message>
    <message>
        <source>Ctrl+G：散乱光子と反跳電子のエネルギースペクトル</source>
        <translation>Ctrl+G: energy spectra of photons and electrons</translation>
    </message>
    <message>
        <source>（コンプトン端と 180° 後方散乱のエネルギー）</source>
        <translation>(with the Compton edge and the energy at 180°).</translation>
    </message>
    <message>
        <source>・ボックス：光子数，光子が残した平均エネルギー，</source>
        <translation>• Boxes: photons so far, the mean energy kept by</translation>
    </message>
    <message>
        <source>電子が受け取った平均エネルギー（標準誤差と理論値）．</source>
        <translation>photons and taken by electrons (± s.e., theory).</translation>
    </message>
    <message>
        <source>右クリック（Shift+F10）でメニュー，F1 でキー一覧．</source>
        <translation>Right-click (Shift+F10) for the menu, F1 for the keys.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>メインウィンドウへ進む</source>
        <translation>On to the main window</translation>
    </message>
</context>
<context>
    <name>kinel::Module1</name>
    <message>
        <source>ヒストグラム</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>理論</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>自由電子 (KN)</source>
        <translation>Free electrons (KN)</translation>
    </message>
    <message>
        <source>トムソン</source>
        <translation>Thomson</translation>
    </message>
    <message>
        <source>散乱光子</source>
        <translation>Scattered photons</translation>
    </message>
    <message>
        <source>その理論</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>反跳電子</source>
        <translation>Recoil electrons</translation>
    </message>
    <message>
        <source>…（試行 %1〜%2 も棄却）</source>
        <translation>… (tries %1 to %2 rejected too)</translation>
    </message>
    <message>
        <source>試行 %1: r₁ = %2（%3）, r₂ = %4 → cos θ = %5; r₃ = %6 %7 %8 → KN %9</source>
        <translation>try %1: r₁ = %2 (%3), r₂ = %4 → cos θ = %5; r₃ = %6 %7 %8 → KN %9</translation>
    </message>
    <message>
        <source>受理</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>棄却</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>&#x3000;x = %1 Å⁻¹: r = %2 %3 S(x)/Z = %4 → %5</source>
        <translation>    x = %1 Å⁻¹: r = %2 %3 S(x)/Z = %4 → %5</translation>
    </message>
    <message>
        <source>θ = %1°, E′ = %2 keV, T = %3 keV（棄却 %4 回）</source>
        <translation>θ = %1°, E′ = %2 keV, T = %3 keV (%4 rejected)</translation>
    </message>
</context>
<context>
    <name>rhunel::EnergyEntry</name>
    <message>
        <source>  Input Photon energy  </source>
        <translation>  Enter the photon energy  </translation>
    </message>
    <message>
        <source>  Photon energy: above %1 keV and below %2 keV  </source>
        <translation>  Photon energy: above %1 keV and below %2 keV  </translation>
    </message>
</context>
<context>
    <name>rhunel::Form1</name>
    <message>
        <source>ヒストグラムと結果を消す（乱数は続きから）</source>
        <translation>Clear the histogram and the results (the random numbers go on)</translation>
    </message>
    <message>
        <source>プログラムを終了する</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>Coherent Scattering</source>
        <translation>Coherent Scattering</translation>
    </message>
    <message>
        <source>Photon energy</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>keV</source>
        <translation>keV</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Number of Scattering</source>
        <translation>Number of scatterings</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>500 回散乱 / クリック</source>
        <translation>500 scatterings / click</translation>
    </message>
    <message>
        <source>Coherent Scattering: 統計</source>
        <translation>Coherent Scattering: Statistics</translation>
    </message>
    <message>
        <source>角度分布に ±2σ の帯(&amp;B)</source>
        <translation>±2σ &amp;bands on the angular distribution</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>光子数</source>
        <translation>Photons</translation>
    </message>
    <message>
        <source>χ² 検定</source>
        <translation>χ² test</translation>
    </message>
    <message>
        <source>自由度 %1, p = %2</source>
        <translation>%1 degrees of freedom, p = %2</translation>
    </message>
    <message>
        <source>ヒストグラムは理論分布と矛盾しない</source>
        <translation>The histogram is consistent with the theoretical distribution</translation>
    </message>
    <message>
        <source>p &lt; 0.05: 理論分布からのずれ、見直す価値あり</source>
        <translation>p &lt; 0.05: deviates from the theoretical distribution, worth a closer look</translation>
    </message>
    <message>
        <source>平均散乱角</source>
        <translation>Mean scattering angle</translation>
    </message>
    <message>
        <source>理論値 %1°</source>
        <translation>the theoretical value %1°</translation>
    </message>
    <message>
        <source>平均散乱角 [°]</source>
        <translation>Mean scattering angle [°]</translation>
    </message>
    <message>
        <source>散乱光子の飛跡</source>
        <translation>Tracks of the scattered photons</translation>
    </message>
    <message>
        <source>相互作用点で散乱された光子の方向、角度目盛つき</source>
        <translation>Directions of the photons scattered at the interaction point, on an angle scale</translation>
    </message>
    <message>
        <source>散乱角の分布</source>
        <translation>Distribution of the scattering angle</translation>
    </message>
    <message>
        <source>散乱角のヒストグラム（赤）と理論分布（青）</source>
        <translation>Histogram of the scattering angles (red) and the theoretical distribution (blue)</translation>
    </message>
    <message>
        <source>光子エネルギー</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>光子エネルギー（keV）</source>
        <translation>Photon energy in keV</translation>
    </message>
    <message>
        <source>500 個の光子を散乱させる</source>
        <translation>Scatter 500 photons</translation>
    </message>
    <message>
        <source>散乱回数</source>
        <translation>Number of scatterings</translation>
    </message>
    <message>
        <source>これまでに散乱させた光子の数</source>
        <translation>Photons scattered so far</translation>
    </message>
    <message>
        <source>%1 keV、%2：最後の %3 個の光子の散乱方向</source>
        <translation>%1 keV, %2: directions of the last %3 photons</translation>
    </message>
    <message>
        <source>%1 個の光子：最も多いのは %2°〜%3°、平均 %4°</source>
        <translation>%1 photons: most between %2° and %3°, mean %4°</translation>
    </message>
    <message>
        <source>同じ目盛りで比較（1° あたりの光子数）(&amp;F)</source>
        <translation>&amp;Fair comparison: photons per degree on one scale</translation>
    </message>
    <message>
        <source>図の目盛り</source>
        <translation>Plot scale</translation>
    </message>
    <message>
        <source>1° あたりの光子数（同じ目盛り）</source>
        <translation>Photons per degree (one scale)</translation>
    </message>
    <message>
        <source>赤（ヒストグラム）と青（期待される光子数）の高さをそのまま比べられる</source>
        <translation>The heights of the red (histogram) and the blue (expected photons) compare directly</translation>
    </message>
    <message>
        <source>最大値をそろえた表示</source>
        <translation>Each scaled to its own maximum</translation>
    </message>
    <message>
        <source>ヒストグラムの最大が枠の上端、理論曲線の最大がその 0.9 の高さ：高さどうしは比べられない（Ctrl+F で同じ目盛り）</source>
        <translation>The histogram&apos;s peak at the top of the frame, the theory&apos;s at 0.9 of it: the heights do not compare (Ctrl+F: one scale)</translation>
    </message>
    <message>
        <source>。ヒストグラムと期待される光子数を 1° あたりの光子数の同じ目盛りで表示</source>
        <translation>. The histogram and the expected photons on one scale, photons per degree</translation>
    </message>
    <message>
        <source>自由電子による散乱の分布も描く（破線）(&amp;X)</source>
        <translation>&amp;X-rays scattered by free electrons, dashed beside the theory</translation>
    </message>
    <message>
        <source>平均散乱角：原子と自由電子</source>
        <translation>Mean angle: atom and free electrons</translation>
    </message>
    <message>
        <source>理論 %1°、自由電子 %2°</source>
        <translation>theory %1°, free electrons %2°</translation>
    </message>
    <message>
        <source>形状因子が平均を %1° 前方へ寄せる</source>
        <translation>The form factor pulls the mean %1° forward</translation>
    </message>
    <message>
        <source>%1° 未満の光子</source>
        <translation>Photons below %1°</translation>
    </message>
    <message>
        <source>標本 %1 %、理論 %2 %、自由電子 %3 %</source>
        <translation>sample %1 %, theory %2 %, free electrons %3 %</translation>
    </message>
    <message>
        <source>理論値</source>
        <translation>the theory</translation>
    </message>
    <message>
        <source>；自由電子から %1σ</source>
        <translation>; %1σ from free electrons</translation>
    </message>
    <message>
        <source>。破線は自由電子による散乱の分布、平均 %1°（原子の理論 %2°）</source>
        <translation>. Dashed: the distribution from free electrons, mean %1° (the atom&apos;s theory %2°)</translation>
    </message>
</context>
<context>
    <name>rhunel::Form2</name>
    <message>
        <source>使い方の説明へ進む</source>
        <translation>On to how to use it</translation>
    </message>
    <message>
        <source>干渉性散乱の微分断面積（方向 θ に散乱される確率）：dσcoh/dθ = dσTM/dθ × Fm(x) の 2 乗 = 2 分の 1 × r0 の 2 乗 × (1 + cos²θ) × 2π sin θ × Fm(x) の 2 乗。dσTM/dθ はトムソン散乱の微分断面積、r0 は古典電子半径 2.818 × 10⁻¹³ cm、Fm(x) は物質 m の原子形状因子、x = sin(θ/2) / λ は運動量移行、λ は光子の波長 [Å] = 12.4 / hν [keV]</source>
        <translation>The differential cross section of coherent scattering (the probability of scattering into the direction θ): dσcoh/dθ = dσTM/dθ times Fm(x) squared = one half times r0 squared times (1 + cos²θ) times 2π sin θ times Fm(x) squared. dσTM/dθ is the Thomson differential cross section, r0 the classical electron radius, 2.818 × 10⁻¹³ cm, Fm(x) the atomic form factor of material m, x = sin(θ/2) / λ the momentum transfer, and λ the photon wavelength in Å, 12.4 / hν in keV</translation>
    </message>
    <message>
        <source>干渉性散乱</source>
        <translation>Coherent Scattering</translation>
    </message>
    <message>
        <source>干渉性散乱（Coherent scattering, Rayleigh scattering）の散乱角度確率分布</source>
        <translation>Probability distribution of the angle of coherent (Rayleigh) scattering</translation>
    </message>
    <message>
        <source>物質 m の atomic form factor は，別ソフト（VORNEX）にデータが用意されています．</source>
        <translation>Atomic form factor data for material m are provided by separate software (VORNEX).</translation>
    </message>
    <message>
        <source>乱数による干渉性散乱角度のサンプリング方法は，「Orlemund」を参照してください．</source>
        <translation>For how coherent scattering angles are sampled with random numbers, see “Orlemund”.</translation>
    </message>
    <message>
        <source>物質を ICRU-soft tissue とした場合の，干渉性散乱角度の乱数サンプリングを試してみて，理論計算による散乱角度分布と比較してみましょう．</source>
        <translation>Try random sampling of coherent scattering angles in ICRU soft tissue and compare it with the theoretical angular distribution.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>干渉性散乱の微分断面積の式</source>
        <translation>Formula of the coherent-scattering differential cross section</translation>
    </message>
    <message>
        <source>原子と散乱の図</source>
        <translation>Atom and scattering diagram</translation>
    </message>
    <message>
        <source>干渉性散乱と非干渉性散乱の模式図</source>
        <translation>Sketch of coherent and incoherent scattering</translation>
    </message>
</context>
<context>
    <name>rhunel::Form3</name>
    <message>
        <source>メインウィンドウへ進む</source>
        <translation>On to the main window</translation>
    </message>
    <message>
        <source>Coherent Scattering</source>
        <translation>Coherent Scattering</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Next Screen</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>① 光子エネルギーを入力する．</source>
        <translation>① Enter the photon energy.</translation>
    </message>
    <message>
        <source>② OK（Continue）ボタンをクリック</source>
        <translation>② Click GO (then Continue).</translation>
    </message>
    <message>
        <source>１回クリックすると500個の光子が</source>
        <translation>Each click sends 500 photons in from</translation>
    </message>
    <message>
        <source>上画面で被射体の右から飛来し，</source>
        <translation>the right of the target (upper plot).</translation>
    </message>
    <message>
        <source>それぞれ被射体中心 (Interaction point) で </source>
        <translation>At its centre (Interaction point) each </translation>
    </message>
    <message>
        <source>干渉性散乱を起こし，乱数サンプリング</source>
        <translation>scatters coherently, to an angle sampled</translation>
    </message>
    <message>
        <source>された角度へ散乱する．</source>
        <translation>with random numbers.</translation>
    </message>
    <message>
        <source>各散乱角度（１° ごと）へ散乱された</source>
        <translation>The relative probability for each 1° of angle</translation>
    </message>
    <message>
        <source>相対確率および理論計算による確率分布が</source>
        <translation>and the theoretical probability distribution</translation>
    </message>
    <message>
        <source>画面下のグラフに表示される．</source>
        <translation>are plotted in the lower graph.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>メインウィンドウの画面例</source>
        <translation>Example of the main window</translation>
    </message>
    <message>
        <source>操作方法の説明つきのメインウィンドウ</source>
        <translation>The main window with notes on how to use it</translation>
    </message>
</context>
<context>
    <name>rhunel::Module2</name>
    <message>
        <source>ヒストグラム</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>理論</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>自由電子</source>
        <translation>Free electrons</translation>
    </message>
    <message>
        <source>…（試行 %1〜%2 も棄却）</source>
        <translation>… (tries %1 to %2 rejected too)</translation>
    </message>
    <message>
        <source>試行 %1: x² = %2 Å⁻², sin(θ/2) = xλ = %3 &gt; 1 → この角度はない、棄却</source>
        <translation>try %1: x² = %2 Å⁻², sin(θ/2) = xλ = %3 &gt; 1 → no such angle, rejected</translation>
    </message>
    <message>
        <source>試行 %1: x² = %2 Å⁻², cos θ = %3; r = %4, 2r = %5 %6 1 + cos²θ = %7 → %8</source>
        <translation>try %1: x² = %2 Å⁻², cos θ = %3; r = %4, 2r = %5 %6 1 + cos²θ = %7 → %8</translation>
    </message>
    <message>
        <source>受理</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>棄却</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>θ = %1°（棄却 %2 回）</source>
        <translation>θ = %1° (%2 rejected)</translation>
    </message>
</context>
<context>
    <name>stelmo::EnergyEntry</name>
    <message>
        <source>Input Photon energy</source>
        <translation>Enter the photon energy</translation>
    </message>
    <message>
        <source>The photon energy must be greater than 0 keV (&quot;%1&quot; reads as %2 keV).
Input Photon energy in keV, for example 100.</source>
        <translation>The photon energy must be greater than 0 keV (&quot;%1&quot; reads as %2 keV).
Enter the photon energy in keV, for example 100.</translation>
    </message>
    <message>
        <source>%1 gives no usable attenuation coefficient at %2 keV (μ = %3).
Input Photon energy in keV from %4 to 999.</source>
        <translation>%1 gives no usable attenuation coefficient at %2 keV (μ = %3).
Enter the photon energy in keV from %4 to 999.</translation>
    </message>
</context>
<context>
    <name>stelmo::Form1</name>
    <message>
        <source>相互作用(&amp;A)</source>
        <translation>Interaction t&amp;ypes</translation>
    </message>
    <message>
        <source>半価層 HVL = ln 2/μ</source>
        <translation>Half-value layer HVL = ln 2/μ</translation>
    </message>
    <message>
        <source>1/10 価層 TVL = %1 cm</source>
        <translation>tenth-value layer TVL = %1 cm</translation>
    </message>
    <message>
        <source>HVL より先へ進んだ光子</source>
        <translation>Photons beyond the HVL</translation>
    </message>
    <message>
        <source>光電吸収</source>
        <translation>Photoelectric absorption</translation>
    </message>
    <message>
        <source>コンプトン散乱</source>
        <translation>Compton scattering</translation>
    </message>
    <message>
        <source>レイリー散乱</source>
        <translation>Rayleigh scattering</translation>
    </message>
    <message>
        <source>%1 回、%2 %（期待 %3 % ± %4 %）</source>
        <translation>%1 times, %2 % (expected %3 % ± %4 %)</translation>
    </message>
    <message>
        <source>被射体を抜けた光子</source>
        <translation>Photons that left the slab</translation>
    </message>
    <message>
        <source>結果と光子エネルギーを消す（乱数は続きから）</source>
        <translation>Clear the results and the photon energy (the random numbers go on)</translation>
    </message>
    <message>
        <source>プログラムを終了する</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>Free Path Length</source>
        <translation>Free Path Length</translation>
    </message>
    <message>
        <source>Photon energy</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>keV</source>
        <translation>keV</translation>
    </message>
    <message>
        <source>μ</source>
        <translation>μ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>-1</source>
        <translation>-1</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Total Photons</source>
        <translation>Total Photons</translation>
    </message>
    <message>
        <source>mfp</source>
        <translation>mfp</translation>
    </message>
    <message>
        <source>400 phtons / click</source>
        <translation>400 photons / click</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Free Path Length: 統計</source>
        <translation>Free Path Length: Statistics</translation>
    </message>
    <message>
        <source>透過率に ±2σ の帯(&amp;B)</source>
        <translation>±2σ &amp;bands on the transmittance</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>光子数</source>
        <translation>Photons</translation>
    </message>
    <message>
        <source>平均自由行程 1/μ</source>
        <translation>Mean free path 1/μ</translation>
    </message>
    <message>
        <source>サンプルの平均行程</source>
        <translation>Mean sampled path</translation>
    </message>
    <message>
        <source>KS 距離</source>
        <translation>KS distance</translation>
    </message>
    <message>
        <source>透過率は指数法則と矛盾しない</source>
        <translation>The transmittance is consistent with the exponential law</translation>
    </message>
    <message>
        <source>5 % の臨界値を超える: 指数法則からのずれ</source>
        <translation>Above the 5 % critical value: deviates from the exponential law</translation>
    </message>
    <message>
        <source>平均行程 [cm]</source>
        <translation>Mean path [cm]</translation>
    </message>
    <message>
        <source>光子の飛跡</source>
        <translation>Photon tracks</translation>
    </message>
    <message>
        <source>物質の板に左から入る光子の自由行程</source>
        <translation>Free paths of photons entering a slab of the material from the left</translation>
    </message>
    <message>
        <source>透過率のグラフ</source>
        <translation>Transmittance plot</translation>
    </message>
    <message>
        <source>深さごとの透過率：サンプリング（赤）と exp(−μx)（青）、対数目盛</source>
        <translation>Transmittance against depth: sampled (red) and exp(−μx) (blue), on a logarithmic scale</translation>
    </message>
    <message>
        <source>光子エネルギー</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>光子エネルギー（keV）</source>
        <translation>Photon energy in keV</translation>
    </message>
    <message>
        <source>線減弱係数 μ</source>
        <translation>Linear attenuation coefficient μ</translation>
    </message>
    <message>
        <source>μ（1/cm）</source>
        <translation>μ in 1/cm</translation>
    </message>
    <message>
        <source>400 個の光子を送る</source>
        <translation>Send 400 photons</translation>
    </message>
    <message>
        <source>これまでに送った光子の数</source>
        <translation>Photons sent so far</translation>
    </message>
    <message>
        <source>理論値（cm）</source>
        <translation>Theoretical value in cm</translation>
    </message>
    <message>
        <source>サンプルした自由行程の平均（cm）</source>
        <translation>Mean of the sampled free paths in cm</translation>
    </message>
    <message>
        <source>%1 keV、%2：最後の %3 個の光子、平均自由行程 1/μ = %4 cm</source>
        <translation>%1 keV, %2: the last %3 photons, mean free path 1/μ = %4 cm</translation>
    </message>
    <message>
        <source>%1 個の光子のうち %2 cm に届いたのは %3 %（exp(−μx) では %4 %）、半価層 HVL = %5 cm</source>
        <translation>Of %1 photons, %3 % reached %2 cm (exp(−μx): %4 %); half-value layer HVL = %5 cm</translation>
    </message>
</context>
<context>
    <name>stelmo::Form2</name>
    <message>
        <source>使い方の説明へ進む</source>
        <translation>On to how to use it</translation>
    </message>
    <message>
        <source>Free Path Length</source>
        <translation>Free Path Length</translation>
    </message>
    <message>
        <source>自由行程長（free path length, fpl)</source>
        <translation>Free path length (fpl)</translation>
    </message>
    <message>
        <source>光子が物質中で相互作用を起こさずに進む距離を自由行程長（free path length）という．</source>
        <translation>The distance a photon travels in a material without interacting is its free path length.</translation>
    </message>
    <message>
        <source>物質 m に対する光子（エネルギー hν）の線減弱係数を μ とすると</source>
        <translation>If μ is the linear attenuation coefficient of material m for a photon of energy hν,</translation>
    </message>
    <message>
        <source>この光子が物質 m に入射し，深さ x から x+dx の間で相互作用を起こす確率は</source>
        <translation>the probability that this photon, entering m, interacts between depths x and x+dx is</translation>
    </message>
    <message>
        <source>f(x)=exp(-μx)×μ×dx</source>
        <translation>f(x)=exp(-μx)×μ×dx</translation>
    </message>
    <message>
        <source>で表される．この x が自由行程長（fpl）である．</source>
        <translation>where this x is the free path length (fpl).</translation>
    </message>
    <message>
        <source>平均自由行程（mean free path, mfp）は次式で算出できる．</source>
        <translation>The mean free path (mfp) is given by</translation>
    </message>
    <message>
        <source>mfp(m,hν) = １/μ</source>
        <translation>mfp(m,hν) = 1/μ</translation>
    </message>
    <message>
        <source>モンテカルロ法による自由行程長サンプリング</source>
        <translation>Monte Carlo sampling of free path lengths</translation>
    </message>
    <message>
        <source>r を区間 [0,1] の一様乱数とすると，fpl, x は</source>
        <translation>If r is a uniform random number in [0,1], then</translation>
    </message>
    <message>
        <source>x = - ln(r) / μ(hν)</source>
        <translation>x = - ln(r) / μ(hν)</translation>
    </message>
    <message>
        <source>でサンプリングすることができる．</source>
        <translation>is a sampled free path length.</translation>
    </message>
    <message>
        <source>被射体物質を ICRU-soft tissue とした時の，上式による乱数サンプリングを</source>
        <translation>Try this random sampling with ICRU soft tissue as the target material</translation>
    </message>
    <message>
        <source>いろいろな光子エネルギーで試してみて，理計算値と比較してみましょう．</source>
        <translation>at various photon energies, and compare it with the theoretical values.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>stelmo::Form3</name>
    <message>
        <source>メインウィンドウへ進む</source>
        <translation>On to the main window</translation>
    </message>
    <message>
        <source>Free Path Length</source>
        <translation>Free Path Length</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Next Screen</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>① 光子エネルギーを入力する．</source>
        <translation>① Enter the photon energy.</translation>
    </message>
    <message>
        <source>② OK (Continue) ボタンをクリック</source>
        <translation>② Click GO (then Continue).</translation>
    </message>
    <message>
        <source>被射体に対する μ が表示される．</source>
        <translation>μ of the target is shown.</translation>
    </message>
    <message>
        <source>１回クリックすると400個の光子が</source>
        <translation>Each click sends 400 photons</translation>
    </message>
    <message>
        <source>画面の左側から被射体に入射する．</source>
        <translation>into the target from the left.</translation>
    </message>
    <message>
        <source>各光子は乱数サンプリングにより</source>
        <translation>Each photon travels to the right</translation>
    </message>
    <message>
        <source>決定した自由行程長だけ右へ進む．</source>
        <translation>for a randomly sampled free path length.</translation>
    </message>
    <message>
        <source>乱数サンプリングされた自由行程長から</source>
        <translation>The transmittance through the target,</translation>
    </message>
    <message>
        <source>計算された被射体中の透過率が、理論計算</source>
        <translation>computed from the sampled free paths,</translation>
    </message>
    <message>
        <source>による透過率とともにグラフ表示される．</source>
        <translation>is plotted with the theoretical one.</translation>
    </message>
    <message>
        <source>平均自由行程長の比較も表示される．</source>
        <translation>The mean free paths are compared too.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>メインウィンドウの画面例</source>
        <translation>Example of the main window</translation>
    </message>
    <message>
        <source>操作方法の説明つきのメインウィンドウ</source>
        <translation>The main window with notes on how to use it</translation>
    </message>
</context>
<context>
    <name>stelmo::Module1</name>
    <message>
        <source>光電吸収</source>
        <translation>Photoelectric</translation>
    </message>
    <message>
        <source>コンプトン散乱</source>
        <translation>Compton</translation>
    </message>
    <message>
        <source>レイリー散乱</source>
        <translation>Rayleigh</translation>
    </message>
    <message>
        <source>r = %1（0 と 1 の間の一様乱数）</source>
        <translation>r = %1 (a uniform random number between 0 and 1)</translation>
    </message>
    <message>
        <source>x = −ln r / μ = −ln %1 / %2 cm⁻¹ = %3 cm</source>
        <translation>x = −ln r / μ = −ln %1 / %2 cm⁻¹ = %3 cm</translation>
    </message>
    <message>
        <source>%1 cm より先: 光子は被射体を抜ける</source>
        <translation>beyond %1 cm: the photon leaves the slab</translation>
    </message>
    <message>
        <source>深さ %1 cm で次の相互作用</source>
        <translation>next interaction at a depth of %1 cm</translation>
    </message>
</context>
</TS>
