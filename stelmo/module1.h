// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/core/randomgenerator.h"
#include "common/core/thinnedhistory.h"
#include "common/gui/batchmodule.h"
#include "stelmo/physics.h"

#include <array>
#include <cstdint>
#include <vector>

#include <QCoreApplication>
#include <QPointF>

class QLineEdit;

namespace common {
class PictureBox;
} // namespace common

namespace stelmo {

// The header and attenuation rows of the material file, from the working directory or
// the installed data folder.
inline common::MaterialLoader dataFileLoader()
{
    return common::materialFileLoader(common::MaterialBlocks::Attenuation);
}

// The controls the module draws on and writes; it never looks windows up.
struct Module1Controls {
    common::PictureBox *Picture1 = nullptr; // tracks in the slab
    common::PictureBox *Picture2 = nullptr; // transmittance against depth
    QLineEdit *Text2 = nullptr;             // photons so far
    QLineEdit *Text3 = nullptr;             // μ
    QLineEdit *Text4 = nullptr;             // mean sampled path
    QLineEdit *Text5 = nullptr;             // 1/μ
};

// Follows photons into a slab of soft tissue: each free path is sampled from the
// exponential law, drawn as a track and counted into depth bins, which are then
// compared with exp(-μx) on a logarithmic scale.
class Module1 : public common::BatchModule {
    Q_DECLARE_TR_FUNCTIONS(stelmo::Module1)

public:
    explicit Module1(const Module1Controls &controls) : controls_(controls) {}

    // Seeds the generator, takes the attenuation rows and empties counts and bins.
    void Initialize(const common::MaterialTable &table) override;
    // One batch at PhotonEnergy with μ already checked finite and positive, for the
    // pacer to run: its tracks drawn one by one, its counts added to Results at its end.
    // Cancelled on the way, it adds nothing.
    common::Batch RunBatch() override;
    void DrawTrackFrame();
    void DrawTransmittancePlot();
    // Reset: counts, sums and bins to 0 and the plots drawn empty; the generator and the
    // table stay as they are.
    void clearResults() override;
    // The transmittance plot drawn again from the results (the band switched).
    void redrawResults() override;
    // The attenuation rows as the shared table type, for the energy checks.
    common::MaterialTable table() const;
    common::CsvTable resultsCsv() const override;
    std::int64_t photonCount() const override { return Results.PhotonCount(); }
    // The energy the next batches run at: μ and what follows from it worked out once.
    void setEnergy(double keV);
    common::RandomGenerator &generator() override { return Random; }
    void reseed(int seed) override;
    // The view of what ended each path (Ctrl+I): marks at the paths' ends and a legend.
    // The types are chosen and counted whether it is on or off.
    bool ShowInteractions = false;
    // The last batch's tracks drawn again, with or without the marks (the view switched).
    void redrawTracks();
    // r and x = −ln r / μ of the last photon.
    QStringList lastPhotonSteps() const override;

    common::RandomGenerator Random{common::RandomGenerator::Divisor::Tenth};
    // Chooses the interactions: a generator of its own, so that the paths are the same
    // whether the types are shown or not.
    common::RandomGenerator InteractionRandom{common::RandomGenerator::Divisor::Tenth};
    double PhotonEnergy = 0.0; // keV
    Module1Results Results;
    int RowCount = 0;
    common::AttenuationRows AttenuationTable{}; // [1..37][1..3 1/cm, 4 keV]

private:
    void takeTable(const common::MaterialTable &table) override;
    Module1Controls controls_;
    // The running batch's own copy of the sums and bins, counted on from the results and
    // handed back to them at the batch's end.
    Module1Results::Tally batch_;
    // The running or last batch's photons: the draw, the path (cm) and what ended it
    // inside the slab.
    struct Track {
        double r = 0.0;
        double x = 0.0;
        bool inside = false;
        Interaction type = Interaction::Photoelectric;
    };
    std::vector<Track> tracks_;
    void drawSlab();
    void drawTrack(int photon, const Track &track);
    void drawMark(QPointF at, Interaction type);
    void drawLegend();
};

} // namespace stelmo
