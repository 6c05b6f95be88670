#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include "platform/x11/frame_extents.h"
#include "viewer/viewer_window.h"

using namespace viewer;

namespace {

// Needs an X display with a window manager that reports its frames: the window-manager end-to-end
// script runs it there. Offscreen it is skipped.
bool UnderWindowManager() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

struct Framed {
    std::uint32_t style;
    const char* what;
};

}  // namespace

// The client area is the outer size less the frame already when the window is created, where the text
// is wrapped, and the frame's corner is where it was asked to be.
TEST(ClassWindowUnderWindowManager, ClientAreaLessTheFrameFromCreation)
{
    if (!UnderWindowManager()) GTEST_SKIP() << "no X display";
    const Framed cases[] = {
        {WS_POPUP | WS_VSCROLL, "no caption"},
        {WS_POPUP | WS_VSCROLL | WS_CAPTION, "caption"},
        {WS_POPUP | WS_VSCROLL | WS_CAPTION | WS_SYSMENU, "caption and close box"},
    };
    const QPoint place(212, 154);
    const QSize outer(300, 200);
    int n = 0;
    for (const Framed& c : cases) {
        SCOPED_TRACE(c.what);
        ClassWindow window("FRAMETEST" + std::to_string(n++), c.style, QString());
        RECT atCreation{};
        window.SetWindowProc([&](UINT m, WPARAM w, LPARAM l) {
            if (m == WM_CREATE) atCreation = window.GetClientRect();
            return window.DefWindowProc(m, w, l);
        });
        ASSERT_TRUE(window.Create(place.x(), place.y(), outer.width(), outer.height()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return x11::FrameExtents(window).has_value(); }, 5000))
            << "the window manager reports no frame";
        QMargins frame = *x11::FrameExtents(window);
        if (c.style & WS_CAPTION) {
            EXPECT_GT(frame.top(), 0);
        }

        int bar = window.ScrollBar()->width();
        EXPECT_EQ(atCreation.right + bar + frame.left() + frame.right(), outer.width());
        EXPECT_EQ(atCreation.bottom + frame.top() + frame.bottom(), outer.height());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.geometry().topLeft() == place + QPoint(frame.left(), frame.top()); }, 5000))
            << "client area at " << window.geometry().x() << "," << window.geometry().y();
        EXPECT_EQ(window.size(), outer.shrunkBy(frame));
        window.DestroyWindow();
    }
}
