// SPDX-License-Identifier: MIT
// Stelmo's title window (Form2): what a free path length is and how it is sampled.
#pragma once

#include "common/gui/introwindow.h"
#include "stelmo/form1.h"
#include "stelmo/form3.h"

#include <memory>

class QPushButton;

namespace stelmo {

class Form2 : public common::IntroWindow<Form3> {
    Q_OBJECT
public:
    explicit Form2(common::MaterialLoader loader = dataFileLoader());
    ~Form2() override;

    Form3 *form3() const { return next(); }
};

} // namespace stelmo
