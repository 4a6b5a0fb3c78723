// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/core/randomgenerator.h"
#include "common/gui/pacer.h"

#include <QStringList>

#include <cstdint>

namespace common {

// What the main window asks of its program's module: the batches, the results they add
// up to and the plots drawn from them. Every routine that empties results also draws
// the plots empty, so that Reset has one shape.
class BatchModule {
public:
    virtual ~BatchModule() = default;
    // Start-up: seeds the generator, takes the table (empty where a program reads no
    // material file) and draws the plots empty.
    virtual void Initialize(const MaterialTable &table) = 0;
    // Another material's table and name, the results cleared; the generator runs on.
    void useMaterial(const Material &material, const MaterialTable &table)
    {
        Material = &material;
        takeTable(table);
        clearResults();
    }
    // Reset/Clear: the results emptied and the plots drawn empty.
    virtual void clearResults() = 0;
    // One batch at the settings in use, for the pacer to run.
    [[nodiscard]] virtual Batch RunBatch() = 0;
    // The plot of the results drawn again from them (the ±2σ band switched).
    virtual void redrawResults() {}
    // The plots' own words in the language now in use.
    virtual void retranslate() {}
    // The photons (or dots) the committed batches hold.
    virtual std::int64_t photonCount() const = 0;
    // The generator the samples are drawn with: its seed is the user's choice.
    virtual RandomGenerator &generator() = 0;
    // A new seed: the generator, and any other the module keeps, start again from it.
    virtual void reseed(int seed)
    {
        generator().setSeed(seed);
        generator().RandomInit();
    }
    const common::Material &material() const { return *Material; }
    virtual CsvTable resultsCsv() const = 0;
    // What the last photon drew and what it made of the draws, a line each: what a
    // single step (N) shows a class beside the pause banner.
    virtual QStringList lastPhotonSteps() const { return {}; }
    // The ±2σ band in the plot of the results; off as described.
    bool ShowBands = false;
    // The material in use: its name in the plot, the CSV and the statistics.
    const common::Material *Material = &defaultMaterial();

protected:
    // The blocks of a material file the module keeps: at start-up and for another
    // material.
    virtual void takeTable(const MaterialTable &) {}
};

} // namespace common
