// SPDX-License-Identifier: MIT
// Dartley's title window (Form2): how the dots estimate pi.
#pragma once

#include "common/gui/introwindow.h"
#include "dartley/form1.h"

#include <memory>

class QPushButton;

namespace dartley {

class Form2 : public common::IntroWindow<Form1> {
    Q_OBJECT
public:
    Form2();
    ~Form2() override;

    common::PictureBox *Picture1 = nullptr;

    Form1 *form1() const { return next(); }

protected:
    void drawPictures() override;
};

} // namespace dartley
