#pragma once

#include <QWidget>
#include <optional>

#include "platform/x11/frame_style.h"

namespace x11 {

// Qt's window flags nearest to the style. They cannot say everything: with a caption bar and no system
// menu, Qt leaves the window manager's functions unspecified, and it offers a minimize.
Qt::WindowFlags WindowFlagsFor(const FrameStyle& style, Qt::WindowType type = Qt::Window);

// Gives a top-level window (or a widget that is to become one) the frame of the style: its Qt window
// flags and, on X, the Motif hints, so that the window manager offers exactly the style's functions and
// decorations. A window without a minimize box that a window manager minimizes anyway shows itself again
// at once: with no task bar it could never come back. Call it before the window is first shown.
void SetFrameStyle(QWidget& window, const FrameStyle& style);

// The style SetFrameStyle gave the window; none when it gave none.
std::optional<FrameStyle> FrameStyleOf(const QWidget& window);

// An empty name for the window (creating its native window when it does not exist yet), on X only: Qt
// would put the program's name in place of an empty title.
void ClearWindowName(QWidget& window);

}  // namespace x11
