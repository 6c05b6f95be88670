/*
 * Writes window properties straight to the X server over Qt's own connection. Both functions take
 * the native window, look up atoms by name, replace the properties and flush; without an X11
 * connection they return early.
 */
#include "viewer/v_xwindow.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstring>
#include <memory>

namespace viewer {
namespace {

struct NativeWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t id = 0;
};

NativeWindow NativeOf(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The null connection tells callers to stop. It is tested before winId(), which would create a
    // native window.
    if (!x11 || !x11->connection()) return {};
    return {x11->connection(), xcb_window_t(window.winId())};
}

// Waits for the server's reply, so each call costs a round trip. The 0 asks the server to create
// an unknown name, and the reply must be released with free().
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The Motif window manager hints' flags and bits.
constexpr std::uint32_t kMwmFunctions = 1 << 0;
constexpr std::uint32_t kMwmDecorations = 1 << 1;
constexpr std::uint32_t kMwmFuncMove = 1 << 2;
constexpr std::uint32_t kMwmFuncClose = 1 << 5;
constexpr std::uint32_t kMwmDecorBorder = 1 << 1;
constexpr std::uint32_t kMwmDecorTitle = 1 << 3;
constexpr std::uint32_t kMwmDecorMenu = 1 << 4;

}  // namespace

void ClearWindowName(QWidget& window)
{
    NativeWindow w = NativeOf(window);
    if (!w.connection) return;
    xcb_atom_t utf8 = Atom(w.connection, "UTF8_STRING");
    // Window managers prefer these UTF-8 names to the older ones below, so both sets are emptied.
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        xcb_atom_t atom = Atom(w.connection, name);
        if (atom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
            xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, utf8, 8, 0, "");
    }
    for (xcb_atom_t atom : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_ICON_NAME)})
        xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, XCB_ATOM_STRING, 8, 0, "");
    // xcb queues its requests; without the flush the change could stay in the queue.
    xcb_flush(w.connection);
}

void OfferWindowManagerFunctions(QWidget& window, bool caption, bool systemMenu)
{
    NativeWindow w = NativeOf(window);
    if (!w.connection) return;
    xcb_atom_t atom = Atom(w.connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) return;
    std::uint32_t functions = 0, decorations = 0;
    if (caption) {
        functions |= kMwmFuncMove;
        decorations |= kMwmDecorBorder | kMwmDecorTitle;
    }
    if (systemMenu) {
        functions |= kMwmFuncClose;
        decorations |= kMwmDecorMenu;
    }
    // Both flags are set even when a mask is 0, so that 0 means none rather than unspecified. A
    // caption alone gives functions 4 and decorations 10; with the system menu they become 36 and
    // 26.
    const std::uint32_t hints[5] = {kMwmFunctions | kMwmDecorations, functions, decorations, 0, 0};
    xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, atom, 32, 5, hints);
    xcb_flush(w.connection);
}

}  // namespace viewer
