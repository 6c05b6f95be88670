#include "platform/speed_button.h"

#include "platform/glyph.h"

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(const QPixmap& normal, const QPixmap& disabled)
{
    normal_ = normal;
    disabled_ = disabled;
    setIcon(GlyphIcon(normal, disabled));
    setIconSize(normal.size());
}

void SpeedButton::setGlyphStrip(const QPixmap& strip, int count)
{
    if (count < 1 || strip.isNull()) return;
    const int w = strip.width() / count;
    setGlyph(strip.copy(0, 0, w, strip.height()),
             count > 1 ? strip.copy(w, 0, w, strip.height()) : QPixmap());
}
