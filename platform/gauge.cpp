#include "platform/gauge.h"

#include <QPainter>
#include <algorithm>

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::setValue(int percent)
{
    value_ = std::clamp(percent, 0, 100);
    update();
}

QString Gauge::text() const { return QStringLiteral("%1%").arg(value_); }

void Gauge::setForeColor(colors::TColor c)
{
    fore_ = c;
    update();
}

void Gauge::setBackColor(colors::TColor c)
{
    back_ = c;
    update();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const QColor fore = colors::ToQColor(fore_);
    const QColor back = colors::ToQColor(back_);
    p.fillRect(rect(), Qt::black);
    p.fillRect(inner, back);
    QRect filled = inner;
    filled.setWidth(inner.width() * value_ / 100);
    p.fillRect(filled, fore);

    // The percentage reads in the bar's colour over the background and in the background's colour
    // over the bar, so it stays legible where the two meet.
    p.setFont(font());
    p.save();
    p.setClipRect(inner.adjusted(filled.width(), 0, 0, 0));
    p.setPen(fore);
    p.drawText(inner, Qt::AlignCenter, text());
    p.restore();
    p.setClipRect(filled);
    p.setPen(back);
    p.drawText(inner, Qt::AlignCenter, text());
}
