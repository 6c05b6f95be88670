/*
 * Checks the cursor table before and after Charge: the entry tested beforehand is a plain arrow,
 * and afterwards three entries are 32 by 32 one-bit bitmaps with fixed hot spots while Defaut is
 * still the arrow.
 */
#include "runner/cursors.h"

#include <gtest/gtest.h>
#include <QBitmap>

TEST(Curseurs, ThreeMonochromePicturesWithTheirHotSpots)
{
    TableCurseurs t;
    EXPECT_EQ(t[TableCurseurs::MainEnHaut].shape(), Qt::ArrowCursor) << "until they are installed";
    t.Charge();
    EXPECT_EQ(t[TableCurseurs::Defaut].shape(), Qt::ArrowCursor);
    const struct {
        int index;
        QPoint hotSpot;
    } cas[] = {{TableCurseurs::MainEnHaut, {11, 0}},
               {TableCurseurs::HautParleur, {15, 15}},
               {TableCurseurs::Projecteur, {16, 16}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.index);
        const QCursor& cur = t[c.index];
        EXPECT_EQ(cur.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cur.hotSpot(), c.hotSpot);
        const QBitmap image = cur.bitmap();
        const QBitmap masque = cur.mask();
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(image.depth(), 1);
        // Something is drawn, and the hot spot lies on a visible pixel.
        const QImage m = masque.toImage();
        int visibles = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) visibles += qGray(m.pixel(x, y)) < 128 ? 1 : 0;  // color1 is black
        // Out of 1024 pixels, the two bounds rule out a mask that is nearly empty and one that
        // covers most of the square.
        EXPECT_GT(visibles, 40);
        EXPECT_LT(visibles, 600);
        EXPECT_LT(qGray(m.pixel(c.hotSpot)), 128);
    }
}
