/*
 * Renders the widgets with grab() and probes single pixels, then opens real dialogs and checks the
 * result they return. In the dialog tests the WhenModal must exist before exec(), because exec()
 * blocks in its own event loop and only the waiting action presses the button. Widgets made with
 * new belong to the window or dialog passed to them and go with it.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

#include "platform/bevel_panel.h"
#include "platform/gauge.h"
#include "platform/glyph_button.h"
#include "platform/speed_button.h"
#include "tests/support/when_modal.h"

TEST(Gauge, ValueKeptWithinRangeAndPrinted)
{
    Gauge g;
    const struct {
        // 150 is held at 100 and -5 at 0, and the text is built from the held value, so 150 prints
        // as 100%. One gauge takes the values in turn, so each must fully replace the last.
        int in, out;
    } cases[] = {{42, 42}, {0, 0}, {100, 100}, {150, 100}, {-5, 0}};
    for (const auto& c : cases) {
        g.setValue(c.in);
        EXPECT_EQ(g.value(), c.out);
        EXPECT_EQ(g.text(), QString("%1%").arg(c.out));
    }
}

TEST(Gauge, FilledPartInTheForeColour)
{
    Gauge g;
    // At 202 pixels wide, a value of 50 puts the colour change near x = 101. The probes at x = 3
    // and x = 198 each lie three pixels in from an end, well away from it.
    g.resize(202, 18);
    g.setForeColor(colors::clRed);
    g.setBackColor(colors::clWhite);
    g.setValue(50);
    QImage img = g.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(198, 3)), QColor(Qt::white));
    g.setValue(0);
    // The earlier image is a copy of the old picture, so the gauge has to be grabbed again. At 0
    // even the left end shows the back colour.
    img = g.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(Qt::white));
}

TEST(BevelPanel, BevelsFollowTheirKind)
{
    BevelPanel p;
    // At this size columns 0 and 39 are the outermost pixels, where the bevel lies, and (20, 20)
    // is plain face.
    p.resize(40, 40);
    p.setBevelOuter(BevelPanel::Bevel::Lowered);
    QImage img = p.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(0, 10)), QColor(128, 128, 128)) << "lowered: shadow on top-left";
    EXPECT_EQ(QColor(img.pixel(39, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(20, 20)), QColor(192, 192, 192));

    // With no outer bevel the inner one moves out to the edge itself, so the same two columns are
    // probed and their colours swap.
    p.setBevelOuter(BevelPanel::Bevel::None);
    p.setBevelInner(BevelPanel::Bevel::Raised);
    img = p.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(0, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(39, 10)), QColor(128, 128, 128));
}

TEST(SpeedButton, GlyphStripGivesNormalAndDisabledImages)
{
    // Two 10x10 pictures side by side: red on the left for the normal state, gray on the right for
    // the disabled one.
    QPixmap strip(20, 10);
    strip.fill(Qt::red);
    {
        // The block ends the painter before the strip is handed over, as a pixmap should not be
        // copied while it is being painted on.
        QPainter p(&strip);
        p.fillRect(10, 0, 10, 10, Qt::gray);
    }
    SpeedButton b;
    b.setGlyphStrip(strip, 2);
    EXPECT_EQ(b.normalGlyph().size(), QSize(10, 10));
    EXPECT_EQ(QColor(b.normalGlyph().toImage().pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(b.disabledGlyph().toImage().pixel(5, 5)), QColor(Qt::gray));
    // QIcon greys the normal picture by itself when it has no disabled one. Finding exactly
    // Qt::gray shows that the second picture of the strip was added to the icon.
    EXPECT_EQ(QColor(b.icon().pixmap(QSize(10, 10), QIcon::Disabled).toImage().pixel(5, 5)),
              QColor(Qt::gray));
    b.setHint("Affiche la question suivante");
    EXPECT_EQ(b.toolTip(), "Affiche la question suivante");
    EXPECT_TRUE(b.autoRaise());
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
}

// A glyph given as a maker is drawn once, when the button first needs it: shown with its window,
// drawn into a picture while hidden, or asked for its pictures.
TEST(SpeedButton, GlyphMadeOnceWhenFirstNeeded)
{
    // Each way of needing the glyph runs on a new window and button, since a glyph already made
    // could no longer show what triggers it.
    const std::function<void(QWidget&, SpeedButton&)> needs[] = {
        [](QWidget& w, SpeedButton&) {
            // Showing is asynchronous, so the test waits until the window is really exposed before
            // it counts.
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        },
        [](QWidget&, SpeedButton& b) { b.grab(); },
        [](QWidget&, SpeedButton& b) { b.disabledGlyph(); },
    };
    for (const auto& need : needs) {
        QWidget window;
        auto* b = new SpeedButton(&window);
        b->resize(20, 20);
        int made = 0;
        b->setGlyph([&made] {
            ++made;
            QPixmap normal(10, 10), disabled(10, 10);
            normal.fill(Qt::red);
            disabled.fill(Qt::gray);
            return std::pair(normal, disabled);
        });
        // Setting the maker must not run it.
        EXPECT_EQ(made, 0);
        need(window, *b);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(QColor(b->normalGlyph().toImage().pixel(5, 5)), QColor(Qt::red));
        EXPECT_EQ(QColor(b->icon().pixmap(QSize(10, 10), QIcon::Disabled).toImage().pixel(5, 5)),
                  QColor(Qt::gray));
        // The icon size comes from the normal picture, not from the 20x20 button.
        EXPECT_EQ(b->iconSize(), QSize(10, 10));
        // A later drawing reuses the pictures, and the count stays at 1.
        b->grab();
        EXPECT_EQ(made, 1);
    }
}

TEST(GlyphButton, KindsCloseTheirDialog)
{
    const struct {
        GlyphButton::Kind kind;
        const char* text;
        int result;
        bool isDefault;
    } cases[] = {
        {GlyphButton::Kind::Ok, "&OK", QDialog::Accepted, true},
        {GlyphButton::Kind::Cancel, "&Annuler", QDialog::Rejected, false},
    };
    for (const auto& c : cases) {
        QDialog d;
        auto* b = new GlyphButton(c.kind, &d);
        EXPECT_EQ(b->text(), c.text);
        EXPECT_EQ(b->isDefault(), c.isDefault);
        EXPECT_FALSE(b->icon().isNull());
        WhenModal clicker([](QWidget* w) { w->findChild<GlyphButton*>()->click(); });
        EXPECT_EQ(d.exec(), c.result);
        // The failsafe also ends a dialog as Rejected, so for Cancel the result alone would not
        // prove that the click worked.
        EXPECT_FALSE(clicker.timedOut());
    }
}

TEST(GlyphButton, EnterPressesTheOkButton)
{
    QDialog d;
    new GlyphButton(GlyphButton::Kind::Ok, &d);
    // The key goes to the dialog, not to the button. QDialog passes Return on to its default
    // button, which the Ok kind has made itself.
    WhenModal enter([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_FALSE(enter.timedOut());
}

TEST(GlyphButton, CustomResult)
{
    QDialog d;
    auto* b = new GlyphButton(GlyphButton::Kind::Custom, &d);
    b->setText("OK");
    // The caption says OK but the result is Rejected: the modal result decides, not the text.
    b->setModalResult(GlyphButton::Result::Rejected);
    WhenModal clicker([](QWidget* w) { w->findChild<GlyphButton*>()->click(); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
}
