/*
 * Builds a TAboutBox over an IResources and checks what it shows and how it closes. The box reads
 * the resource shares while it is constructed and puts them in its gauges, so a test must prepare
 * its FakeResources before creating the box. FakeResources also logs the calls, which tells a read
 * at creation from one made at each showing. The tests that run exec arm a WhenModal first,
 * because exec blocks until the box closes and the input has to come from that callback.
 */
#include "questionnaire/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <map>
#include <vector>

#include "platform/design.h"
#include "platform/gauge.h"
#include "platform/glyph_button.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/x11/window_frame.h"
#include "tests/support/when_modal.h"

namespace {

// Answers each kind with its own value and records the order of the calls.
class FakeResources : public IResources {
public:
    // Three distinct numbers, so a gauge wired to the wrong argument shows up as a wrong value.
    std::map<int, int> values{{GFSR_SYSTEMRESOURCES, 41}, {GFSR_GDIRESOURCES, 67}, {GFSR_USERRESOURCES, 88}};
    std::vector<int> calls;

    // Indexing the map gives 0 for a kind it does not hold, and adds that entry.
    int GetFreeSystemResources(int which) override
    {
        calls.push_back(which);
        return values[which];
    }
};

// The -1 defaults lie outside a percentage, so a value that was never filled in cannot pass for a
// reading.
struct Shown {
    int syst = -1, gdi = -1, user = -1;
};

Shown gauges(const TAboutBox& box) { return {box.P_Syst->value(), box.P_Gdi->value(), box.P_User->value()}; }

}  // namespace

TEST(AboutBox, TextsAndLayout)
{
    FakeResources res;
    TAboutBox box(res);
    EXPECT_EQ(box.windowTitle(), "A propos de Z.O.V.");
    EXPECT_EQ(box.ProductName->caption(), QString::fromUtf8("Création de"));
    EXPECT_EQ(box.Version->caption(), QString::fromUtf8(TAboutBox::kProductName));
    EXPECT_EQ(box.Ver->caption(), "Version 1.30b pour Windows");
    EXPECT_EQ(box.Comments->caption(), QString::fromUtf8(TAboutBox::kComment));
    EXPECT_FALSE(box.Comments->caption().isEmpty());
    EXPECT_EQ(box.Label1->caption(), "Ressources disponibles");
    EXPECT_EQ(box.L_syst->caption(), "System");
    EXPECT_EQ(box.L_Gdi->caption(), "Gdi");
    EXPECT_EQ(box.L_User->caption(), "User");
    EXPECT_EQ(box.OKButton->text(), "&OK");
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_TRUE(box.Version->transparent());
    EXPECT_EQ(box.Version->logicalFont().color(), colors::clBlue);
    EXPECT_EQ(box.P_Syst->foreColor(), colors::clRed);
    EXPECT_EQ(box.P_Gdi->foreColor(), colors::clLime);
    EXPECT_EQ(box.P_User->foreColor(), colors::clNavy);
    EXPECT_FALSE(box.Image1->pixmap().isNull());
    EXPECT_FALSE(box.Image2->pixmap().isNull());
    EXPECT_EQ(box.palette().color(QPalette::Window), colors::ToQColor(colors::clBtnFace));

    // No close box, no system menu.
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(x11::FrameStyleOf(box), (x11::FrameStyle{.border = x11::Border::Dialog}));

    const design::Scale s;
    EXPECT_EQ(box.size(), QSize(s(373), s(240)));
    // The button is centred over the outer width, frame included, while its x counts from the
    // client area. It therefore sits one scaled frame width to the right of the client centre.
    const int outer = box.width() + 2 * s(TAboutBox::kFrameWidth);
    EXPECT_EQ(box.OKButton->x(), (outer - box.OKButton->width()) / 2);
    EXPECT_EQ(box.OKButton->geometry().top(), s(194));
}

TEST(AboutBox, GaugesFollowTheArgumentsInOrder)
{
    FakeResources res;
    TAboutBox box(res);
    EXPECT_EQ(res.calls, (std::vector<int>{GFSR_SYSTEMRESOURCES, GFSR_GDIRESOURCES, GFSR_USERRESOURCES}));
    const Shown g = gauges(box);
    EXPECT_EQ(g.syst, 41);
    EXPECT_EQ(g.gdi, 67);
    EXPECT_EQ(g.user, 88);
    EXPECT_EQ(box.P_Gdi->text(), "67%");
}

TEST(AboutBox, ShownTwiceShowsTheStartUpValues)
{
    FakeResources res;
    TAboutBox box(res);
    std::vector<Shown> seen;
    for (int i = 0; i < 2; ++i) {
        WhenModal ok([&](QWidget* w) {
            // The cast relies on the box under test being the modal widget at that moment.
            seen.push_back(gauges(*static_cast<TAboutBox*>(w)));
            QTest::mouseClick(static_cast<TAboutBox*>(w)->OKButton, Qt::LeftButton);
        });
        EXPECT_EQ(box.exec(), QDialog::Accepted);
        ASSERT_FALSE(ok.timedOut());
        // The second showing follows this change, so a box that read its resources again would no
        // longer show 41, 67 and 88.
        res.values = {{0, 1}, {1, 2}, {2, 3}};  // resources change in between
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].syst, 41);
    EXPECT_EQ(seen[1].syst, 41);
    EXPECT_EQ(seen[1].gdi, 67);
    EXPECT_EQ(seen[1].user, 88);
    EXPECT_EQ(res.calls.size(), 3u) << "read once, at creation";
}

TEST(AboutBox, EscapeAndCloseDoNotCloseItEnterDoes)
{
    FakeResources res;
    TAboutBox box(res);
    bool visibleAfterEscape = false, visibleAfterClose = false;
    WhenModal keys([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        // Visibility is noted inside the callback, since the box is hidden by the time exec
        // returns.
        visibleAfterEscape = w->isVisible();
        w->close();
        visibleAfterClose = w->isVisible();
        // Return presses the default button, OK. Without it exec would keep waiting, as Escape and
        // close leave the box open.
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    ASSERT_FALSE(keys.timedOut());
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, RealResourcesWithinRange)
{
    LinuxResources res;
    TAboutBox box(res);
    for (Gauge* g : {box.P_Syst, box.P_Gdi, box.P_User}) {
        EXPECT_GE(g->value(), 0);
        EXPECT_LE(g->value(), 100);
    }
    // The larger of the two is a loose bound, which leaves room for figures that move between the
    // reads.
    EXPECT_LE(box.P_Syst->value(), std::max(box.P_Gdi->value(), box.P_User->value()));
}
