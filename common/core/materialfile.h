// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace common {

// How much of the material file a program reads: Stelmo the header and the
// attenuation rows (blocks 1-3), Rhunel everything (blocks 1-5).
enum class MaterialBlocks { Attenuation, All };

// The sizes of the file's blocks: at most 37 attenuation rows, then two blocks of
// exactly 45 grid rows. Every table below is built from them.
inline constexpr int MaxAttenuationRows = 37;
inline constexpr int GridRows = 45;

// Column of an attenuation row: the three partial coefficients (1/cm), then the energy.
inline constexpr int EnergyColumn = 4;

// The tables as the programs keep them; every index starts at 1, element 0 is unused.
// [row 1..37][col 1..3 coefficients 1/cm, col 4 energy keV]
using AttenuationRows = std::array<std::array<double, EnergyColumn + 1>, MaxAttenuationRows + 1>;
using GridColumn = std::array<double, GridRows + 1>; // [1..45]

// Kinel's table of a material, from the file beside the material's (water.incoh beside
// water.dat): the incoherent scattering function S(x) of the material's mean atom, and
// what share of the angles drawn from the Klein-Nishina law its rejection by S/Z should
// keep, worked out from other data (tools/README.md says how). The rows are counted
// from 0, as written.
inline constexpr int MaxScatteringRows = 400;
inline constexpr int MaxAcceptanceRows = 100;
// The grid must reach x = sin(theta/2)/lambda straight back at the highest energy Kinel
// runs at: 999 keV / 12.398 keV angstrom, rounded up (1/angstrom).
inline constexpr double LargestIncoherentTransfer = 80.58;

struct IncoherentTable {
    double Electrons = 0;                   // Z of the mean atom, electrons; S's limit
    std::vector<double> MomentumTransfer;   // x, 1/angstrom, rising from 0
    std::vector<double> ScatteringFunction; // S(x), electrons: 0 at x = 0, never above Z
    std::vector<double> AcceptanceEnergy;   // keV, rising
    // sigma_incoherent / (Z sigma_KN) from the differential cross sections: 0 to 1
    std::vector<double> ExpectedAcceptance;
    // The same from integrated cross-section tables, which carry radiative corrections
    // beyond S: for comparison only, slightly above 1 at high energies
    std::vector<double> CrossSectionRatio;
};

struct MaterialTable {
    int RowCount = 0; // N
    AttenuationRows AttenuationTable{};
    GridColumn MomentumTransfer{}; // 1/angstrom
    GridColumn CumulativeWeight{};
    GridColumn FormFactor{};
    // Kinel's, from the .incoh file beside the material's; empty for the others.
    IncoherentTable Incoherent{};
};

inline constexpr const char *MaterialFileName = "ICRU4.dat";

// How a program gets its table: by default from the data file; tests hand one in.
using MaterialLoader = std::function<QString(MaterialTable &)>;

// Reads and checks one file. Returns an empty string on success, otherwise the whole
// report for a message box (names the file, what is wrong and where: item number and
// line). On failure the table is left empty, never half filled.
QString readMaterialFile(const QString &path, MaterialBlocks blocks, MaterialTable &table);

// The same for text already in memory; fileName only names it in the report. This is
// the entry point of the fuzz target.
QString readMaterialText(const QByteArray &text, const QString &fileName, MaterialBlocks blocks,
                         MaterialTable &table);

// The folders the data files are looked up in, in order; a relative one is taken from
// the working directory at the time of the lookup. Where a program's shipped files are
// is its host's to say: the platform seam hands them in at start-up (common/platform).
// Until then, the working directory alone: where a tool or a test keeps its file.
void setDataFolders(const QStringList &folders);

// The file's path in each of those folders, in their order.
QStringList materialFileCandidates(const QString &fileName = QString::fromLatin1(MaterialFileName));

// Finds the file among the candidates and reads it; on failure the report lists where it
// looked. The first candidate that exists is the one read: a broken file in the working
// directory is reported, not silently passed over for the installed one.
QString loadMaterialFile(MaterialBlocks blocks, MaterialTable &table,
                         const QString &fileName = QString::fromLatin1(MaterialFileName));

// The programs' default loader: loadMaterialFile for the blocks the program reads.
MaterialLoader materialFileLoader(MaterialBlocks blocks);

// How a program reads another material's file by its name; tests hand one in.
using MaterialFileReader = std::function<QString(const QString &fileName, MaterialTable &)>;
// loadMaterialFile of that name, for the blocks the program reads.
MaterialFileReader materialFileReader(MaterialBlocks blocks);

// The incoherent file that belongs to a material file: its name with .incoh for .dat.
QString incoherentFileName(const QString &materialFileName);

// Reads and checks one incoherent file, with the same kind of report as the material
// files' (the file, what is wrong, item number and line); on failure the table is left
// empty.
QString readIncoherentFile(const QString &path, IncoherentTable &table);
// The same for text in memory; fileName only names it in the report (the fuzz target's
// entry point).
QString readIncoherentText(const QByteArray &text, const QString &fileName, IncoherentTable &table);
// Looked up in the data folders as loadMaterialFile looks up a material file.
QString loadIncoherentFile(IncoherentTable &table, const QString &fileName);

} // namespace common
