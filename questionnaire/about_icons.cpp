/*
 * Paints each picture with an antialiased QPainter on a clear pixmap, anew at every call. Shapes
 * are layered in drawing order, and many edges lie on half pixels so that a 1-pixel pen fills
 * whole pixels and stays sharp.
 */
#include "questionnaire/about_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace about_icons {

namespace {

// A new QPixmap holds undefined pixels, so it must be filled before painting.
QPixmap canvas()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap Questionnaire()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 21, 29));
    for (int i = 0; i < 3; ++i) {
        // The rows start at 5.5, 13.5 and 21.5; the last box ends at 26.5, inside the sheet's
        // bottom edge at 30.5.
        const qreal y = 5.5 + i * 8;
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(8.5, y, 5, 5));
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.drawLine(QPointF(16, y + 1.5), QPointF(24, y + 1.5));
        p.drawLine(QPointF(16, y + 3.5), QPointF(22, y + 3.5));
        // The middle box stays empty. A tick runs to x = 15, past the box's right edge at 13.5.
        if (i != 1) {
            p.setPen(QPen(QColor(192, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(9, y + 2.5);
            tick.lineTo(11, y + 5);
            tick.lineTo(15, y - 1);
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
    return pm;
}

QPixmap Pencil()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre and the axis turned 45 degrees anticlockwise, the pencil is
    // drawn as if lying flat: its tip at (-15, 0) lands near (5.4, 26.6), at the lower left.
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 220, 0));
    p.drawRect(QRectF(-9, -3.5, 18, 7));
    p.setBrush(QColor(255, 160, 160));
    p.drawRect(QRectF(9, -3.5, 4, 7));
    p.setBrush(QColor(230, 200, 150));
    p.drawPolygon(QPolygonF({QPointF(-9, -3.5), QPointF(-15, 0), QPointF(-9, 3.5)}));
    // The lead goes last, over the end of the wooden cone.
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(-13, -1), QPointF(-15, 0), QPointF(-13, 1)}));
    return pm;
}

}  // namespace about_icons
