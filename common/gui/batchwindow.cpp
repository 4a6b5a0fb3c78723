// SPDX-License-Identifier: MIT
#include "common/gui/batchwindow.h"

#include "common/gui/application.h"
#include "common/gui/batchlock.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotnote.h"
#include "common/platform/platform.h"

#include <QLineEdit>
#include <QPushButton>

namespace common {

BatchWindow::BatchWindow(const char *caption, int clientWidthTwips, int clientHeightTwips,
                         int photonsPerBatch, MaterialLoader loader, MaterialFileReader reader)
    : Form(Border::Main, caption, clientWidthTwips, clientHeightTwips), loader_(std::move(loader)),
      reader_(std::move(reader)), photonsPerBatch_(photonsPerBatch), pacer_(photonsPerBatch, this)
{
}

BatchWindow::~BatchWindow() = default;

void BatchWindow::setUp(const Setup &setup)
{
    module_ = setup.module;
    energyBox_ = setup.energyBox;
    startEnergy_ = setup.startEnergy;
    announcedPlot_ = setup.announcedPlot;
    resultBoxes_ = setup.resultBoxes;
    continueOnceRun_ = setup.continueOnceRun;

    connect(Command1, &QPushButton::clicked, this, &BatchWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &BatchWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &BatchWindow::Command3_Click);
    // Return in the energy box runs a batch as GO does.
    if (energyBox_) {
        connect(energyBox_, &QLineEdit::returnPressed, Command1, &QPushButton::click);
        connect(energyBox_, &QLineEdit::textChanged, this, [] { platform::windowsChanged(); });
    }
    // The host's own controls around the window follow its batches and choices.
    connect(&pacer_, &Pacer::stateChanged, this, [] { platform::windowsChanged(); });

    // The entries in the menu's order; the materials and seeds go before the pacing.
    menu_ = new ContextMenu(this);
    menu_->addRunBatch(Command1, setup.runKeys, [this](int count) { runBatches(count); });
    if (photonsPerBatch_ > 0) {
        menu_->addSeparator();
        menu_->addPacing(pacer_);
    }
    if (loader_)
        menu_->addMaterials(pacer_, [this](const Material &m) { return useMaterial(m); });
    menu_->addSeeds(
        pacer_, [this] { return module_->generator().seed(); },
        [this](int seed) { useSeed(seed); });
    exports_ = {this, setup.exportStem, [this] { return resultsCsv(); }};
    menu_->addExports(exports_);
    stats_ = new StatisticsWindow(this, setup.statisticsTitle, [this] {
        const StatisticsContent content = statisticsContent();
        stats_->setContent(content.lines, content.convergence);
    });
    if (setup.bandsText)
        menu_->addToggle(setup.bandsText, {QKeySequence(Qt::CTRL | Qt::Key_B)}, [this](bool on) {
            module_->ShowBands = on;
            viewChanged();
        });
    if (setup.viewEntries)
        setup.viewEntries(*menu_);
    // The statistics window's plot exports under its own name, with the same results.
    ExportSource statistics = exports_;
    statistics.window = stats_;
    statistics.stem += QStringLiteral("-statistics");
    menu_->addStatistics(*stats_, statistics);
    if (photonsPerBatch_ > 0) {
        pauseBanner_ = new PlotNote(Picture1, PlotNote::Edge::Top, PlotNote::Look::Banner);
        pauseBanner_->setObjectName(QStringLiteral("PauseBanner"));
        connect(&pacer_, &Pacer::stateChanged, this, &BatchWindow::showPauseState);
    }
    menu_->addLanguages();
    menu_->addZoom();
    // The information on the data where there are data.
    menu_->addHelp(bool(loader_));
}

bool BatchWindow::Load()
{
    MaterialTable table;
    if (loader_) {
        const QString report = loader_(table);
        if (!report.isEmpty()) {
            failStartup(this, report);
            return false;
        }
    }
    module_->Initialize(table);
    if (energyBox_)
        energyBox_->setText(startEnergy_);
    resultsChanged();
    return true;
}

void BatchWindow::retranslate()
{
    Command1->setText(goText());
    module_->retranslate();
    // The banner's words, and the last step's, in the new language.
    if (!stepLines_.isEmpty())
        stepLines_ = module_->lastPhotonSteps();
    showPauseState();
    describePlots();
}

int BatchWindow::seed() const { return module_->generator().seed(); }

void BatchWindow::resultsChanged()
{
    platform::windowsChanged();
    stats_->refreshIfShown();
    // Inside "10 回" or "100 回" a screen reader hears the run's end, not every batch.
    if (pacer_.running() && pacer_.unpaced())
        return;
    describePlots();
    announce(announcedPlot_->accessibleDescription());
}

void BatchWindow::viewChanged()
{
    // Redrawn at once from the finished batches; during a batch at its end.
    if (module_->photonCount() > 0 && !pacer_.running())
        module_->redrawResults();
    stats_->refreshIfShown();
    describePlots();
    platform::windowsChanged();
}

QString BatchWindow::goText() const
{
    const bool run = continueOnceRun_ ? batchRun_ : module_->photonCount() > 0;
    return run ? tr("Continue") : tr("GO");
}

void BatchWindow::Command1_Click() { runBatches(1); }

void BatchWindow::runBatches(int count)
{
    if (pacer_.running() || !takeEnergy())
        return;
    if (energyBox_)
        energyBox_->setEnabled(false);
    Batch batch = module_->RunBatch();
    batch.photon = [this, photon = std::move(batch.photon)](int n) {
        photon(n);
        // A single step while paused: the class sees what this photon drew.
        if (pacer_.paused()) {
            stepLines_ = module_->lastPhotonSteps();
            showPauseState();
        }
    };
    batch.end = [this, end = std::move(batch.end)] {
        end();
        batchRun_ = true;
        Command1->setText(tr("Continue"));
        resultsChanged();
    };
    // GO and Reset stay locked until the run is over: a click inside it would start
    // another or clear the results under it.
    common::runBatches(pacer_, {Command1, Command3, Command2, Picture1}, count, std::move(batch));
}

bool BatchWindow::useMaterial(const Material &material)
{
    if (pacer_.running())
        return false;
    MaterialTable table;
    if (!readMaterialFor(this, reader_, material, module_->material(), table))
        return false;
    module_->useMaterial(material, table);
    // As Reset, but the typed energy stays for the next batch.
    showClearedResults();
    return true;
}

void BatchWindow::useSeed(int seed)
{
    if (pacer_.running())
        return;
    module_->reseed(seed);
    module_->clearResults();
    showClearedResults();
}

void BatchWindow::showClearedResults()
{
    if (energyBox_)
        energyBox_->setEnabled(true);
    for (QLineEdit *box : resultBoxes_)
        box->clear();
    Command1->setText(goText());
    resultsChanged();
}

void BatchWindow::showPauseState()
{
    if (!pauseBanner_)
        return;
    if (!pacer_.running() || !pacer_.paused()) {
        stepLines_.clear();
        pauseBanner_->hide();
        return;
    }
    // Clear of the tracks being drawn: photons are drawn from the top down.
    pauseBanner_->setEdge(pacer_.photonsDone() * 2 < photonsPerBatch_ ? PlotNote::Edge::Bottom
                                                                      : PlotNote::Edge::Top);
    pauseBanner_->setLines(QStringList{tr("一時停止中 — P で再開, N で 1 個ずつ")} + stepLines_);
    // Over whatever hint the plot shows: the banner is what matters now.
    for (PlotNote *note : Picture1->findChildren<PlotNote *>())
        if (note != pauseBanner_)
            note->hide();
    pauseBanner_->show();
}

void BatchWindow::Command2_Click() { quitProgram(); }

void BatchWindow::Command3_Click()
{
    module_->clearResults();
    if (energyBox_)
        energyBox_->clear();
    showClearedResults();
}

} // namespace common
