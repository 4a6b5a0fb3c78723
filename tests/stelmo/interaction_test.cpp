// SPDX-License-Identifier: MIT
// What ends each path: the interaction chosen from the partial coefficients, counted
// whether shown or not, against the shares expected; the half-value layer.
#include "common/core/randomgenerator.h"
#include "stelmo/form1.h"
#include "stelmo/physics.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using stelmo::Interaction;

TEST(ChooseInteraction, SharesOfMuInTheColumnsOrder)
{
    // μpe 0.2, μcoh 0.1, μincoh 0.7 of μ = 1: photoelectric below 0.2, incoherent up to
    // 0.9, coherent above.
    const stelmo::PartialCoefficients mu{0.2, 0.1, 0.7};
    struct Case {
        double r;
        Interaction expected;
    };
    const Case cases[] = {{0.0, Interaction::Photoelectric}, {0.1999, Interaction::Photoelectric},
                          {0.2001, Interaction::Incoherent}, {0.8999, Interaction::Incoherent},
                          {0.9001, Interaction::Coherent},   {0.99999, Interaction::Coherent}};
    for (const Case &c : cases)
        EXPECT_EQ(stelmo::chooseInteraction(c.r, mu), c.expected) << c.r;
    // μ is the partial coefficients' sum, to the last bit.
    const common::MaterialTable t = stelmotest::tissueTable();
    for (const double e : {15.0, 30.0, 100.0, 511.0}) {
        const stelmo::PartialCoefficients p = stelmo::partialCoefficients(t, e);
        EXPECT_EQ(p.total(), stelmo::attenuationCoefficient(t, e)) << e;
        EXPECT_GT(p.photoelectric, 0);
        EXPECT_GT(p.coherent, 0);
        EXPECT_GT(p.incoherent, 0);
    }
    EXPECT_DOUBLE_EQ(stelmo::halfValueLayer(0.2), std::log(2.0) / 0.2);
    EXPECT_DOUBLE_EQ(stelmo::tenthValueLayer(0.2), std::log(10.0) / 0.2);
}

class StelmoInteractions : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (stelmo::Form1 *f : {&form, &shown}) {
            f->setMaterialFileReader(
                batchkeys::shippedMaterials(common::MaterialBlocks::Attenuation));
            batchkeys::prepare(*f);
        }
    }
    void TearDown() override
    {
        form.hide();
        shown.hide();
        testutil::settleApplication();
    }
    // The shipped file's table of a material, in both windows, at an energy.
    void use(const char *file, const QString &energy)
    {
        for (stelmo::Form1 *f : {&form, &shown}) {
            ASSERT_TRUE(f->useMaterial(batchkeys::materialByFile(file)));
            f->Text1->setText(energy);
        }
    }
    static void run(stelmo::Form1 &f, int batches)
    {
        f.runBatches(batches);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.pacer().running(); }, 60000));
    }
    stelmo::Form1 form{stelmotest::loadTissueTable};
    stelmo::Form1 shown{stelmotest::loadTissueTable};
};

