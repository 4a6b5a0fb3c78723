// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/materialfile.h"
#include "common/gui/form.h"

#include <QPushButton>

#include <memory>
#include <type_traits>
#include <utility>

namespace common {

// A title or information window: its texts and pictures, and the one button (Command1)
// that hands over to the next window, made the first time with the material loader
// where the program reads one. Its pictures are drawn when it loads and again in each
// new language (they may have words in them).
template <class Next> class IntroWindow : public Form {
public:
    IntroWindow(const char *caption, int clientWidthTwips, int clientHeightTwips,
                MaterialLoader loader = {})
        : Form(Border::Dialog, caption, clientWidthTwips, clientHeightTwips),
          loader_(std::move(loader))
    {
    }

    QPushButton *Command1 = nullptr; // "OK" or "Next"

    Next *next() const { return next_.get(); }
    Controls &controls() { return controls_; }

protected:
    // Once the layout is built: the button hands over, and Return presses it.
    void setUp()
    {
        QObject::connect(Command1, &QPushButton::clicked, this, [this] {
            if constexpr (std::is_constructible_v<Next, MaterialLoader>)
                handOver(next_, loader_);
            else
                handOver(next_);
        });
        setDefaultButton(Command1);
    }
    virtual void drawPictures() {}
    bool Load() override
    {
        drawPictures();
        return true;
    }
    void retranslate() override { drawPictures(); }

private:
    MaterialLoader loader_;
    std::unique_ptr<Next> next_;
};

} // namespace common
