// SPDX-License-Identifier: MIT
#include "common/core/materialfile.h"

#include "common/core/charconv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <vector>

namespace common {

namespace {
// The reports and warnings in the translation system; the texts are written in English.
class MaterialFileText {
    // tr() in this file looks its texts up under the translation context common::MaterialFile.
    Q_DECLARE_TR_FUNCTIONS(common::MaterialFile)
};
} // namespace

namespace {

// Each grid block has three numbers per row, so a block is 3 × 45 = 135 items.
constexpr int ItemsPerGridBlock = 3 * GridRows;
// Longer than any number written sensibly; a longer item is not a number we read.
constexpr int MaxItemLength = 64;

// A read number, with the line its text started on, so a report can point at it.
struct Item {
    double value;
    int line;
};

// Reads items as the file layout defines them: numbers separated by commas or line
// ends, blanks before an item skipped. A blank after a number also ends it, so
// "1.5 2.5" on one line is two items, as the layout's text reading has always taken
// it. A comma with nothing before it (",," or a trailing comma) is refused: it
// would shift every later number into the wrong column.
class ItemReader {
public:
    // The reader keeps a reference to the device, so the device must outlive it. In the functions
    // below, both live in the same scope.
    ItemReader(QIODevice &device, QString name) : device_(device), name_(std::move(name))
    {
        // Editors on some desktops start a saved text with a byte-order mark.
        if (device_.peek(3) == QByteArray("\xEF\xBB\xBF"))
            device_.skip(3);
    }

    // Reads up to `count` items; fewer only at the end of the file. "" or an error.
    QString read(int count, std::vector<Item> &items)
    {
        // These are aliases for members, so the state carries over into the next read() call. For
        // example, if the first call stops on the comma after item 2, afterComma is still true,
        // and a comma at the start of the next call is reported as empty.
        QByteArray &token = token_;
        int &tokenLine = tokenLine_;
        bool &afterComma = afterComma_;
        char c = 0;
        // Turns the pending token into an item. Item numbers count across every call, because
        // `items` keeps growing, so a report names the item's place in the whole file.
        auto finish = [&]() -> QString {
            if (token.isEmpty())
                return QString();
            const int index = static_cast<int>(items.size()) + 1;
            double value = 0;
            if (!parse(token, value))
                return where(index, tokenLine) +
                       MaterialFileText::tr(": \"%1\" is not a number")
                           .arg(QString::fromUtf8(token.left(MaxItemLength)));
            items.push_back({value, tokenLine});
            token.clear();
            afterComma = false;
            return QString();
        };
        // `count` is the total size `items` should reach, not the number to add. Reading stops as
        // soon as it is reached, so any text after the needed items is never read.
        while (static_cast<int>(items.size()) < count && device_.getChar(&c)) {
            if (c == ',' || c == '\n') {
                // An empty item is refused only when the previous separator was a comma. Blanks in
                // between don't matter, since finish() on an empty token leaves afterComma set:
                // "1, ,2" is refused.
                if (c == ',' && token.isEmpty() && afterComma)
                    return where(static_cast<int>(items.size()) + 1, line_) +
                           MaterialFileText::tr(": an empty item between two commas");
                if (c == '\n' && token.isEmpty() && afterComma)
                    return where(static_cast<int>(items.size()) + 1, line_) +
                           MaterialFileText::tr(
                               ": the line ends with a comma and no item after it");
                if (QString error = finish(); !error.isEmpty())
                    return error;
                // Only a comma sets the flag, and a line end clears it, so blank lines between
                // rows are accepted.
                afterComma = c == ',';
                if (c == '\n')
                    ++line_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (QString error = finish(); !error.isEmpty())
                    return error;
            } else {
                // A line end always ends a token, so the line at its first character is the item's
                // line.
                if (token.isEmpty())
                    tokenLine = line_;
                // The check comes before the append, so the 65th character is refused.
                if (token.size() >= MaxItemLength)
                    return where(static_cast<int>(items.size()) + 1, tokenLine) +
                           MaterialFileText::tr(
                               ": an item of more than %1 characters is not a number")
                               .arg(MaxItemLength);
                token.append(c);
            }
        }
        // Only a file device carries a read error here; for a QBuffer the cast gives null and the
        // check is passed over.
        if (auto *file = qobject_cast<QFileDevice *>(&device_);
            file && file->error() != QFileDevice::NoError)
            return name_ + MaterialFileText::tr(": reading failed (%1)").arg(file->errorString());
        // At the end of the data a last number with no separator after it is still read. When the
        // loop stopped at `count`, the token is empty and this returns "".
        return finish();
    }

