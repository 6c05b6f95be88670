#include <gtest/gtest.h>

#include <QDialog>

#include "tests/support/when_modal.h"

// The answerer every GUI test relies on: its actions in order, one per window, a dialog shown again
// counted anew, and a window no action closes ended and reported rather than left to block the test.
TEST(WhenModal, AnswersEachWindowOnceInOrderAndEndsOneLeftOpen)
{
    QDialog a, b;
    a.setObjectName("a");
    b.setObjectName("b");
    std::vector<std::string> order;
    auto accept = [&](QWidget* w) {
        order.push_back(w->objectName().toStdString());
        static_cast<QDialog*>(w)->accept();
    };
    WhenModal modal(accept, 200);
    modal.then(accept).then(accept);
    EXPECT_EQ(a.exec(), QDialog::Accepted);
    EXPECT_EQ(b.exec(), QDialog::Accepted);
    EXPECT_EQ(a.exec(), QDialog::Accepted);
    EXPECT_TRUE(modal.handled());
    EXPECT_FALSE(modal.timedOut());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));

    EXPECT_EQ(b.exec(), QDialog::Rejected) << "no action left: the failsafe ends it";
    EXPECT_TRUE(modal.timedOut());
    EXPECT_EQ(modal.leftOpen, 1);
    EXPECT_EQ(modal.seen.size(), 3u);
}
