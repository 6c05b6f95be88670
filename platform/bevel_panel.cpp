/*
 * Paints a filled panel with two nested one-pixel bevels. The setters store a value and request a
 * repaint; painting then reads the stored values, outer bevel first.
 */
#include "platform/bevel_panel.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::setBevelOuter(Bevel b)
{
    outer_ = b;
    update();
}

void BevelPanel::setBevelInner(Bevel b)
{
    inner_ = b;
    update();
}

void BevelPanel::setColor(colors::TColor c)
{
    color_ = c;
    update();
}

namespace {

// Draws one bevel, one pixel wide, inside r and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, QRect r, BevelPanel::Bevel b)
{
    // Without an outer bevel the inner one is drawn at the panel's very edge.
    if (b == BevelPanel::Bevel::None) return r;
    const QColor light = colors::ToQColor(colors::clBtnHighlight);
    const QColor dark = colors::ToQColor(colors::clBtnShadow);
    p.setPen(b == BevelPanel::Bevel::Raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so this colour takes the shared top-right and bottom-left corner pixels.
    p.setPen(b == BevelPanel::Bevel::Raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return r.adjusted(1, 1, -1, -1);
}

}  // namespace

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colors::ToQColor(color_));
    const QRect in = drawBevel(p, rect(), outer_);
    drawBevel(p, in, inner_);
}
