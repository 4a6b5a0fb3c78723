// SPDX-License-Identifier: MIT
// Kinel's main window (Form1): the track plot, the angles (or the energy spectra), the
// energy, the results and the buttons.
#pragma once

#include "common/gui/batchwindow.h"
#include "kinel/module1.h"

#include <memory>

class QLineEdit;

namespace kinel {

class Form1 : public common::BatchWindow {
    Q_OBJECT
public:
    explicit Form1(common::MaterialLoader loader = dataFileLoader());
    ~Form1() override;

    common::PictureBox *Picture2 = nullptr; // the angles, or the spectra, against theory
    QLineEdit *Text1 = nullptr;             // photon energy, keV
    QLineEdit *Text2 = nullptr;             // photons so far
    QLineEdit *Text3 = nullptr;             // mean energy kept ± s.e., keV
    QLineEdit *Text4 = nullptr;             // its theory
    QLineEdit *Text5 = nullptr;             // mean electron energy ± s.e., keV
    QLineEdit *Text6 = nullptr;             // its theory
    QLineEdit *Text7 = nullptr;             // Compton edge, keV
    QLineEdit *Text8 = nullptr;             // energy kept at 180 degrees, keV

    Module1 &module() { return *module_; }
    common::StatisticsContent statisticsContent() const override;
    // The energy spectra as Ctrl+Shift+E saves them, with the run's seed.
    common::CsvTable spectraCsv() const;

protected:
    bool takeEnergy() override;
    void describePlots() override;
    // The lower plot's legend, when it has one, in the new language.
    void retranslate() override;

private:
    std::unique_ptr<Module1> module_;
};

} // namespace kinel
