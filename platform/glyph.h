#pragma once

#include <QIcon>
#include <QPixmap>

// A button's glyph as an icon: the normal picture, and the disabled one when there is one (else Qt
// greys the normal picture).
QIcon GlyphIcon(const QPixmap& normal, const QPixmap& disabled);
