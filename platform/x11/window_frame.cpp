#include "platform/x11/window_frame.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <cstring>
#include <memory>

namespace x11 {
namespace {

struct NativeWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t id = 0;
};

NativeWindow NativeOf(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return {};
    return {x11->connection(), xcb_window_t(window.winId())};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void WriteMotifHints(QWidget& window, const MotifHints& h)
{
    NativeWindow w = NativeOf(window);
    if (!w.connection) return;
    xcb_atom_t atom = Atom(w.connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) return;
    const std::uint32_t hints[5] = {h.flags, h.functions, h.decorations, 0, 0};
    xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, atom, 32, 5, hints);
    xcb_flush(w.connection);
}

// Lives as the window's child. Qt writes its own Motif hints whenever it creates the native window or
// changes its flags; the window's hints are written again each time it is shown, before it is mapped.
class FrameKeeper : public QObject {
    Q_OBJECT
public:
    FrameKeeper(QWidget& window, const FrameStyle& style) : QObject(&window), style(style), window_(window)
    {
        window.installEventFilter(this);
    }

    FrameStyle style;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_) return false;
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
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.show();
    }

    QWidget& window_;
};

FrameKeeper* KeeperOf(const QWidget& window)
{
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
    Qt::WindowType type = window.isWindow() ? window.windowType() : Qt::Window;
    Qt::WindowFlags flags = WindowFlagsFor(style, type);
    if (window.windowFlags() != flags) window.setWindowFlags(flags);
    if (FrameKeeper* keeper = KeeperOf(window))
        keeper->style = style;
    else
        new FrameKeeper(window, style);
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
    NativeWindow w = NativeOf(window);
    if (!w.connection) return;
    xcb_atom_t utf8 = Atom(w.connection, "UTF8_STRING");
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        xcb_atom_t atom = Atom(w.connection, name);
        if (atom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
            xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, utf8, 8, 0, "");
    }
    for (xcb_atom_t atom : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_ICON_NAME)})
        xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(w.connection);
}

}  // namespace x11

#include "window_frame.moc"
