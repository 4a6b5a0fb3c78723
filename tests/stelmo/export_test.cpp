// SPDX-License-Identifier: MIT
// What leaves Stelmo's main window: CSV results, pictures, the clipboard; and zoom.
#include "common/core/numbertext.h"
#include "common/gui/exports.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "common/gui/statswindow.h"
#include "stelmo/form1.h"
#include "stelmo/physics.h"
#include "stelmo/plot.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/exportcheck.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using exportcheck::DialogTyper;

// Each test gets a fresh temporary directory and a fresh form that batchkeys::prepare has set up.
// TearDown hides the form and handles pending events before both are destroyed.
class StelmoExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every saved path is built inside this directory, so an invalid one stops the test here.
        ASSERT_TRUE(dir.isValid());
        batchkeys::prepare(form);
    }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    // Clicking Command1 runs one batch, and the tests read results straight after the click. In
    // the paced test, the script's callbacks run during this call.
    void batch() { QTest::mouseClick(form.Command1, Qt::LeftButton); }
    // Arms a DialogTyper with a full path in the temporary directory, presses S with the given
    // modifiers while Picture1 has the focus, and returns that path for the caller to read back.
    QString saveBy(Qt::KeyboardModifiers modifiers, const QString &name)
    {
        const QString path = dir.filePath(name);
        DialogTyper typer(path);
        form.Picture1->setFocus();
        batchkeys::press(&form, Qt::Key_S, modifiers);
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros cannot be used in a
        // function that returns a value, and the caller still gets the path.
        EXPECT_TRUE(typer.seen) << "no save dialog";
        EXPECT_TRUE(typer.fieldFocused) << "the file-name field must have the focus";
        return path;
    }
    QTemporaryDir dir;
    stelmo::Form1 form{stelmotest::loadTissueTable};
};

