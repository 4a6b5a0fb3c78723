// SPDX-License-Identifier: MIT
#include "common/core/materialfile.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "kinel/form1.h"
#include "kinel/plot.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using common::colours::Black;
using common::colours::LightBlue;
using common::colours::PaleCyan;
using common::colours::PaleYellow;
using common::colours::White;
using layoutcheck::px;

// Font family that the layout table below expects on every text box and button.
constexpr const char *TNR = "Times New Roman";

// Each test gets a new main window, shown at Fast pace with the data folder set. It is hidden,
// destroyed and settled afterwards, so no test sees another's results.
class KinelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::settleApplication();
        QApplication::setApplicationName(QStringLiteral("Kinel"));
        // Material files are found through this folder. The CSV test expects the default
        // material's file, ICRU4.incoh, to come from here.
        common::setDataFolders({QStringLiteral(MCT_DATA_DIR)});
        form = std::make_unique<kinel::Form1>();
        // The tests read the boxes straight after a click, so they rely on each batch at Fast pace
        // having ended by the time the click returns.
        form->pacer().setPace(common::Pace::Fast);
        // An ASSERT in SetUp stops the test body from running against a window that could not be
        // shown.
        ASSERT_TRUE(form->showForm());
    }
    void TearDown() override
    {
        // The window is hidden before the form is destroyed, and events are settled after, so
        // nothing left over reaches the next test's window.
        form->hide();
        form.reset();
        testutil::settleApplication();
    }
    void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Types an energy and presses GO, which runs one batch. Text1 is disabled once a batch has
    // run, so this only takes effect on a fresh or reset form.
    void run(const QString &energy)
    {
        form->Text1->setText(energy);
        click(form->Command1);
    }
    kinel::Module1 &m() { return form->module(); }
    std::unique_ptr<kinel::Form1> form;
};

// The layout: the family's fonts and faces, fitting a 1024 x 768 screen.
TEST(KinelLayout, MainWindowFitsTheSmallScreen)
{
    // This test does not use the fixture, so it sets the data folder itself and checks the window
    // unshown. Each row gives a control's name, text, place and size in the units px converts,
    // then for text controls a font, size, two flags and two colours.
    common::setDataFolders({QStringLiteral(MCT_DATA_DIR)});
    auto form = std::make_unique<kinel::Form1>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Compton Scattering"));
    EXPECT_LE(form->size().width(), px(15000));
    EXPECT_LE(form->size().height(), px(10500));
    layoutcheck::expectLayout(
        form->controls(),
        {
            {"Picture1", nullptr, 240, 120, 8895, 5175},
            {"Picture2", nullptr, 240, 5400, 8895, 4815},
            {"Text1", "100", 9360, 600, 1095, 375, TNR, 12, false, false, Black, White},
            {"Command1", "GO", 9360, 1140, 2175, 615, TNR, 15.75},
            {"Text2", "", 9360, 2640, 1455, 375, TNR, 12, false, false, LightBlue, PaleCyan},
            {"Text3", "", 9360, 3600, 2175, 375, TNR, 12, false, false, LightBlue, PaleCyan},
            {"Text4", "", 10380, 4020, 1155, 375, TNR, 12, false, false, LightBlue, PaleYellow},
            {"Text5", "", 9360, 5040, 2175, 375, TNR, 12, false, false, LightBlue, PaleCyan},
            {"Text6", "", 10380, 5460, 1155, 375, TNR, 12, false, false, LightBlue, PaleYellow},
            {"Command3", "Reset", 9360, 9120, 1095, 375, TNR, 12},
            {"Command2", "EXIT", 9360, 9720, 1095, 375, TNR, 12},
        });
    // Every control inside the client area, and every result box read-only.
    for (QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(form->rect().contains(w->geometry())) << w->objectName().toStdString();
    // Text7 and Text8 are absent from the layout table, but they are result boxes too and must not
    // be editable.
    for (QLineEdit *box : {form->Text2, form->Text3, form->Text4, form->Text5, form->Text6,
                           form->Text7, form->Text8})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
}

// A batch fills the boxes with the summary's numbers, the theory beside them.
TEST_F(KinelTest, ABatchFillsTheBoxesBesideTheTheory)
{
    // One batch at 662 keV. Text2 shows the photon count, 500 for a batch.
    run(QStringLiteral("662"));
    const kinel::Summary &s = m().Results.summary();
    EXPECT_EQ(form->Text2->text(), QStringLiteral("500"));
    EXPECT_EQ(
        form->Text3->text(),
        QStringLiteral("%1 ± %2").arg(s.kept.mean, 0, 'f', 2).arg(s.kept.standardError, 0, 'f', 2));
    EXPECT_EQ(form->Text4->text(), QString::number(s.kept.theory, 'f', 2));
    EXPECT_EQ(form->Text6->text(), QString::number(s.electron.theory, 'f', 2));
    // The two energies add up to the primary energy: 477.65 + 184.35 = 662 keV. The CSV names them
    // the Compton edge and the backscatter energy.
    EXPECT_EQ(form->Text7->text(), QStringLiteral("477.65"));
    EXPECT_EQ(form->Text8->text(), QStringLiteral("184.35"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Continue"));
    // The energy is locked while results stand. Reset (Command3) clears the results and the photon
    // count to 0.
    EXPECT_FALSE(form->Text1->isEnabled());
    click(form->Command3);
    EXPECT_TRUE(form->Text3->text().isEmpty());
    EXPECT_EQ(m().photonCount(), 0);
}

// The family's rules for a typed energy: refused with a warning, or run (above 999 at
// 999, the box saying so).
struct EnergyCase {
    const char *name;
    const char *typed;
    // A zero here marks a refused entry; refused cases also carry the text the warning must
    // contain.
    double runsAt; // 0: refused
    const char *warningHas;
};

// Combines the fixture's fresh window with a parameter per case.
class EnergyTest : public KinelTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTest, TypedEnergy)
{
    const EnergyCase &e = GetParam();
    testutil::MessageCatcher box;
    // The catcher is armed before the click, so the warning raised inside run is recorded rather
    // than left waiting.
    box.arm();
    run(QString::fromUtf8(e.typed));
    if (e.runsAt > 0) {
        EXPECT_FALSE(box.seen) << box.text.toStdString();
        EXPECT_EQ(m().PhotonEnergy, e.runsAt);
        EXPECT_EQ(form->Text2->text(), QStringLiteral("500"));
        // Typing 1500 runs at 999 and rewrites the box to 999; typing 999 itself passes the same
        // check.
        if (e.runsAt == 999) {
            EXPECT_EQ(form->Text1->text(), QStringLiteral("999"));
        }
        return;
    }
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(e.warningHas))) << box.text.toStdString();
    // A refusal leaves nothing run, the box still editable and the button still reading GO.
    EXPECT_EQ(m().photonCount(), 0);
    EXPECT_TRUE(form->Text1->isEnabled());
    EXPECT_EQ(form->Command1->text(), QStringLiteral("GO"));
}

