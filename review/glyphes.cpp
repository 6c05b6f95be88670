#include "review/glyphes.h"

#include "platform/speed_button.h"

#include <QIcon>

void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    const QIcon icon = button->style()->standardIcon(pixmap);
    button->setGlyph(icon.pixmap(size, size), icon.pixmap(size, size, QIcon::Disabled));
}
