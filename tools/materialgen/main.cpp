// SPDX-License-Identifier: MIT
// Writes the material tables that Stelmo and Rhunel read and the incoherent tables that
// Kinel reads, from the X-ray interaction library, and prints how well the programs' use
// of each matches the library.
// Usage: materialgen OUTDIR [FILE-NAME...]; without names it writes every shipped file.
#include "common/core/materialfile.h"
#include "kinel/physics.h"
#include "rhunel/physics.h"
#include "stelmo/physics.h"
#include "tools/materialgen/design.h"
#include "tools/materialgen/material.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using materialgen::Process;
using materialgen::writtenValue;

// The energies the tests keep the library's total at, so they run without it.
constexpr double referenceEnergiesKeV[] = {10, 30, 100, 500};
// The energies over which the tests bound the sampled angles' distance from the theory.
constexpr double ksLowKeV = 10;
// The dense KS sweep in writeMaterial runs from ksLowKeV up to this value inclusive, in steps of
// 0.5 keV. From 10 to 150 keV that is 281 energies, and each one is sampled against both the
// library's form factor and the table's.
constexpr double ksHighKeV = 150;

// Kinel's grid of S(x): x = 0, then evenly in ln x from the lowest momentum transfer the
// library's tables hold for every element (lead's start at 0.001 1/angstrom) to past
// straight back at 999 keV (80.6 1/angstrom).
constexpr double scatteringFirstX = materialgen::lowestScatteringX;
// The number of decades is rounded from log10(scatteringLastX / scatteringFirstX). For example, a
// first x of 0.001 gives 5 decades, which is 250 steps at 50 rows per decade.
constexpr double scatteringLastX = 100;
// Neighbouring rows differ by a factor of 10^(1/50), about 1.047, so each step is roughly 4.7 %.
constexpr int scatteringRowsPerDecade = 50;

// The energies at which the expected acceptance of S/Z is stated: up to the library's
// last energy (above it the library has no incoherent cross sections; binding changes it
// by less than 0.1 % there), 662 keV among them for the caesium line.
constexpr double acceptanceEnergiesKeV[] = {1,   1.5, 2,   3,   4,   5,   6,   8,   10,  12,
                                            15,  20,  25,  30,  40,  50,  60,  80,  100, 125,
                                            150, 200, 250, 300, 400, 500, 600, 662, 700, 800};

