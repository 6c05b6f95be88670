/*
 * Sets up a button's caption, picture and result from its kind, draws the stock pictures, and
 * closes the enclosing dialog on a click. The result is read at the click, so setModalResult can
 * change it at any time before.
 */
#include "platform/glyph_button.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>

#include "platform/glyph.h"

GlyphButton::GlyphButton(Kind kind, QWidget* parent) : QPushButton(parent), result_(Result::None)
{
    switch (kind) {
        case Kind::Ok:
            setText(QStringLiteral("&OK"));
            setGlyph(CheckMark());
            setDefault(true);
            result_ = Result::Accepted;
            break;
        case Kind::Cancel:
            setText(QStringLiteral("&Annuler"));
            setGlyph(Cross());
            result_ = Result::Rejected;
            break;
        case Kind::Custom:
            // The result stays None, so a click closes nothing until setModalResult gives another.
            break;
    }
    // Connected first, so finish runs before slots that a form later connects directly to clicked.
    connect(this, &QPushButton::clicked, this, &GlyphButton::finish);
}

void GlyphButton::setGlyph(const QPixmap& normal, const QPixmap& disabled)
{
    setIcon(GlyphIcon(normal, disabled));
    setIconSize(normal.size());
}

void GlyphButton::finish()
{
    // window() finds the dialog even when the button sits inside nested panels.
    auto* dialog = qobject_cast<QDialog*>(window());
    if (!dialog) return;
    if (result_ == Result::Accepted)
        dialog->accept();
    else if (result_ == Result::Rejected)
        dialog->reject();
}

QPixmap GlyphButton::CheckMark(int size)
{
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, so it is cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen and points are fractions of the size: at 18 the stroke is 3 pixels wide and the mark
    // turns at (7.2, 14.4).
    QPen pen(QColor(0, 128, 0), size / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(size * 0.15, size * 0.55);
    path.lineTo(size * 0.40, size * 0.80);
    path.lineTo(size * 0.85, size * 0.20);
    p.drawPath(path);
    return pm;
}

QPixmap GlyphButton::Cross(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 0, 0), size / 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
    p.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    return pm;
}
