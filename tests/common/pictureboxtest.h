// SPDX-License-Identifier: MIT
#pragma once

#include "common/gui/picturebox.h"

#include <QImage>
#include <gtest/gtest.h>

// A box of 200 x 100 inner pixels, user units 0..1000 across and 0..500 down.
class PictureBoxTest : public ::testing::Test {
protected:
    // The sunken border takes two pixels on each side, so the 204 x 104 geometry leaves the 200 x
    // 100 inner picture; 1000 units across 200 pixels makes five user units a pixel.
    void SetUp() override
    {
        box.setSunkenBorder(true);
        box.setGeometry(0, 0, 204, 104);
        box.setScale(0, 0, 1000, 500);
        box.setBackColor(Qt::white);
        box.clear();
    }
    // Counts pixels of exactly this colour, right and bottom edges included; points off the image
    // are skipped, so a rectangle may hang over its edge.
    int countColour(QRect pixels, QColor colour) const
    {
        int n = 0;
        const QImage &img = box.image();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (img.rect().contains(x, y) && img.pixelColor(x, y) == colour)
                    ++n;
        return n;
    }
    common::PictureBox box;
};
