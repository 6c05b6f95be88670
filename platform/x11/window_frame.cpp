/*
 * Gives a widget its frame twice over: as Qt window flags, and on X as Motif hints for what the
 * flags cannot say. SetFrameStyle sets the flags, then leaves the style in a FrameKeeper child,
 * which is both the record FrameStyleOf reads and the event filter that writes the hints at each
 * show.
 */
#include "platform/x11/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include "platform/x11/xcb_window.h"

namespace x11 {
namespace {

void WriteMotifHints(QWidget& window, const MotifHints& h)
{
    if (xcb::NativeWindow w = xcb::NativeOf(window)) xcb::WriteMotifHints(w, h);
}

// Lives as the window's child. Qt writes its own Motif hints whenever it creates the native window or
// changes its flags; the window's hints are written again each time it is shown, before it is mapped.
class FrameKeeper : public QObject {
    Q_OBJECT
public:
    // The window is the parent, so the keeper dies with it and KeeperOf finds it among the
    // children.
    FrameKeeper(QWidget& window, const FrameStyle& style) : QObject(&window), style(style), window_(window)
    {
        window.installEventFilter(this);
    }

    // Read afresh at each event, so SetFrameStyle can replace it without installing a second
    // filter.
    FrameStyle style;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_) return false;
        // Minimizing is undone from the event loop, not inside the state change itself; with
        // `this` as context, the call is dropped if the window is destroyed first.
        if (event->type() == QEvent::Show)
            WriteMotifHints(window_, MotifHintsFor(style));
        else if (event->type() == QEvent::WindowStateChange && !style.minimize &&
                 (window_.windowState() & Qt::WindowMinimized))
            QTimer::singleShot(0, this, [this] { ComeBack(); });
        return false;
    }

private:
    void ComeBack()
    {
        // A window hidden meanwhile stays hidden.
        if (!window_.isVisible() || !(window_.windowState() & Qt::WindowMinimized)) return;
        // Only the minimized bit is cleared, so a maximized window comes back maximized.
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.show();
    }

    QWidget& window_;
};

FrameKeeper* KeeperOf(const QWidget& window)
{
    // Direct children only: a child dialog may hold a keeper of its own deeper down.
    return window.findChild<FrameKeeper*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

Qt::WindowFlags WindowFlagsFor(const FrameStyle& style, Qt::WindowType type)
{
    Qt::WindowFlags f = type;
    if (style.stayOnTop) f |= Qt::WindowStaysOnTopHint;
    if (style.border == Border::None) return f | Qt::FramelessWindowHint;
    // Customized, so that Qt adds no box of its own.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.systemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minimize) f |= Qt::WindowMinimizeButtonHint;
    if (style.maximize) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

void SetFrameStyle(QWidget& window, const FrameStyle& style)
{
    // A widget still inside a parent becomes a plain window; a dialog keeps its own type.
    Qt::WindowType type = window.isWindow() ? window.windowType() : Qt::Window;
    Qt::WindowFlags flags = WindowFlagsFor(style, type);
    // Changing the flags hides a visible window, so equal flags are left alone.
    if (window.windowFlags() != flags) window.setWindowFlags(flags);
    if (FrameKeeper* keeper = KeeperOf(window))
        keeper->style = style;
    else
        new FrameKeeper(window, style);
    // A window still visible here has had its Show event already, and the filter would not write
    // the new hints until the next one.
    if (window.isVisible()) WriteMotifHints(window, MotifHintsFor(style));
}

std::optional<FrameStyle> FrameStyleOf(const QWidget& window)
{
    FrameKeeper* keeper = KeeperOf(window);
    if (!keeper) return std::nullopt;
    return keeper->style;
}

void ClearWindowName(QWidget& window)
{
    xcb::NativeWindow w = xcb::NativeOf(window);
    if (!w) return;
    xcb_atom_t utf8 = xcb::Atom(w.connection, "UTF8_STRING");
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        xcb_atom_t atom = xcb::Atom(w.connection, name);
        if (atom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
            xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, utf8, 8, 0, "");
    }
    for (xcb_atom_t atom : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_ICON_NAME)})
        xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(w.connection);
}

}  // namespace x11

#include "window_frame.moc"