TEST_F(StelmoExports, CtrlSSavesTheResultsAsCsvThroughTheDialog)
{
    // Two batches give the 800 photons that every expected value below divides by.
    batch();
    batch();
    const auto csv = exportcheck::readCsv(
        exportcheck::fileBytes(saveBy(Qt::ControlModifier, QStringLiteral("run.csv"))));
    const stelmo::Module1 &m = form.module();
    // μ at 100 keV comes from the table the module holds. The CSV must carry exactly this double,
    // and exactly 1/μ as the mean free path, since both are compared with EXPECT_EQ and no
    // tolerance.
    const double mu = stelmo::attenuationCoefficient(form.module().table(), 100);
    EXPECT_EQ(csv.comments.value(QStringLiteral("energy_keV")), QStringLiteral("100"));
    EXPECT_EQ(csv.comments.value(QStringLiteral("mu_per_cm")).toDouble(), mu);
    EXPECT_EQ(csv.comments.value(QStringLiteral("mean_free_path_cm")).toDouble(), 1 / mu);
    EXPECT_EQ(csv.comments.value(QStringLiteral("photons")), QStringLiteral("800"));
    EXPECT_EQ(csv.comments.value(QStringLiteral("mean_path_cm")).toDouble(),
              m.Results.PathSum / 800);
    EXPECT_EQ(csv.header, QStringList({QStringLiteral("depth_cm"), QStringLiteral("reached"),
                                       QStringLiteral("transmittance"), QStringLiteral("exp_law"),
                                       QStringLiteral("sigma")}));
    // The mean's standard error from the module's sums, s with N - 1.
    const double s2 = (m.Results.PathSquareSum - m.Results.PathSum * m.Results.PathSum / 800) / 799;
    EXPECT_NEAR(csv.comments.value(QStringLiteral("mean_path_sigma_cm")).toDouble(),
                std::sqrt(s2 / 800), 1e-12);
    // The KS distance is the largest gap over depth bins k = 1..400 between the share of the 800
    // photons counted in bin k and exp(−μ·depth), with depth (k−1)/10 cm. Bin 1 is depth 0, where
    // the law gives 1, and bin 11 is depth 1 cm.
    double ks = 0;
    for (int k = 1; k <= 400; ++k)
        ks = std::max(ks, std::abs(m.Results.TransmittedCount[std::size_t(k)] / 800.0 -
                                   std::exp(-mu * (k - 1) / 10.0)));
    EXPECT_DOUBLE_EQ(csv.comments.value(QStringLiteral("ks_distance")).toDouble(), ks);
    // 1.36/√N is the 5 % critical value of the one-sample Kolmogorov–Smirnov test; with N = 800 it
    // is about 0.0481.
    EXPECT_DOUBLE_EQ(csv.comments.value(QStringLiteral("ks_critical_5pct")).toDouble(),
                     1.36 / std::sqrt(800.0));
    // One row per depth bin: row k−1 holds bin k.
    ASSERT_EQ(csv.rows.size(), 400u);
    for (int k = 1; k <= 400; ++k) {
        const QStringList &row = csv.rows[std::size_t(k - 1)];
        ASSERT_EQ(row.size(), 5);
        const double depth = (k - 1) / 10.0;
        EXPECT_DOUBLE_EQ(row[0].toDouble(), depth) << k;
        EXPECT_EQ(row[1].toLongLong(), m.Results.TransmittedCount[std::size_t(k)]) << k;
        // Transmittance is divided by the count in bin 1 (depth 0), not by 800, so row 0 always
        // reads exactly 1.
        EXPECT_DOUBLE_EQ(row[2].toDouble(), double(m.Results.TransmittedCount[std::size_t(k)]) /
                                                m.Results.TransmittedCount[1]);
        EXPECT_DOUBLE_EQ(row[3].toDouble(), std::exp(-mu * depth)) << k;
        const double t = row[2].toDouble();
        // The sigma column is the binomial standard error √(t(1−t)/N) with N = 800; for example, t
        // = 0.5 gives √(0.25/800) ≈ 0.0177.
        EXPECT_DOUBLE_EQ(row[4].toDouble(), std::sqrt(t * (1 - t) / 800)) << k;
    }
}

