// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/core/randomgenerator.h"
#include "common/gui/batchmodule.h"
#include "kinel/physics.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class QLineEdit;

namespace common {
class PictureBox;
} // namespace common

namespace kinel {

// The controls the module draws on and writes; it never looks windows up.
struct Module1Controls {
    common::PictureBox *Picture1 = nullptr; // tracks on the half-circle scale
    common::PictureBox *Picture2 = nullptr; // angles, or the energy spectra
    QLineEdit *Text2 = nullptr;             // photons so far
    QLineEdit *Text3 = nullptr;             // mean energy kept ± s.e.
    QLineEdit *Text4 = nullptr;             // its theory
    QLineEdit *Text5 = nullptr;             // mean electron energy ± s.e.
    QLineEdit *Text6 = nullptr;             // its theory
    QLineEdit *Text7 = nullptr;             // the Compton edge
    QLineEdit *Text8 = nullptr;             // the energy kept straight back
};

// A material's incoherent table, from the .incoh file beside its material file, looked
// up in the data folders; the other blocks stay empty.
QString loadIncoherentTable(const QString &materialFileName, common::MaterialTable &table);

// The soft tissue's table at start-up.
inline common::MaterialLoader dataFileLoader()
{
    return [](common::MaterialTable &table) {
        return loadIncoherentTable(QString::fromLatin1(common::MaterialFileName), table);
    };
}
// Another material's, by its material file's name.
inline common::MaterialFileReader incoherentFileReader()
{
    return [](const QString &fileName, common::MaterialTable &table) {
        return loadIncoherentTable(fileName, table);
    };
}

// The results as Ctrl+S saves them: the run's numbers as comments, then a row a degree.
common::CsvTable resultsCsv(const common::MaterialName &material, const Results &results);
// The energy spectra: a row a keV up to the primary energy, sampled and expected.
common::CsvTable spectraCsv(const common::MaterialName &material, const Results &results);

// Compton scattering of 500 photons a batch at one interaction point: samples the
// angles, draws each track coloured by the energy it keeps, accumulates the angles and
// the energies and compares them with theory.
class Module1 : public common::BatchModule {
    Q_DECLARE_TR_FUNCTIONS(kinel::Module1)

public:
    explicit Module1(const Module1Controls &controls) : controls_(controls) {}

    // The generator, the table, no results, the plots empty.
    void Initialize(const common::MaterialTable &table) override;
    // The energy of the next batches; the theory follows it.
    void setEnergy(double energyKeV);
    void DrawTrackFrame();
    // The lower plot from the results: the angles, or in the spectra view the energies.
    void DrawResults();
    // 500 photons for the pacer to run: each track drawn as it is sampled, the counts
    // added to Results at the batch's end. Cancelled on the way, it adds nothing.
    common::Batch RunBatch() override;
    void clearResults() override;
    void redrawResults() override { DrawResults(); }
    common::CsvTable resultsCsv() const override
    {
        return kinel::resultsCsv(common::materialName(*Material), Results);
    }
    common::CsvTable spectraCsv() const
    {
        return kinel::spectraCsv(common::materialName(*Material), Results);
    }
    std::int64_t photonCount() const override { return Results.PhotonCount(); }
    common::RandomGenerator &generator() override { return Random; }
    // Every try of the last photon: Kahn's draws and verdict, then x, S(x)/Z against r.
    QStringList lastPhotonSteps() const override;
    const common::IncoherentTable &table() const { return Table; }

    // Ctrl+E: beside the theory, dashed, the free-electron Klein-Nishina and Thomson
    // distributions of the same number of photons. Off at start-up.
    bool FreeElectrons = false;
    // Ctrl+G: the lower plot shows the energy spectra of the scattered photons and the
    // recoil electrons instead of the angles. Off at start-up.
    bool Spectra = false;

    double PhotonEnergy = 0; // keV; 0 until the first batch
    kinel::Results Results;
    common::IncoherentTable Table;
    common::RandomGenerator Random{common::RandomGenerator::Divisor::Tenth};

private:
    void takeTable(const common::MaterialTable &table) override;
    void DrawTrack(const ScatteredPhoton &photon);
    void DrawColourLegend();
    void DrawAngles();
    void DrawSpectra();
    void showBoxes();
    Module1Controls controls_;
    kinel::Results::Tally batch_; // the running batch's counts, handed to Results at its end
    SampleTrace lastTrace_;
    ScatteredPhoton lastPhoton_;
};

} // namespace kinel
