// SPDX-License-Identifier: MIT
// The results table as bytes: comment lines a spreadsheet splits into name and value
// cells and a reader that skips '#' lines passes over, then the table.
#include "common/core/csv.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CsvTable, CommentsAreNameAndValueCellsThenTheTable)
{
    common::CsvTable csv;
    csv.comments = {{QStringLiteral("energy_keV"), QStringLiteral("100")},
                    {QStringLiteral("material"), QStringLiteral("water, liquid")},
                    {QStringLiteral("note"), QStringLiteral("a \"quoted\"\nword")}};
    csv.header = {QStringLiteral("depth_cm"), QStringLiteral("reached")};
    csv.rows = {{QStringLiteral("0.1"), QStringLiteral("399")}};
    EXPECT_EQ(csv.toUtf8().toStdString(), "# energy_keV,100\n"
                                          "# material,\"water, liquid\"\n"
                                          "# note,\"a \"\"quoted\"\" word\"\n"
                                          "depth_cm,reached\n"
                                          "0.1,399\n");
}

TEST(CsvNumber, ShortestTextThatReadsBackAndNothingForNonFinite)
{
    EXPECT_EQ(common::csvNumber(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(common::csvNumber(1.0 / 3), QStringLiteral("0.3333333333333333"));
    EXPECT_EQ(common::csvNumber(std::numeric_limits<double>::infinity()), QString());
}

} // namespace