INSTANTIATE_TEST_SUITE_P(Texts, EnergyTest,
                         ::testing::Values(EnergyCase{"Hundred", "100", 100, nullptr},
                                           EnergyCase{"UnitAfterDigits", "20keV", 20, nullptr},
                                           EnergyCase{"Lowest", "1", 1, nullptr},
                                           EnergyCase{"Highest", "999", 999, nullptr},
                                           EnergyCase{"AboveHighest", "1500", 999, nullptr},
                                           EnergyCase{"Empty", "", 0, "Input Photon energy"},
                                           EnergyCase{"Zero", "0", 0, "greater than 0 keV"},
                                           EnergyCase{"NoNumber", "keV", 0, "greater than 0 keV"},
                                           EnergyCase{"Negative", "-20", 0, "greater than 0 keV"},
                                           EnergyCase{"BelowLowest", "0.5", 0, "at least 1 keV"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The CSV: the run's names as comments, then a row a degree; the spectra a row a keV.
TEST_F(KinelTest, TheCsvFilesNameTheirColumnsAndHoldTheBatch)
{
    run(QStringLiteral("100"));
    const common::CsvTable csv = form->resultsCsv();
    QStringList names;
    // The names must come in exactly this order, because the checks below read the material, its
    // file and the energy by position 1, 2 and 3.
    for (const auto &[name, value] : csv.comments)
        names << name;
    EXPECT_EQ(names, QStringList({"program", "material", "material_file", "energy_keV", "photons",
                                  "mean_kept_kev", "mean_kept_se_kev", "mean_kept_theory_kev",
                                  "mean_electron_kev", "mean_electron_se_kev",
                                  "mean_electron_theory_kev", "acceptance", "acceptance_expected",
                                  "compton_edge_kev", "backscatter_kev", "seed"}));
    for (const auto &[name, value] : csv.comments)
        EXPECT_FALSE(value.isEmpty()) << name.toStdString();
    EXPECT_EQ(csv.comments[1].second, QStringLiteral("ICRU four-component soft tissue"));
    EXPECT_EQ(csv.comments[2].second, QStringLiteral("ICRU4.incoh"));
    EXPECT_EQ(csv.comments[3].second, QStringLiteral("100"));
    EXPECT_EQ(csv.header, QStringList({"bin", "from_deg", "to_deg", "count", "expected"}));
    // There are 180 rows, one per degree. Only the first row's bin number and degree bounds are
    // fixed; its count and expected value vary with the run.
    ASSERT_EQ(csv.rows.size(), 180u);
    EXPECT_EQ(csv.rows.front(),
              QStringList({"1", "0", "1", csv.rows.front()[3], csv.rows.front()[4]}));
    double counts = 0, expected = 0;
    for (const QStringList &row : csv.rows) {
        counts += row[3].toDouble();
        expected += row[4].toDouble();
    }
    // The counts add up to the batch exactly. The expected values are floating point, so they only
    // need to come within 1e-6 of 500.
    EXPECT_EQ(counts, 500);
    EXPECT_NEAR(expected, 500, 1e-6);

    const common::CsvTable spectra = form->spectraCsv();
    EXPECT_EQ(spectra.header, QStringList({"from_kev", "to_kev", "photons", "electrons",
                                           "expected_photons", "expected_electrons"}));
    // 0 to 101 keV: the last row holds the photons that kept all 100 keV.
    ASSERT_EQ(spectra.rows.size(), 101u);
    double photons = 0, electrons = 0;
    for (const QStringList &row : spectra.rows) {
        // Every spectrum row is one keV wide.
        EXPECT_EQ(row[1].toInt(), row[0].toInt() + 1);
        photons += row[2].toDouble();
        electrons += row[3].toDouble();
    }
    EXPECT_EQ(photons, 500);
    EXPECT_EQ(electrons, 500);
    // The seed is the last comment here, as it is in the list of names above.
    EXPECT_EQ(spectra.comments.back().first, QStringLiteral("seed"));
}

// A single step's banner text: every try with Kahn's draws, then x and S(x)/Z against r
// once Kahn kept the angle, and the photon taken.
TEST_F(KinelTest, TheLastPhotonsTriesReadAsASingleStepShowsThem)
{
    // At 20 keV the steps are read from the last photon of the batch. 試行 means "try" and 受理 means
    // "accepted".
    run(QStringLiteral("20"));
    const QStringList lines = m().lastPhotonSteps();
    // There must be at least three lines: the first try, the accepting binding line and the
    // closing θ line.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("試行 1: r₁ = ")))
        << lines.front().toStdString();
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("θ = "))) << lines.back().toStdString();
    EXPECT_TRUE(lines.back().contains(QStringLiteral("E′ = ")));
    // The try that made the photon passed both steps: its binding line says so.
    EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral("S(x)/Z")));
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral("受理")));
}