    QString where(int item, int line) const
    {
        return MaterialFileText::tr("%1: item %2 (line %3)").arg(name_).arg(item).arg(line);
    }
    int line() const { return line_; }

private:
    // `token` is never empty here, because finish() returns before calling this, so `*first` reads
    // a real character. The filter lets signs through anywhere, as in "1-2". Such a token is
    // refused unless the parse ends exactly at the last character. A value that is not finite is
    // refused too.
    static bool parse(const QByteArray &token, double &value)
    {
        const char *first = token.constData();
        const char *last = first + token.size();
        if (*first == '+')
            ++first;
        // Plain decimal numbers only: no hexadecimal, no "inf" or "nan".
        for (const char *p = first; p != last; ++p)
            if (!((*p >= '0' && *p <= '9') || *p == '.' || *p == '-' || *p == '+' || *p == 'e' ||
                  *p == 'E'))
                return false;
        const auto [end, error] = parseDouble(first, last, value);
        return error == std::errc() && end == last && std::isfinite(value);
    }

    QIODevice &device_;
    QString name_;
    // Counted from 1, raised by each '\n' read.
    int line_ = 1;
    // Kept between calls: the first call stops right after the header's second item.
    QByteArray token_;
    int tokenLine_ = 1;
    bool afterComma_ = false; // a comma with no item since
};

// Puts the count in front of the English noun: 1 gives "1 attenuation row", 3 gives "3 attenuation
// rows".
QString plural(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// What each program relies on in the values; a file that breaks it is refused at
// start-up instead of leading to a failed logarithm or a batch that never ends.
QString checkAttenuation(const MaterialTable &t, const std::vector<Item> &items,
                         const ItemReader &reader)
{
    // Maps a table cell back to its item number: two header items, then four per row in file
    // order, energy first. Row 3, column 1 gives 2 + 8 + 1 = 11, found at items[10].
    auto at = [&](int row, int column) {
        const int item = 2 + 4 * (row - 1) + column; // column 1: energy, 2-4: coefficients
        return reader.where(item, items[static_cast<size_t>(item - 1)].line);
    };
    // A count of 0 or 1 passes readMaterial's range check but is refused here.
    if (t.RowCount < 2)
        return reader.where(1, items[0].line) +
               MaterialFileText::tr(": %1, but at least 2 are needed to interpolate")
                   .arg(plural(t.RowCount, "attenuation row", "attenuation rows"));
    for (int i = 1; i <= t.RowCount; ++i) {
        const auto &row = t.AttenuationTable[static_cast<size_t>(i)];
        // The negated test refuses zero as well as negative values.
        if (!(row[4] > 0))
            return at(i, 1) + MaterialFileText::tr(": the energy of row %1 is not positive").arg(i);
        for (int c = 1; c <= 3; ++c)
            if (!(row[static_cast<size_t>(c)] > 0))
                return at(i, c + 1) +
                       MaterialFileText::tr(": coefficient %1 of row %2 is not positive")
                           .arg(c)
                           .arg(i);
        // The rise must be strict: two rows at the same energy are refused.
        if (i > 1 && !(row[4] > t.AttenuationTable[static_cast<size_t>(i - 1)][4]))
            return at(i, 1) +
                   MaterialFileText::tr(": the energies must rise from row to row, but row %1 "
                                        "(%2 keV) does not lie above row %3 (%4 keV)")
                       .arg(i)
                       .arg(row[4])
                       .arg(i - 1)
                       .arg(t.AttenuationTable[static_cast<size_t>(i - 1)][4]);
    }
    // Compared after the conversion to keV: 1 in the file becomes 1000 and passes, while 0.999
    // becomes 999 and is refused.
    const double last = t.AttenuationTable[static_cast<size_t>(t.RowCount)][4];
    if (last < 1000)
        return at(t.RowCount, 1) +
               MaterialFileText::tr(": the last row is at %1 keV, but the rows must reach 1000 keV "
                                    "(1 in the file) to cover every energy the program accepts")
                   .arg(last);
    return QString();
}

QString checkGrid(const MaterialTable &t, const std::vector<Item> &items, const ItemReader &reader)
{
    // `base` is the item number of the last attenuation item. With 37 rows, base = 150, so block
    // 4, row 1, column 2 is item 152, and block 5, row 1, column 2 is 150 + 135 + 2 = 287.
    const int base = 2 + 4 * t.RowCount;
    auto at = [&](int block, int row, int column) {
        const int item = base + (block == 5 ? ItemsPerGridBlock : 0) + 3 * (row - 1) + column;
        return reader.where(item, items[static_cast<size_t>(item - 1)].line);
    };
    for (int i = 1; i <= GridRows; ++i) {
        const auto u = static_cast<size_t>(i);
        if (!(t.MomentumTransfer[u] > 0))
            return at(4, i, 1) +
                   MaterialFileText::tr(": momentum transfer %1 is not positive").arg(i);
        // The momentum transfers must rise strictly.
        if (i > 1 && !(t.MomentumTransfer[u] > t.MomentumTransfer[u - 1]))
            return at(4, i, 1) +
                   MaterialFileText::tr(": the momentum transfers must rise from row to row, but "
                                        "row %1 does not lie above row %2")
                       .arg(i)
                       .arg(i - 1);
        // The weights may repeat: only a decrease is refused.
        if (i > 1 && t.CumulativeWeight[u] < t.CumulativeWeight[u - 1])
            return at(4, i, 2) +
                   MaterialFileText::tr(": the cumulative weights must never decrease, but row %1 "
                                        "lies below row %2")
                       .arg(i)
                       .arg(i - 1);
    }
    // Together with the rule that weights never decrease, this makes them run from exactly 0 up to
    // a positive total at row 45.
    if (t.CumulativeWeight[1] != 0)
        return at(4, 1, 2) + MaterialFileText::tr(": the cumulative weight of row 1 must be 0");
    if (!(t.CumulativeWeight[GridRows] > 0))
        return at(4, GridRows, 2) +
               MaterialFileText::tr(": the cumulative weight of row 45 must be positive");
    return QString();
}

QString readMaterial(QIODevice &device, const QString &name, MaterialBlocks blocks,
                     MaterialTable &table)
{
    // The table is cleared first, and the result is built in `t` and assigned only at the end. So
    // every early return leaves the table empty.
    table = MaterialTable{};
    ItemReader reader(device, name);
    std::vector<Item> items;
    // Only the header is read first, because its first item decides how many items follow.
    if (QString error = reader.read(2, items); !error.isEmpty())
        return error;
    // Reached when the data holds no item at all, for example only blanks and line ends.
    if (items.empty())
        return name + MaterialFileText::tr(": the file is empty; it must start with the number of "
                                           "attenuation rows");
    const double n = items[0].value;
    // This accepts whole numbers from 0 to 37 inclusive; 2.5, -1 and 38 are refused.
    if (n != std::floor(n) || n < 0 || n > MaxAttenuationRows)
        return reader.where(1, items[0].line) +
               MaterialFileText::tr(
                   ": the number of attenuation rows is %1, but it must be a whole "
                   "number from 0 to %2")
                   .arg(n)
                   .arg(MaxAttenuationRows);
    const int rows = static_cast<int>(n);
    // Two header items, four per attenuation row, then two 135-item grid blocks for All. With 37
    // rows that is 2 + 148 + 270 = 420 items, or 150 for Attenuation.
    const int needed = 2 + 4 * rows + (blocks == MaterialBlocks::All ? 2 * ItemsPerGridBlock : 0);
    if (QString error = reader.read(needed, items); !error.isEmpty())
        return error;
    // The short-file report runs before any table is filled, so the loops below never index past
    // the end of `items`.
    if (static_cast<int>(items.size()) < needed) {
        const int have = static_cast<int>(items.size());
        return name + MaterialFileText::tr(": the file ends after item %1 (line %2), but %3 items "
                                           "are needed (%4)")
                          .arg(have)
                          .arg(have > 0 ? items.back().line : 1)
                          .arg(needed)
                          .arg(blocks == MaterialBlocks::All
                                   ? MaterialFileText::tr("the header, %1 and the two 45-row "
                                                          "form-factor blocks")
                                         .arg(plural(rows, "attenuation row", "attenuation rows"))
                                   : MaterialFileText::tr("the header and %1")
                                         .arg(plural(rows, "attenuation row", "attenuation rows")));
    }

    MaterialTable t;
    t.RowCount = rows;
    // Starts past the two header items. The second header item is read but not stored in the
    // table.
    size_t k = 2;
    for (int i = 1; i <= rows; ++i) {
        auto &row = t.AttenuationTable[static_cast<size_t>(i)];
        // The file gives the energy first, then the three coefficients, while the table keeps the
        // energy in column 4.
        row[4] = 1000 * items[k++].value; // MeV in the file, keV in the programs
        for (int c = 1; c <= 3; ++c)
            row[static_cast<size_t>(c)] = items[k++].value;
    }
    if (blocks == MaterialBlocks::All) {
        // A block 4 row is transfer, weight, unused; a block 5 row is unused, form factor, unused.
        // Each loop advances k by exactly 3 per row.
        for (size_t i = 1; i <= GridRows; ++i) {
            t.MomentumTransfer[i] = items[k++].value;
            t.CumulativeWeight[i] = items[k++].value;
            ++k; // third number: not used
        }
        for (size_t i = 1; i <= GridRows; ++i) {
            ++k; // first number: not used
            t.FormFactor[i] = items[k++].value;
            ++k;
        }
        if (QString error = checkGrid(t, items, reader); !error.isEmpty())
            return error;
    } else if (QString error = checkAttenuation(t, items, reader); !error.isEmpty()) {
        return error;
    }
    table = t;
    return QString();
}

// A count in a header: a whole number from lowest to highest, or the report.
QString checkCount(double n, int lowest, int highest, const QString &what, int item, int line,
                   const ItemReader &reader)
{
    // Both bounds are inclusive. `item` and `line` position the report at the header item checked.
    if (n != std::floor(n) || n < lowest || n > highest)
        return reader.where(item, line) +
               MaterialFileText::tr(": the number of %1 is %2, but it must be a whole number "
                                    "from %3 to %4")
                   .arg(what)
                   .arg(n)
                   .arg(lowest)
                   .arg(highest);
    return QString();
}

// What Kinel relies on: S is an acceptance probability S/Z once divided by Z, the grid
// starts where S vanishes and reaches every momentum transfer of a run, and the
// expected acceptances can be interpolated in energy.
QString checkIncoherent(const IncoherentTable &t, const std::vector<Item> &items,
                        const ItemReader &reader)
{
    // Item layout: 1 is the S row count, 2 the acceptance row count, 3 is Z. The S rows follow in
    // pairs from item 4, then the acceptance rows in threes.
    auto at = [&](int item) { return reader.where(item, items[size_t(item - 1)].line); };
    const int rows = int(t.MomentumTransfer.size());
    if (!(t.Electrons > 0))
        return at(3) + MaterialFileText::tr(": the number of electrons Z is not positive");
    for (int i = 0; i < rows; ++i) {
        const int item = 4 + 2 * i;
        const double x = t.MomentumTransfer[size_t(i)];
        const double s = t.ScatteringFunction[size_t(i)];
        // Rows are reported counted from 0, as in the file's own numbering, so the first row must
        // be (0, 0).
        if (i == 0 && x != 0)
            return at(item) +
                   MaterialFileText::tr(": the first momentum transfer must be 0, where S is 0");
        if (i == 0 && s != 0)
            return at(item + 1) + MaterialFileText::tr(": S(0) must be 0");
        if (i > 0 && !(x > t.MomentumTransfer[size_t(i - 1)]))
            return at(item) +
                   MaterialFileText::tr(": the momentum transfers must rise from row to row, but "
                                        "row %1 does not lie above row %2")
                       .arg(i)
                       .arg(i - 1);
        // Z itself is allowed as the upper bound.
        if (!(s >= 0 && s <= t.Electrons))
            return at(item + 1) +
                   MaterialFileText::tr(": S of row %1 is %2, but it must lie from 0 to Z = %3")
                       .arg(i)
                       .arg(s)
                       .arg(t.Electrons);
    }
    // checkCount keeps at least two S rows, so back() exists. The last x is item 4 + 2(rows − 1) =
    // 2 + 2·rows; with 3 rows that is item 8.
    if (t.MomentumTransfer.back() < LargestIncoherentTransfer)
        return at(2 + 2 * rows) +
               MaterialFileText::tr(": the last momentum transfer is %1 1/angstrom, but the rows "
                                    "must reach %2 (straight back at 999 keV)")
                   .arg(t.MomentumTransfer.back())
                   .arg(LargestIncoherentTransfer);
    for (int i = 0; i < int(t.AcceptanceEnergy.size()); ++i) {
        // With 3 S rows, acceptance row 0 starts at item 10, and its acceptance and ratio are
        // items 11 and 12.
        const int item = 4 + 2 * rows + 3 * i;
        const double e = t.AcceptanceEnergy[size_t(i)];
        const double a = t.ExpectedAcceptance[size_t(i)];
        if (!(e > 0))
            return at(item) +
                   MaterialFileText::tr(": the energy of acceptance row %1 is not positive").arg(i);
        if (i > 0 && !(e > t.AcceptanceEnergy[size_t(i - 1)]))
            return at(item) +
                   MaterialFileText::tr(": the energies must rise from row to row, but acceptance "
                                        "row %1 (%2 keV) does not lie above row %3 (%4 keV)")
                       .arg(i)
                       .arg(e)
                       .arg(i - 1)
                       .arg(t.AcceptanceEnergy[size_t(i - 1)]);
        // The acceptance must lie in (0, 1]: zero is refused, exactly 1 is accepted.
        if (!(a > 0 && a <= 1))
            return at(item + 1) +
                   MaterialFileText::tr(": the acceptance of row %1 is %2, but it must lie above "
                                        "0 and at most 1")
                       .arg(i)
                       .arg(a);
        if (!(t.CrossSectionRatio[size_t(i)] > 0))
            return at(item + 2) +
                   MaterialFileText::tr(": the cross-section ratio of row %1 is not positive")
                       .arg(i);
    }
    return QString();
}

QString readIncoherent(QIODevice &device, const QString &name, IncoherentTable &table)
{
    table = IncoherentTable{};
    ItemReader reader(device, name);
    std::vector<Item> items;
    // Reads the three header items: the two counts and Z.
    if (QString error = reader.read(3, items); !error.isEmpty())
        return error;
    if (items.empty())
        return name + MaterialFileText::tr(": the file is empty; it must start with the number of "
                                           "S(x) rows");
    if (QString error = checkCount(items[0].value, 2, MaxScatteringRows,
                                   MaterialFileText::tr("S(x) rows"), 1, items[0].line, reader);
        !error.isEmpty())
        return error;
    // The second count is checked only when the file gets that far; a shorter file falls through
    // to the shortage report.
    if (items.size() >= 2) {
        if (QString error =
                checkCount(items[1].value, 1, MaxAcceptanceRows,
                           MaterialFileText::tr("acceptance rows"), 2, items[1].line, reader);
            !error.isEmpty())
            return error;
    }
    const int rows = int(items[0].value);
    // The default of 1 only fills in `needed` for the report. With fewer than 2 items the file is
    // already short.
    const int acceptanceRows = items.size() >= 2 ? int(items[1].value) : 1;
    const int needed = 3 + 2 * rows + 3 * acceptanceRows;
    // The rows are read only once the header is complete; otherwise `items` is below `needed` and
    // the report follows.
    if (items.size() >= 3) {
        if (QString error = reader.read(needed, items); !error.isEmpty())
            return error;
    }
    // `items` holds at least one item here, since an empty file returned above, so back() is
    // valid.
    if (int(items.size()) < needed) {
        const int have = int(items.size());
        return name +
               MaterialFileText::tr(": the file ends after item %1 (line %2), but %3 items are "
                                    "needed (the header, %4 and %5)")
                   .arg(have)
                   .arg(items.back().line)
                   .arg(needed)
                   .arg(plural(rows, "S(x) row", "S(x) rows"))
                   .arg(plural(acceptanceRows, "acceptance row", "acceptance rows"));
    }
    IncoherentTable t;
    t.Electrons = items[2].value;
    size_t k = 3;
    for (int i = 0; i < rows; ++i) {
        t.MomentumTransfer.push_back(items[k++].value);
        t.ScatteringFunction.push_back(items[k++].value);
    }
    for (int i = 0; i < acceptanceRows; ++i) {
        t.AcceptanceEnergy.push_back(items[k++].value);
        t.ExpectedAcceptance.push_back(items[k++].value);
        t.CrossSectionRatio.push_back(items[k++].value);
    }
    if (QString error = checkIncoherent(t, items, reader); !error.isEmpty())
        return error;
    table = std::move(t);
    return QString();
}

} // namespace

QString readMaterialText(const QByteArray &text, const QString &fileName, MaterialBlocks blocks,
                         MaterialTable &table)
{
    // QBuffer takes a pointer to a non-const byte array, so a local copy is handed to it. Both
    // live in this scope for the whole read.
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readMaterial(buffer, fileName, blocks, table);
}

QString readMaterialFile(const QString &path, MaterialBlocks blocks, MaterialTable &table)
{
    // Cleared before any return, so the table is empty whether the path is a folder, cannot be
    // opened, or fails to parse.
    table = MaterialTable{};
    // Reports show the path with the platform's separators.
    const QString name = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return name + MaterialFileText::tr(": this is a folder, not the data file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return name + MaterialFileText::tr(": cannot be opened (%1)").arg(file.errorString());
    return readMaterial(file, name, blocks, table);
}

// "water.dat" gives "water.incoh", and "water" gives "water.incoh". The match is case-sensitive,
// so "water.DAT" gives "water.DAT.incoh".
QString incoherentFileName(const QString &materialFileName)
{
    QString name = materialFileName;
    if (name.endsWith(QLatin1String(".dat")))
        name.chop(4);
    return name + QStringLiteral(".incoh");
}

QString readIncoherentText(const QByteArray &text, const QString &fileName, IncoherentTable &table)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readIncoherent(buffer, fileName, table);
}

QString readIncoherentFile(const QString &path, IncoherentTable &table)
{
    table = IncoherentTable{};
    const QString name = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return name + MaterialFileText::tr(": this is a folder, not the data file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return name + MaterialFileText::tr(": cannot be opened (%1)").arg(file.errorString());
    return readIncoherent(file, name, table);
}

namespace {
QStringList &folders()
{
    // A function-local static: created on first use with the working directory alone, and replaced
    // whole by setDataFolders().
    static QStringList folders{QStringLiteral(".")};
    return folders;
}

QString notFoundReport(const QString &fileName, const QStringList &candidates)
{
    QString report =
        MaterialFileText::tr("The data file %1 was not found. Looked in:").arg(fileName);
    for (const QString &path : candidates)
        report += QStringLiteral("\n  ") + QDir::toNativeSeparators(path);
    return report;
}
} // namespace

// An empty list leaves no candidates, so every lookup then fails with a report that lists no
// folder.
void setDataFolders(const QStringList &dataFolders) { folders() = dataFolders; }

QStringList materialFileCandidates(const QString &fileName)
{
    QStringList candidates;
    for (const QString &folder : folders()) {
        const QString path = QDir(folder).filePath(fileName);
        // A relative path is resolved against the working directory at the time of this call, not
        // when the folders were set.
        candidates += QDir::isRelativePath(path)
                          ? QDir::cleanPath(QDir::current().absoluteFilePath(path))
                          : QDir::cleanPath(path);
    }
    return candidates;
}

QString loadMaterialFile(MaterialBlocks blocks, MaterialTable &table, const QString &fileName)
{
    const QStringList candidates = materialFileCandidates(fileName);
    // QFileInfo::exists is true for a folder too. A folder with the file's name in an earlier data
    // folder stops the search, and readMaterialFile reports it as a folder.
    for (const QString &path : candidates)
        if (QFileInfo::exists(path))
            return readMaterialFile(path, blocks, table);
    table = MaterialTable{};
    return notFoundReport(fileName, candidates);
}

QString loadIncoherentFile(IncoherentTable &table, const QString &fileName)
{
    const QStringList candidates = materialFileCandidates(fileName);
    for (const QString &path : candidates)
        if (QFileInfo::exists(path))
            return readIncoherentFile(path, table);
    table = IncoherentTable{};
    return notFoundReport(fileName, candidates);
}

MaterialLoader materialFileLoader(MaterialBlocks blocks)
{
    // The lambda keeps its own copy of `blocks` and always reads the default file name.
    return [blocks](MaterialTable &table) { return loadMaterialFile(blocks, table); };
}

MaterialFileReader materialFileReader(MaterialBlocks blocks)
{
    // Like materialFileLoader, but the caller names the file.
    return [blocks](const QString &fileName, MaterialTable &table) {
        return loadMaterialFile(blocks, table, fileName);
    };
}

} // namespace common