// Each save dialog opens where the last save of the session went: a class saving one
// file after another finds them side by side.
TEST_F(StelmoExports, SaveDialogOpensWhereTheLastSaveWent)
{
    batch();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    // The first save goes to a second temporary directory, so the next dialog's folder can only
    // match if it followed that save.
    const QString first = other.filePath(QStringLiteral("first.csv"));
    {
        // This typer lives only inside the block, so only `next` can answer the second dialog.
        DialogTyper typer(first);
        form.Picture1->setFocus();
        batchkeys::press(&form, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(typer.seen);
    }
    // The first save must have finished before the second dialog opens.
    ASSERT_TRUE(QFileInfo::exists(first));
    // The form is activated again after the dialog has closed, and the test waits for it before
    // the shortcut.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    DialogTyper next(other.filePath(QStringLiteral("window.png")));
    form.Picture1->setFocus();
    batchkeys::press(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(next.seen);
    // `folder` is where the second dialog opened; it must be the first save's directory, compared
    // as an absolute path.
    EXPECT_EQ(next.folder, QDir(other.path()).absolutePath());
}

// Ctrl+S half-way through a paced batch: the dialog opens over the window while the
// photons go on behind it, and the file holds the batches before, whole.
TEST_F(StelmoExports, CsvSavedDuringABatchHoldsTheBatchesBefore)
{
    batch();
    // The CSV after the first batch, taken before the paced second batch starts; the file saved
    // mid-batch must hold exactly these bytes.
    const QString before = form.resultsCsv().toUtf8();
    // At Normal pace the batch runs while the script's callback keeps being called, so the test
    // can act between photons.
    form.pacer().setPace(common::Pace::Normal);
    const QString path = dir.filePath(QStringLiteral("mid.csv"));
    bool asked = false;
    int photonsWhenAsked = 0, photonsWhenAnswered = 0;
    std::unique_ptr<DialogTyper> typer;
    // At 100 photons the callback presses Ctrl+S. Only when at least 50 more photons are done does
    // it create the typer that answers the dialog, so photons keep running while the dialog is
    // open. Returning false ends the script.
    batchkeys::Script script([&](int) {
        if (!form.pacer().running())
            return false;
        if (!asked && form.pacer().photonsDone() >= 100) {
            asked = true;
            photonsWhenAsked = form.pacer().photonsDone();
            batchkeys::press(&form, Qt::Key_S, Qt::ControlModifier);
        } else if (asked && !typer && form.pacer().photonsDone() >= photonsWhenAsked + 50) {
            // The photons ran on while the dialog was open; now the user answers it.
            photonsWhenAnswered = form.pacer().photonsDone();
            typer = std::make_unique<DialogTyper>(path);
        }
        return true;
    });
    batch();
    // The typer exists only if the second branch ran, and `seen` shows it met the dialog.
    ASSERT_TRUE(typer && typer->seen) << "no save dialog during the batch";
    EXPECT_GE(photonsWhenAnswered, photonsWhenAsked + 50);
    // Photons of the unfinished second batch must not reach the file.
    EXPECT_EQ(exportcheck::fileBytes(path), before.toUtf8());
    // Saving did not stop the batch: both batches were counted in full.
    EXPECT_EQ(form.module().Results.PhotonCount(), 2 * stelmo::PhotonsPerBatch);
    form.pacer().setPace(common::Pace::Fast);
}

// The statistics window's save dialog leaves the main window free: EXIT clicked there
// while the dialog is open and a batch runs ends the program at once.
TEST_F(StelmoExports, ExitWhileASaveDialogIsOpenEndsAtOnce)
{
    // The statistics window's CSV action is found by its Ctrl+S shortcut and fired with trigger(),
    // not with a key press.
    QAction *statisticsCsv = nullptr;
    for (QAction *a : form.statistics().actions())
        if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_S)))
            statisticsCsv = a;
    ASSERT_NE(statisticsCsv, nullptr);
    // The statistics window is opened so that its dialog is the one under test; EXIT must hide it
    // as well.
    form.statistics().toggle();
    form.pacer().setPace(common::Pace::Normal);
    bool asked = false, dialogOpen = false;
    int photonsAtExit = -1;
    batchkeys::Script script([&](int) {
        if (!form.pacer().running())
            return false;
        // At 50 photons the callback fires the save. On a later call, once a QFileDialog is the
        // active modal widget, it notes the photons done, clicks EXIT (Command2) and stops the
        // script.
        if (!asked && form.pacer().photonsDone() >= 50) {
            asked = true;
            statisticsCsv->trigger();
        } else if (asked && qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialogOpen = true;
            photonsAtExit = form.pacer().photonsDone();
            QTest::mouseClick(form.Command2, Qt::LeftButton);
            return false;
        }
        return true;
    });
    batch();
    EXPECT_TRUE(dialogOpen);
    EXPECT_TRUE(testutil::quitRequested());
    EXPECT_TRUE(form.pacer().cancelled());
    // No photon may run after EXIT.
    EXPECT_EQ(form.pacer().photonsDone(), photonsAtExit) << "a photon ran after EXIT";
    // A zero photon count shows that photons of the unfinished batch are not added to the results.
    EXPECT_EQ(form.module().Results.PhotonCount(), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.statistics().isVisible());
}

