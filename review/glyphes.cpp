/*
 * Asks the button's own style for the icon and renders both states at one size.
 */
#include "review/glyphes.h"

#include <QIcon>

#include "platform/speed_button.h"

void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    const QIcon icon = button->style()->standardIcon(pixmap);
    button->setGlyph(icon.pixmap(size, size), icon.pixmap(size, size, QIcon::Disabled));
}
