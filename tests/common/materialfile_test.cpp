// SPDX-License-Identifier: MIT
#include "common/core/materialfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using common::MaterialBlocks;
using common::MaterialTable;

namespace {

// A small, valid file: N attenuation rows (energies in MeV, three coefficients) and the
// two 45-row grid blocks. Options let each case break exactly one thing.
struct FileLayout {
    // The number of attenuation rows. The header writes it as N unless rowCountText replaces it.
    int rows = 3;
    QString rowCountText; // overrides N as written
    // The first of several rows is always 1 keV (0.001 MeV), and the rows in between rise
    // geometrically to this value.
    double lastEnergyMeV = 1.5;
    // Called with the 1-based row number, the energy and the three coefficients after the defaults
    // are set, so one case can alter a single row.
    std::function<void(int, double &, double &, double &, double &)> editRow;
    // Works the same way for the 45 rows of the first grid block.
    std::function<void(int, double &, double &)> editGrid; // x, W
    // False ends the file right after the attenuation rows.
    bool withGrid = true;
    // The separator goes between items, lineEnd after each line and tail after everything; the
    // layout and extra-item tests vary these.
    QString separator = QStringLiteral(",");
    QString lineEnd = QStringLiteral("\n");
    QString tail;
};

// 17 significant digits are enough for every double to read back as the same value.
QString num(double v) { return QString::number(v, 'g', 17); }

// Three rows make 2 + 3 x 4 + 2 x 45 x 3 = 284 items: the header N,4, four items per attenuation
// row and three per grid row. The reports quote such item counts.
QString makeFile(const FileLayout &s)
{
    QString out = (s.rowCountText.isEmpty() ? QString::number(s.rows) : s.rowCountText) +
                  s.separator + QStringLiteral("4") + s.lineEnd;
    for (int i = 1; i <= s.rows; ++i) {
        // One row has no spacing to compute and rows - 1 would be zero, so it takes the last
        // energy alone. Otherwise row i lies at 0.001 x (last / 0.001)^((i - 1) / (rows - 1)),
        // which gives 0.001, 0.0387 and 1.5 MeV for three rows.
        double e = s.rows == 1
                       ? s.lastEnergyMeV
                       : 0.001 * std::pow(s.lastEnergyMeV / 0.001, (i - 1.0) / (s.rows - 1));
        // All three coefficients stay positive for every i; row 2, for example, gets 0.5, 0.25 and
        // 2.25.
        double a = 1.0 / i, b = 0.5 / i, c = 0.25 + i;
        if (s.editRow)
            s.editRow(i, e, a, b, c);
        out +=
            num(e) + s.separator + num(a) + s.separator + num(b) + s.separator + num(c) + s.lineEnd;
    }
    if (s.withGrid) {
        for (int i = 1; i <= 45; ++i) {
            // x rises by a factor of 1.25 from 0.01. The cumulative weight starts at 0 and climbs
            // by 0.5 a row to 22 at row 45, the value the table test checks.
            double x = 0.01 * std::pow(1.25, i - 1), w = (i - 1) * 0.5;
            if (s.editGrid)
                s.editGrid(i, x, w);
            out += num(x) + s.separator + num(w) + s.separator + QStringLiteral("0") + s.lineEnd;
        }
        // The second block reuses the same x and writes 8 / i, so row 2 holds 4.
        for (int i = 1; i <= 45; ++i)
            out += num(0.01 * std::pow(1.25, i - 1)) + s.separator + num(8.0 / i) + s.separator +
                   QStringLiteral("0") + s.lineEnd;
    }
    return out + s.tail;
}

// Reads from memory under the name ICRU4.dat, which starts every report it returns.
QString read(const QString &text, MaterialBlocks blocks, MaterialTable &table)
{
    return common::readMaterialText(text.toUtf8(), QStringLiteral("ICRU4.dat"), blocks, table);
}

// Each file is read twice, once per MaterialBlocks value, and each flag says whether that reading
// must succeed.
struct Case {
    const char *name;
    QString text;
    bool stelmoOk;             // blocks 1-3, checked for the attenuation lookup
    bool rhunelOk;             // everything, checked for the angle sampler
    const char *expectedError; // a part of the report of the program(s) that refuse
};

// Rows print by name (the whole struct would show its padding bytes).
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// Starts from the valid defaults and applies one edit, so each case states only what it breaks.
FileLayout layout(std::function<void(FileLayout &)> edit)
{
    FileLayout s;
    edit(s);
    return s;
}

class MaterialFileVariants : public ::testing::TestWithParam<Case> {};

TEST_P(MaterialFileVariants, ServeOrFailEachProgram)
{
    const Case &c = GetParam();
    for (MaterialBlocks blocks : {MaterialBlocks::Attenuation, MaterialBlocks::All}) {
        // The Attenuation reading is checked against stelmoOk, and the All reading against
        // rhunelOk.
        const bool ok = blocks == MaterialBlocks::All ? c.rhunelOk : c.stelmoOk;
        MaterialTable table;
        const QString report = read(c.text, blocks, table);
        SCOPED_TRACE(blocks == MaterialBlocks::All ? "all blocks" : "attenuation rows");
        if (ok) {
            EXPECT_TRUE(report.isEmpty()) << report.toStdString();
        } else {
            EXPECT_TRUE(report.startsWith(QStringLiteral("ICRU4.dat: "))) << report.toStdString();
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.expectedError)))
                << report.toStdString();
            // A refused file must leave the table default-constructed: no row count and a zero in
            // row 1's energy column.
            EXPECT_EQ(table.RowCount, 0) << "a refused file leaves no partial table";
            EXPECT_EQ(table.AttenuationTable[1][4], 0.0);
        }
    }
}