TEST_F(StelmoExports, BeforeTheFirstBatchAndAfterResetTheCsvHasNoRows)
{
    // The first pass checks a fresh form. The second pass checks the form after a batch and a
    // Reset. In both, the CSV keeps its five columns with no rows.
    for (int pass = 0; pass < 2; ++pass) {
        const common::CsvTable csv = form.module().resultsCsv();
        EXPECT_EQ(csv.header.size(), 5);
        EXPECT_TRUE(csv.rows.empty()) << pass;
        batch();
        QTest::mouseClick(form.Command3, Qt::LeftButton); // Reset
        form.Text1->setText(QStringLiteral("100"));
    }
}

TEST_F(StelmoExports, WindowPictureAsPngIsTwiceItsSizeAndAsSvgIsVector)
{
    batch();
    // Ctrl+Shift+S saves a picture of the whole window, loaded here from its path; the picture
    // must be twice the window's size in each direction.
    const QImage png(saveBy(Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("w.png")));
    EXPECT_EQ(png.size(), form.size() * 2);
    // The first track, where the window shows it, is in the picture too.
    const QPointF inner = form.Picture1->toPixel({205, 0}) + QPointF(2, 2);
    const QPoint at = form.Picture1->mapTo(&form, inner.toPoint()) * 2 + QPoint(1, 1);
    EXPECT_EQ(png.pixelColor(at), common::PaletteColor(common::palette::LightRed));

    const QString svgPath = dir.filePath(QStringLiteral("w.svg"));
    // An empty string means success; on failure these functions return a message, as the test of
    // an unwritable path below shows.
    ASSERT_EQ(common::saveWindowPicture(form, svgPath), QString());
    const auto elements = exportcheck::svgElements(exportcheck::fileBytes(svgPath));
    ASSERT_FALSE(elements.isEmpty()) << "the SVG does not parse";
    // 400 tracks and the plot frames as lines or paths, the labels as text.
    EXPECT_GE(elements.value(QStringLiteral("polyline")) + elements.value(QStringLiteral("path")) +
                  elements.value(QStringLiteral("line")),
              400);
    EXPECT_GE(elements.value(QStringLiteral("text")), 20);
}

TEST_F(StelmoExports, PlotPictureSvgHasNoBitmapInIt)
{
    batch();
    const QString path = dir.filePath(QStringLiteral("tracks.svg"));
    ASSERT_EQ(common::savePlotPicture(*form.Picture1, path), QString());
    const auto elements = exportcheck::svgElements(exportcheck::fileBytes(path));
    ASSERT_FALSE(elements.isEmpty());
    // No image element: the plot is written as vector shapes, with no embedded bitmap.
    EXPECT_EQ(elements.value(QStringLiteral("image")), 0);
    EXPECT_GE(elements.value(QStringLiteral("polyline")) + elements.value(QStringLiteral("path")),
              400);
}

TEST_F(StelmoExports, CtrlShiftCCopiesTheWindowAtTwiceItsSize)
{
    batch();
    // The clipboard is cleared first, so an image already on it cannot pass the size check.
    QApplication::clipboard()->clear();
    batchkeys::press(&form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), form.size() * 2);
}

