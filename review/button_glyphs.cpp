#include "review/button_glyphs.h"

#include <QIcon>
#include <QPainter>

#include "platform/speed_button.h"

// The style's icons are made when a button first needs its picture: Qt decodes every size of a
// standard icon (up to 128 pixels) as soon as the icon is made.
void Glyphe(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    button->setGlyph([button, pixmap, size] {
        const QIcon icon = button->style()->standardIcon(pixmap);
        return std::pair(icon.pixmap(size, size), icon.pixmap(size, size, QIcon::Disabled));
    });
}

void GlypheDouble(SpeedButton* button, QStyle::StandardPixmap pixmap, int size)
{
    button->setGlyph([button, pixmap, size] {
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
        return std::pair(double_(QIcon::Normal), double_(QIcon::Disabled));
    });
}
