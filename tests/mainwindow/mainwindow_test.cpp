// SPDX-License-Identifier: MIT
// The main window of every program, checked once for all of them: pause, single steps and pace; the
// keys that run batches; the menu and its shortcuts; seeds; other materials; runs of many batches;
// the ±2σ band; the tab order; a monkey. Each program comes in through a small traits struct
// (below); where a check does not apply to a program, a trait says so and the check is skipped.
#include "common/core/csv.h"
#include "common/core/materialfile.h"
#include "common/core/materials.h"
#include "common/core/numbertext.h"
#include "common/gui/contextmenu.h"
#include "common/gui/exports.h"
#include "common/gui/pacer.h"
#include "common/gui/palette.h"
#include "common/gui/picturebox.h"
#include "common/gui/plotnote.h"
#include "common/gui/statswindow.h"
#include "dartley/form1.h"
#include "kinel/form1.h"
#include "rhunel/form1.h"
#include "rhunel/physics.h"
#include "stelmo/form1.h"
#include "stelmo/physics.h"
#include "tests/rhunel/synthetictable.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/batchkeys.h"
#include "tests/support/monkey.h"
#include "tests/support/testutil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using batchkeys::press;
using batchkeys::Script;

// A menu entry's text and the shortcut the menu shows.
struct MenuEntry {
    QString text;
    QKeySequence key;
};

// What a program's main window brings to the checks. A new program provides:
//   Form, name              the window's class; the program's name in the tests' names
//   make()                  the window, built on the program's stand-in table
//   perBatch                photons (or points) a batch runs
//   count(form)             what the batches so far counted
//   resultBoxes(form)       the boxes that show results, the count's box first
//   expectSameSample(a, b)  the two windows' modules counted the same, bin for bin
//   sampled(form)           a batch's results as text: equal runs give equal texts
//   expectNoResults(form)   the program's own results empty (after a new material)
//   expectConsistent(form)  the program's own invariants, after every monkey event
//   plots(form)             its plots, the one that shows the results against theory last
//   bandEntry, viewEntries  the band's menu entry (empty: no band) and the program's
//                           entries after it
//   bandColour              the colour of the ±2σ band in the results' plot
//   tabOrder                the controls Tab visits from Picture1, back to Picture1
//   useShippedMaterials(form)  another material read from the shipped data files
//   defaultMaterialLabel, waterLabel, waterFile
//                           how its plot names a material; the file water is read from
//   hasEnergyBox            Text1 holds a typed energy (else it shows a result)
//   hasMaterials            the menu offers other materials
//   pausable                a batch spans many turns of the event loop, so it can be
//                           paused, stepped and looked into half-way, at a pace chosen
//   continueOnceRun         GO reads Continue from the first batch on, Reset or not
struct Stelmo {
    using Form = stelmo::Form1;
    static constexpr const char *name = "Stelmo";
    static constexpr int perBatch = stelmo::PhotonsPerBatch;
    static constexpr bool hasEnergyBox = true;
    static constexpr bool hasMaterials = true;
    static constexpr bool pausable = true;
    static constexpr bool continueOnceRun = false;
    static void useShippedMaterials(Form &form)
    {
        form.setMaterialFileReader(
            batchkeys::shippedMaterials(common::MaterialBlocks::Attenuation));
    }
    static constexpr const char *tabOrder[] = {"Picture2", "Command1", "Command2", "Text1",
                                               "Command3", "Text2",    "Text3",    "Text4",
                                               "Text5",    "Picture1"};

    static std::unique_ptr<Form> make()
    {
        return std::make_unique<Form>(stelmotest::loadTissueTable);
    }
    static std::int64_t count(Form &form) { return form.module().photonCount(); }
    static std::vector<QLineEdit *> resultBoxes(Form &form)
    {
        return {form.Text2, form.Text3, form.Text4, form.Text5};
    }
    static std::vector<common::PictureBox *> plots(Form &form)
    {
        return {form.Picture1, form.Picture2};
    }
    static void expectSameSample(Form &a, Form &b)
    {
        EXPECT_EQ(a.module().Results.TransmittedCount, b.module().Results.TransmittedCount);
        EXPECT_EQ(a.module().Results.PathSum, b.module().Results.PathSum);
        EXPECT_EQ(a.module().Results.MeanHistory, b.module().Results.MeanHistory);
    }
    static QString sampled(Form &form)
    {
        return form.Text4->text() + QLatin1Char(' ') +
               QString::number(form.module().Results.PathSum, 'g', 17);
    }
    static void expectNoResults(Form &form)
    {
        for (QLineEdit *box : {form.Text3, form.Text4, form.Text5})
            EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(form.module().Results.TransmittedCount, stelmo::DepthBins{});
    }
    // The bins and the mean path tell the same story as the count.
    static void expectConsistent(Form &form)
    {
        const stelmo::Module1 &m = form.module();
        ASSERT_EQ(m.Results.Interactions.inside() + m.Results.Interactions.leftSlab,
                  m.Results.PhotonCount())
            << "every photon ends inside the slab or leaves it";
        for (int k = 2; k <= 400; ++k)
            ASSERT_LE(m.Results.TransmittedCount[k], m.Results.TransmittedCount[k - 1])
                << "bin " << k;
        if (m.Results.PhotonCount() > 0) {
            ASSERT_EQ(form.Text4->text(),
                      common::formatFixed3(m.Results.PathSum / m.Results.PhotonCount()));
        }
    }
    static inline const QString bandEntry = QStringLiteral("透過率に ±2σ の帯(&B)");
    static inline const std::vector<MenuEntry> viewEntries = {
        {QStringLiteral("相互作用(&A)"), QKeySequence(Qt::CTRL | Qt::Key_I)}};
    static QColor bandColour() { return common::PaletteColor(common::palette::LightBlue); }
    static inline const QString defaultMaterialLabel = QStringLiteral("ICRU-soft");
    static inline const QString waterLabel = QStringLiteral("water");
    static inline const QString waterFile = QStringLiteral("water.dat");
};

struct Rhunel {
    using Form = rhunel::Form1;
    static constexpr const char *name = "Rhunel";
    static constexpr int perBatch = rhunel::PhotonsPerBatch;
    static constexpr bool hasEnergyBox = true;
    static constexpr bool hasMaterials = true;
    static constexpr bool pausable = true;
    static constexpr bool continueOnceRun = false;
    static void useShippedMaterials(Form &form)
    {
        form.setMaterialFileReader(batchkeys::shippedMaterials(common::MaterialBlocks::All));
    }
    static constexpr const char *tabOrder[] = {"Picture2", "Command1", "Command2", "Text1",
                                               "Command3", "Text2",    "Picture1"};

