#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "helpers.h"
#include "runner/uvisio.h"

namespace {

// The page stands for the main page: it counts the keys it receives.
class Page : public QWidget {
public:
    Page() { setFocusPolicy(Qt::StrongFocus); }
    int touches = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++touches; }
};

}  // namespace

TEST(Visio, ItsEventsGiveTheFocusBackToThePage)
{
    Page page;
    page.show();
    int rendu = 0;
    TVisio visio([&] {
        ++rendu;
        page.activateWindow();
        page.setFocus();
    });
    EXPECT_TRUE(visio.windowFlags() & Qt::WindowStaysOnTopHint);
    // No caption: the platform would put the program's name in an empty title.
    EXPECT_EQ(visio.windowTitle(), " ");

    visio.show();
    EXPECT_GE(rendu, 1) << "showing";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visio));
    rendu = 0;
    visio.resize(300, 200);
    EXPECT_GE(rendu, 1) << "resizing";
    rendu = 0;
    visio.repaint();
    EXPECT_GE(rendu, 1) << "painting";

    // A key that reaches the video window is lost: it only gives the focus back.
    rendu = 0;
    QTest::keyClick(&visio, Qt::Key_PageDown);
    EXPECT_GE(rendu, 1);
    EXPECT_EQ(page.touches, 0);
    QTest::keyClick(&page, Qt::Key_PageDown);
    EXPECT_EQ(page.touches, 1);
}

TEST(Visio, NoFocusRequestWhileAModalWindowIsOpen)
{
    int rendu = 0;
    TVisio visio([&] { ++rendu; });
    visio.show();
    rendu = 0;
    QDialog boite;
    int pendant = -1;
    WhenModal modal([&](QWidget* w) {
        visio.resize(visio.width() + 10, visio.height());
        visio.repaint();
        pendant = rendu;
        w->close();
    });
    boite.exec();
    EXPECT_FALSE(modal.timedOut());
    EXPECT_EQ(pendant, 0);
}
