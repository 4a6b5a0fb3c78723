// SPDX-License-Identifier: MIT
// Rhunel's results as they leave the window.
#include "rhunel/form1.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/support/exportcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The CSV holds nothing before the first click on Command1; after two clicks it has one row per
// degree from 1 to 180, with its counts, reference curve and expected counts matching the module's
// own results.
TEST(RhunelExports, CsvHoldsTheHistogramAndTheReferenceCurve)
{
    rhunel::Form1 form{synthetic::source};
    batchkeys::prepare(form);
    const auto empty = exportcheck::readCsv(form.module().resultsCsv().toUtf8());
    EXPECT_TRUE(empty.rows.empty());
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    const rhunel::Module2 &m = form.module();
    const auto csv = exportcheck::readCsv(form.module().resultsCsv().toUtf8());
    EXPECT_EQ(csv.comments.value(QStringLiteral("energy_keV")), QStringLiteral("20"));
    EXPECT_EQ(csv.comments.value(QStringLiteral("photons")), QStringLiteral("1000"));
    EXPECT_EQ(csv.header, QStringList({QStringLiteral("bin"), QStringLiteral("from_deg"),
                                       QStringLiteral("to_deg"), QStringLiteral("count"),
                                       QStringLiteral("relative"), QStringLiteral("reference"),
                                       QStringLiteral("expected")}));
    ASSERT_EQ(csv.rows.size(), 180u);
    // The largest count over bins 1 to 180, skipping index 0, is the divisor for the relative
    // column: a bin of 30 beside a largest of 60 gives 0.5.
    const auto largest =
        *std::max_element(m.Results.AngleHistogram.begin() + 1, m.Results.AngleHistogram.end());
    long long total = 0;
    double expectedTotal = 0;
    // Row i-1 holds bin i, spanning degrees i-1 to i, so the first row is bin 1 from 0° to 1°.
    for (int i = 1; i <= 180; ++i) {
        const QStringList &row = csv.rows[std::size_t(i - 1)];
        EXPECT_EQ(row[0].toInt(), i);
        EXPECT_EQ(row[1].toInt(), i - 1);
        EXPECT_EQ(row[2].toInt(), i);
        EXPECT_EQ(row[3].toLongLong(), m.Results.AngleHistogram[i]);
        EXPECT_DOUBLE_EQ(row[4].toDouble(), double(m.Results.AngleHistogram[i]) / double(largest));
        EXPECT_DOUBLE_EQ(row[5].toDouble(), m.ReferenceCurve[i]);
        total += row[3].toLongLong();
        expectedTotal += row[6].toDouble();
    }
    EXPECT_EQ(total, 1000);
    EXPECT_NEAR(expectedTotal, 1000, 1e-9);
    // χ² again from the CSV's own columns: groups from bin 1 up to an expected count of
    // at least 5, a short last group joined to the one before.
    std::vector<std::pair<double, double>> groups;
    // Observed and expected counts add up row by row until the expected sum reaches 5: expected
    // counts of 2, 2 and 1.5 close a group of 5.5 after three rows.
    double o = 0, e = 0;
    for (const QStringList &row : csv.rows) {
        o += row[3].toDouble();
        e += row[6].toDouble();
        if (e >= 5) {
            groups.push_back({o, e});
            o = e = 0;
        }
    }
    // With an expected total near 1000, at least one group has closed by here, so groups.back()
    // exists for the short remainder.
    if (e > 0) {
        groups.back().first += o;
        groups.back().second += e;
    }
    double chi2 = 0;
    for (const auto &[observed, expected] : groups)
        chi2 += (observed - expected) * (observed - expected) / expected;
    // The tolerance scales with chi2, so large and small values are held to the same relative
    // precision.
    EXPECT_NEAR(csv.comments.value(QStringLiteral("chi2")).toDouble(), chi2, 1e-9 * chi2);
    EXPECT_EQ(csv.comments.value(QStringLiteral("ndf")).toInt(), int(groups.size()) - 1);
    const double p = csv.comments.value(QStringLiteral("p_value")).toDouble();
    EXPECT_GT(p, 0.0);
    EXPECT_LE(p, 1.0);
    // Hiding the form and letting events settle keeps this window out of later tests.
    form.hide();
    testutil::settleApplication();
}

} // namespace
