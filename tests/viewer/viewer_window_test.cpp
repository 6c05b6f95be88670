/*
 * Runs a real Viewer in a real ClassWindow over a temporary file and acts on it from the Qt side,
 * through the scroll bar, key clicks and close requests. LiveViewer routes the window's messages
 * to ViewerWndProc, and the tests then read the results back from the viewer, the scroll bar or
 * the window. The hand-over tests also reach the window by its class name through a separate
 * ClassWindows, and a ClassWindowServer collects the keys the viewer passes on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/ipc/class_window.h"
#include "tests/support/when_modal.h"
#include "viewer/viewer_window.h"
#include "viewer/viewer_wnd_proc.h"

using namespace ipc;
using namespace viewer;

namespace {

// A real viewer window offscreen over a file, with the real hand-over.
struct LiveViewer {
    // Members go in reverse order: the viewer first, then its window, then the objects the viewer
    // was built with, and the folder with the text last.
    QTemporaryDir dir;
    ClassWindows windows;
    HeapMemory memory;
    std::unique_ptr<ClassWindow> window;
    std::unique_ptr<Viewer> viewer;
    bool created = false;

    LiveViewer(const std::string& text, std::uint32_t style, int width, int height, bool codes = false)
    {
        QString path = dir.filePath("t.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), qsizetype(text.size()));
        // Closing flushes the bytes to disk before the viewer opens the file by its path.
        f.close();
        window = std::make_unique<ClassWindow>("PAVOSCR", style, "T");
        viewer = std::make_unique<Viewer>(*window, windows, memory, path.toStdString(), codes);
        // Must be set before Create, because the file is loaded by this procedure during creation
        // and Create returns false when that fails. The lambda keeps the address of this struct,
        // so a LiveViewer has to stay where it was built.
        window->SetWindowProc([this](UINT m, WPARAM w, LPARAM l) { return viewer->ViewerWndProc(m, w, l); });
        created = window->Create(10, 20, width, height);
    }
};

std::string ManyLines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

}  // namespace

TEST(ClassWindow, StyleBitsGiveTheLook)
{
    // A bare popup has no frame. WS_CAPTION brings the title bar, and the close button needs
    // WS_SYSMENU as well.
    Qt::WindowFlags plain = WindowFlagsFor(WS_POPUP | WS_VSCROLL);
    EXPECT_TRUE(plain & Qt::FramelessWindowHint);
    EXPECT_TRUE(plain & Qt::WindowStaysOnTopHint);
    Qt::WindowFlags caption = WindowFlagsFor(WS_POPUP | WS_CAPTION);
    EXPECT_FALSE(caption & Qt::FramelessWindowHint);
    EXPECT_TRUE(caption & Qt::WindowTitleHint);
    EXPECT_FALSE(caption & Qt::WindowCloseButtonHint);
    Qt::WindowFlags closebox = WindowFlagsFor(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EXPECT_TRUE(closebox & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(closebox & Qt::WindowStaysOnTopHint);
}

TEST(ClassWindow, HasTheSizeOfTheCommandLineAndNoWayToChangeIt)
{
    LiveViewer v("Hello", WS_POPUP | WS_VSCROLL | WS_CAPTION | WS_SYSMENU, 200, 100);
    ASSERT_TRUE(v.created);
    EXPECT_EQ(v.window->size(), QSize(200, 100));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(v.window->minimumSize(), QSize(200, 100));
    EXPECT_EQ(v.window->maximumSize(), QSize(200, 100));
}

TEST(ClassWindow, AShortTextHasNoScrollBarAndPaintsWhiteAroundItsText)
{
    LiveViewer v("Hello", WS_POPUP | WS_VSCROLL, 200, 100);
    ASSERT_TRUE(v.created);
    EXPECT_TRUE(v.window->ScrollBar()->isHidden());
    // The style asks for WS_VSCROLL, yet with the bar hidden the client area must get the full 200
    // pixels.
    EXPECT_EQ(v.window->GetClientRect().right, 200);
    QImage image = v.window->grab().toImage();
    bool ink = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 60; ++x) ink |= image.pixelColor(x, y) != Qt::white;
    EXPECT_TRUE(ink);
    // The single line of text ends above row 30, so from there down a pixel that is not white is
    // one the paint missed.
    for (int y = 30; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(ClassWindow, TheScrollBarSendsItsRequestsToTheWindowProcedure)
{
    LiveViewer v(ManyLines(60), WS_POPUP | WS_VSCROLL, 200, 100);
    ASSERT_TRUE(v.created);
    EXPECT_FALSE(v.window->ScrollBar()->isHidden());
    // The height comes from the real font and differs between machines, so the expected positions
    // are worked out from it.
    int line = v.viewer->LineHeight();
    v.window->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(v.viewer->ScrollPos(), line);
    v.window->ScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page is the whole lines that fit into 100 pixels: with a 16-pixel line, 100 / 16 = 6 lines
    // or 96 pixels, which gives 16 + 96 = 112 after the line step above.
    EXPECT_EQ(v.viewer->ScrollPos(), line + (100 / line) * line);
    // The new position has to travel back from the procedure to the bar, otherwise the next step
    // would start from a stale value.
    EXPECT_EQ(v.window->ScrollBar()->value(), v.viewer->ScrollPos());
    v.window->ScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);  // SB_TOP: unchanged
    EXPECT_EQ(v.viewer->ScrollPos(), line + (100 / line) * line);
    // The position is kept to the pixel and not rounded to a line, so the box does not jump under
    // the mouse.
    v.window->ScrollBar()->setSliderPosition(37);  // dragging the scroll box tracks the thumb
    EXPECT_EQ(v.viewer->ScrollPos(), 37);
    EXPECT_EQ(v.window->ScrollBar()->value(), 37);
}

TEST(ClassWindow, ClosingGoesThroughTheSystemCommandAndEndsTheWindow)
{
    LiveViewer v("Hello", WS_POPUP | WS_VSCROLL | WS_CAPTION | WS_SYSMENU, 200, 100);
    ASSERT_TRUE(v.created);
    v.window->show();
    v.window->close();
    // A hidden window would pass the visibility check too; IsDestroyed tells that it really ended.
    EXPECT_TRUE(v.window->IsDestroyed());
    EXPECT_FALSE(v.window->isVisible());
}

TEST(ClassWindow, ALoadingFailureLeavesNoWindow)
{
    ClassWindows windows;
    HeapMemory memory;
    ClassWindow window("PAVOSCR", WS_POPUP | WS_VSCROLL, "");
    Viewer viewer(window, windows, memory, "/nonexistent/none.txt", false);
    window.SetWindowProc([&](UINT m, WPARAM w, LPARAM l) { return viewer.ViewerWndProc(m, w, l); });
    bool seen = false;
    // The error box is modal and holds up Create until it is closed, so the handler that closes it
    // has to be set up first.
    WhenModal box([&](QWidget* w) {
        seen = w->windowTitle() == "PavoView";
        w->close();
    });
    EXPECT_FALSE(window.Create(0, 0, 100, 100));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(box.timedOut());
    EXPECT_TRUE(window.IsDestroyed());
    // After the failure nothing may answer for the class any more, or a sender would take the
    // window for a running one.
    ClassWindows probe;
    EXPECT_EQ(probe.SendToClass("PAVOSCR", WM_VIEWERCMD, VIEWERCMD_TAG, 0, "closed"), SendResult::NoWindow);
}

TEST(ClassWindow, KeysReachTheHostAndTheHandOverClosesTheWindow)
{
    std::vector<WireMessage> host;
    ClassWindowServer preview([&](const WireMessage& m) { host.push_back(m); });
    // The host has to be listening before the key is pressed, since keys are sent to it by class
    // name.
    ASSERT_TRUE(preview.Listen("PreviewWindow"));
    LiveViewer v(ManyLines(60), WS_POPUP | WS_VSCROLL, 200, 100);
    ASSERT_TRUE(v.created);
    v.window->show();
    QTest::keyClick(v.window.get(), Qt::Key_PageDown);
    // One click is a press and a release, hence two messages.
    ASSERT_EQ(host.size(), 2u);
    EXPECT_EQ(host[0].message, WM_KEYDOWN);
    // 0x22 is the virtual key code of Page Down.
    EXPECT_EQ(host[0].wParam, 0x22u);
    EXPECT_EQ(host[1].message, WM_KEYUP);
    // A release carries bits 31 and 30 of lParam: the key is going up, and it was down before.
    EXPECT_EQ(host[1].lParam & 0xC0000000, std::int32_t(0xC0000000));
    EXPECT_EQ(v.viewer->ScrollPos(), 0);  // keys scroll nothing

    ClassWindows second;
    // Handled says only that the window answered. The word is "closed" and not "close", so the
    // window stays open.
    EXPECT_EQ(second.SendToClass("PAVOSCR", WM_VIEWERCMD, VIEWERCMD_TAG, 0, "closed"), SendResult::Handled);
    EXPECT_FALSE(v.window->IsDestroyed());
    EXPECT_EQ(second.SendToClass("PAVOSCR", WM_VIEWERCMD, VIEWERCMD_TAG, 0, "Close"), SendResult::Handled);
    EXPECT_TRUE(v.window->IsDestroyed());
    // Once destroyed, the window no longer answers for its class, so the same kind of message
    // finds nobody.
    EXPECT_EQ(second.SendToClass("PAVOSCR", WM_VIEWERCMD, VIEWERCMD_TAG, 0, "close"), SendResult::NoWindow);
}

TEST(ClassWindow, OnlyASystemMenuLetsTheUserClose)
{
    // Closing from outside and Alt+F4 each get a fresh window, because with a system menu the
    // first of them already destroys it. Without WS_SYSMENU both requests must leave the window
    // alive, even though it has a caption.
    for (bool systemMenu : {false, true}) {
        std::uint32_t style = WS_POPUP | WS_VSCROLL | WS_CAPTION | (systemMenu ? WS_SYSMENU : 0);
        {
            LiveViewer v("Hello", style, 200, 100);
            ASSERT_TRUE(v.created);
            v.window->show();
            v.window->close();  // what a window manager's close button asks
            EXPECT_EQ(v.window->IsDestroyed(), systemMenu);
        }
        {
            LiveViewer v("Hello", style, 200, 100);
            ASSERT_TRUE(v.created);
            v.window->show();
            QTest::keyClick(v.window.get(), Qt::Key_F4, Qt::AltModifier);
            EXPECT_EQ(v.window->IsDestroyed(), systemMenu);
        }
    }
}

TEST(ClassWindow, AMinimizedWindowComesBack)
{
    LiveViewer v("Hello", WS_POPUP | WS_VSCROLL | WS_CAPTION, 200, 100);
    ASSERT_TRUE(v.created);
    v.window->show();
    v.window->setWindowState(Qt::WindowMinimized);
    // The state changes back through the event loop, so the test waits in steps of 10 ms, for 2
    // seconds at most, and stops as soon as the window is restored.
    for (int i = 0; i < 200 && (v.window->windowState() & Qt::WindowMinimized); ++i) QTest::qWait(10);
    EXPECT_FALSE(v.window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(v.window->isVisible());
}
