// SPDX-License-Identifier: MIT
#include "common/gui/palette.h"

#include <array>

namespace common {

QColor PaletteColor(int index) { return QColor(PaletteRgb[static_cast<size_t>(index & 15)]); }

} // namespace common