// A file that cannot be written is reported, and nothing is lost: here the name is an
// existing folder, which keeps what it holds.
TEST_F(StelmoExports, UnwritablePathIsReportedAndChangesNothing)
{
    batch();
    // A folder named taken, holding kept.txt, serves as the target. Each of the four writers must
    // fail with a message that names it, including the path that reaches it through "..".
    QDir(dir.path()).mkdir(QStringLiteral("taken"));
    QFile kept(dir.filePath(QStringLiteral("taken/kept.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    const QString taken = dir.filePath(QStringLiteral("taken"));
    for (const QString &failure :
         {common::writeFileAtomically(taken, form.module().resultsCsv().toUtf8()),
          common::saveWindowPicture(form, taken), common::savePlotPicture(*form.Picture2, taken),
          common::saveWindowPicture(form, taken + QStringLiteral("/../taken"))}) {
        EXPECT_TRUE(failure.contains(QStringLiteral("taken"))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("cannot be written")));
    }
    EXPECT_TRUE(QFileInfo(taken).isDir());
    EXPECT_EQ(exportcheck::fileBytes(dir.filePath(QStringLiteral("taken/kept.txt"))),
              QByteArray("kept"));
    // A path inside a folder that does not exist also fails, and that folder is not created.
    EXPECT_FALSE(
        common::writeFileAtomically(dir.filePath(QStringLiteral("none/x.csv")), "x").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
}

TEST_F(StelmoExports, ZoomInTwiceAndBackKeepsTextsAndPlots)
{
    batch();
    // Texts, both plot images and the window size are kept before zooming, to compare after the
    // return to 100 %.
    const QStringList texts{form.Text1->text(), form.Text2->text(), form.Text3->text(),
                            form.Text4->text(), form.Text5->text()};
    const QImage tracks = form.Picture1->image(), curve = form.Picture2->image();
    const QSize size = form.size();
    form.Picture1->setFocus();
    // Ctrl+Plus and Ctrl+Equal are both zoom-in keys; these two steps reach 1.25.
    batchkeys::press(&form, Qt::Key_Plus, Qt::ControlModifier);
    batchkeys::press(&form, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 1.25);
    // Each side is scaled and rounded on its own.
    EXPECT_EQ(form.size(), QSize(qRound(size.width() * 1.25), qRound(size.height() * 1.25)));
    // Command1's width of 145 px at 100 % must scale to about 181, within one pixel.
    EXPECT_NEAR(form.Command1->width(), 145 * 1.25, 1.0);
    EXPECT_EQ(form.Text4->text(), texts[3]);
    // Text1 stays disabled after the batch, through the zoom.
    EXPECT_FALSE(form.Text1->isEnabled());
    // The plot at 125 % shows the same drawing: the first track, the slab, the frame.
    EXPECT_EQ(form.Picture1->colorAt({205, 0}), common::PaletteColor(common::palette::LightRed));
    // The point (600, 200) in plot units must show the pixel of the image stored before zooming at
    // its middle column and at 200/430 of its height.
    EXPECT_EQ(form.Picture1->colorAt({600, 200}).rgb(),
              tracks.pixel(tracks.width() / 2, 200 * tracks.height() / 430));
    batchkeys::press(&form, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form.zoom(), 1.0);
    EXPECT_EQ(form.size(), size);
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ((QStringList{form.Text1->text(), form.Text2->text(), form.Text3->text(),
                               form.Text4->text(), form.Text5->text()})[i],
                  texts[i]);
    // The images are compared pixel for pixel with ==.
    EXPECT_TRUE(form.Picture1->image() == tracks) << "drawn again, pixel for pixel";
    EXPECT_TRUE(form.Picture2->image() == curve);
}

// Zoomed out step by step, the window shows nothing outside its controls but its own
// background: no pixels left over from a larger zoom.
TEST_F(StelmoExports, ZoomingOutLeavesNoStalePixels)
{
    batch();
    // Five zoom-out steps go from 1.0 to 0.5.
    for (int step = 0; step < 5; ++step)
        batchkeys::press(&form, Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(form.zoom(), 0.5);
    // Pending repaints are handled before the window is grabbed.
    QApplication::processEvents();
    const QImage shown = form.grab().toImage();
    QRegion controls;
    // The region joins the geometry of every visible child that is not a window. Pixels outside it
    // must be the window's background colour; `stale` counts the others, and `first` keeps the
    // first one for the failure message.
    for (QWidget *w : form.findChildren<QWidget *>())
        if (w->isVisible() && !w->isWindow())
            controls += w->geometry();
    const QColor background = form.palette().color(QPalette::Window);
    int stale = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!controls.contains(QPoint(x, y)) && shown.pixelColor(x, y) != background) {
                if (stale++ == 0)
                    first = QPoint(x, y);
            }
    EXPECT_EQ(stale, 0) << "first at " << first.x() << "," << first.y();
}

} // namespace
