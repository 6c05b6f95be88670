/*
 * Paints the icon in memory: a page with a folded corner and lines of text.
 */
#include "viewer/viewer_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace viewer {

QIcon ViewerIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QPolygon sheet({QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30), QPoint(5, 30)});
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(sheet);
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(QPolygon({QPoint(21, 1), QPoint(21, 7), QPoint(27, 7)}));
    p.setPen(QColor(0, 0, 128));
    // Six lines, at y 11 to 26: odd rows end at 24 and even rows at 19, like ragged text.
    for (int y = 11; y <= 26; y += 3) p.drawLine(8, y, y % 2 ? 24 : 19, y);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace viewer
