// SPDX-License-Identifier: MIT
// The results CSV a desktop program writes after a number of GO presses, printed: what
// the browser test compares a web page's download with. Run in the data folder.
// usage: desktop_csv dartley|stelmo|rhunel|kinel PRESSES
#include "common/gui/application.h"
#include "dartley/form1.h"
#include "kinel/form1.h"
#include "rhunel/form1.h"
#include "stelmo/form1.h"
#include "tests/support/idle.h"

#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

template <typename Form> int printCsvAfter(int presses)
{
    Form form;
    if (!form.showForm())
        return 1;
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
    const int presses = args.value(2).toInt(&ok);
    if (args.size() != 3 || !ok || presses < 0) {
        std::fputs("usage: desktop_csv dartley|stelmo|rhunel|kinel PRESSES\n", stderr);
        return 2;
    }
    if (args[1] == QLatin1String("dartley"))
        return printCsvAfter<dartley::Form1>(presses);
    if (args[1] == QLatin1String("stelmo"))
        return printCsvAfter<stelmo::Form1>(presses);
    if (args[1] == QLatin1String("rhunel"))
        return printCsvAfter<rhunel::Form1>(presses);
    if (args[1] == QLatin1String("kinel"))
        return printCsvAfter<kinel::Form1>(presses);
    std::fputs("unknown program\n", stderr);
    return 2;
}
