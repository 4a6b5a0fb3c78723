// SPDX-License-Identifier: MIT
// Kinel's title window (Form2): Compton scattering in words and formulas, the energy of
// the scattered photon and of the recoil electron, the Klein-Nishina cross section and
// what the binding of the electrons does to it, beside a picture of the collision.
#pragma once

#include "common/gui/introwindow.h"
#include "kinel/form3.h"
#include "kinel/module1.h"

namespace kinel {

class Form2 : public common::IntroWindow<Form3> {
    Q_OBJECT
public:
    explicit Form2(common::MaterialLoader loader = dataFileLoader());
    ~Form2() override;

    common::PictureBox *Picture1 = nullptr; // the collision: photon, electron, angles
    common::PictureBox *Picture2 = nullptr; // the white panel behind the formulas

    Form3 *form3() const { return next(); }

protected:
    void drawPictures() override;
};

} // namespace kinel
