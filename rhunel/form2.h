// SPDX-License-Identifier: MIT
// Rhunel's title window (Form2): the differential cross-section and a picture of coherent
// and incoherent scattering at an atom.
#pragma once

#include "common/gui/introwindow.h"
#include "rhunel/form3.h"
#include "rhunel/module2.h"

#include <memory>

class QPushButton;

namespace rhunel {

class Form2 : public common::IntroWindow<Form3> {
    Q_OBJECT
public:
    explicit Form2(common::MaterialLoader loader = dataFileLoader());
    ~Form2() override;

    common::PictureBox *Picture1 = nullptr; // atom diagram
    common::PictureBox *Picture2 = nullptr; // the formula

    Form3 *form3() const { return next(); }

protected:
    void drawPictures() override;
};

} // namespace rhunel
