#pragma once

class QWidget;

namespace viewer {

// These act on a top-level window's native X window (creating it when it does not exist yet), and do
// nothing elsewhere.

// An empty name: Qt would put the program's name in place of an empty title.
void ClearWindowName(QWidget& window);

// Tells the window manager (Motif hints) what the window has: a border and a caption bar only with a
// caption, a window menu and a Close only with a system menu, a move only with a caption; never a
// minimize, maximize or resize.
void OfferWindowManagerFunctions(QWidget& window, bool caption, bool systemMenu);

}  // namespace viewer
