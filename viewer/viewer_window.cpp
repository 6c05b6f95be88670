#include "viewer/viewer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "platform/busy_cursor.h"
#include "platform/x11/frame_extents.h"
#include "platform/x11/window_frame.h"
#include "platform/xkb/server_layout.h"
#include "viewer/key_codes.h"
#include "viewer/qt_device_context.h"

namespace viewer {

x11::FrameStyle FrameStyleFor(std::uint32_t style)
{
    return {.border = (style & WS_CAPTION) ? x11::Border::Dialog : x11::Border::None,
            .systemMenu = bool(style & WS_SYSMENU),
            .stayOnTop = true};
}

Qt::WindowFlags WindowFlagsFor(std::uint32_t style) { return x11::WindowFlagsFor(FrameStyleFor(style)); }

ClassWindow::ClassWindow(std::string className, std::uint32_t style, const QString& title)
    : QWidget(nullptr, Qt::Window),
      className_(std::move(className)),
      style_(style),
      scrollBar_(new QScrollBar(Qt::Vertical, this)),
      server_([this](const ipc::WireMessage& m) { OnViewerCommand(m); }),
      layout_(xkb::XKeyboardLayout::ForApplication()),
      keys_(layout_ ? KeyTranslator::CapLookup([this](std::uint32_t keycode, std::uint32_t group) {
          return layout_->CapOn(keycode, group);
      })
                    : KeyTranslator::CapLookup())
{
    x11::SetFrameStyle(*this, FrameStyleFor(style));
    setWindowTitle(title);
    if (title.isEmpty()) x11::ClearWindowName(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    scrollBar_->setRange(0, 100);
    scrollBar_->installEventFilter(this);
    scrollBar_->setVisible(style & WS_VSCROLL);
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &ClassWindow::OnScrollAction);
    connect(scrollBar_, &QScrollBar::sliderReleased, this, [this] {
        SendMessage(WM_VSCROLL, SB_THUMBPOSITION, scrollBar_->value());
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
    });
    LayOutScrollBar();
}

ClassWindow::~ClassWindow() = default;

bool ClassWindow::Create(int x, int y, int width, int height)
{
    place_ = QPoint(x, y);
    outer_ = QSize(width, height);
    x11::WatchFrameExtents(*this, [this](const QMargins& frame) {
        reported_ = frame;
        FitFrame();
    });
    // A window manager that tells the frame before the window is shown gives the client area its
    // size from the start, and the text is wrapped at its width.
    reported_ = x11::RequestFrameExtents(*this, kFrameAnswerWait);
    frame_ = reported_.value_or(QMargins());
    Place();
    SendMessage(WM_CREATE, 0, 0);
    if (destroyed_) return false;
    SendSize();
    placed_ = true;
    server_.Listen(className_);
    return !destroyed_;
}

QPoint ClassWindow::ClientOrigin() const { return place_ + QPoint(frame_.left(), frame_.top()); }

void ClassWindow::Place()
{
    QSize client(std::max(0, outer_.width() - frame_.left() - frame_.right()),
                 std::max(0, outer_.height() - frame_.top() - frame_.bottom()));
    // No sizing border and no maximize box: the user cannot change the window's size.
    setFixedSize(client);
    // Placed by its client area: a move by the frame's corner would go by the frame Qt knows, which
    // may still be none when the window manager has told it.
    setGeometry(QRect(ClientOrigin(), client));
    LayOutScrollBar();
}

LRESULT ClassWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc_) return DefWindowProc(message, wParam, lParam);
    return proc_(message, wParam, lParam);
}

std::unique_ptr<DeviceContext> ClassWindow::GetDC() { return std::make_unique<QtDeviceContext>(nullptr); }

DeviceContext& ClassWindow::BeginPaint()
{
    if (!paintDc_) paintDc_ = std::make_unique<QtDeviceContext>(nullptr);
    return *paintDc_;
}

void ClassWindow::EndPaint() {}

RECT ClassWindow::GetClientRect()
{
    int bar = scrollBar_->isHidden() ? 0 : scrollBar_->width();
    return {0, 0, std::max(0, width() - bar), height()};
}

LogFont ClassWindow::SystemFont() { return PlatformSystemFont(); }

void ClassWindow::SetScrollRange(int min, int max, bool)
{
    scrollBar_->setRange(min, max);
    // As on the original platform, an empty range takes the scroll bar away and widens the client area.
    bool show = max > min;
    if (show == scrollBar_->isHidden()) {
        scrollBar_->setVisible(show);
        SendSize();
    }
}

int ClassWindow::SetScrollPos(int pos, bool)
{
    int previous = scrollBar_->value();
    scrollBar_->setValue(pos);
    return previous;
}

int ClassWindow::GetScrollPos() { return scrollBar_->value(); }

void ClassWindow::InvalidateRect(bool) { update(); }

void ClassWindow::DestroyWindow()
{
    if (destroyed_) return;
    destroyed_ = true;
    server_.Close();
    hide();
    SendMessage(WM_DESTROY, 0, 0);
}

void ClassWindow::MessageBox(const std::string& text)
{
    // The box shows its own arrow, as a box did on the original platform.
    SetCursor(CursorShape::Arrow);
    PavoViewBox(QString::fromStdString(text));
}

void PavoViewBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("PavoView"), text, QMessageBox::Ok);
    x11::SetFrameStyle(box, {.border = x11::Border::Dialog, .systemMenu = true, .stayOnTop = true});
    box.exec();
}

