#include "review/button_glyphs.h"

#include <QIcon>
#include <QPainter>

#include "platform/speed_button.h"

void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    const QIcon icon = button->style()->standardIcon(pixmap);
    button->setGlyph(icon.pixmap(size, size), icon.pixmap(size, size, QIcon::Disabled));
}

void GlypheDouble(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    const QIcon icon = button->style()->standardIcon(pixmap);
    auto double_ = [&](QIcon::Mode mode) {
        const int part = size * 3 / 4;
        QPixmap result(size, size);
        result.fill(Qt::transparent);
        QPainter p(&result);
        p.drawPixmap(0, 0, icon.pixmap(part, part, mode));
        p.drawPixmap(size - part, size - part, icon.pixmap(part, part, mode));
        return result;
    };
    button->setGlyph(double_(QIcon::Normal), double_(QIcon::Disabled));
}
