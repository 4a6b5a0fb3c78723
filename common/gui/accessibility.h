// SPDX-License-Identifier: MIT
#pragma once

namespace common {

// Lets screen readers tell the drawn controls apart: picture boxes as graphics, line
// shapes as separators, our windows as windows and plot notes as text. The constructors
// of those controls call it; once is enough.
void installAccessibleRoles();

} // namespace common
