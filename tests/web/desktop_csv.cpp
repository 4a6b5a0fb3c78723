// SPDX-License-Identifier: MIT
// The results CSV a desktop program writes after a number of GO presses, printed: what
// the browser test compares a web page's download with, for the same seed and energy
// typed. Run in the data folder.
// usage: desktop_csv dartley|stelmo|rhunel|kinel PRESSES [SEED [ENERGY]]
#include "common/gui/application.h"
#include "dartley/form1.h"
#include "kinel/form1.h"
#include "rhunel/form1.h"
#include "stelmo/form1.h"
#include "tests/support/idle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

struct Run {
    int presses = 0;
    int seed = 0;   // 0: the fixed seed
    QString energy; // empty: the window's own
};

template <typename Form> int printCsvAfter(const Run &run)
{
    Form form;
    if (!form.showForm())
        return 1;
    if (run.seed > 0)
        form.useSeed(run.seed);
    if (!run.energy.isEmpty()) {
        if (!form.energyBox())
            return 2;
        form.energyBox()->setText(run.energy);
    }
    const int presses = run.presses;
    for (int n = 0; n < presses; ++n)
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    const QByteArray csv = form.resultsCsv().toUtf8();
    std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    testutil::IdleAfterInput app(argc, argv);
    common::installFontSubstitutions();
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    Run run;
    run.presses = args.value(2).toInt(&ok);
    bool seedOk = true;
    if (args.size() > 3)
        run.seed = args[3].toInt(&seedOk);
    run.energy = args.value(4);
    if (args.size() < 3 || args.size() > 5 || !ok || !seedOk || run.presses < 0) {
        std::fputs("usage: desktop_csv dartley|stelmo|rhunel|kinel PRESSES [SEED [ENERGY]]\n",
                   stderr);
        return 2;
    }
    if (args[1] == QLatin1String("dartley"))
        return printCsvAfter<dartley::Form1>(run);
    if (args[1] == QLatin1String("stelmo"))
        return printCsvAfter<stelmo::Form1>(run);
    if (args[1] == QLatin1String("rhunel"))
        return printCsvAfter<rhunel::Form1>(run);
    if (args[1] == QLatin1String("kinel"))
        return printCsvAfter<kinel::Form1>(run);
    std::fputs("unknown program\n", stderr);
    return 2;
}