// Item numbers count every number in the file from 1, across lines. Zero rows serve the All
// reading but not Attenuation, and 37 is the largest count either reading accepts. A file that
// ends after the rows serves only Attenuation, and its message's 284 is 2 + 12 + 270.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialFileVariants,
    ::testing::Values(
        Case{"Complete", makeFile({}), true, true, ""},
        Case{"NoAttenuationRows", makeFile(layout([](FileLayout &s) { s.rows = 0; })), false, true,
             "at least 2 are needed"},
        Case{"OneRow", makeFile(layout([](FileLayout &s) { s.rows = 1; })), false, true,
             "1 attenuation row, but at least 2"},
        Case{"ThirtySevenRows", makeFile(layout([](FileLayout &s) { s.rows = 37; })), true, true,
             ""},
        Case{"ThirtyEightRows", makeFile(layout([](FileLayout &s) { s.rows = 38; })), false, false,
             "item 1 (line 1): the number of attenuation rows is 38"},
        Case{"NegativeRowCount", makeFile(layout([](FileLayout &s) { s.rowCountText = "-1"; })),
             false, false, "whole number from 0 to 37"},
        Case{"FractionalRowCount", makeFile(layout([](FileLayout &s) { s.rowCountText = "2.5"; })),
             false, false, "whole number from 0 to 37"},
        Case{"EndsAfterTheAttenuationRows",
             makeFile(layout([](FileLayout &s) { s.withGrid = false; })), true, false,
             "the file ends after item 14 (line 4), but 284 items are needed"},
        Case{"EndsInsideTheRows", QStringLiteral("3,4\n0.001,1,2,3\n0.01,1"), false, false,
             "the file ends after item 8 (line 3), but "},
        Case{"ByteOrderMark", QStringLiteral("\uFEFF") + makeFile({}), true, true, ""},
        Case{"Empty", QString(), false, false, "the file is empty"},
        Case{"OnlyBlanks", QStringLiteral("  \n\n \t\n"), false, false, "the file is empty"},
        Case{"NotANumber", QStringLiteral("3,4\n0.001,abc,2,3\n"), false, false,
             "item 4 (line 2): \"abc\" is not a number"},
        Case{"Infinity", QStringLiteral("3,inf\n"), false, false, "\"inf\" is not a number"},
        Case{"Hexadecimal", QStringLiteral("0x3,4\n"), false, false, "\"0x3\" is not a number"},
        Case{"Overflow", QStringLiteral("3,1e999\n"), false, false, "\"1e999\" is not a number"},
        Case{"TwoCommas", QStringLiteral("3,,4\n"), false, false,
             "item 2 (line 1): an empty item between two commas"},
        Case{"TrailingComma", QStringLiteral("3,4,\n0.001,1,2,3\n"), false, false,
             "the line ends with a comma"},
        Case{"HugeItem", QStringLiteral("3,") + QString(100000, QLatin1Char('7')), false, false,
             "more than 64 characters"},
        Case{"EnergiesNotRising", makeFile(layout([](FileLayout &s) {
                 // Row 2 repeats row 1's 0.001 MeV, which the report gives as 1 keV for both rows.
                 s.editRow = [](int i, double &e, double &, double &, double &) {
                     if (i == 2)
                         e = 0.001;
                 };
             })),
             false, true, "row 2 (1 keV) does not lie above row 1 (1 keV)"},
        Case{"ZeroCoefficient", makeFile(layout([](FileLayout &s) {
                 // Row 3's second coefficient is item 13: two header items and eight from rows 1
                 // and 2 come before row 3's energy at item 11.
                 s.editRow = [](int i, double &, double &, double &b, double &) {
                     if (i == 3)
                         b = 0;
                 };
             })),
             false, true, "item 13 (line 4): coefficient 2 of row 3 is not positive"},
        Case{"NegativeEnergy", makeFile(layout([](FileLayout &s) {
                 // Only the attenuation reading refuses a negative first energy. The grid is
                 // untouched, so the All reading serves, as rhunelOk says.
                 s.editRow = [](int i, double &e, double &, double &, double &) {
                     if (i == 1)
                         e = -0.001;
                 };
             })),
             false, true, "the energy of row 1 is not positive"},
        Case{"StopsBelowOneMeV", makeFile(layout([](FileLayout &s) { s.lastEnergyMeV = 0.5; })),
             false, true, "the last row is at 500 keV"},
        Case{"GridNotRising", makeFile(layout([](FileLayout &s) {
                 // Row 10's x of 0.001 falls below row 9's 0.01 x 1.25^8, which is about 0.06.
                 s.editGrid = [](int i, double &x, double &) {
                     if (i == 10)
                         x = 0.001;
                 };
             })),
             true, false, "row 10 does not lie above row 9"},
        Case{"GridNotPositive", makeFile(layout([](FileLayout &s) {
                 // The first x becomes 0, while every x must be positive.
                 s.editGrid = [](int i, double &x, double &) {
                     if (i == 1)
                         x = 0;
                 };
             })),
             true, false, "momentum transfer 1 is not positive"},
        Case{"WeightsDecrease", makeFile(layout([](FileLayout &s) {
                 // Row 20's weight of 1 lies below row 19's 9, which is (19 - 1) x 0.5.
                 s.editGrid = [](int i, double &, double &w) {
                     if (i == 20)
                         w = 1;
                 };
             })),
             true, false, "row 20 lies below row 19"},
        Case{"WeightsDoNotStartAtZero", makeFile(layout([](FileLayout &s) {
                 // Adding 1 to every weight keeps them rising but moves row 1 off 0.
                 s.editGrid = [](int, double &, double &w) { w += 1; };
             })),
             true, false, "the cumulative weight of row 1 must be 0"},
        Case{"AllWeightsZero", makeFile(layout([](FileLayout &s) {
                 // With every weight at 0, the weights neither fall nor start above 0, so only the
                 // last row's positivity check fails.
                 s.editGrid = [](int, double &, double &w) { w = 0; };
             })),
             true, false, "the cumulative weight of row 45 must be positive"}),
    [](const auto &info) { return std::string(info.param.name); });

