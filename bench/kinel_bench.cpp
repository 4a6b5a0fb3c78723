// SPDX-License-Identifier: MIT
// Kinel's sampler: the time a photon takes and the tries it needs, at the energies a
// lesson uses, in water and in lead (binding makes lead at 20 keV the costliest).
#include "common/core/materialfile.h"
#include "common/core/randomgenerator.h"
#include "kinel/form1.h"
#include "kinel/physics.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const common::IncoherentTable &table(bool lead)
{
    static const auto load = [](const char *name) {
        common::IncoherentTable t;
        const QString report = common::loadIncoherentFile(t, QString::fromLatin1(name));
        if (!report.isEmpty()) {
            fprintf(stderr, "%s\n", qPrintable(report));
            std::abort();
        }
        return t;
    };
    static const common::IncoherentTable water = load("water.incoh");
    static const common::IncoherentTable leadTable = load("lead.incoh");
    return lead ? leadTable : water;
}

// One photon sampled, Klein-Nishina by Kahn's method and then S/Z: the time per photon,
// and the tries of each step and the uniform numbers per accepted photon.
void BM_KinelPhoton(benchmark::State &state)
{
    const double keV = double(state.range(0));
    const common::IncoherentTable &t = table(state.range(1) != 0);
    common::RandomGenerator random{common::RandomGenerator::Divisor::Tenth};
    random.RandomInit();
    double kahn = 0, binding = 0, draws = 0, photons = 0;
    for (auto _ : state) {
        const kinel::ScatteredPhoton p = kinel::sampleScattering(random, t, keV);
        benchmark::DoNotOptimize(p.cosTheta);
        kahn += p.kahnTries;
        binding += p.bindingTries;
        draws += p.draws;
        ++photons;
    }
    state.counters["kahn_tries"] = kahn / photons;
    state.counters["binding_tries"] = binding / photons;
    state.counters["draws"] = draws / photons;
    state.SetLabel(state.range(1) ? "lead" : "water");
}
BENCHMARK(BM_KinelPhoton)
    ->ArgNames({"keV", "lead"})
    ->ArgsProduct({{20, 100, 662}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One click at an energy on a cleared window, as Rhunel's batch benchmark clicks: 500
// tracks, one event-loop run each, and the angular plot; the repaint included.
void BM_KinelBatch(benchmark::State &state)
{
    kinel::Form1 form;
    form.pacer().setPace(common::Pace::Fast);
    if (!form.showForm()) {
        state.SkipWithError("no data: run from the data folder");
        return;
    }
    const QString energy = QString::number(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(form.Command3, Qt::LeftButton); // Reset
        form.Text1->setText(energy);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QApplication::processEvents();
    }
    state.SetLabel("keV");
}
BENCHMARK(BM_KinelBatch)
    ->ArgName("keV")
    ->Arg(20)
    ->Arg(100)
    ->Arg(662)
    ->Unit(benchmark::kMillisecond);

} // namespace
