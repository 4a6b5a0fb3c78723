// SPDX-License-Identifier: MIT
#include "common/core/numbertext.h"
#include "common/gui/application.h"
#include "stelmo/form1.h"
#include "tests/stelmo/tissuetable.h"
#include "tests/support/monkey.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// After every event the bins, the count and the texts tell the same story.
void expectConsistent(stelmo::Form1 &form)
{
    // These checks read the module's results and the texts shown together, so any event that
    // updates one without the other fails here.
    const stelmo::Module1 &m = form.module();
    // Every path reaches the first depth bin, so bin 1's count equals the number of photons.
    ASSERT_EQ(m.Results.TransmittedCount[1], m.Results.PhotonCount) << "bin 1 counts every photon";
    // A photon that reaches bin k has passed through every shallower bin, so the counts never rise
    // with depth across the 400 bins.
    for (int k = 2; k <= 400; ++k)
        ASSERT_LE(m.Results.TransmittedCount[k], m.Results.TransmittedCount[k - 1]) << "bin " << k;
    // Photons are only ever added 400 at a time, one click's batch, so a count that is not a
    // multiple of 400 means a partial batch was committed.
    ASSERT_EQ(m.Results.PhotonCount % 400, 0);
    // With no photons the window must look untouched: no count is shown and the button still reads
    // GO.
    if (m.Results.PhotonCount == 0) {
        ASSERT_TRUE(form.Text2->text().isEmpty());
        ASSERT_EQ(form.Command1->text(), QStringLiteral("GO"));
        return;
    }
    // Once any batch has run, Text4 shows the mean path to three decimals. The energy box stays
    // locked until Reset, and the button reads Continue.
    ASSERT_EQ(form.Text2->text(), QString::number(m.Results.PhotonCount));
    ASSERT_EQ(form.Text4->text(), common::formatFixed3(m.Results.PathSum / m.Results.PhotonCount));
    ASSERT_FALSE(form.Text1->isEnabled());
    ASSERT_EQ(form.Command1->text(), QStringLiteral("Continue"));
    ASSERT_TRUE(form.Command1->isEnabled()) << "no batch runs between events";
}

TEST(StelmoMonkey, RandomClicksTypingAndClosesKeepBinsAndTextsTrue)
{
    monkey::Monkey monkey(20261209, 2000);
    monkey::runBatchWindow<stelmo::Form1>(
        monkey,
        [] {
            // The lambda builds each window the run works on.
            auto form = std::make_unique<stelmo::Form1>(stelmotest::loadTissueTable);
            // The pacer is set to Fast before the window is shown, so every batch in the run goes
            // at that pace.
            form->pacer().setPace(common::Pace::Fast);
            form->showForm();
            return form;
        },
        expectConsistent);
}

} // namespace
