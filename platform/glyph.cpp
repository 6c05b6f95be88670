/*
 * Builds an icon from a normal picture and an optional disabled one.
 */
#include "platform/glyph.h"

QIcon GlyphIcon(const QPixmap& normal, const QPixmap& disabled)
{
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
    return icon;
}