// A small, valid incoherent file: Z = 8, x from 0 to 100 1/angstrom with S rising to Z,
// and three acceptance rows. Each case edits one number (row, column; -1 the header).
struct IncoherentEdit {
    // The default of -2 edits nothing. Rows count from 0 over the S(x) rows and then the three
    // acceptance rows, so with six S rows, index 6 is the first acceptance row.
    int row = -2; // -1 the header, 0.. the S rows, then the acceptance rows
    int column = 0;
    QString text;
};

QString incoherentFile(const IncoherentEdit &edit = {}, int sRows = 6)
{
    QStringList header{QString::number(sRows), QStringLiteral("3"), QStringLiteral("8")};
    QList<QStringList> rows;
    for (int i = 0; i < sRows; ++i) {
        // x is 0 first and 100 last. In between it rises geometrically from 0.01, so six rows give
        // 0, 0.01, 0.1, 1, 10 and 100, while two rows write only the ends.
        const double x = i == 0           ? 0
                         : i == sRows - 1 ? 100
                                          : 0.01 * std::pow(10000.0, (i - 1.0) / (sRows - 2));
        // S = 8x² / (1 + x²) is 0 at x = 0 and rises toward Z = 8 without reaching it.
        rows.push_back({num(x), num(8 * x * x / (1 + x * x))});
    }
    // Each acceptance row holds the energy in keV, an acceptance of keV / 1000 and a ratio of keV
    // / 990.
    for (double keV : {1.0, 100.0, 800.0})
        rows.push_back({num(keV), num(keV / 1000), num(keV / 990)});
    // The edit replaces text after the numbers are formatted, so a case can write any text, not
    // only numbers.
    if (edit.row == -1)
        header[edit.column] = edit.text;
    else if (edit.row >= 0)
        rows[edit.row][edit.column] = edit.text;
    QString out = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const QStringList &row : rows)
        out += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    return out;
}