// The views: Ctrl+E draws the free-electron and Thomson curves dashed beside the theory,
// Ctrl+G puts the energy spectra in the lower plot, and each says so to a screen reader.
TEST_F(KinelTest, TheViewsRedrawTheLowerPlot)
{
    using namespace common::palette;
    run(QStringLiteral("20"));
    const QImage angles = form->Picture2->image();
    const QColor green = common::PaletteColor(Green), brown = common::PaletteColor(Brown);
    // The default angle view draws no brown; brown only appears with the Ctrl+E curves.
    EXPECT_EQ(testutil::pixelsOf(form->Picture2, brown), 0);
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(m().FreeElectrons);
    EXPECT_GT(testutil::pixelsOf(form->Picture2, green), 0);
    EXPECT_GT(testutil::pixelsOf(form->Picture2, brown), 0);
    EXPECT_TRUE(form->Picture2->accessibleDescription().contains(QStringLiteral("トムソン")));
    // A second Ctrl+E switches the curves off and must restore the image pixel for pixel.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form->Picture2->image(), angles);

    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(m().Spectra);
    EXPECT_NE(form->Picture2->image(), angles);
    const QString said = form->Picture2->accessibleDescription();
    // At 20 keV the two figures add up to the primary energy: 1.5 + 18.5 = 20 keV.
    EXPECT_TRUE(said.contains(QStringLiteral("コンプトン端 1.5 keV"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("180° 散乱の光子 18.5 keV")));
    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(form->Picture2->image(), angles);
}

// Each track's colour is the band of the energy it keeps: forward the warmest.
TEST(KinelPlot, EnergyBandsRunFromThePrimaryEnergyToTheBackscatterEnergy)
{
    // Photon energy in keV, the same as in the batch test.
    const double e = 662;
    // Band 0 holds the full primary energy and the last band holds the backscatter energy. The
    // band floors therefore fall as the band index rises.
    EXPECT_EQ(kinel::plot::energyBand(e, e), 0);
    EXPECT_EQ(kinel::plot::energyBand(kinel::backscatterEnergy(e), e),
              kinel::plot::EnergyBands - 1);
    EXPECT_NEAR(kinel::plot::bandFloor(kinel::plot::EnergyBands - 1, e),
                kinel::backscatterEnergy(e), 1e-9);
    // Each band reaches upward from its floor: a value 0.01 keV above a band's floor must land in
    // that band and not the next.
    for (int b = 0; b < kinel::plot::EnergyBands; ++b) {
        const double inside = kinel::plot::bandFloor(b, e) + 0.01;
        EXPECT_EQ(kinel::plot::energyBand(inside, e), b);
    }
}

} // namespace
