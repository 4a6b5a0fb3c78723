// SPDX-License-Identifier: MIT
// Whatever an incoherent file holds, the reader either reports what is wrong and leaves
// the table empty, or returns one that keeps the promises Kinel's sampler relies on; it
// never crashes.
#include "common/core/materialfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    common::IncoherentTable t;
    const QString report = common::readIncoherentText(text, QStringLiteral("water.incoh"), t);
    if (!report.isEmpty()) {
        if (t.Electrons != 0 || !t.MomentumTransfer.empty() || !t.AcceptanceEnergy.empty())
            std::abort(); // a refused file leaves no partial table
        return 0;
    }
    const std::size_t rows = t.MomentumTransfer.size();
    if (rows < 2 || rows > std::size_t(common::MaxScatteringRows) ||
        t.ScatteringFunction.size() != rows || t.MomentumTransfer[0] != 0 ||
        t.MomentumTransfer.back() < common::LargestIncoherentTransfer || !(t.Electrons > 0))
        std::abort();
    for (std::size_t i = 0; i < rows; ++i)
        if ((i > 0 && !(t.MomentumTransfer[i] > t.MomentumTransfer[i - 1])) ||
            !(t.ScatteringFunction[i] >= 0 && t.ScatteringFunction[i] <= t.Electrons))
            std::abort();
    const std::size_t energies = t.AcceptanceEnergy.size();
    if (energies < 1 || energies > std::size_t(common::MaxAcceptanceRows) ||
        t.ExpectedAcceptance.size() != energies || t.CrossSectionRatio.size() != energies)
        std::abort();
    for (std::size_t i = 0; i < energies; ++i)
        if ((i > 0 && !(t.AcceptanceEnergy[i] > t.AcceptanceEnergy[i - 1])) ||
            !(t.ExpectedAcceptance[i] > 0 && t.ExpectedAcceptance[i] <= 1))
            std::abort();
    return 0;
}
