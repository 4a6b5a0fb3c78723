// SPDX-License-Identifier: MIT
// A whole lesson's memory: a program's main window driven through many batches, its
// resident and peak memory printed after the first batch and at each tenfold, with
// the ratio to the first. It prints figures; it never fails on them.
//   lesson_memory dartley|stelmo|rhunel [BATCHES [PICTURE]]   (run where the data files are)
// With PICTURE, the main window is saved there at the end (PNG or SVG), to look at.
#include "common/gui/application.h"
#include "common/gui/exports.h"
#include "dartley/form1.h"
#include "dartley/module1.h"
#include "rhunel/form1.h"
#include "stelmo/form1.h"
#include "tests/support/idle.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// Kibibytes of a line of /proc/self/status: VmRSS now, VmHWM the peak.
long statusKib(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    testutil::IdleAfterInput app(argc, argv);
    common::installFontSubstitutions();
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::string program = argc > 1 ? argv[1] : "dartley";
    const long long last = argc > 2 ? std::atoll(argv[2]) : 100000;

    std::unique_ptr<common::Form> form;
    std::function<void()> batch;
    QLineEdit *count = nullptr; // the box that counts what ran
    const char *unit = "batches";
    long long perBatch = 1;
    if (program == "dartley") {
        auto *f = new dartley::Form1;
        form.reset(f);
        batch = [f] { f->module().RunBatch().end(); };
        count = f->Text2;
        unit = "dots";
        perBatch = dartley::PointsPerBatch;
    } else if (program == "stelmo" || program == "rhunel") {
        QPushButton *go = nullptr;
        if (program == "stelmo") {
            auto *f = new stelmo::Form1;
            f->pacer().setPace(common::Pace::Fast);
            go = f->Command1;
            count = f->Text2;
            form.reset(f);
        } else {
            auto *f = new rhunel::Form1;
            f->pacer().setPace(common::Pace::Fast);
            go = f->Command1;
            count = f->Text2;
            form.reset(f);
        }
        batch = [go] { QTest::mouseClick(go, Qt::LeftButton); };
    } else {
        std::fprintf(stderr, "usage: lesson_memory dartley|stelmo|rhunel [BATCHES]\n");
        return 2;
    }
    if (!form->showForm()) {
        std::fprintf(stderr, "%s did not start (run it where the data files are)\n",
                     program.c_str());
        return 1;
    }
    (void)QTest::qWaitForWindowExposed(form.get());

    std::printf(
        "| %s | %s | resident MiB | peak MiB | peak / after the first |\n|---|---|---|---|---|\n",
        program.c_str(), unit);
    long firstPeak = 0;
    long long next = 1;
    for (long long b = 1; b <= last; ++b) {
        batch();
        if (b % 64 == 0)
            QApplication::processEvents();
        if (b == next || b == last) {
            QApplication::processEvents();
            const long rss = statusKib("VmRSS"), peak = statusKib("VmHWM");
            if (b == 1)
                firstPeak = peak;
            std::printf("| | %lld | %.1f | %.1f | %.2f |\n", b * perBatch, rss / 1024.0,
                        peak / 1024.0, double(peak) / double(firstPeak));
            std::fflush(stdout);
            next = b == 1 ? 1000 : next * 10; // 10^6 dots, or 10^3 batches, and on
        }
    }
    if (argc > 3) {
        const QString error = common::saveWindowPicture(*form, QString::fromLocal8Bit(argv[3]));
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    std::printf("\n%s: %s\n", program == "dartley" ? "dots" : "photons", qPrintable(count->text()));
    return 0;
}
