#pragma once

#include <xcb/xcb.h>

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/x11/frame_style.h"

// What the pieces of this library share over Qt's own xcb connection.
namespace x11::xcb {

struct NativeWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t id = 0;

    explicit operator bool() const { return connection != nullptr; }
};

// The window's native window, created when it does not exist yet; none when Qt is not on X.
NativeWindow NativeOf(QWidget& window);

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

// A property of 32-bit items of the type, whole; none when the window or the property is missing.
std::optional<std::vector<std::uint32_t>> Property32(xcb_connection_t* connection, xcb_window_t window,
                                                     xcb_atom_t property, xcb_atom_t type);

void WriteMotifHints(const NativeWindow& w, const MotifHints& hints);

}  // namespace x11::xcb
