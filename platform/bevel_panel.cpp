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

void BevelPanel::setBevelWidth(int w)
{
    width_ = std::max(1, w);
    update();
}

void BevelPanel::setColor(colors::TColor c)
{
    color_ = c;
    update();
}

namespace {

// Draws one bevel of `w` pixels inside r and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, QRect r, BevelPanel::Bevel b, int w)
{
    if (b == BevelPanel::Bevel::None) return r;
    const QColor light = colors::ToQColor(colors::clBtnHighlight);
    const QColor dark = colors::ToQColor(colors::clBtnShadow);
    const QColor topLeft = b == BevelPanel::Bevel::Raised ? light : dark;
    const QColor bottomRight = b == BevelPanel::Bevel::Raised ? dark : light;
    for (int i = 0; i < w; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

}  // namespace

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colors::ToQColor(color_));
    const QRect in = drawBevel(p, rect(), outer_, width_);
    drawBevel(p, in, inner_, width_);
}