    static std::unique_ptr<Form> make() { return std::make_unique<Form>(synthetic::source); }
    static std::int64_t count(Form &form) { return form.module().photonCount(); }
    static std::vector<QLineEdit *> resultBoxes(Form &form) { return {form.Text2}; }
    static std::vector<common::PictureBox *> plots(Form &form)
    {
        return {form.Picture1, form.Picture2};
    }
    static void expectSameSample(Form &a, Form &b)
    {
        EXPECT_EQ(a.module().Results.AngleHistogram, b.module().Results.AngleHistogram);
        EXPECT_EQ(a.module().Results.AngleSum, b.module().Results.AngleSum);
        EXPECT_EQ(a.module().Results.MeanHistory, b.module().Results.MeanHistory);
    }
    static QString sampled(Form &form)
    {
        return QString::number(form.module().Results.AngleSum, 'g', 17);
    }
    static void expectNoResults(Form &form)
    {
        EXPECT_EQ(form.module().Results.AngleHistogram, rhunel::Histogram{});
        EXPECT_EQ(form.module().CurveReady, 0) << "the reference curve is computed afresh";
    }
    // The histogram counts every photon once; the reference curve stands beside it.
    static void expectConsistent(Form &form)
    {
        const rhunel::Module2 &m = form.module();
        const std::int64_t total = std::accumulate(m.Results.AngleHistogram.begin() + 1,
                                                   m.Results.AngleHistogram.end(), std::int64_t{0});
        ASSERT_EQ(total, std::int64_t(m.Results.MeanHistory.size()) * rhunel::PhotonsPerBatch)
            << "every batch's photons counted once";
        for (std::int64_t bin : m.Results.AngleHistogram)
            ASSERT_GE(bin, 0);
        if (m.Results.PhotonCount() > 0) {
            ASSERT_EQ(m.CurveReady, 1);
        }
    }
    static inline const QString bandEntry = QStringLiteral("角度分布に ±2σ の帯(&B)");
    static inline const std::vector<MenuEntry> viewEntries = {
        {QStringLiteral("同じ目盛りで比較（1° あたりの光子数）(&F)"),
         QKeySequence(Qt::CTRL | Qt::Key_F)},
        {QStringLiteral("自由電子による散乱の分布も描く（破線）(&X)"),
         QKeySequence(Qt::CTRL | Qt::Key_E)}};
    static QColor bandColour() { return common::PaletteColor(common::palette::Blue); }
    static inline const QString defaultMaterialLabel = QStringLiteral("in ICRU-soft");
    static inline const QString waterLabel = QStringLiteral("in water");
    static inline const QString waterFile = QStringLiteral("water.dat");
};

struct Dartley {
    using Form = dartley::Form1;
    static constexpr const char *name = "Dartley";
    static constexpr int perBatch = dartley::PointsPerBatch;
    static constexpr bool hasEnergyBox = false;
    static constexpr bool hasMaterials = false;
    static constexpr bool pausable = false;
    static constexpr bool continueOnceRun = true;
    static void useShippedMaterials(Form &) {}
    static constexpr const char *tabOrder[] = {"Command1", "Command2", "Text1",   "Text2",
                                               "Text3",    "Command3", "Picture1"};

    static std::unique_ptr<Form> make() { return std::make_unique<Form>(); }
    static std::int64_t count(Form &form) { return form.module().photonCount(); }
    static std::vector<QLineEdit *> resultBoxes(Form &form)
    {
        return {form.Text2, form.Text3, form.Text1};
    }
    static std::vector<common::PictureBox *> plots(Form &form) { return {form.Picture1}; }
    static void expectSameSample(Form &a, Form &b)
    {
        EXPECT_EQ(a.module().Results.HitCount(), b.module().Results.HitCount());
        EXPECT_EQ(a.module().Results.History, b.module().Results.History);
    }
    static QString sampled(Form &form) { return form.Text3->text() + form.Text1->text(); }
    static void expectNoResults(Form &form) { EXPECT_TRUE(form.module().Results.History.empty()); }
    // The boxes show what the counts say: hits, points and 4 hits / points.
    static void expectConsistent(Form &form)
    {
        const dartley::Module1Results &r = form.module().Results;
        const std::int64_t points = 1000 * (r.BatchNumber() - 1);
        ASSERT_EQ(r.points(), points);
        ASSERT_GE(r.HitCount(), 0);
        ASSERT_LE(r.HitCount(), points);
        if (points == 0)
            return;
        ASSERT_EQ(form.Text3->text(), QString::number(r.HitCount()));
        ASSERT_EQ(form.Text1->text(), QString::number(4.0 * r.HitCount() / points, 'f', 5));
    }
    static inline const QString bandEntry;
    static inline const std::vector<MenuEntry> viewEntries;
    static QColor bandColour() { return {}; }
    static inline const QString defaultMaterialLabel;
    static inline const QString waterLabel;
    static inline const QString waterFile;
};

struct Kinel {
    using Form = kinel::Form1;
    static constexpr const char *name = "Kinel";
    static constexpr int perBatch = kinel::PhotonsPerBatch;
    static constexpr bool hasEnergyBox = true;
    static constexpr bool hasMaterials = true;
    static constexpr bool pausable = true;
    static constexpr bool continueOnceRun = false;
    // Its tables are the shipped scattering-function files, found in the data folder.
    static void useShippedMaterials(Form &) {}
    static constexpr const char *tabOrder[] = {
        "Picture2", "Command1", "Command2", "Text1", "Command3", "Text2",   "Text3",
        "Text4",    "Text5",    "Text6",    "Text7", "Text8",    "Picture1"};