void ClassWindow::SetCursor(CursorShape shape)
{
    if (shape == CursorShape::Wait)
        curseur::Sablier();
    else
        curseur::Defaut();
}

void ClassWindow::PostQuitMessage(int exitCode)
{
    // Only this window's own loop ends: a box or a send waiting in a nested loop is not cut short.
    quitPosted_ = true;
    quitCode_ = exitCode;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (loop_) loop_->exit(quitCode_);
        },
        Qt::QueuedConnection);
}

int ClassWindow::RunMessageLoop()
{
    if (quitPosted_) return quitCode_;
    QEventLoop loop;
    loop_ = &loop;
    int code = loop.exec();
    loop_ = nullptr;
    return code;
}

LRESULT ClassWindow::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr WPARAM kF4 = 0x73;
    constexpr LPARAM kAltHeld = 1 << 29;
    // Alt+F4 is the system menu's Close; a window without one has no Close.
    if (message == WM_SYSKEYDOWN && wParam == kF4 && (lParam & kAltHeld) && (style_ & WS_SYSMENU))
        SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE)
        SendMessage(WM_CLOSE, 0, 0);
    else if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

void ClassWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RECT rc = GetClientRect();
    painter.setClipRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    paintDc_ = std::make_unique<QtDeviceContext>(&painter);
    SendMessage(WM_PAINT, 0, 0);
    paintDc_.reset();
    FitFrame();
}

void ClassWindow::resizeEvent(QResizeEvent*)
{
    LayOutScrollBar();
    if (placed_) SendSize();
    FitFrame();
}

void ClassWindow::FitFrame()
{
    if (!placed_ || destroyed_ || !windowHandle() || !isVisible()) return;
    // Qt's frame serves window managers that report none themselves.
    QMargins frame = reported_.value_or(windowHandle()->frameMargins());
    if (frame == frame_) return;
    frame_ = frame;
    Place();
}

void ClassWindow::moveEvent(QMoveEvent*)
{
    FitFrame();
    if (!placed_ || destroyed_) return;
    if (geometry().topLeft() == ClientOrigin()) {
        moveBacks_ = 0;
        return;
    }
    // Qt reports a move once it is done: the window procedure's refusal puts the window back. A window
    // manager that insists on its own place wins after a few tries rather than fight forever.
    WINDOWPOS proposed{pos().x(), pos().y(), width(), height(), 0};
    SendMessage(WM_WINDOWPOSCHANGING, 0, LPARAM(&proposed));
    if ((proposed.flags & SWP_NOMOVE) && moveBacks_ < kMaxMoveBacks) {
        ++moveBacks_;
        QTimer::singleShot(0, this, [this] {
            if (!destroyed_ && geometry().topLeft() != ClientOrigin()) Place();
        });
    }
}

void ClassWindow::keyPressEvent(QKeyEvent* event) { ForwardKey(event); }

void ClassWindow::keyReleaseEvent(QKeyEvent* event) { ForwardKey(event); }

void ClassWindow::ForwardKey(QKeyEvent* event)
{
    KeyMessage m;
    if (keys_.Translate(*event, m)) SendMessage(m.message, m.wParam, m.lParam);
    event->accept();
}

void ClassWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // A window manager's close button is the system menu's Close: without a system menu, only the
    // window's own program closes it.
    if (!destroyed_ && (style_ & WS_SYSMENU)) SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool ClassWindow::focusNextPrevChild(bool)
{
    return false;  // Tab is a key like any other: it goes to the host.
}

bool ClassWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll bar moves by its own requests only, as it did on the original platform.
    if (watched == scrollBar_ && event->type() == QEvent::Wheel) return true;
    return QWidget::eventFilter(watched, event);
}

void ClassWindow::OnScrollAction(int action)
{
    int requested = scrollBar_->sliderPosition();
    // The window procedure decides where the scroll box goes.
    scrollBar_->setSliderPosition(scrollBar_->value());
    WPARAM request;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            request = SB_LINEUP;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            request = SB_LINEDOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            request = SB_PAGEUP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            request = SB_PAGEDOWN;
            break;
        case QAbstractSlider::SliderToMinimum:
            request = SB_TOP;
            break;
        case QAbstractSlider::SliderToMaximum:
            request = SB_BOTTOM;
            break;
        case QAbstractSlider::SliderMove:
            request = SB_THUMBTRACK;
            break;
        default:
            return;
    }
    SendMessage(WM_VSCROLL, request, requested);
}

void ClassWindow::OnViewerCommand(const ipc::WireMessage& m)
{
    // Only the hand-over comes in from outside; nothing else may drive the window.
    if (m.message != WM_VIEWERCMD || destroyed_) return;
    char text[ipc::kMaxWireText + 1] = {};
    m.text.copy(text, ipc::kMaxWireText);
    SendMessage(WM_VIEWERCMD, m.wParam, LPARAM(text));
}

void ClassWindow::LayOutScrollBar()
{
    int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scrollBar_->setGeometry(std::max(0, width() - bar), 0, bar, height());
}

void ClassWindow::SendSize()
{
    RECT rc = GetClientRect();
    if (rc.right == lastClientWidth_ && rc.bottom == lastClientHeight_) return;
    lastClientWidth_ = rc.right;
    lastClientHeight_ = rc.bottom;
    SendMessage(WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom));
}

}  // namespace viewer
