// SPDX-License-Identifier: MIT
// A short lesson in each program, scripted as a class would run it (batches, another
// material, a typed seed, "10 回"), and what it leaves compared byte for byte with the
// committed fixtures: the results CSV and the main window as PNG and SVG. Whatever is
// rearranged inside the programs, a user sees and saves exactly this.
// MCT_GOLDEN_UPDATE=1 writes the fixtures instead (after a change meant to show).
#include "common/core/csv.h"
#include "common/gui/exports.h"
#include "dartley/form1.h"
#include "rhunel/form1.h"
#include "stelmo/form1.h"
#include "tests/support/batchkeys.h"
#include "tests/support/idle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CSV and the window's two pictures, against the fixtures named after the program.
template <class Form> void compareWithFixtures(Form &form, const QString &program)
{
    QTemporaryDir dir;
    const QString fixtures = QStringLiteral(MCT_GOLDEN_DIR "/");
    const bool update = qEnvironmentVariableIntValue("MCT_GOLDEN_UPDATE") == 1;
    struct Output {
        QString suffix;
        QByteArray bytes;
    };
    std::vector<Output> outputs{{QStringLiteral(".csv"), form.resultsCsv().toUtf8()}};
    for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral(".svg")}) {
        const QString path = dir.filePath(program + suffix);
        ASSERT_EQ(common::saveWindowPicture(form, path), QString());
        outputs.push_back({suffix, fileBytes(path)});
    }
    for (const Output &o : outputs) {
        const QString fixture = fixtures + program + o.suffix;
        ASSERT_FALSE(o.bytes.isEmpty()) << program.toStdString() << o.suffix.toStdString();
        if (update) {
            QFile f(fixture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(o.bytes);
            continue;
        }
        const QByteArray expected = fileBytes(fixture);
        ASSERT_FALSE(expected.isEmpty()) << "no fixture " << fixture.toStdString();
        EXPECT_TRUE(o.bytes == expected)
            << program.toStdString() << o.suffix.toStdString() << " differs from "
            << fixture.toStdString() << " (" << o.bytes.size() << " bytes against "
            << expected.size() << ")";
    }
}

// "10 回" from the window's menu, as a click on the entry does; then the run is let end.
void tenAtOnce(common::ContextMenu &menu)
{
    QAction *ten = batchkeys::entryOf(menu.menu(), QStringLiteral("10 回"));
    ASSERT_NE(ten, nullptr);
    ten->trigger();
    testutil::waitUntilIdle();
}

void clickGo(QPushButton *go, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(go, Qt::LeftButton);
}

class GoldenSession : public ::testing::Test {
protected:
    void SetUp() override { QDir::setCurrent(QStringLiteral(MCT_DATA_DIR)); }
    void TearDown() override { testutil::settleApplication(); }
};

// 37 presses, a seed of the class's own, three more and "10 回".
TEST_F(GoldenSession, Dartley)
{
    dartley::Form1 form;
    batchkeys::prepare(form);
    clickGo(form.Command1, 37);
    batchkeys::typeSeed(&form, form.contextMenu(), 17);
    clickGo(form.Command1, 3);
    tenAtOnce(form.contextMenu());
    EXPECT_EQ(form.Text2->text(), QStringLiteral("13000"));
    compareWithFixtures(form, QStringLiteral("dartley"));
    form.hide();
}

// A typed energy, batches in the first material, then another material, a seed and
// "10 回": the lesson of a photon program.
template <class Form>
void photonSession(const QString &energy, Qt::Key material, int photonsPerBatch,
                   const QString &program)
{
    Form form;
    batchkeys::prepare(form);
    form.Text1->setText(energy);
    clickGo(form.Command1, 3);
    batchkeys::chooseMaterialByKeys(form, material);
    clickGo(form.Command1, 2);
    batchkeys::typeSeed(&form, form.contextMenu(), 17);
    clickGo(form.Command1, 1);
    tenAtOnce(form.contextMenu());
    EXPECT_EQ(form.Text2->text(), QString::number(11 * photonsPerBatch));
    compareWithFixtures(form, program);
    form.hide();
}

// Stelmo at 60 keV, soft tissue then water.
TEST_F(GoldenSession, Stelmo)
{
    photonSession<stelmo::Form1>(QStringLiteral("60"), Qt::Key_W, stelmo::PhotonsPerBatch,
                                 QStringLiteral("stelmo"));
}

// Rhunel at 20 keV, soft tissue then lead.
TEST_F(GoldenSession, Rhunel)
{
    photonSession<rhunel::Form1>(QStringLiteral("20"), Qt::Key_P, rhunel::PhotonsPerBatch,
                                 QStringLiteral("rhunel"));
}

} // namespace