    static std::unique_ptr<Form> make()
    {
        common::setDataFolders({QStringLiteral(MCT_DATA_DIR)});
        return std::make_unique<Form>();
    }
    static std::int64_t count(Form &form) { return form.module().photonCount(); }
    static std::vector<QLineEdit *> resultBoxes(Form &form)
    {
        return {form.Text2, form.Text3, form.Text4, form.Text5, form.Text6, form.Text7, form.Text8};
    }
    static std::vector<common::PictureBox *> plots(Form &form)
    {
        return {form.Picture1, form.Picture2};
    }
    static void expectSameSample(Form &a, Form &b)
    {
        EXPECT_EQ(a.module().Results.AngleCount, b.module().Results.AngleCount);
        EXPECT_EQ(a.module().Results.KeptEnergySum, b.module().Results.KeptEnergySum);
        EXPECT_EQ(a.module().Results.MeanHistory, b.module().Results.MeanHistory);
    }
    static QString sampled(Form &form)
    {
        return QString::number(form.module().Results.KeptEnergySum, 'g', 17);
    }
    static void expectNoResults(Form &form)
    {
        EXPECT_EQ(form.module().Results.AngleCount, kinel::AngleHistogram{});
        EXPECT_EQ(form.module().Results.Tries, 0);
    }
    // Every photon is in the angles' histogram once, and each is an accepted try.
    static void expectConsistent(Form &form)
    {
        const kinel::Results &r = form.module().Results;
        const std::int64_t total =
            std::accumulate(r.AngleCount.begin() + 1, r.AngleCount.end(), std::int64_t{0});
        ASSERT_EQ(total, r.PhotonCount()) << "every photon counted once";
        ASSERT_LE(r.Acceptances, r.Tries);
    }
    static inline const QString bandEntry = QStringLiteral("角度分布に ±2σ の帯(&B)");
    static inline const std::vector<MenuEntry> viewEntries = {
        {QStringLiteral("自由電子（Klein-Nishina）とトムソンの分布も描く（破線）(&X)"),
         QKeySequence(Qt::CTRL | Qt::Key_E)},
        {QStringLiteral("散乱光子と反跳電子のエネルギースペクトル(&U)"),
         QKeySequence(Qt::CTRL | Qt::Key_G)},
        {QStringLiteral("エネルギースペクトルを CSV で保存…(&Q)"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}};
    static QColor bandColour() { return common::PaletteColor(common::palette::Blue); }
    static inline const QString defaultMaterialLabel = QStringLiteral("in ICRU-soft");
    static inline const QString waterLabel = QStringLiteral("in water");
    // The file its table of water is read from.
    static inline const QString waterFile = QStringLiteral("water.incoh");
};

using Programs = ::testing::Types<Dartley, Stelmo, Rhunel, Kinel>;

struct ProgramName {
    template <class T> static std::string GetName(int) { return T::name; }
};

// The window shown, active (window shortcuts act in the active window only) and at
// Fast; another material's file is read from the shipped ones.
template <class T> class MainWindow : public ::testing::Test {
protected:
    using Form = typename T::Form;
    void SetUp() override
    {
        T::useShippedMaterials(form);
        batchkeys::prepare(form);
    }
    void TearDown() override
    {
        form.hide();
        testutil::settleApplication();
    }
    void batch() { QTest::mouseClick(form.Command1, Qt::LeftButton); }
    // The same program after one unpaced batch: the reference that pacing must not change.
    static std::unique_ptr<Form> unpacedBatch()
    {
        auto reference = T::make();
        reference->pacer().setPace(common::Pace::Fast);
        EXPECT_TRUE(reference->showForm());
        QTest::mouseClick(reference->Command1, Qt::LeftButton);
        reference->hide();
        return reference;
    }
    // What the window shows and its module counted agree with another window's.
    static void expectSameResults(Form &a, Form &b)
    {
        const auto boxes = T::resultBoxes(a), others = T::resultBoxes(b);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->text(), others[i]->text()) << boxes[i]->objectName().toStdString();
        T::expectSameSample(a, b);
        const auto plots = T::plots(a), otherPlots = T::plots(b);
        for (std::size_t i = 0; i < plots.size(); ++i)
            EXPECT_TRUE(plots[i]->image() == otherPlots[i]->image()) << i;
    }

    std::unique_ptr<Form> owned = T::make();
    Form &form = *owned;
};

TYPED_TEST_SUITE(MainWindow, Programs, ProgramName);

// --- Pause, single steps and pace -------------------------------------------------

struct PauseKeys {
    const char *name;
    Qt::Key pause;
    Qt::Key resume;
};
constexpr PauseKeys pauseKeyTable[] = {{"P then Space", Qt::Key_P, Qt::Key_Space},
                                       {"Space then P", Qt::Key_Space, Qt::Key_P},
                                       {"Pause twice", Qt::Key_Pause, Qt::Key_Pause}};

// Pause after the first photon, many turns held, N for one photon, many turns held, then
// resume: the batch ends as an unpaced one does, for pausing changes when photons are
// drawn, never what is sampled. Each pair of keys on a window of its own.
TYPED_TEST(MainWindow, PauseHoldsStepsOneAndResumesToTheUnpacedResult)
{
    using T = TypeParam;
    if constexpr (!T::pausable) {
        GTEST_SKIP() << "a batch is over at once";
    } else {
        this->TearDown();
        for (const PauseKeys &keys : pauseKeyTable) {
            SCOPED_TRACE(keys.name);
            auto window = T::make();
            auto &form = *window;
            batchkeys::prepare(form);
            constexpr int held = 40;
            std::vector<int> whilePaused, afterStep;
            QWidget *focusDuring = nullptr;
            bool pausedAtEnd = false;
            // The banner over the tracks: its lines while paused and after the step; a
            // window export with it shown and with it hidden.
            QStringList bannerPaused, bannerStepped;
            QImage exportShown, exportHidden;
            const common::PlotNote *banner = testutil::pauseBanner(form);
            Script script([&](int turn) {
                if (turn == 1) {
                    focusDuring = QApplication::focusWidget();
                    press(&form, keys.pause);
                } else if (turn <= held) {
                    whilePaused.push_back(form.pacer().photonsDone());
                    if (turn == held && banner->isVisible())
                        bannerPaused = banner->lines();
                } else if (turn == held + 1) {
                    press(&form, Qt::Key_N);
                } else if (turn <= 2 * held) {
                    afterStep.push_back(form.pacer().photonsDone());
                    if (turn == 2 * held && banner->isVisible()) {
                        bannerStepped = banner->lines();
                        exportShown = common::windowImage(form, 1);
                        testutil::pauseBanner(form)->hide();
                        exportHidden = common::windowImage(form, 1);
                        testutil::pauseBanner(form)->show();
                    }
                } else {
                    pausedAtEnd = form.pacer().paused();
                    press(&form, keys.resume);
                    return false;
                }
                return true;
            });
            QTest::mouseClick(form.Command1, Qt::LeftButton);

            EXPECT_EQ(script.turns(), 2 * held + 1) << "the batch ended before the script did";
            EXPECT_TRUE(pausedAtEnd);
            EXPECT_EQ(focusDuring, static_cast<QWidget *>(form.Picture1))
                << "Space must pause, not EXIT";
            const int first = whilePaused.empty() ? -1 : whilePaused.front();
            EXPECT_GE(first, 1);
            for (int done : whilePaused)
                EXPECT_EQ(done, first) << "a photon ran while paused";
            for (int done : afterStep)
                EXPECT_EQ(done, first + 1) << "N runs exactly one photon";
            EXPECT_FALSE(form.pacer().running());
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form.Command1));
            EXPECT_FALSE(testutil::quitRequested());
            // Paused: the banner says so and how to go on; a step adds what the photon
            // drew; it never reaches an export, and resuming takes it away.
            EXPECT_EQ(bannerPaused,
                      QStringList{QStringLiteral("一時停止中 — P で再開, N で 1 個ずつ")});
            EXPECT_GE(bannerStepped.size(), 2);
            EXPECT_EQ(bannerStepped.value(0), bannerPaused.value(0));
            EXPECT_FALSE(exportShown.isNull());
            EXPECT_TRUE(exportShown == exportHidden) << "the banner reached a window export";
            EXPECT_FALSE(banner->isVisible());

            const auto unpaced = this->unpacedBatch();
            this->expectSameResults(form, *unpaced);
            form.hide();
            testutil::settleApplication();
        }
    }
}

