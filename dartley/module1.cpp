// SPDX-License-Identifier: MIT
#include "dartley/module1.h"

#include "common/core/numbertext.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

namespace dartley {

using common::palette::Black;

void Module1::drawFrame()
{
    common::PictureBox &p = *controls_.Picture1;
    p.setDrawWidth(2);
    p.line({-550, 0}, {550, 0}, Black);
    p.line({0, -550}, {0, 550}, Black);
    p.box({-HalfSide, -HalfSide}, {HalfSide, HalfSide}, Black);
    p.circle({0, 0}, HalfSide, Black);
}

namespace {
// The formula's words under the square, in the order they are printed.
QStringList formulaTexts()
{
    return {QStringLiteral("π= 4×"), QCoreApplication::translate("dartley::Module1", "円の面積"),
            QCoreApplication::translate("dartley::Module1", "正方形の面積")};
}
} // namespace

void Module1::drawEmptyPlot()
{
    common::PictureBox &p = *controls_.Picture1;
    p.clear();
    drawFrame();
    // pi = 4 x (area of the circle) / (area of the square), under the square.
    const QStringList words = formulaTexts();
    p.line({-20, 610}, {400, 610}, Black);
    p.setDrawWidth(1);
    p.setCurrentPosition({-220, 580});
    p.print(words[0]);
    p.setCurrentPosition({70, 540});
    p.print(words[1]);
    p.setCurrentPosition({10, 620});
    p.print(words[2]);
}

std::int64_t Module1::drawBatch()
{
    common::PictureBox &p = *controls_.Picture1;
    std::int64_t hits = 0;
    for (int n = 0; n < PointsPerBatch; ++n) {
        const DartPoint point = nextPoint(Random);
        hits += point.hit;
        // The drawing operation takes the coordinates as 32-bit reals.
        p.circle({static_cast<float>(point.x), static_cast<float>(point.y)}, 1,
                 point.hit ? HitColour : MissColour);
    }
    return hits;
}

void Module1::retranslate()
{
    // Only the formula's words change: the dots stay as they are (drawing a long
    // lesson's dots again from the seed would take as long as its batches did).
    controls_.Picture1->setPrintedTexts(formulaTexts());
}

void Module1::Initialize(const common::MaterialTable &)
{
    Random.RandomInit();
    drawEmptyPlot();
    Results = {};
}

common::Batch Module1::RunBatch()
{
    common::Batch batch;
    batch.end = [this] {
        Results.commit(drawBatch());
        controls_.Text1->setText(common::formatFixed5(Results.PiEstimate()));
        controls_.Text2->setText(QString::number(Results.points()));
        controls_.Text3->setText(QString::number(Results.HitCount()));
        // The points would hide the frame: draw it again on top (not the formula).
        drawFrame();
        controls_.Picture1->setDrawWidth(1);
    };
    return batch;
}

void Module1::clearResults()
{
    // Dartley's Reset starts over: the same points come again.
    Initialize();
}

} // namespace dartley
