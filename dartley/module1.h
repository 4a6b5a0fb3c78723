// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/randomgenerator.h"
#include "common/gui/batchmodule.h"
#include "common/gui/palette.h"
#include "dartley/physics.h"

#include <cstdint>
#include <vector>

class QLineEdit;

namespace common {
class PictureBox;
}

namespace dartley {

// The controls the module draws on and writes; it never looks windows up.
struct Module1Controls {
    common::PictureBox *Picture1 = nullptr;
    QLineEdit *Text1 = nullptr; // the estimate
    QLineEdit *Text2 = nullptr; // points so far
    QLineEdit *Text3 = nullptr; // hits so far
};

// Scatters points uniformly over a square of side 1000 centred on the origin and
// counts those inside the inscribed circle: 4 x hits / points tends to pi.
class Module1 : public common::BatchModule {
public:
    static constexpr int HitColour = common::palette::LightRed;
    static constexpr int MissColour = common::palette::LightBlue;

    explicit Module1(const Module1Controls &controls) : controls_(controls) {}

    // Seeds the generator, draws the empty plot with its formula, zeroes the counters
    // (the table is empty: there is no material).
    void Initialize(const common::MaterialTable &table = {}) override;
    // One batch of points that ends at once: plotted over the earlier ones and written
    // into the three boxes at its end.
    [[nodiscard]] common::Batch RunBatch() override;
    // Reset: the generator reseeded, the plot and the counters as after start-up.
    void clearResults() override;
    // The plot's words in the language now in use, its dots as they are.
    void retranslate() override;
    std::int64_t photonCount() const override { return Results.points(); }
    common::RandomGenerator &generator() override { return Random; }
    common::CsvTable resultsCsv() const override
    {
        return dartley::resultsCsv(replayBatches(Random, Results.BatchNumber() - 1));
    }

    common::RandomGenerator Random{common::RandomGenerator::Divisor::Modulus};
    Module1Results Results;

private:
    void drawFrame();
    void drawEmptyPlot();
    // The batch's points drawn; returns its hits.
    std::int64_t drawBatch();
    Module1Controls controls_;
};

} // namespace dartley
