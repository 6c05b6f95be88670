#pragma once

#include <QStyle>

class SpeedButton;

// Pictures of the speed buttons: the style's standard icons, normal and disabled.
void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size);
// The same icon twice, the second below and to the right of the first: "all" of a command.
void GlypheDouble(SpeedButton* button, QStyle::StandardPixmap pixmap, int size);