struct IncoherentCase {
    const char *name;
    QString text;
    const char *expectedError; // "" when the file serves
};
void PrintTo(const IncoherentCase &c, std::ostream *os) { *os << c.name; }

class IncoherentFileVariants : public ::testing::TestWithParam<IncoherentCase> {};

TEST_P(IncoherentFileVariants, ServeOrReportWhatIsWrong)
{
    const IncoherentCase &c = GetParam();
    common::IncoherentTable table;
    const QString report =
        common::readIncoherentText(c.text.toUtf8(), QStringLiteral("water.incoh"), table);
    // An empty expectedError marks a file that must serve. A refused file must leave Z at 0 and
    // the vectors empty.
    if (*c.expectedError == '\0') {
        EXPECT_TRUE(report.isEmpty()) << report.toStdString();
        EXPECT_EQ(table.MomentumTransfer.size(), table.ScatteringFunction.size());
        EXPECT_EQ(table.AcceptanceEnergy.size(), 3u);
    } else {
        EXPECT_TRUE(report.startsWith(QStringLiteral("water.incoh: "))) << report.toStdString();
        EXPECT_TRUE(report.contains(QString::fromUtf8(c.expectedError))) << report.toStdString();
        EXPECT_EQ(table.Electrons, 0.0) << "a refused file leaves no partial table";
        EXPECT_TRUE(table.MomentumTransfer.empty());
        EXPECT_TRUE(table.AcceptanceEnergy.empty());
    }
}

