#pragma once

#include <QMargins>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

namespace x11 {

// The frame a window manager puts around a top-level window: its left, top, right and bottom widths,
// as the window manager reports them on the window (_NET_FRAME_EXTENTS). Qt learns them only once it
// has handled the window manager's configure events, which may come after the window is exposed.

// Asks the window manager, before the window is first shown, for the frame it will get, and waits at
// most `wait` for the answer. None at once when Qt is not on X, when no window manager runs or when it
// does not take the question; none after `wait` when it does not answer. The frame style the window
// was given (SetFrameStyle) is written on it first, so that the answer is for that frame.
std::optional<QMargins> RequestFrameExtents(QWidget& window, std::chrono::milliseconds wait);

// The frame the window manager reports for the window now; none when it reports none.
std::optional<QMargins> FrameExtents(QWidget& window);

// Calls `changed` with the frame, from the event loop, each time the window manager reports a new one
// for the window, for as long as the window exists.
void WatchFrameExtents(QWidget& window, std::function<void(const QMargins&)> changed);

}  // namespace x11
