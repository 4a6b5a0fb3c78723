// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/materialfile.h"
#include "common/core/randomgenerator.h"
#include "common/core/thinnedhistory.h"
#include "common/gui/batchmodule.h"
#include "rhunel/physics.h"
#include "rhunel/plot.h"
#include "rhunel/statistics.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;

namespace common {
class PictureBox;
} // namespace common

namespace rhunel {

// The controls the module draws on and writes; it never looks windows up.
struct Module2Controls {
    common::PictureBox *Picture1 = nullptr; // tracks on the half-circle scale
    common::PictureBox *Picture2 = nullptr; // histogram against the reference curve
    QLineEdit *Text2 = nullptr;             // photons scattered so far
};

// The whole material file, from the working directory or the installed data folder.
inline common::MaterialLoader dataFileLoader()
{
    return common::materialFileLoader(common::MaterialBlocks::All);
}

// Coherent scattering of 500 photons a batch at one interaction point: samples the
// angles, animates the tracks, accumulates the histogram and compares it with the
// distribution the form factor predicts.
class Module2 : public common::BatchModule {
    Q_DECLARE_TR_FUNCTIONS(rhunel::Module2)

public:
    explicit Module2(const Module2Controls &controls) : controls_(controls) {}

    // Pi, the generator, the form-factor table, the empty histogram.
    void Initialize(const common::MaterialTable &table) override;
    void DrawTrackFrame();
    void DrawTrack(double cosTheta, double sinTheta);
    void DrawAngularPlot();
    void ComputeReferenceCurve();
    // 500 photons for the pacer to run: each track drawn as it is sampled, the counts
    // added to Results at the batch's end. Cancelled on the way, it adds nothing.
    common::Batch RunBatch() override;
    // Clear: no photons, an empty histogram and both plots drawn empty, and the curve
    // computed afresh at the next energy; the generator and the table stay as they are.
    void clearResults() override;
    // The angular plot drawn again from the results (the band switched).
    void redrawResults() override { DrawAngularPlot(); }
    common::CsvTable resultsCsv() const override
    {
        return rhunel::resultsCsv({common::materialName(*Material), PhotonEnergy,
                                   Results.PhotonCount(), &Results.AngleHistogram, &ReferenceCurve,
                                   &theory(), Results.AngleSum, Results.AngleSquareSum});
    }
    std::int64_t photonCount() const override { return Results.PhotonCount(); }
    common::RandomGenerator &generator() override { return Random; }
    // Every try of the last photon: its x², the acceptance test, and the angle taken.
    QStringList lastPhotonSteps() const override;
    // The expected count of each bin for the photons in the histogram.
    Expected expectedHistogram() const;
    // The scale the histogram is drawn in now: its largest bin at the top, or in the
    // same-scale view the scale it shares with the expected counts.
    plot::CountScale histogramScale() const;

    // The same-scale view (Ctrl+F): the histogram and the expected counts in photons per
    // degree on one scale, instead of each scaled to its own maximum as described.
    // Off at start-up, kept for the session.
    bool SameScale = false;
    // The free-electron view (Ctrl+E): beside the theory, dashed and named in a legend,
    // the distribution of the same photons scattered by free electrons (F = 1), in the
    // scale the histogram is drawn in. Off at start-up, kept for the session.
    bool FreeElectrons = false;
    // The expected count of each bin for the photons in the histogram, had free electrons
    // scattered them.
    Expected freeElectronHistogram() const;

    double Pi = 0;
    double PhotonEnergy = 0; // keV
    Module2Results Results;
    int CurveReady = 0;
    double CumulativeTotal = 0;
    Column MomentumTransfer{}; // 1/angstrom
    Column CumulativeWeight{};
    Column FormFactor{};
    Curve ReferenceCurve{};
    Curve FreeElectronCurve{}; // normalised as the reference curve
    // The distributions the results are read against at the energy in use: integrals of
    // some milliseconds, worked out once for each energy and material.
    const Theory &theory() const;
    const AngleMoments &theoryMoments() const { return theory().atomMoments; }
    const AngleMoments &freeElectronMoments() const { return theory().freeElectronMoments; }
    common::RandomGenerator Random{common::RandomGenerator::Divisor::Tenth};

private:
    void takeTable(const common::MaterialTable &table) override;
    Module2Controls controls_;
    // The running batch's own copy of the histogram and sums, counted on from the
    // results and handed back to them at the batch's end.
    struct Tally {
        Histogram AngleHistogram{};
        double AngleSum = 0;
        double AngleSquareSum = 0;
    } batch_;
    SampleTrace lastTrace_; // the last photon's tries
    // For the energy it names; none after another material's table.
    mutable std::optional<Theory> theory_;
    double lastDegrees_ = 0;
};

} // namespace rhunel
