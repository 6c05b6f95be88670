#pragma once

#include <QStyle>

class SpeedButton;

// Pictures of the speed buttons: the style's standard icons, normal and disabled.
void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size);
