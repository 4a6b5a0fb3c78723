// SPDX-License-Identifier: MIT
// Kinel's title and information windows: texts that stay inside the window and off the
// pictures and each other in either language, a window that fits a projector's
// 1024 x 768 screen, and a diagram that is drawn.
#include "common/gui/language.h"
#include "common/gui/picturebox.h"
#include "kinel/form2.h"
#include "kinel/form3.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

common::MaterialLoader noData()
{
    return [](common::MaterialTable &) { return QString(); };
}

// The projector's screen less a title bar of 32 pixels and a task bar of 40.
constexpr QSize Available{1024, 768 - 32 - 40};

// Every label inside the window, clear of the picture (when given) and of the other
// labels; a label's extent is what its text takes, not the row's nominal box.
void expectLabelsClear(const QWidget &window, const QWidget *picture)
{
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    ASSERT_FALSE(labels.isEmpty());
    const QRect inside = window.rect();
    for (const QLabel *label : labels) {
        const QRect text(label->pos(), label->sizeHint().expandedTo(QSize(1, 1)));
        const QString name = label->objectName();
        EXPECT_TRUE(inside.contains(text)) << qPrintable(name) << " runs out of the window";
        if (picture) {
            EXPECT_FALSE(text.intersects(picture->geometry()))
                << qPrintable(name) << " runs under " << qPrintable(picture->objectName());
        }
        for (const QLabel *other : labels)
            if (other != label && other->objectName() > name) {
                const QRect otherText(other->pos(), other->sizeHint());
                EXPECT_FALSE(text.intersects(otherText))
                    << qPrintable(name) << " overlaps " << qPrintable(other->objectName());
            }
    }
}

class KinelTitle : public ::testing::TestWithParam<common::Language> {
protected:
    void SetUp() override { common::setLanguage(GetParam(), false); }
    void TearDown() override { common::setLanguage(common::Language::Japanese, false); }
};

TEST_P(KinelTitle, TitleWindowTextsStayClear)
{
    kinel::Form2 form(noData());
    ASSERT_TRUE(form.showForm());
    form.setZoom(1.0);
    EXPECT_LE(form.width(), Available.width());
    EXPECT_LE(form.height(), Available.height());
    expectLabelsClear(form, form.Picture1);
}

TEST_P(KinelTitle, InformationWindowTextsStayClear)
{
    kinel::Form3 form(noData());
    ASSERT_TRUE(form.showForm());
    form.setZoom(1.0);
    EXPECT_LE(form.width(), Available.width());
    EXPECT_LE(form.height(), Available.height());
    expectLabelsClear(form, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, KinelTitle,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         [](const auto &info) {
                             return info.param == common::Language::Japanese ? "Japanese"
                                                                             : "English";
                         });

TEST(KinelTitleWindow, CaptionsAndButtons)
{
    kinel::Form2 title(noData());
    EXPECT_EQ(title.windowTitle(), QStringLiteral("コンプトン散乱"));
    EXPECT_EQ(title.Command1->text(), QStringLiteral("Next"));
    kinel::Form3 information(noData());
    EXPECT_EQ(information.windowTitle(), QStringLiteral("Compton Scattering"));
    EXPECT_EQ(information.Command1->text(), QStringLiteral("OK"));
}

// The diagram is drawn in code, with no picture file to fall back on: its photon waves
// are red, the electron and its track blue.
TEST(KinelTitleWindow, DiagramIsDrawn)
{
    kinel::Form2 form(noData());
    ASSERT_TRUE(form.showForm());
    form.setZoom(1.0);
    const QImage image = form.Picture1->grab().toImage();
    int red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 150 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_GT(red, 200) << "no photon waves";
    EXPECT_GT(blue, 100) << "no electron or recoil track";
}

} // namespace
