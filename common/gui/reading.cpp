// SPDX-License-Identifier: MIT
#include "common/gui/reading.h"

#include <QObject>

#include <cmath>

namespace common {

QString readingOf(double sigmas, const QString &from)
{
    // NaN or an infinite value gets its own text, saying that no judgement can be made yet.
    if (!std::isfinite(sigmas))
        return QObject::tr("まだ判断できません");
    // The sign is dropped and the bounds are inclusive: 2.0 still reads as chance, 3.0 as possibly
    // chance.
    const double a = std::abs(sigmas);
    const QString distance = QObject::tr("%1 から %2σ").arg(from, QString::number(a, 'f', 1));
    if (a <= 2)
        return distance + QObject::tr(": 偶然の範囲");
    if (a <= 3)
        return distance + QObject::tr(": やや大きいが、まだ偶然でもありうる");
    return distance + QObject::tr(": 3σ を超えるずれ、見直す価値あり");
}

} // namespace common
