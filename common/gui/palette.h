// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <array>

namespace common {

// The 16 colours of the classic PC text palette, by number (0 black ... 15 white).
inline constexpr std::array<QRgb, 16> PaletteRgb = {
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};
QColor PaletteColor(int index);

// The palette's numbers by name, as the drawing calls take them.
namespace palette {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6; // drawn olive (0x808000)
inline constexpr int LightGray = 7;
inline constexpr int DarkGray = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
} // namespace palette

// The colours the windows' layout tables name: the palette's where they are the
// palette's, and the two pale faces of boxes and buttons.
namespace colours {
inline constexpr QRgb Black = PaletteRgb[palette::Black];
inline constexpr QRgb LightBlue = PaletteRgb[palette::LightBlue];
inline constexpr QRgb LightRed = PaletteRgb[palette::LightRed];
inline constexpr QRgb White = PaletteRgb[palette::White];
inline constexpr QRgb PaleYellow = 0xFFFFFFC0;
inline constexpr QRgb PaleCyan = 0xFFC0FFFF;
inline constexpr QRgb None = 0; // the toolkit's default
} // namespace colours

} // namespace common