// EXIT clicked while paused ends the program at once: nothing more is drawn or counted.
TYPED_TEST(MainWindow, ExitWhilePausedEndsAtOnce)
{
    using T = TypeParam;
    if constexpr (!T::pausable) {
        GTEST_SKIP() << "a batch is over at once";
    } else {
        auto &form = this->form;
        int pausedAt = -1;
        Script script([&](int turn) {
            if (turn == 1) {
                press(&form, Qt::Key_P);
            } else if (turn == 30) {
                pausedAt = form.pacer().photonsDone();
                QTest::mouseClick(form.Command2, Qt::LeftButton);
                return false;
            }
            return true;
        });
        this->batch();
        EXPECT_TRUE(testutil::quitRequested());
        EXPECT_TRUE(form.pacer().cancelled());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.pacer().photonsDone(), pausedAt);
        EXPECT_EQ(T::count(form), 0);
        EXPECT_TRUE(form.Text2->text().isEmpty());
    }
}

// Ctrl+1, Ctrl+2 and Ctrl+3 choose the pace, from any control but a text box's text.
TYPED_TEST(MainWindow, CtrlDigitsChooseThePace)
{
    if (!TypeParam::pausable)
        GTEST_SKIP() << "a batch is over at once: no pace to choose";
    auto &form = this->form;
    form.Picture1->setFocus();
    press(&form, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form.pacer().pace(), common::Pace::Slow);
    press(&form, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(form.pacer().pace(), common::Pace::Normal);
    press(&form, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(form.pacer().pace(), common::Pace::Fast);
    if constexpr (TypeParam::hasEnergyBox) {
        // A letter typed into a text box is text, not a shortcut.
        form.Text1->setFocus();
        form.Text1->clear();
        press(&form, Qt::Key_P);
        press(&form, Qt::Key_N);
        EXPECT_EQ(form.Text1->text(), QStringLiteral("pn"));
    }
}

// The default pace spreads a batch over time, but draws what the unpaced one draws.
TYPED_TEST(MainWindow, NormalPaceSamplesWhatFastDoes)
{
    auto &form = this->form;
    form.pacer().setPace(common::Pace::Normal);
    this->batch();
    const auto unpaced = this->unpacedBatch();
    for (std::size_t i = 0; i < TypeParam::resultBoxes(form).size(); ++i)
        EXPECT_EQ(TypeParam::resultBoxes(form)[i]->text(),
                  TypeParam::resultBoxes(*unpaced)[i]->text());
    TypeParam::expectSameSample(form, *unpaced);
}

// --- Keys that run batches, boxes that show results --------------------------------

// Return in the energy box runs a batch as GO does, the warning for an empty box
// included; F5 and Page Down run one from anywhere in the window, and not while a
// batch runs (GO is locked then).
TYPED_TEST(MainWindow, ReturnF5AndPageDownRunBatches)
{
    using T = TypeParam;
    if constexpr (!T::hasEnergyBox) {
        GTEST_SKIP() << "no energy box";
    } else {
        auto &form = this->form;
        form.Text1->setFocus();
        press(&form, Qt::Key_Return);
        EXPECT_EQ(T::count(form), T::perBatch) << "Return in the energy box";
        EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));

        for (Qt::Key key : {Qt::Key_F5, Qt::Key_PageDown}) {
            const auto before = T::count(form);
            form.Picture2->setFocus();
            press(&form, key);
            EXPECT_EQ(T::count(form), before + T::perBatch) << QTest::toString(key);
        }

        // Pressed again and again inside a batch: still one batch.
        const auto before = T::count(form);
        Script script([&](int turn) {
            if (!form.pacer().running())
                return false;
            press(&form, turn % 2 ? Qt::Key_F5 : Qt::Key_PageDown);
            return turn < 20;
        });
        this->batch();
        EXPECT_EQ(T::count(form), before + T::perBatch);

        QTest::mouseClick(form.Command3, Qt::LeftButton); // Reset / Clear empties the box
        testutil::MessageCatcher seen;
        seen.arm();
        form.Text1->setFocus();
        press(&form, Qt::Key_Enter);
        EXPECT_EQ(seen.count, 1);
        EXPECT_TRUE(seen.text.contains(QStringLiteral("Input Photon energy")));
        EXPECT_EQ(T::count(form), 0);
    }
}

TYPED_TEST(MainWindow, ResultBoxesAreReadOnly)
{
    auto &form = this->form;
    const auto boxes = TypeParam::resultBoxes(form);
    batchkeys::resultBoxesAreReadOnly(form, boxes, TypeParam::pausable);
    if constexpr (TypeParam::hasEnergyBox) {
        EXPECT_FALSE(form.Text1->isReadOnly()) << "the energy is typed";
    }
}

// --- The menu ------------------------------------------------------------------------

// Every entry of a menu and its submenus has one mnemonic, a letter or digit no other
// entry of the same menu has: after Shift+F10 the keyboard reaches each.
void expectMnemonics(QMenu *menu)
{
    QSet<QChar> taken;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString text = a->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << "no mnemonic: " << text.toStdString();
        ASSERT_LT(at + 1, text.size()) << text.toStdString();
        EXPECT_EQ(text.indexOf(QLatin1Char('&'), at + 1), -1) << text.toStdString();
        const QChar letter = text[at + 1].toUpper();
        EXPECT_TRUE(letter.isLetterOrNumber()) << text.toStdString();
        EXPECT_FALSE(taken.contains(letter)) << "mnemonic taken twice: " << text.toStdString();
        taken.insert(letter);
        if (a->menu())
            expectMnemonics(a->menu());
    }
}