// MoreRowsThanWritten claims 9 S rows, so 3 + 9 x 2 + 3 x 3 = 30 items are needed while the file
// holds 24. The two ratio cases show that the ratio must be positive but, unlike the acceptance,
// may exceed 1.
INSTANTIATE_TEST_SUITE_P(
    Files, IncoherentFileVariants,
    ::testing::Values(
        IncoherentCase{"Complete", incoherentFile(), ""},
        IncoherentCase{"TwoRows", incoherentFile({}, 2), ""},
        IncoherentCase{"Empty", QString(), "the file is empty"},
        IncoherentCase{"OneRow", incoherentFile({-1, 0, QStringLiteral("1")}),
                       "item 1 (line 1): the number of S(x) rows is 1, but it must be a whole "
                       "number from 2 to 400"},
        IncoherentCase{"NoAcceptanceRows", incoherentFile({-1, 1, QStringLiteral("0")}),
                       "item 2 (line 1): the number of acceptance rows is 0"},
        IncoherentCase{"FractionalCount", incoherentFile({-1, 1, QStringLiteral("2.5")}),
                       "whole number from 1 to 100"},
        IncoherentCase{"MoreRowsThanWritten", incoherentFile({-1, 0, QStringLiteral("9")}),
                       "the file ends after item 24 (line 10), but 30 items are needed (the "
                       "header, 9 S(x) rows and 3 acceptance rows)"},
        IncoherentCase{"OnlyTheCount", QStringLiteral("6\n"), "the file ends after item 1"},
        IncoherentCase{"NotANumber", incoherentFile({2, 1, QStringLiteral("abc")}),
                       "item 9 (line 4): \"abc\" is not a number"},
        IncoherentCase{"NoElectrons", incoherentFile({-1, 2, QStringLiteral("0")}),
                       "item 3 (line 1): the number of electrons Z is not positive"},
        IncoherentCase{"StartsAboveZero", incoherentFile({0, 0, QStringLiteral("0.001")}),
                       "item 4 (line 2): the first momentum transfer must be 0"},
        IncoherentCase{"ScatteringAtZero", incoherentFile({0, 1, QStringLiteral("0.5")}),
                       "item 5 (line 2): S(0) must be 0"},
        IncoherentCase{"TransfersNotRising", incoherentFile({3, 0, QStringLiteral("0.01")}),
                       "item 10 (line 5): the momentum transfers must rise from row to row, "
                       "but row 3 does not lie above row 2"},
        IncoherentCase{"ScatteringAboveZ", incoherentFile({4, 1, QStringLiteral("8.5")}),
                       "item 13 (line 6): S of row 4 is 8.5, but it must lie from 0 to Z = 8"},
        IncoherentCase{"NegativeScattering", incoherentFile({1, 1, QStringLiteral("-1e-9")}),
                       "S of row 1 is -1e-09"},
        IncoherentCase{"StopsShortOfStraightBack", incoherentFile({5, 0, QStringLiteral("80")}),
                       "item 14 (line 7): the last momentum transfer is 80 1/angstrom, but the "
                       "rows must reach 80.58"},
        IncoherentCase{"EnergiesNotRising", incoherentFile({7, 0, QStringLiteral("1")}),
                       "acceptance row 1 (1 keV) does not lie above row 0 (1 keV)"},
        IncoherentCase{"AcceptanceAboveOne", incoherentFile({8, 1, QStringLiteral("1.0001")}),
                       "item 23 (line 10): the acceptance of row 2 is 1.0001"},
        IncoherentCase{"NoAcceptance", incoherentFile({6, 1, QStringLiteral("0")}),
                       "the acceptance of row 0 is 0"},
        IncoherentCase{"RatioAboveOneServes", incoherentFile({8, 2, QStringLiteral("1.0007")}), ""},
        IncoherentCase{"RatioNotPositive", incoherentFile({8, 2, QStringLiteral("0")}),
                       "item 24 (line 10): the cross-section ratio of row 2 is not positive"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IncoherentFile, KeepsTheRowsAndSitsBesideItsMaterial)
{
    common::IncoherentTable t;
    ASSERT_EQ(common::readIncoherentText(incoherentFile().toUtf8(), QStringLiteral("a.incoh"), t),
              QString());
    EXPECT_EQ(t.Electrons, 8.0);
    ASSERT_EQ(t.MomentumTransfer.size(), 6u);
    EXPECT_EQ(t.MomentumTransfer[0], 0.0);
    EXPECT_DOUBLE_EQ(t.MomentumTransfer[5], 100.0);
    EXPECT_DOUBLE_EQ(t.ScatteringFunction[5], 8 * 1e4 / (1 + 1e4));
    // Acceptance energies keep the file's keV, whereas the material file's MeV energies are held
    // as keV.
    EXPECT_EQ(t.AcceptanceEnergy, (std::vector<double>{1, 100, 800})); // keV as written
    EXPECT_DOUBLE_EQ(t.ExpectedAcceptance[1], 0.1);
    EXPECT_DOUBLE_EQ(t.CrossSectionRatio[2], 800.0 / 990);

    // The name keeps its stem and swaps .dat for .incoh.
    EXPECT_EQ(common::incoherentFileName(QStringLiteral("ICRU4.dat")),
              QStringLiteral("ICRU4.incoh"));
    EXPECT_EQ(common::incoherentFileName(QStringLiteral("lead.dat")), QStringLiteral("lead.incoh"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A bare name is looked for in the working directory. A missing file is reported and empties
    // t, which held six rows from the read above.
    QString report = common::loadIncoherentFile(t, QStringLiteral("water.incoh"));
    EXPECT_TRUE(report.contains(QStringLiteral("was not found"))) << report.toStdString();
    EXPECT_TRUE(t.MomentumTransfer.empty());
    QFile f(dir.filePath(QStringLiteral("water.incoh")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(incoherentFile().toUtf8());
    f.close();
    EXPECT_EQ(common::loadIncoherentFile(t, QStringLiteral("water.incoh")), QString());
    EXPECT_EQ(t.MomentumTransfer.size(), 6u);
    // Restores the working directory for the tests that follow.
    QDir::setCurrent(previous);
}

TEST(MaterialFile, LayoutOfItemsOverLinesDoesNotMatter)
{
    // The default layout is read once as the reference. Each variant changes only how items and
    // lines are separated.
    const FileLayout rows;
    FileLayout onePerLine;
    onePerLine.separator = QStringLiteral("\n");
    FileLayout windows;
    windows.lineEnd = QStringLiteral("\r\n");
    FileLayout blanks;
    blanks.separator = QStringLiteral(" ,  ");
    FileLayout blanksAlone;
    // Blanks alone, without commas, also separate items.
    blanksAlone.separator = QStringLiteral("   ");
    MaterialTable reference;
    ASSERT_EQ(read(makeFile(rows), MaterialBlocks::All, reference), QString());
    for (const FileLayout *variant : {&onePerLine, &windows, &blanks, &blanksAlone}) {
        MaterialTable table;
        ASSERT_EQ(read(makeFile(*variant), MaterialBlocks::All, table), QString());
        EXPECT_EQ(table.RowCount, reference.RowCount);
        EXPECT_EQ(table.AttenuationTable, reference.AttenuationTable);
        EXPECT_EQ(table.MomentumTransfer, reference.MomentumTransfer);
        EXPECT_EQ(table.CumulativeWeight, reference.CumulativeWeight);
        EXPECT_EQ(table.FormFactor, reference.FormFactor);
    }
}

TEST(MaterialFile, KeepsWhatEachProgramReads)
{
    FileLayout s;
    s.rows = 2;
    // Energies are 0.1 and 2.0 MeV, and the coefficients scale with the row number, so row 2 holds
    // 0.2, 0.4 and 0.6.
    s.editRow = [](int i, double &e, double &a, double &b, double &c) {
        e = i == 1 ? 0.1 : 2.0; // MeV
        a = 0.1 * i;
        b = 0.2 * i;
        c = 0.3 * i;
    };
    // Adds three items past the last grid row.
    s.tail = QStringLiteral("99,98,97\n"); // extra items are ignored
    MaterialTable t;
    ASSERT_EQ(read(makeFile(s), MaterialBlocks::All, t), QString());
    EXPECT_EQ(t.RowCount, 2);
    // Rows are indexed from 1, with coefficients in columns 1 to 3 and the energy, held in keV, in
    // column 4.
    EXPECT_DOUBLE_EQ(t.AttenuationTable[1][4], 100.0); // 0.1 MeV held as 100 keV
    EXPECT_DOUBLE_EQ(t.AttenuationTable[2][4], 2000.0);
    EXPECT_DOUBLE_EQ(t.AttenuationTable[2][1], 0.2);
    EXPECT_DOUBLE_EQ(t.AttenuationTable[2][3], 0.6);
    EXPECT_DOUBLE_EQ(t.MomentumTransfer[1], 0.01);
    EXPECT_DOUBLE_EQ(t.CumulativeWeight[45], 22.0);
    EXPECT_DOUBLE_EQ(t.FormFactor[2], 4.0);
    // Row 0 is never filled and stays all zeros.
    EXPECT_EQ(t.AttenuationTable[0], (std::array<double, 5>{}));

    MaterialTable attenuationOnly;
    ASSERT_EQ(read(makeFile(s), MaterialBlocks::Attenuation, attenuationOnly), QString());
    EXPECT_EQ(attenuationOnly.AttenuationTable, t.AttenuationTable);
    // With Attenuation only, the grid blocks are not read, so the momentum transfers stay 0 even
    // though the file holds them.
    EXPECT_EQ(attenuationOnly.MomentumTransfer[1], 0.0); // never read
}

TEST(MaterialFile, FilesOnDiskAndWhereTheyAreLookedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MaterialTable t;
    const QString missing = dir.filePath(QStringLiteral("ICRU4.dat"));
    // A missing file's report starts with its path in native separators and says it cannot be
    // opened. A folder given as the path is reported as a folder.
    QString report = common::readMaterialFile(missing, MaterialBlocks::All, t);
    EXPECT_TRUE(report.contains(QStringLiteral("cannot be opened"))) << report.toStdString();
    EXPECT_TRUE(report.startsWith(QDir::toNativeSeparators(missing)));
    report = common::readMaterialFile(dir.path(), MaterialBlocks::All, t);
    EXPECT_TRUE(report.contains(QStringLiteral("folder"))) << report.toStdString();

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Until the platform hands its folders in: the working directory alone.
    QStringList candidates = common::materialFileCandidates();
    ASSERT_EQ(candidates, QStringList{dir.filePath(QStringLiteral("ICRU4.dat"))});

    // Handed in: each folder in its order, a relative one from the working directory, an
    // absolute one or one inside the program as it stands.
    const QString installed = dir.filePath(QStringLiteral("share/monte-carlo-teaching"));
    // '.' resolves against the working directory, the absolute folder is kept, and ':/data' stays
    // a Qt resource path, each with ICRU4.dat appended.
    common::setDataFolders({QStringLiteral("."), installed, QStringLiteral(":/data")});
    candidates = common::materialFileCandidates();
    EXPECT_EQ(candidates, (QStringList{dir.filePath(QStringLiteral("ICRU4.dat")),
                                       installed + QStringLiteral("/ICRU4.dat"),
                                       QStringLiteral(":/data/ICRU4.dat")}));
    // Since no candidate exists yet, the report lists every path tried.
    report = common::loadMaterialFile(MaterialBlocks::All, t);
    EXPECT_TRUE(report.contains(QStringLiteral("was not found")));
    for (const QString &path : candidates)
        EXPECT_TRUE(report.contains(QDir::toNativeSeparators(path))) << path.toStdString();

    // The first that exists is read: the installed one, then the working directory's.
    ASSERT_TRUE(QDir().mkpath(installed));
    // The installed 2-row file is read while it is the only one. Once the working directory's
    // 3-row file exists, that one wins, because its folder comes first.
    for (const auto &[path, rows] : {std::pair{candidates[1], 2}, std::pair{candidates[0], 3}}) {
        FileLayout layout;
        layout.rows = rows;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(makeFile(layout).toUtf8());
        f.close();
        EXPECT_EQ(common::loadMaterialFile(MaterialBlocks::All, t), QString());
        EXPECT_EQ(t.RowCount, rows);
    }
    // Puts the folder list back to the working directory alone and restores the previous working
    // directory.
    common::setDataFolders({QStringLiteral(".")});
    QDir::setCurrent(previous);
}

} // namespace
