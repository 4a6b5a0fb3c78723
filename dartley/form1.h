// SPDX-License-Identifier: MIT
// Dartley's main window (Form1): the plot, the running estimate and the three buttons.
#pragma once

#include "common/gui/batchwindow.h"
#include "dartley/module1.h"

#include <memory>

class QLineEdit;

namespace dartley {

class Form1 : public common::BatchWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    QLineEdit *Text1 = nullptr; // the estimate
    QLineEdit *Text2 = nullptr; // points so far
    QLineEdit *Text3 = nullptr; // hits so far

    Module1 &module() { return *module_; }
    common::StatisticsContent statisticsContent() const override;

protected:
    void describePlots() override;

private:
    std::unique_ptr<Module1> module_;
};

} // namespace dartley
