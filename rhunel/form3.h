// SPDX-License-Identifier: MIT
// Rhunel's information window (Form3): a picture of the main window and how to operate it.
#pragma once

#include "common/gui/introwindow.h"
#include "rhunel/form1.h"

#include <memory>

class QPushButton;

namespace rhunel {

class Form3 : public common::IntroWindow<Form1> {
    Q_OBJECT
public:
    explicit Form3(common::MaterialLoader loader = dataFileLoader());
    ~Form3() override;

    common::PictureBox *Picture1 = nullptr; // the main window after two batches

    Form1 *form1() const { return next(); }

protected:
    void drawPictures() override;
};

} // namespace rhunel
