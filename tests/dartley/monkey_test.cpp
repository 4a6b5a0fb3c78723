// SPDX-License-Identifier: MIT
#include "common/gui/application.h"
#include "dartley/form1.h"
#include "tests/support/monkey.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// After every event the texts agree with the counters they show.
void expectConsistent(dartley::Form1 &form)
{
    dartley::Module1 &m = form.module();
    // BatchNumber is the number of the next batch, so one less than it counts the committed
    // batches of 1000 points each.
    const std::int64_t points = 1000 * (m.Results.BatchNumber() - 1);
    ASSERT_GE(m.Results.HitCount(), 0);
    ASSERT_LE(m.Results.HitCount(), points);
    // An empty points box is accepted only while nothing has been committed, as at start-up.
    if (form.Text2->text().isEmpty()) {
        ASSERT_EQ(m.Results.BatchNumber(), 1);
        return;
    }
    ASSERT_EQ(form.Text2->text(), QString::number(points));
    ASSERT_EQ(form.Text3->text(), QString::number(m.Results.HitCount()));
    // The estimate 4·hits/points is shown with five decimals, e.g. 2337 hits of 3000 points shows
    // 3.11600.
    ASSERT_EQ(form.Text1->text(), QString::number(4.0 * m.Results.HitCount() / points, 'f', 5));
}

TEST(DartleyMonkey, RandomClicksTypingAndClosesKeepTheCountsTrue)
{
    monkey::Monkey monkey(20261209, 5000);
    testutil::settleApplication();
    auto form = std::make_unique<dartley::Form1>();
    form->showForm();
    for (std::uint64_t i = 0; i < monkey.events; ++i) {
        SCOPED_TRACE(monkey.where(i));
        // Of ten picks, four click GO, one clicks Reset, one types and then runs a batch, one may
        // close the program, and three only process events.
        switch (monkey.pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3: monkey.click(form->Command1, false); break;
        case 4: monkey.click(form->Command3, false); break;
        case 5: {
            QLineEdit *boxes[] = {form->Text1, form->Text2, form->Text3};
            monkey.type(boxes[monkey.pick(3)], monkey.hostileText());
            // Typing into a result box is allowed; the next batch writes over it.
            monkey.click(form->Command1, false);
            break;
        }
        case 6:
            // Only one in five of these picks closes; the other half of that choice uses the close
            // box instead of EXIT.
            if (monkey.chance(0.2)) {
                // EXIT or the close box: the program ends; start it afresh.
                monkey.chance(0.5) ? monkey.click(form->Command2, false) : (void)form->close();
                // Either way of closing must ask the application to quit before a fresh window
                // replaces the old one, which the unique_ptr then deletes.
                ASSERT_TRUE(testutil::quitRequested());
                testutil::settleApplication();
                form = std::make_unique<dartley::Form1>();
                form->showForm();
            }
            break;
        default: QApplication::processEvents(); break;
        }
        expectConsistent(*form);
        // An ASSERT inside expectConsistent returns only from that helper, so the run is stopped
        // here to keep later events from acting on a broken state.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