// The menu: its entries with their shortcuts, the program's own entries for how its
// results are drawn after the band's; opened by a right-click on a plot and by
// Shift+F10.
TYPED_TEST(MainWindow, ContextMenuHoldsTheEntriesWithTheirShortcuts)
{
    using T = TypeParam;
    auto &form = this->form;
    QMenu *menu = form.contextMenu().menu();
    std::vector<MenuEntry> entries;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            for (QAction *sub : a->menu()->actions())
                entries.push_back({sub->text(), sub->shortcut()});
        else
            entries.push_back({a->text(), a->shortcut()});
    }
    std::vector<MenuEntry> expected = {
        {QStringLiteral("次のバッチを実行(&G)"), QKeySequence(Qt::Key_F5)},
        {QStringLiteral("10 回(&T)"), QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {QStringLiteral("100 回(&H)"), QKeySequence(Qt::CTRL | Qt::Key_F5)}};
    const auto add = [&expected](std::initializer_list<MenuEntry> more) {
        expected.insert(expected.end(), more.begin(), more.end());
    };
    if (T::hasMaterials)
        add({{QStringLiteral("ICRU 軟部組織(&T)"), QKeySequence()},
             {QStringLiteral("水(&W)"), QKeySequence()},
             {QStringLiteral("皮質骨(&B)"), QKeySequence()},
             {QStringLiteral("脂肪組織(&F)"), QKeySequence()},
             {QStringLiteral("筋肉(&M)"), QKeySequence()},
             {QStringLiteral("肺(&L)"), QKeySequence()},
             {QStringLiteral("PMMA(&A)"), QKeySequence()},
             {QStringLiteral("アルミニウム(&U)"), QKeySequence()},
             {QStringLiteral("銅(&C)"), QKeySequence()},
             {QStringLiteral("鉛(&P)"), QKeySequence()}});
    add({{QStringLiteral("新しい種(&N)"), QKeySequence()},
         {QStringLiteral("種を入力…(&E)"), QKeySequence()},
         {QStringLiteral("最初の種 3783 に戻す(&D)"), QKeySequence()}});
    if (T::pausable)
        add({{QStringLiteral("低速（1 バッチ約 10 秒）(&L)"), QKeySequence(Qt::CTRL | Qt::Key_1)},
             {QStringLiteral("標準（1 バッチ約 2 秒）(&N)"), QKeySequence(Qt::CTRL | Qt::Key_2)},
             {QStringLiteral("高速（待ちなし）(&F)"), QKeySequence(Qt::CTRL | Qt::Key_3)},
             {QStringLiteral("一時停止(&P)"), QKeySequence(Qt::Key_P)},
             {QStringLiteral("光子を 1 個だけ進める(&O)"), QKeySequence(Qt::Key_N)}});
    add({{QStringLiteral("この図をコピー(&C)"), QKeySequence()},
         {QStringLiteral("この図を画像として保存…(&I)"), QKeySequence()},
         {QStringLiteral("データを CSV で保存…(&D)"), QKeySequence()},
         {QStringLiteral("ウィンドウをコピー(&W)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         {QStringLiteral("ウィンドウを画像として保存…(&E)"),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         {QStringLiteral("結果を CSV で保存…(&R)"), QKeySequence(Qt::CTRL | Qt::Key_S)}});
    if (!T::bandEntry.isEmpty())
        add({{T::bandEntry, QKeySequence(Qt::CTRL | Qt::Key_B)}});
    expected.insert(expected.end(), T::viewEntries.begin(), T::viewEntries.end());
    add({{QStringLiteral("統計ウィンドウ(&K)"), QKeySequence(Qt::CTRL | Qt::Key_T)},
         {QStringLiteral("日本語(&J)"), QKeySequence()},
         {QStringLiteral("English(&E)"), QKeySequence()},
         {QStringLiteral("拡大(&I)"), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         {QStringLiteral("縮小(&O)"), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         {QStringLiteral("100 %(&1)"), QKeySequence(Qt::CTRL | Qt::Key_0)},
         {QStringLiteral("キーとメニューの一覧(&Y)"), QKeySequence(Qt::Key_F1)},
         {QStringLiteral("このプログラムについて…(&V)"), QKeySequence()}});
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
    }
    expectMnemonics(menu);

    // The web page's own controls find these entries by name.
    std::vector<std::pair<const char *, QString>> named = {
        {"runBatch", QStringLiteral("次のバッチを実行(&G)")},
        {"run10", QStringLiteral("10 回(&T)")},
        {"run100", QStringLiteral("100 回(&H)")},
        {"seedNew", QStringLiteral("新しい種(&N)")},
        {"seedFixed", QStringLiteral("最初の種 3783 に戻す(&D)")},
        {"copyWindow", QStringLiteral("ウィンドウをコピー(&W)")},
        {"saveWindowPicture", QStringLiteral("ウィンドウを画像として保存…(&E)")},
        {"saveResults", QStringLiteral("結果を CSV で保存…(&R)")}};
    if (T::pausable)
        named.insert(named.end(), {{"speedSlow", QStringLiteral("低速（1 バッチ約 10 秒）(&L)")},
                                   {"speedFast", QStringLiteral("高速（待ちなし）(&F)")},
                                   {"pause", QStringLiteral("一時停止(&P)")},
                                   {"step", QStringLiteral("光子を 1 個だけ進める(&O)")}});
    if (T::hasMaterials)
        named.insert(named.end(), {{"material0", QStringLiteral("ICRU 軟部組織(&T)")},
                                   {"material9", QStringLiteral("鉛(&P)")}});
    for (const auto &[name, text] : named) {
        const QAction *entry = form.contextMenu().entry(QLatin1String(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->text(), text) << name;
    }

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 form.Picture1->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(form.Picture1, &rightClick);
    EXPECT_TRUE(menu->isVisible()) << "right-click on a plot";
    menu->hide();
    form.Picture1->setFocus();
    press(&form, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible()) << "Shift+F10";
    menu->hide();
}

QPointingDevice *touchScreen()
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    return screen;
}

// A touch screen has no right button: a finger held still on a plot opens the menu with
// that plot's entries; a tap, a finger that moves, or a held mouse button does not.
TYPED_TEST(MainWindow, LongTouchOnAPlotOpensTheMenu)
{
    auto &form = this->form;
    QMenu *menu = form.contextMenu().menu();
    common::PictureBox *plot = TypeParam::plots(form).back();
    const QPoint at = plot->rect().center();
    struct Case {
        const char *what;
        int holdMs;
        QPoint moveBy;
        bool mouse;
        bool opens;
    };
    for (const Case &c :
         {Case{"held still", 900, {}, false, true}, Case{"tapped", 100, {}, false, false},
          Case{"moved while held", 900, {40, 0}, false, false},
          Case{"mouse button held", 900, {}, true, false}}) {
        SCOPED_TRACE(c.what);
        if (c.mouse) {
            QTest::mousePress(plot, Qt::LeftButton, {}, at);
        } else {
            QTest::touchEvent(form.window(), touchScreen()).press(0, plot->mapTo(&form, at), &form);
            if (!c.moveBy.isNull())
                QTest::touchEvent(form.window(), touchScreen())
                    .move(0, plot->mapTo(&form, at + c.moveBy), &form);
        }
        QTest::qWait(c.holdMs);
        EXPECT_EQ(menu->isVisible(), c.opens);
        if (menu->isVisible()) {
            const auto actions = menu->actions();
            EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](QAction *a) {
                return a->isVisible() && a->text().contains(QStringLiteral("この図"));
            })) << "the plot's own entries are shown";
            menu->close();
        }
        if (c.mouse)
            QTest::mouseRelease(plot, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(form.window(), touchScreen())
                .release(0, plot->mapTo(&form, at + c.moveBy), &form);
        testutil::settleApplication();
        EXPECT_FALSE(menu->isVisible());
    }
}

// --- Seeds ---------------------------------------------------------------------------

// The menu names the seed in use; a typed seed starts its run afresh and repeats it; a
// new seed gives another run; the fixed seed gives the described run back; the
// statistics window names the seed.
TYPED_TEST(MainWindow, ATypedSeedRepeatsItsRun)
{
    using T = TypeParam;
    auto &form = this->form;
    QMenu *seeds = batchkeys::seedMenu(form.contextMenu());
    ASSERT_NE(seeds, nullptr);
    EXPECT_EQ(seeds->menuAction()->text(), QStringLiteral("乱数の種: 3783(&N)"));
    this->batch();
    const QString described = T::sampled(form);

    batchkeys::typeSeed(&form, form.contextMenu(), 4711);
    EXPECT_EQ(seeds->menuAction()->text(), QStringLiteral("乱数の種: 4711(&N)"));
    EXPECT_EQ(T::count(form), 0) << "a new seed starts the results afresh";
    this->batch();
    const QString chosen = T::sampled(form);
    EXPECT_NE(chosen, described);
    form.statistics().toggle();
    EXPECT_TRUE(batchkeys::seedLine(form.statistics()).contains(QStringLiteral("4711")));
    form.statistics().toggle();

    batchkeys::typeSeed(&form, form.contextMenu(), 4711);
    this->batch();
    EXPECT_EQ(T::sampled(form), chosen) << "the typed seed repeats its run";

    batchkeys::entryOf(seeds, QStringLiteral("新しい種"))->trigger();
    const QString title = seeds->menuAction()->text();
    const int fresh = title.mid(6, title.indexOf(QLatin1Char('(')) - 6).toInt();
    EXPECT_GE(fresh, 1);
    EXPECT_LE(fresh, 9999);
    EXPECT_NE(fresh, 4711);
    this->batch();
    EXPECT_NE(T::sampled(form), chosen);

    batchkeys::entryOf(seeds, QStringLiteral("最初の種"))->trigger();
    this->batch();
    EXPECT_EQ(T::sampled(form), described);
}

// --- Other materials -----------------------------------------------------------------

// The material submenu's entry in the menu.
template <class Form> QAction *materialMenu(Form &form)
{
    for (QAction *a : form.contextMenu().menu()->actions())
        if (a->menu() && a->text() == QStringLiteral("材質(&M)"))
            return a;
    ADD_FAILURE() << "no material submenu";
    return nullptr;
}

// The submenu's checked entry.
template <class Form> QString checkedMaterial(Form &form)
{
    if (QAction *sub = materialMenu(form))
        for (QAction *m : sub->menu()->actions())
            if (m->isChecked())
                return m->text();
    return {};
}

// After batches, water by the keyboard: the results cleared as Reset/Clear clears them,
// the typed energy kept (and editable), the track plot naming water, the generator
// running on where it was (not seeded again); the check mark on water. A batch then
// runs in water, and the results table names it.
TYPED_TEST(MainWindow, MaterialSwitchClearsResultsKeepsEnergyAndNamesTheMaterial)
{
    using T = TypeParam;
    if constexpr (!T::hasMaterials) {
        GTEST_SKIP() << "one material only";
    } else {
        auto &form = this->form;
        EXPECT_EQ(checkedMaterial(form), QStringLiteral("ICRU 軟部組織(&T)"));
        EXPECT_TRUE(batchkeys::plotSvg(*form.Picture1).contains(T::defaultMaterialLabel.toUtf8()));
        this->batch();
        this->batch();
        const QString typed = form.Text1->text();
        ASSERT_FALSE(form.Text1->isEnabled());
        auto generator = form.module().Random;

        testutil::MessageCatcher seen;
        seen.arm();
        batchkeys::chooseMaterialByKeys(form, Qt::Key_W);
        EXPECT_EQ(seen.count, 0) << seen.text.toStdString();
        EXPECT_EQ(form.module().Material, &batchkeys::materialByFile("water.dat"));
        EXPECT_EQ(checkedMaterial(form), QStringLiteral("水(&W)"));
        EXPECT_EQ(T::count(form), 0);
        EXPECT_TRUE(form.module().Results.MeanHistory.empty());
        EXPECT_TRUE(form.Text2->text().isEmpty());
        T::expectNoResults(form);
        EXPECT_EQ(form.Text1->text(), typed) << "the typed energy stays";
        EXPECT_TRUE(form.Text1->isEnabled());
        EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
        const QByteArray svg = batchkeys::plotSvg(*form.Picture1);
        EXPECT_TRUE(svg.contains(T::waterLabel.toUtf8())) << "the plot names the material";
        EXPECT_FALSE(svg.contains(T::defaultMaterialLabel.toUtf8()));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(form.module().Random.Next(), generator.Next()) << "seeded again";

        this->batch();
        EXPECT_EQ(T::count(form), T::perBatch);
        EXPECT_EQ(form.Text2->text(), QString::number(T::perBatch));
        const common::CsvTable csv = form.module().resultsCsv();
        EXPECT_EQ(batchkeys::comment(csv, QStringLiteral("material")),
                  QStringLiteral("water, liquid"));
        EXPECT_EQ(batchkeys::comment(csv, QStringLiteral("material_file")), T::waterFile);
    }
}

// A file that cannot be read: a warning naming the file and the material kept, the
// material, its check mark and the results all as they were.
TYPED_TEST(MainWindow, UnreadableMaterialFileKeepsTheCurrentMaterial)
{
    using T = TypeParam;
    if constexpr (!T::hasMaterials) {
        GTEST_SKIP() << "one material only";
    } else {
        auto &form = this->form;
        this->batch();
        const auto photons = T::count(form);
        const QString count = form.Text2->text();
        form.setMaterialFileReader([](const QString &fileName, common::MaterialTable &table) {
            table = {};
            return fileName + QStringLiteral(", item 7 (line 3): expected a number");
        });
        testutil::MessageCatcher seen;
        seen.arm();
        batchkeys::chooseMaterialByKeys(form, Qt::Key_P);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_TRUE(seen.text.contains(QStringLiteral("lead.dat, item 7 (line 3)")))
            << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(QStringLiteral("ICRU 軟部組織"))) << seen.text.toStdString();
        EXPECT_EQ(form.module().Material, &common::defaultMaterial());
        EXPECT_EQ(checkedMaterial(form), QStringLiteral("ICRU 軟部組織(&T)"));
        EXPECT_EQ(T::count(form), photons);
        EXPECT_EQ(form.Text2->text(), count);
    }
}

// While a batch runs the material cannot change.
TYPED_TEST(MainWindow, NoMaterialSwitchWhileABatchRuns)
{
    using T = TypeParam;
    if constexpr (!T::hasMaterials || !T::pausable) {
        GTEST_SKIP() << "one material only, or a batch is over at once";
    } else {
        auto &form = this->form;
        bool menuLive = false, switched = false;
        Script script([&](int) {
            if (!form.pacer().running())
                return false;
            menuLive = menuLive || materialMenu(form)->isEnabled();
            switched = switched || form.useMaterial(batchkeys::materialByFile("water.dat"));
            return true;
        });
        this->batch();
        EXPECT_FALSE(menuLive);
        EXPECT_FALSE(switched);
        EXPECT_EQ(form.module().Material, &common::defaultMaterial());
        EXPECT_TRUE(materialMenu(form)->isEnabled()) << "live again after the batch";
    }
}

// --- Results read while a batch runs -------------------------------------------------

// Inside a batch the results are those of the batches before it, whole: the statistics
// window opened half-way through a paced batch (Ctrl+T) shows exactly what it showed
// after the batch before; its CSV and the main window's save the same; the language
// can be switched and back, and the window still shows the same.
TYPED_TEST(MainWindow, HalfWayThroughABatchEverythingReadsTheBatchesBefore)
{
    using T = TypeParam;
    if constexpr (!T::pausable) {
        GTEST_SKIP() << "a batch is over at once";
    } else {
        auto &form = this->form;
        QAction *japanese = nullptr, *english = nullptr;
        for (QAction *a : form.contextMenu().menu()->actions())
            if (a->menu() && a->text() == QStringLiteral("言語(&L)"))
                for (QAction *l : a->menu()->actions())
                    (l->text().startsWith(QStringLiteral("日本語")) ? japanese : english) = l;
        ASSERT_NE(japanese, nullptr);
        ASSERT_NE(english, nullptr);

        this->batch();
        form.statistics().toggle();
        ASSERT_TRUE(form.statistics().isVisible());
        const auto afterFirst = batchkeys::statisticsShown(form.statistics());
        const QString csvAfterFirst = form.module().resultsCsv().toUtf8();
        form.statistics().hide();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

        form.pacer().setPace(common::Pace::Normal);
        bool languageLive = false, opened = false;
        batchkeys::StatisticsShown midBatch, afterSwitch;
        QString csvMidBatch;
        int photonsAtOpening = 0;
        Script script([&](int) {
            if (!form.pacer().running())
                return false;
            languageLive = languageLive || japanese->isEnabled();
            if (!opened && form.pacer().photonsDone() >= T::perBatch / 2) {
                opened = true;
                photonsAtOpening = form.pacer().photonsDone();
                press(&form, Qt::Key_T, Qt::ControlModifier);
                midBatch = batchkeys::statisticsShown(form.statistics());
                csvMidBatch = form.module().resultsCsv().toUtf8();
                english->trigger();
                japanese->trigger();
                afterSwitch = batchkeys::statisticsShown(form.statistics());
            }
            return true;
        });
        this->batch();
        ASSERT_TRUE(opened) << "the batch ended before half of it ran";
        EXPECT_GT(photonsAtOpening, 1);
        EXPECT_LT(photonsAtOpening, T::perBatch);
        EXPECT_TRUE(languageLive) << "a language switch is offered during a batch";
        EXPECT_TRUE(midBatch == afterFirst) << "half-counted results in the statistics window";
        // The switch may fit the window to the screen anew, so its plot is compared by
        // what it draws, not by its pixels.
        EXPECT_EQ(afterSwitch.lines, afterFirst.lines)
            << "a language switch read half-counted results";
        EXPECT_EQ(afterSwitch.operations, afterFirst.operations);
        EXPECT_EQ(csvMidBatch, csvAfterFirst);
        // Its own refresh at the batch's end shows the second batch.
        EXPECT_TRUE(form.statistics().isVisible());
        EXPECT_FALSE(batchkeys::statisticsShown(form.statistics()) == afterFirst);
        EXPECT_EQ(T::count(form), 2 * T::perBatch);
        form.statistics().hide();
        form.pacer().setPace(common::Pace::Fast);
    }
}

// --- Many batches at once ------------------------------------------------------------

// "10 回" (Shift+F5) at the default pace: the nine batches before the last run
// unpaced, the last at the chosen pace (here switched to Fast once it starts, to keep
// the test short); GO and Reset/Clear stay locked from the first photon to the end;
// the photon count is shown after every batch; ten batches' photons in all.
TYPED_TEST(MainWindow, TenBatchesAtOnceRunUnpacedButTheLast)
{
    using T = TypeParam;
    if constexpr (!T::pausable) {
        GTEST_SKIP() << "a batch is over at once";
    } else {
        auto &form = this->form;
        form.pacer().setPace(common::Pace::Normal);
        form.Picture1->setFocus();
        bool unlocked = false, lastPaced = false, wrongPace = false;
        QSet<QString> shownCounts;
        QObject::connect(form.Text2, &QLineEdit::textChanged, form.Text2,
                         [&](const QString &text) { shownCounts.insert(text); });
        Script script([&](int) {
            if (!form.pacer().running())
                return false;
            const auto finished = T::count(form) / T::perBatch;
            unlocked = unlocked || form.Command1->isEnabled() || form.Command3->isEnabled();
            wrongPace = wrongPace || form.pacer().unpaced() != (finished < 9);
            if (finished == 9 && !lastPaced) {
                lastPaced = !form.pacer().unpaced();
                form.pacer().setPace(common::Pace::Fast);
            }
            return true;
        });
        press(&form, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(T::count(form), 10 * T::perBatch);
        EXPECT_TRUE(lastPaced) << "the last batch runs at the chosen pace";
        EXPECT_FALSE(wrongPace) << "only the batches before the last run unpaced";
        EXPECT_FALSE(unlocked) << "GO or Reset/Clear came free inside the run";
        QObject::disconnect(form.Text2, &QLineEdit::textChanged, form.Text2, nullptr);
        for (int b = 1; b <= 9; ++b)
            EXPECT_TRUE(shownCounts.contains(QString::number(b * T::perBatch)))
                << "the count follows every batch: " << b;
        EXPECT_EQ(form.Text2->text(), QString::number(10 * T::perBatch));
        EXPECT_EQ(form.Command1->text(), QStringLiteral("Continue"));
        EXPECT_FALSE(form.pacer().running());
        EXPECT_EQ(form.pacer().pace(), common::Pace::Fast) << "the chosen pace is kept";
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form.Command1));
    }
}

// Inside "100 回" Pause holds at once, across the batches, and EXIT ends the program at
// once: no further batch is counted.
TYPED_TEST(MainWindow, PauseAndExitActAtOnceInsideAHundred)
{
    using T = TypeParam;
    if constexpr (!T::pausable) {
        GTEST_SKIP() << "a batch is over at once";
    } else {
        auto &form = this->form;
        std::vector<std::int64_t> whilePaused;
        std::int64_t atExit = -1;
        int turnPaused = 0;
        Script script([&](int turn) {
            if (turnPaused == 0 && T::count(form) >= 3 * T::perBatch) {
                press(&form, Qt::Key_P);
                turnPaused = turn;
            } else if (turnPaused > 0 && turn < turnPaused + 40) {
                whilePaused.push_back(T::count(form) * 1000 + form.pacer().photonsDone());
            } else if (turnPaused > 0) {
                atExit = T::count(form);
                QTest::mouseClick(form.Command2, Qt::LeftButton);
                return false;
            }
            return true;
        });
        press(&form, Qt::Key_F5, Qt::ControlModifier);
        ASSERT_FALSE(whilePaused.empty());
        for (std::int64_t v : whilePaused)
            EXPECT_EQ(v, whilePaused.front()) << "a photon ran while paused";
        EXPECT_TRUE(testutil::quitRequested());
        EXPECT_EQ(T::count(form), atExit) << "a batch was counted after EXIT";
        EXPECT_LT(T::count(form), 100 * T::perBatch);
    }
}

// "100 回" leaves exactly what a hundred presses of GO leave.
TYPED_TEST(MainWindow, HundredAtOnceEqualsHundredPresses)
{
    using T = TypeParam;
    auto &form = this->form;
    press(&form, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(T::count(form), 100 * T::perBatch);

    auto pressed = T::make();
    pressed->pacer().setPace(common::Pace::Fast);
    ASSERT_TRUE(pressed->showForm());
    for (int i = 0; i < 100; ++i)
        QTest::mouseClick(pressed->Command1, Qt::LeftButton);
    this->expectSameResults(form, *pressed);
    pressed->hide();
}

// --- The band, the tab order ---------------------------------------------------------

// The ±2σ band is off as described; Ctrl+B draws it and takes it away again.
TYPED_TEST(MainWindow, CtrlBTogglesTheBand)
{
    if (TypeParam::bandEntry.isEmpty())
        GTEST_SKIP() << "no band";
    auto &form = this->form;
    // At 100 %: a window zoomed to fit a small screen blends a thin line's colour.
    form.setZoom(1.0);
    this->batch();
    common::PictureBox *plot = TypeParam::plots(form).back();
    const QImage described = plot->image();
    const QColor band = TypeParam::bandColour();
    EXPECT_EQ(testutil::pixelsOf(plot, band), 0);
    form.Picture1->setFocus();
    press(&form, Qt::Key_B, Qt::ControlModifier);
    EXPECT_GT(testutil::pixelsOf(plot, band), 200);
    press(&form, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(plot->image() == described);
}

TYPED_TEST(MainWindow, TabVisitsTheControlsInTurn)
{
    auto &form = this->form;
    form.Picture1->setFocus();
    for (const char *next : TypeParam::tabOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.controls().widget(next)) << next;
    }
}

// --- A monkey ------------------------------------------------------------------------

// After every event the count, the boxes and the buttons tell the same story, and the
// program's own results agree with them.
template <class T> void expectConsistent(typename T::Form &form)
{
    T::expectConsistent(form);
    if (::testing::Test::HasFatalFailure())
        return;
    const std::int64_t photons = T::count(form);
    ASSERT_EQ(photons % T::perBatch, 0);
    if (photons == 0) {
        ASSERT_TRUE(form.Text2->text().isEmpty());
        if constexpr (!T::continueOnceRun) {
            ASSERT_EQ(form.Command1->text(), QStringLiteral("GO"));
        }
        return;
    }
    ASSERT_EQ(form.Text2->text(), QString::number(photons));
    if constexpr (T::hasEnergyBox) {
        ASSERT_FALSE(form.Text1->isEnabled());
    }
    ASSERT_EQ(form.Command1->text(), QStringLiteral("Continue"));
    ASSERT_TRUE(form.Command1->isEnabled()) << "no batch runs between events";
}

// Windows of its own, started afresh after each EXIT or close.
template <class T> class MainWindowMonkey : public ::testing::Test {
};
TYPED_TEST_SUITE(MainWindowMonkey, Programs, ProgramName);

TYPED_TEST(MainWindowMonkey, RandomClicksTypingAndClosesKeepResultsAndTextsTrue)
{
    using T = TypeParam;
    monkey::Monkey monkey(20261209, 2000);
    monkey::runBatchWindow<typename T::Form>(
        monkey,
        [] {
            auto form = T::make();
            form->pacer().setPace(common::Pace::Fast);
            form->showForm();
            return form;
        },
        expectConsistent<T>);
}

} // namespace
