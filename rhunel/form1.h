// SPDX-License-Identifier: MIT
// Rhunel's main window (Form1): the track plot, the angular plot, the energy and the
// buttons.
#pragma once

#include "common/gui/batchwindow.h"
#include "rhunel/module2.h"

#include <memory>

class QLineEdit;

namespace rhunel {

class Form1 : public common::BatchWindow {
    Q_OBJECT
public:
    explicit Form1(common::MaterialLoader loader = dataFileLoader());
    ~Form1() override;

    common::PictureBox *Picture2 = nullptr; // the angles against theory
    QLineEdit *Text1 = nullptr;             // photon energy, keV
    QLineEdit *Text2 = nullptr;             // photons so far

    Module2 &module() { return *module_; }
    common::StatisticsContent statisticsContent() const override;

protected:
    bool takeEnergy() override;
    void describePlots() override;
    // The angular plot's legend, when it has one, in the new language.
    void retranslate() override;

private:
    // Ctrl+F: the angular plot on one scale, or as described.
    void showSameScale(bool on);
    // Ctrl+E: the free-electron curve beside the theory, or not.
    void showFreeElectrons(bool on);
    std::unique_ptr<Module2> module_;
};

} // namespace rhunel