// Writes the incoherent table in three blocks. The first is a header with the row counts and Z;
// the second holds x and S(x); the third holds the acceptance rows. It then reads the file back
// through the shared reader and prints how far Kinel's use of it strays from the library. It
// returns 1 if opening, closing or reading back fails, and 0 otherwise.
int writeIncoherent(const materialgen::ShippedMaterial &shipped, const QString &outDir)
{
    const materialgen::Material &m = shipped.material;
    const QString fileName = common::incoherentFileName(QString::fromStdString(shipped.fileName));
    const QString path = QDir(outDir).filePath(fileName);
    const QByteArray localPath = QDir::toNativeSeparators(path).toLocal8Bit();
    // The x = 0 row comes first, and Material::scatteringFunction returns 0 there.
    std::vector<double> xs{0.0};
    // lround absorbs a log10 that comes out as 4.9999… rather than 5, which would otherwise drop
    // the last decade when truncated to int.
    const int decades = int(std::lround(std::log10(scatteringLastX / scatteringFirstX)));
    // The bound is inclusive, so the loop adds decades * 50 + 1 log-spaced rows after the zero
    // row. Each x is rounded before S is evaluated, so S belongs to the x that is actually
    // written.
    for (int i = 0; i <= decades * scatteringRowsPerDecade; ++i)
        xs.push_back(
            writtenValue(scatteringFirstX * std::pow(10.0, double(i) / scatteringRowsPerDecade)));
    // Binary mode keeps line ends as a bare newline on every platform.
    FILE *out = std::fopen(localPath.constData(), "wb");
    if (out == nullptr) {
        std::perror(localPath.constData());
        return 1;
    }
    // The counts come first so the reader knows where the S block ends and how many acceptance
    // rows follow. The last field is the material's mean electrons per atom.
    std::fprintf(out, "%zu,%zu,%.6E\n", xs.size(), std::size(acceptanceEnergiesKeV),
                 m.electronsPerAtom());
    for (double x : xs)
        std::fprintf(out, "%.6E,%.6E\n", x, m.scatteringFunction(x));
    // Each row holds an energy, the ratio of bound to free differential scattering, and the ratio
    // of the integrated cross sections.
    for (double keV : acceptanceEnergiesKeV)
        std::fprintf(out, "%.6E,%.6E,%.6E\n", keV, m.incoherentOverKleinNishina(keV),
                     m.integratedIncoherentOverKleinNishina(keV));
    // Buffered write errors may only surface when the file is closed, so fclose is checked as
    // well.
    if (std::fclose(out) != 0) {
        std::perror(localPath.constData());
        return 1;
    }

    // Judged as Kinel reads it: by its reader, its interpolation of S and its theory.
    common::IncoherentTable table;
    // The reader returns an error message, which is empty on success.
    if (const QString readBack = common::readIncoherentFile(path, table); !readBack.isEmpty()) {
        std::fprintf(stderr, "%s\n", readBack.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s: Z = %.6g electrons per atom, %zu rows of S(x) from x = 0 and %g to %g "
                "1/angstrom\n",
                fileName.toLocal8Bit().constData(), table.Electrons, xs.size(), scatteringFirstX,
                scatteringLastX);
    double worst = 0, worstX = 0;
    // The sweep multiplies x by 1.001 each step, from the first grid x up to
    // kinel::largestMomentumTransfer(1000).
    for (double x = scatteringFirstX; x < kinel::largestMomentumTransfer(1000); x *= 1.001) {
        // The difference is divided by Z, so the report is in units of S/Z, the acceptance Kinel
        // uses.
        const double deviation =
            std::abs(kinel::scatteringFunctionAt(table, x) - m.scatteringFunction(x)) /
            table.Electrons;
        if (deviation > worst)
            worst = deviation, worstX = x;
    }
    std::printf("largest deviation of the interpolated S/Z from the library's: %.2e at x = "
                "%.4g 1/angstrom\n",
                worst, worstX);
    std::printf("keV  acceptance: expected (DCS_Compt / Z DCS_KN)  from CS_Compt / Z CS_KN  "
                "from the table's S  from the library's S\n");
    // This is S/Z taken directly from the library, with no interpolation. Comparing the last
    // column with the one before it isolates the error that comes from interpolating the table.
    const kinel::BindingFunction library = [&](double x) {
        return m.scatteringFunction(x) / m.electronsPerAtom();
    };
    // The loop iterates over the energies as they were read back, not over acceptanceEnergiesKeV.
    for (std::size_t i = 0; i < table.AcceptanceEnergy.size(); ++i) {
        const double keV = table.AcceptanceEnergy[i];
        std::printf("%6g  %.5f  %.5f  %.5f  %.5f\n", keV, table.ExpectedAcceptance[i],
                    table.CrossSectionRatio[i], kinel::theoryAt(keV, table).acceptance,
                    kinel::theoryAt(keV, library, 0).acceptance);
    }
    std::printf("\n");
    return 0;
}

// Writes a Stelmo/Rhunel material file in three blocks. The first holds attenuation rows at the
// designed energies; the second holds x, the cumulative weight and F²; the third holds x, F and
// the weight normalised to 1. It then reads the file back and reports its accuracy against the
// library. It returns 1 if opening, closing or reading back fails.
int writeMaterial(const materialgen::ShippedMaterial &shipped, const QString &outDir)
{
    const materialgen::Material &m = shipped.material;
    std::printf("== %s: %s\n", shipped.fileName.c_str(), shipped.source.c_str());
    std::printf("density %g g/cm^3; mass fractions", m.density());
    for (const materialgen::Element &e : m.elements())
        std::printf(" %s %.6f", materialgen::elementSymbol(e.z).c_str(), e.massFraction);
    std::printf("\n");

    // The designed rows bracket each edge with one row just below the photoelectric jump and one
    // just above it. Edges too small to be worth rows are listed along with how much they move the
    // total.
    const materialgen::RowDesign rowDesign = materialgen::designRows(shipped);
    for (const materialgen::EdgeRows &e : rowDesign.edges)
        std::printf("edge %s %s: EdgeEnergy %.6g keV, photoelectric jump at %.9g keV (+%.2f%% "
                    "of the total); rows at %.7g and %.7g keV\n",
                    materialgen::elementSymbol(e.edge.z).c_str(), e.edge.name, e.edge.edgeKeV,
                    e.edge.jumpKeV, 100 * e.edge.rise, e.belowKeV, e.aboveKeV);
    for (const materialgen::Edge &e : rowDesign.passedOver)
        std::printf("edge %s %s at %.5g keV passed over: it moves the total by %.2f%%\n",
                    materialgen::elementSymbol(e.z).c_str(), e.name, e.jumpKeV, 100 * e.rise);

    // The three mu values are photoelectric, coherent and incoherent, in the same order as the
    // file's columns.
    struct AttenuationRow {
        double energyKeV = 0;
        std::array<double, 3> mu{};
    };
    std::vector<AttenuationRow> rows;
    for (double keV : rowDesign.energiesKeV)
        rows.push_back({keV,
                        {m.linearAttenuation(Process::Photoelectric, keV),
                         m.linearAttenuation(Process::Coherent, keV),
                         m.linearAttenuation(Process::Incoherent, keV)}});

    // x is the grid, w is the running integral of F² 2x from the first grid point, and f is the
    // form factor at each x.
    struct Grid {
        std::vector<double> x, w, f;
    } grid;
    grid.x = materialgen::designGrid(m, materialgen::gridDesignFor(shipped));
    double w = 0;
    for (std::size_t i = 0; i < grid.x.size(); ++i) {
        // The integral of each interval is added to the previous total, so w starts at 0 and is
        // cumulative.
        if (i > 0)
            w += m.formFactorWeight(grid.x[i - 1], grid.x[i]);
        grid.w.push_back(w);
        grid.f.push_back(m.formFactor(grid.x[i]));
    }

    const QString path = QDir(outDir).filePath(QString::fromStdString(shipped.fileName));
    const QByteArray localPath = QDir::toNativeSeparators(path).toLocal8Bit();
    FILE *out = std::fopen(localPath.constData(), "wb");
    if (out == nullptr) {
        std::perror(localPath.constData());
        return 1;
    }
    // Written with 7 significant digits; the tables are read back from this text, so
    // the checks below use the rounded numbers, as the programs will.
    std::fprintf(out, "%d,%.6E\n", int(rows.size()), m.density());
    for (auto &row : rows) {
        for (double &mu : row.mu)
            mu = writtenValue(mu);
        // Energies are written in MeV, as keV divided by 1000.
        std::fprintf(out, "%.6E,%.6E,%.6E,%.6E\n", row.energyKeV / 1000, row.mu[0], row.mu[1],
                     row.mu[2]);
    }
    for (std::size_t i = 0; i < grid.x.size(); ++i) {
        // w and f are rounded in place so that the third block's normalisation uses the same
        // rounded numbers as the second block.
        grid.w[i] = writtenValue(grid.w[i]);
        grid.f[i] = writtenValue(grid.f[i]);
        std::fprintf(out, "%.6E,%.6E,%.6E\n", grid.x[i], grid.w[i], grid.f[i] * grid.f[i]);
    }
    for (std::size_t i = 0; i < grid.x.size(); ++i)
        std::fprintf(out, "%.6E,%.6E,%.6E\n", grid.x[i], grid.f[i], grid.w[i] / grid.w.back());
    if (std::fclose(out) != 0) {
        std::perror(localPath.constData());
        return 1;
    }

    // The report judges the file as written, read back by the programs' own reader (each
    // program's blocks, each with its own checks) and through their own lookups, sampler
    // and reference curve.
    common::MaterialTable table;
    // The same file is read twice: first the attenuation block alone, as Stelmo reads it, then all
    // blocks, as Rhunel reads them. Each read runs its own checks into the same table.
    for (common::MaterialBlocks blocks :
         {common::MaterialBlocks::Attenuation, common::MaterialBlocks::All}) {
        const QString readBack = common::readMaterialFile(path, blocks, table);
        if (!readBack.isEmpty()) {
            std::fprintf(stderr, "%s\n", readBack.toLocal8Bit().constData());
            return 1;
        }
    }

    std::printf("%zu attenuation rows (keV):", rows.size());
    for (const auto &row : rows)
        std::printf(" %.7g", row.energyKeV);
    std::printf("\n");
    // Attenuation sum against the library over a dense sweep.
    auto worstDeviation = [&](double fromKeV, double toKeV) {
        std::pair<double, double> worst{0, 0};
        for (double keV = fromKeV; keV <= toKeV; keV *= 1.001) {
            const double deviation = std::abs(
                stelmo::attenuationCoefficient(table, keV) / m.referenceAttenuation(keV) - 1);
            if (deviation > worst.first)
                worst = {deviation, keV};
        }
        return worst;
    };
    const auto accurate = worstDeviation(5, 999);
    std::printf("largest deviation of the interpolated sum from the library's total, 5-999 keV: "
                "%.3f%% at %.1f keV\n",
                100 * accurate.first, accurate.second);
    // The extra sweep below 5 keV runs only when the table's row at index 1 lies below 5 keV, and
    // it starts from that row's energy.
    if (table.AttenuationTable[1][common::EnergyColumn] < 5) {
        const auto low = worstDeviation(table.AttenuationTable[1][common::EnergyColumn], 5);
        std::printf("(below 5 keV: %.2f%% at %.3f keV)\n", 100 * low.first, low.second);
    }
    std::printf("library total (1/cm):");
    // These totals are printed for the tests to hold at referenceEnergiesKeV, so the tests can run
    // without the library.
    for (double keV : referenceEnergiesKeV)
        std::printf(" %g keV %.6e;", keV, m.libraryTotalAttenuation(keV));
    std::printf("\n");

    std::printf("grid x (1/angstrom):");
    for (double x : grid.x)
        std::printf(" %g", x);
    std::printf("\n");

    std::printf("keV  KS(sampled, library F)  KS(sampled, table F)  reference curve max diff\n");
    const rhunel::FormFactorFunction libraryF = [&](double x) { return m.formFactor(x); };
    // The same sampler is measured against both curves. The gap between the two KS columns is the
    // share of error that comes from interpolating F.
    const rhunel::FormFactorFunction tableF =
        rhunel::tableFormFactor(table.MomentumTransfer, table.FormFactor);
    auto samplerKs = [&](double keV, const rhunel::FormFactorFunction &f) {
        return rhunel::samplerKsDistance(table.MomentumTransfer, table.CumulativeWeight, keV, f);
    };
    for (double keV : {1.0, 5.0, 10.0, 12.0, 15.0, 20.0, 25.0, 30.0, 40.0, 50.0, 60.0, 80.0, 100.0,
                       120.0, 150.0, 300.0, 600.0, 1000.0}) {
        const double ksLibrary = samplerKs(keV, libraryF);
        const double ksTable = samplerKs(keV, tableF);
        // The reference curve is built once from the library's F and once from the table, and the
        // largest gap over indices 1 to 180 is kept.
        const auto a = rhunel::referenceCurve(keV, libraryF);
        const auto b = rhunel::referenceCurve(table.MomentumTransfer, table.FormFactor, keV);
        double curve = 0;
        for (int i = 1; i <= 180; ++i)
            curve = std::max(curve, std::abs(a[i] - b[i]));
        std::printf("%6.0f  %.5f  %.5f  %.5f\n", keV, ksLibrary, ksTable, curve);
    }
    double worstKs = 0, worstTableKs = 0;
    // The worst KS distance is taken over the whole range, because the printed energies above can
    // fall between the peaks.
    for (double keV = ksLowKeV; keV <= ksHighKeV; keV += 0.5) {
        worstKs = std::max(worstKs, samplerKs(keV, libraryF));
        worstTableKs = std::max(worstTableKs, samplerKs(keV, tableF));
    }
    std::printf("largest KS distance, %g-%g keV in steps of 0.5 keV: %.5f (library F), "
                "%.5f (table F)\n\n",
                ksLowKeV, ksHighKeV, worstKs, worstTableKs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: materialgen OUTDIR [FILE-NAME...]\n");
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    // The pointers refer to the static vector behind shippedMaterials, so they stay valid for the
    // whole run.
    std::vector<const materialgen::ShippedMaterial *> chosen;
    for (int i = 2; i < argc; ++i) {
        const materialgen::ShippedMaterial *m = materialgen::findShipped(argv[i]);
        // An unknown name lists every shipped file and stops before anything is written.
        if (m == nullptr) {
            std::fprintf(stderr, "materialgen: no material file %s; there are:", argv[i]);
            for (const auto &shipped : materialgen::shippedMaterials())
                std::fprintf(stderr, " %s", shipped.fileName.c_str());
            std::fprintf(stderr, "\n");
            return 1;
        }
        chosen.push_back(m);
    }
    // Giving no names selects every shipped material.
    if (chosen.empty())
        for (const auto &shipped : materialgen::shippedMaterials())
            chosen.push_back(&shipped);
    // Every material file is written before any incoherent file, and the first failure ends the
    // run with its status.
    for (const materialgen::ShippedMaterial *m : chosen)
        if (const int status = writeMaterial(*m, outDir); status != 0)
            return status;
    for (const materialgen::ShippedMaterial *m : chosen)
        if (const int status = writeIncoherent(*m, outDir); status != 0)
            return status;
    return 0;
}