// The same presses give the same paths, boxes, plots and types whether the marks are
// shown or not; the marks lie only where paths end inside the slab; switched off, the
// tracks are what they were; and the counts are those of an independent replay of
// both generators.
TEST_F(StelmoInteractions, TheViewChangesNothingButTheMarks)
{
    batchkeys::press(&shown, Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(shown.module().ShowInteractions);
    for (int b = 0; b < 2; ++b) {
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QTest::mouseClick(shown.Command1, Qt::LeftButton);
    }
    using Box = QLineEdit *stelmo::Form1::*;
    for (Box box : std::initializer_list<Box>{&stelmo::Form1::Text2, &stelmo::Form1::Text3,
                                              &stelmo::Form1::Text4, &stelmo::Form1::Text5})
        EXPECT_EQ((form.*box)->text(), (shown.*box)->text());
    EXPECT_EQ(form.module().Results.PathSum, shown.module().Results.PathSum);
    EXPECT_EQ(form.module().Results.Interactions, shown.module().Results.Interactions);
    EXPECT_TRUE(form.Picture2->image() == shown.Picture2->image());

    // Replayed here: a path from the first generator, a type from the second for each
    // path that ends inside the 40 cm slab.
    common::RandomGenerator paths{common::RandomGenerator::Divisor::Tenth};
    common::RandomGenerator types{common::RandomGenerator::Divisor::Tenth};
    paths.RandomInit();
    types.setSeed(stelmo::interactionSeed(common::RandomGenerator::Seed));
    types.RandomInit();
    const stelmo::PartialCoefficients mu = stelmo::partialCoefficients(form.module().table(), 100);
    stelmo::InteractionCounts expected;
    std::vector<QPointF> ends; // the last batch's, in the plot's units
    for (int n = 0; n < 2 * stelmo::PhotonsPerBatch; ++n) {
        const double x = stelmo::freePath(stelmo::nonZeroDraw(paths), mu.total());
        if (n >= stelmo::PhotonsPerBatch && x < stelmo::SlabDepthCm)
            ends.emplace_back(200 + 20 * x, n - stelmo::PhotonsPerBatch);
        if (x < stelmo::SlabDepthCm)
            expected.count(stelmo::chooseInteraction(types.Next(), mu));
        else
            ++expected.leftSlab;
    }
    EXPECT_EQ(form.module().Results.Interactions, expected);

    // Pixels that differ lie near a path's end (or in the legend, left of the slab).
    const QImage off = form.Picture1->image(), on = shown.Picture1->image();
    ASSERT_EQ(off.size(), on.size());
    int differing = 0, astray = 0;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x) {
            if (off.pixel(x, y) == on.pixel(x, y))
                continue;
            ++differing;
            const QPointF user = QPointF(x, y) / off.devicePixelRatio();
            const QPointF atLeft = form.Picture1->toPixel({195, 430});
            if (user.x() < atLeft.x())
                continue; // the legend
            bool near = false;
            for (const QPointF &end : ends) {
                const QPointF p = form.Picture1->toPixel(end);
                if (std::abs(p.x() - user.x()) <= 6 && std::abs(p.y() - user.y()) <= 6) {
                    near = true;
                    break;
                }
            }
            astray += !near;
        }
    EXPECT_GT(differing, 100) << "no marks drawn";
    EXPECT_EQ(astray, 0);

    batchkeys::press(&shown, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(form.Picture1->image() == shown.Picture1->image())
        << "switched off: the tracks as if never marked";
}

struct ShareCase {
    const char *name;
    const char *file;
    const char *energy;
};

class InteractionShares : public StelmoInteractions,
                          public ::testing::WithParamInterface<ShareCase> {};

// A hundred batches: each type's count within 4σ of its expected share of the paths that
// ended inside the slab, as the CSV gives them; the half-value layer is ln 2 / μ and
// about half the paths go beyond it.
TEST_P(InteractionShares, CountsFollowThePartialCoefficients)
{
    use(GetParam().file, QString::fromLatin1(GetParam().energy));
    run(form, 100);
    const common::CsvTable csv = form.module().resultsCsv();
    auto number = [&](const char *name) {
        return batchkeys::comment(csv, QString::fromLatin1(name)).toDouble();
    };
    const double inside = number("photoelectric") + number("incoherent") + number("coherent");
    EXPECT_EQ(inside + number("left_slab"), 100.0 * stelmo::PhotonsPerBatch);
    EXPECT_NEAR(number("expected_photoelectric") + number("expected_incoherent") +
                    number("expected_coherent"),
                1.0, 1e-12);
    for (const char *type : {"photoelectric", "incoherent", "coherent"}) {
        const double p = number((std::string("expected_") + type).c_str());
        const double sigma = std::sqrt(inside * p * (1 - p));
        EXPECT_NEAR(number(type), inside * p, 4 * sigma + 1e-9) << type;
    }
    const double mu = number("mu_per_cm");
    EXPECT_DOUBLE_EQ(number("hvl_cm"), std::log(2.0) / mu);
    EXPECT_DOUBLE_EQ(number("tvl_cm"), std::log(10.0) / mu);
    const double n = 100.0 * stelmo::PhotonsPerBatch;
    EXPECT_NEAR(number("beyond_hvl"), n / 2, 4 * std::sqrt(n / 4));
}

INSTANTIATE_TEST_SUITE_P(Materials, InteractionShares,
                         ::testing::Values(ShareCase{"Tissue30keV", "ICRU4.dat", "30"},
                                           ShareCase{"Tissue100keV", "ICRU4.dat", "100"},
                                           ShareCase{"Tissue500keV", "ICRU4.dat", "500"},
                                           ShareCase{"Lead100keV", "lead.dat", "100"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Reset, another material and another seed start the counts afresh; a seed also starts
// the types' generator again, so the same seed gives the same types.
TEST_F(StelmoInteractions, CountsClearAndFollowTheSeed)
{
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const stelmo::InteractionCounts first = form.module().Results.Interactions;
    EXPECT_EQ(first.inside() + first.leftSlab, stelmo::PhotonsPerBatch);
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    EXPECT_EQ(form.module().Results.Interactions, stelmo::InteractionCounts{});
    form.Text1->setText(QStringLiteral("100"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    ASSERT_TRUE(form.useMaterial(batchkeys::materialByFile("water.dat")));
    EXPECT_EQ(form.module().Results.Interactions, stelmo::InteractionCounts{});

    form.useSeed(4711);
    shown.useSeed(4711);
    form.Text1->setText(QStringLiteral("100"));
    ASSERT_TRUE(shown.useMaterial(batchkeys::materialByFile("water.dat")));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(shown.Command1, Qt::LeftButton);
    EXPECT_EQ(form.module().Results.Interactions, shown.module().Results.Interactions);
    EXPECT_EQ(form.module().InteractionRandom.seed(), stelmo::interactionSeed(4711));
}

} // namespace
