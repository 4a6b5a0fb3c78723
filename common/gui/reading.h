// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace common {

// A reading of a distance from the truth in standard deviations, for a class: within
// chance up to 2σ, unusual up to 3σ, worth a second look beyond.
QString readingOf(double sigmas, const QString &from);

} // namespace common
