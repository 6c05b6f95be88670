/*
 * Thin calls over the xcb connection that Qt opened. Atom and Property32 wait for the server's
 * reply; WriteMotifHints, once it has its atom, only sends its request and does not learn whether
 * it succeeded.
 */
#include "platform/x11/xcb_window.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace x11::xcb {
namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

NativeWindow NativeOf(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return {};
    return {x11->connection(), xcb_window_t(window.winId())};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create an atom it does not know, so XCB_ATOM_NONE means the request
    // failed.
    auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::vector<std::uint32_t>> Property32(xcb_connection_t* connection, xcb_window_t window,
                                                     xcb_atom_t property, xcb_atom_t type)
{
    // The length is asked in 4-byte units: 4096 items are 16384 bytes. A longer property leaves
    // bytes_after above 0 and gives none, not a cut list.
    constexpr std::uint32_t kMaxItems = 4096;
    auto cookie = xcb_get_property(connection, 0, window, property, type, 0, kMaxItems);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error), &std::free);
    std::free(error);
    if (!reply || reply->type != type || reply->format != 32 || reply->bytes_after != 0) return std::nullopt;
    auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

void WriteMotifHints(const NativeWindow& w, const MotifHints& h)
{
    xcb_atom_t atom = Atom(w.connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) return;
    // The last two fields, input mode and status, are not announced in flags, so they stay 0.
    const std::uint32_t hints[5] = {h.flags, h.functions, h.decorations, 0, 0};
    xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, atom, atom, 32, 5, hints);
    xcb_flush(w.connection);
}

}  // namespace x11::xcb
