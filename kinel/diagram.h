// SPDX-License-Identifier: MIT
// Kinel's title diagram: a photon of energy E meets an electron at rest; the scattered
// photon leaves at theta with less energy (a longer wave), the electron recoils at phi
// with what the photon lost.
#pragma once

#include <QSizeF>

class QPainter;

namespace kinel {

// The diagram's natural size, in its own units.
inline constexpr QSizeF DiagramSize{360, 300};

// Paints the diagram in its own units, from (0, 0) to DiagramSize; the caller sets the
// painter's transform so that this maps onto the target area. The painter's state is
// left as it was.
void paintDiagram(QPainter &painter);

} // namespace kinel
