#pragma once

#include <QMargins>
#include <QPoint>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ipc/class_window.h"
#include "platform/x11/frame_style.h"
#include "viewer/key_codes.h"
#include "viewer/window_services.h"

class QPainter;
class QEventLoop;
class QScrollBar;

namespace xkb {
class XKeyboardLayout;
}

namespace viewer {

class QtDeviceContext;

using WindowProc = std::function<LRESULT(UINT, WPARAM, LPARAM)>;

// The look of the window from its style bits, and all a window manager is offered: a caption only with
// WS_CAPTION, the close box only with WS_SYSMENU, never a minimize or maximize box, always above other
// windows.
x11::FrameStyle FrameStyleFor(std::uint32_t style);
Qt::WindowFlags WindowFlagsFor(std::uint32_t style);

// A top-level window of a class: turns Qt's events into the messages of its window procedure, and is
// findable by its class name for exactly as long as it exists.
class ClassWindow : public QWidget, public IViewerWindow {
public:
    ClassWindow(std::string className, std::uint32_t style, const QString& title);
    ~ClassWindow() override;

    void SetWindowProc(WindowProc proc) { proc_ = std::move(proc); }
    // Places the window (its frame's top-left corner, its outer size) and sends WM_CREATE and the first
    // WM_SIZE; false when the window procedure destroyed the window meanwhile. The client area is the
    // outer size less the window manager's frame: asked for first, or else known once the window is
    // shown, the client area then shrinking by it (a new WM_SIZE).
    bool Create(int x, int y, int width, int height);
    bool IsDestroyed() const { return destroyed_; }
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    QScrollBar* ScrollBar() const { return scrollBar_; }
    // The message loop: runs until the window procedure posts the quit message; returns its code.
    int RunMessageLoop();

    // IViewerWindow
    std::unique_ptr<DeviceContext> GetDC() override;
    DeviceContext& BeginPaint() override;
    void EndPaint() override;
    RECT GetClientRect() override;
    LogFont SystemFont() override;
    void SetScrollRange(int min, int max, bool redraw) override;
    int SetScrollPos(int pos, bool redraw) override;
    int GetScrollPos() override;
    void InvalidateRect(bool erase) override;
    void DestroyWindow() override;
    void MessageBox(const std::string& text) override;
    void SetCursor(CursorShape shape) override;
    void PostQuitMessage(int exitCode) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnScrollAction(int action);
    void OnViewerCommand(const ipc::WireMessage& m);
    void LayOutScrollBar();
    void SendSize();
    void ForwardKey(QKeyEvent* event);
    void FitFrame();
    void Place();
    QPoint ClientOrigin() const;

    std::string className_;
    std::uint32_t style_;
    WindowProc proc_;
    QScrollBar* scrollBar_;
    ipc::ClassWindowServer server_;
    std::unique_ptr<QtDeviceContext> paintDc_;
    QPoint place_;
    QSize outer_;
    QMargins frame_;
    std::optional<QMargins> reported_;  // the frame as the window manager reports it
    static constexpr std::chrono::milliseconds kFrameAnswerWait{300};
    std::unique_ptr<xkb::XKeyboardLayout> layout_;
    KeyTranslator keys_;
    bool placed_ = false;
    bool destroyed_ = false;
    static constexpr int kMaxMoveBacks = 5;
    int moveBacks_ = 0;
    bool quitPosted_ = false;
    int quitCode_ = 0;
    QEventLoop* loop_ = nullptr;
    int lastClientHeight_ = -1;
    int lastClientWidth_ = -1;
};

// Caption "PavoView", stop icon, one OK button, above every window; returns when it is dismissed.
void PavoViewBox(const QString& text);

}  // namespace viewer
