/*
 * Draws the three picture cursors and keeps them in a table indexed by number. A picture starts as
 * the transparent 32 x 32 image made by Vide, is filled in black and white either from rows of
 * text or with QPainter, then passes through Depuis, which splits it into the bitmap and mask that
 * QCursor takes. TableCurseurs holds arrows until Charge stores the pictures, so a reader that
 * comes earlier gets an arrow. Charge needs a running QApplication, because bitmaps cannot be made
 * without one.
 */
#include "runner/cursors.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cassert>
#include <string_view>

namespace {

constexpr int Taille = 32;

// 'X' black, 'o' white, anything else transparent; rows are padded to 32 x 32.
constexpr std::string_view Main[] = {
    "          XXX",
    "         XoooX",
    "         XoooX",
    "         XoooX",
    "         XoooX",
    "         XoooX",
    "         XoooXXX",
    "         XoooXoooXX",
    "         XoooXoooXooXX",
    "    XX   XoooXoooXooXooX",
    "   XooX  XoooXoooXooXoooX",
    "   XoooX XoooooooooooooX",
    "    XoooXXoooooooooooooX",
    "     XoooXoooooooooooooX",
    "      XooooooooooooooooX",
    "      XoooooooooooooooX",
    "       XooooooooooooooX",
    "       XoooooooooooooX",
    "        XooooooooooooX",
    "        XooooooooooooX",
    "        XXXXXXXXXXXXXX",
};

// Reduces each pixel to two bits by cutting alpha and grey at 128. An opaque black pixel sets both
// planes, an opaque white one only the mask, and a pixel with alpha below 128 neither.
QCursor Depuis(const QImage& image, int hotX, int hotY)
{
    // Black pixels are drawn black, white ones white, transparent ones not at all.
    // Index 1 is color1 (black, set) and index 0 color0 (white, clear), as QBitmap reads them.
    auto plan = [] {
        QImage i(Taille, Taille, QImage::Format_Mono);
        i.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        // A new QImage holds uninitialised memory, so both planes must be cleared before single
        // bits are set.
        i.fill(0);
        return i;
    };
    QImage noir = plan();
    QImage masque = plan();
    for (int y = 0; y < Taille; ++y)
        for (int x = 0; x < Taille; ++x) {
            QRgb p = image.pixel(x, y);
            // The bitmap bit must stay clear as well: a set bit outside the mask has no portable
            // meaning for QCursor.
            if (qAlpha(p) < 128) continue;
            masque.setPixel(x, y, 1);
            if (qGray(p) < 128) noir.setPixel(x, y, 1);
        }
    return QCursor(QBitmap::fromImage(noir), QBitmap::fromImage(masque), hotX, hotY);
}

QImage Vide()
{
    QImage image(Taille, Taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Rows may be shorter than 32: the columns and rows not given keep the transparency of Vide. The
// 21 rows of Main leave the lowest 11 empty.
QImage DepuisTexte(const std::string_view* lignes, int n)
{
    QImage image = Vide();
    assert(n <= Taille);
    for (int y = 0; y < n; ++y) {
        assert(lignes[y].size() <= Taille);
        for (int x = 0; x < static_cast<int>(lignes[y].size()); ++x) {
            if (lignes[y][x] == 'X')
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (lignes[y][x] == 'o')
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return image;
}

// Antialiasing stays off because Depuis keeps only black, white and transparent: blended edge
// pixels would fall on either side of its threshold and make outlines ragged.
QPainter& Plume(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    return p;
}

QImage HautParleur()
{
    QImage image = Vide();
    QPainter p(&image);
    Plume(p);
    // The magnet and the cone, opening to the right.
    p.drawRect(3, 11, 6, 9);
    p.drawPolygon(QPolygon({{9, 11}, {16, 4}, {16, 27}, {9, 20}}));
    // Three sound waves.
    p.setBrush(Qt::NoBrush);
    QPen onde(Qt::black, 2);
    p.setPen(onde);
    // Qt counts arc angles in sixteenths of a degree, so each wave runs from 50 degrees below to
    // 50 above the rightward direction. For r = 5 the rectangle starts at (11, 10) and is 10 wide
    // and 11 high.
    for (int r : {5, 9, 13}) p.drawArc(QRect(16 - r, 15 - r, 2 * r, 2 * r + 1), -50 * 16, 100 * 16);
    return image;
}

QImage Projecteur()
{
    QImage image = Vide();
    QPainter p(&image);
    Plume(p);
    // Two reels on top of the body.
    for (int cx : {9, 21}) {
        p.drawEllipse(QPoint(cx, 7), 6, 6);
        // The hub alone is black. The white brush is put back for the second reel and for the
        // body.
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(cx, 7), 1, 1);
        p.setBrush(Qt::white);
    }
    // The body, the lens and the beam's foot.
    p.drawRect(4, 14, 20, 10);
    p.drawPolygon(QPolygon({{24, 16}, {30, 13}, {30, 25}, {24, 22}}));
    p.drawRect(8, 24, 3, 5);
    p.drawRect(17, 24, 3, 5);
    p.setBrush(Qt::black);
    p.drawRect(7, 17, 3, 3);
    return image;
}

}  // namespace

// The hot spot is the fingertip: the top row of Main is black in columns 10 to 12, and 11 is its
// middle.
QCursor CurseurMainEnHaut() { return Depuis(DepuisTexte(Main, std::size(Main)), 11, 0); }
QCursor CurseurHautParleur() { return Depuis(HautParleur(), 15, 15); }
QCursor CurseurProjecteur() { return Depuis(Projecteur(), 16, 16); }

void TableCurseurs::Charge()
{
    curseurs_[MainEnHaut] = CurseurMainEnHaut();
    curseurs_[HautParleur] = CurseurHautParleur();
    curseurs_[Projecteur] = CurseurProjecteur();
}

const QCursor& TableCurseurs::operator[](int index) const
{
    // An index outside 0 to 3, such as -1 or 4, gives the arrow rather than an exception. The
    // reference is valid as long as the table lives.
    return curseurs_.at(index >= 0 && index < 4 ? index : Defaut);
}
