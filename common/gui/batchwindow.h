// SPDX-License-Identifier: MIT
// The main window of every program: batches of samples (photons, dots) run by a pacer,
// their results in boxes and plots. What stays with a program is its layout table, its
// energy check, its module and how its results read.
#pragma once

#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/gui/batchmodule.h"
#include "common/gui/contextmenu.h"
#include "common/gui/form.h"
#include "common/gui/pacer.h"
#include "common/gui/statswindow.h"

#include <functional>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QPushButton;

namespace common {

class PictureBox;
class PlotNote;

// The main window: the buttons, the energy box where there is one, the pacer, the menu,
// the statistics window and the exports; the program adds its layout, its energy check
// and its texts.
class BatchWindow : public Form {
    Q_OBJECT
public:
    // photonsPerBatch: the pacer's steps in a batch; 0 for a batch that ends at once (a
    // run of them still shows between batches). A program without a loader reads no
    // material file and has no material menu.
    BatchWindow(const char *caption, int clientWidthTwips, int clientHeightTwips,
                int photonsPerBatch, MaterialLoader loader = {}, MaterialFileReader reader = {});
    ~BatchWindow() override;

    PictureBox *Picture1 = nullptr;  // where the samples are drawn
    QPushButton *Command1 = nullptr; // "GO", then "Continue"
    QPushButton *Command2 = nullptr; // "EXIT"
    QPushButton *Command3 = nullptr; // "Reset" / "Clear"

    Pacer &pacer() { return pacer_; }
    ContextMenu &contextMenu() { return *menu_; }
    StatisticsWindow &statistics() { return *stats_; }
    Controls &controls() { return controls_; }
    // The box the energy is typed in; null where nothing is typed.
    QLineEdit *energyBox() const { return energyBox_; }
    // The seed the run in progress started from.
    int seed() const;
    // What the window's save and copy entries export.
    const ExportSource &exports() const { return exports_; }
    // How another material's file is read; tests hand in their own.
    void setMaterialFileReader(MaterialFileReader reader) { reader_ = std::move(reader); }
    // Switches to a material while no batch runs: reads its file, clears the results
    // as Reset does but keeps the typed energy. False, with a warning, when the file
    // cannot be read; the material in use stays.
    bool useMaterial(const Material &material);
    // Reseeds the generator with a seed (1..9999) while no batch runs and clears the
    // results as a new material does: the run from that seed starts again.
    void useSeed(int seed);
    // The results as Ctrl+S saves them: the module's table and the run's seed.
    CsvTable resultsCsv() { return withSeed(module_->resultsCsv(), module_->generator().seed()); }
    // count batches back to back, as GO pressed count times; returns at once.
    void runBatches(int count);

protected:
    // Once the layout is built: the module, the energy box (none where nothing is
    // typed) and the energy typed at start-up, the plot whose description is announced
    // after a batch, the boxes that show results (emptied by Reset), the file-name stem
    // of exports, the statistics window's title, the ±2σ band's menu text (none: no
    // band), the program's own menu entries for how its results are drawn (added beside
    // the band's), further keys that run a batch, and whether GO reads Continue from the
    // first batch on, Reset or not. Wires the buttons and fills the menu.
    struct Setup {
        BatchModule *module = nullptr;
        QLineEdit *energyBox = nullptr;
        QString startEnergy{};
        PictureBox *announcedPlot = nullptr;
        std::vector<QLineEdit *> resultBoxes{};
        QString exportStem{};
        std::function<QString()> statisticsTitle{};
        std::function<QString()> bandsText{};
        std::function<void(ContextMenu &)> viewEntries{};
        QList<QKeySequence> runKeys{};
        bool continueOnceRun = false;
    };
    void setUp(const Setup &setup);

    // The typed energy checked and handed to the module; false (after a warning, if
    // any) when no batch may run.
    virtual bool takeEnergy() { return true; }

public:
    // The results so far as the statistics window shows them: the program's summary in
    // its own words.
    virtual StatisticsContent statisticsContent() const = 0;

protected:
    // What the plots show now, for a screen reader.
    virtual void describePlots() = 0;

    // After a batch, Reset or a new material: what follows the results besides the
    // text boxes.
    void resultsChanged();
    // After a change of how the results are drawn (a view or the band): the plot drawn
    // again from the finished batches (during a batch at its end), the statistics and
    // the descriptions following.
    void viewChanged();

    bool Load() override;
    void retranslate() override;
    void programEnding() override { pacer_.cancel(); }

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // After Reset/Clear or a new material: the result boxes emptied, the energy box
    // open again, GO.
    void showClearedResults();
    // The banner shown while paused and hidden otherwise; after a single step, with
    // what the photon drew.
    void showPauseState();

    // GO's text: Continue once the results hold a batch (or, where GO says so for
    // good, once any batch has run).
    QString goText() const;

    MaterialLoader loader_;
    MaterialFileReader reader_;
    int photonsPerBatch_;
    Pacer pacer_;
    ContextMenu *menu_ = nullptr;
    StatisticsWindow *stats_ = nullptr;
    BatchModule *module_ = nullptr;
    QLineEdit *energyBox_ = nullptr;
    ExportSource exports_;
    QString startEnergy_;
    PictureBox *announcedPlot_ = nullptr;
    std::vector<QLineEdit *> resultBoxes_;
    bool continueOnceRun_ = false;
    bool batchRun_ = false;
    PlotNote *pauseBanner_ = nullptr;
    QStringList stepLines_; // the last single step's, while paused
};

} // namespace common
