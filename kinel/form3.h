// SPDX-License-Identifier: MIT
// Kinel's information window (Form3): how one photon is sampled, what the main window
// shows and how to operate it, and where the data come from.
#pragma once

#include "common/gui/introwindow.h"
#include "kinel/form1.h"
#include "kinel/module1.h"

namespace kinel {

class Form3 : public common::IntroWindow<Form1> {
    Q_OBJECT
public:
    explicit Form3(common::MaterialLoader loader = dataFileLoader());
    ~Form3() override;

    Form1 *form1() const { return next(); }
};

} // namespace kinel
