/*
 * Checks the drawing context that paints through Qt on its own, with no viewer window around it.
 * The measuring tests pass a null painter and select fonts from a StyleFonts set filled from the
 * platform's system font. The painting test draws into a small red image, so a pixel the context
 * leaves alone stays red and can be told from its white background and blue text.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "viewer/qt_device_context.h"
#include "viewer/style_fonts.h"

using namespace viewer;

TEST(QtDeviceContext, TextIsCodePage1252)
{
    // Bytes 0x80 and 0x9C are control codes in Latin-1 but the euro sign and œ in code page 1252,
    // so a Latin-1 conversion would fail here; 0xE9 is é in both.
    EXPECT_EQ(FromAnsi("\x80 caf\xE9 \x9C"), QString::fromUtf8("€ café œ"));
}

TEST(QtDeviceContext, MeasuresInTheSelectedStyleFont)
{
    QtDeviceContext dc(nullptr);
    StyleFonts fonts;
    fonts.CreateStyleFonts(PlatformSystemFont());
    HFONT own = dc.SelectFont(fonts.Font(0));
    SIZE plain = dc.GetTextExtent("Wide words");
    dc.SelectFont(fonts.Font(kStyleBold));
    SIZE bold = dc.GetTextExtent("Wide words");
    EXPECT_GT(bold.cx, plain.cx);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    EXPECT_GT(plain.cy, 0);
    EXPECT_EQ(dc.SelectFont(nullptr), nullptr);  // a null font changes nothing
    EXPECT_EQ(dc.SelectFont(own), fonts.Font(kStyleBold));
}

// Widths add up: each character has one whole-pixel advance per font, with no kerning between pairs.
TEST(QtDeviceContext, ATextsExtentIsTheSumOfItsCharacters)
{
    QtDeviceContext dc(nullptr);
    StyleFonts fonts;
    fonts.CreateStyleFonts(PlatformSystemFont());
    for (int style : {0, kStyleBold | kStyleItalic}) {
        dc.SelectFont(fonts.Font(style));
        std::string all;
        int sum = 0;
        for (int c = 1; c < 256; ++c) {
            all += char(c);
            sum += dc.GetTextExtent(std::string(1, char(c))).cx;
        }
        EXPECT_EQ(dc.GetTextExtent(all).cx, sum) << style;
        EXPECT_EQ(dc.GetTextExtent("AV To Wa").cx,
                  dc.GetTextExtent("A").cx + dc.GetTextExtent("V To").cx + dc.GetTextExtent(" Wa").cx);
    }
}

TEST(QtDeviceContext, TextOutPaintsItsOwnWhiteBackgroundAndRectanglesFillWhite)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        QtDeviceContext dc(&painter);
        dc.SetTextColor(RGB(0, 0, 255));
        dc.TextOut(0, 0, "ab");
        int w = dc.GetTextExtent("ab").cx;
        int h = dc.GetTextExtent("ab").cy;
        EXPECT_EQ(image.pixelColor(w + 1, 1), QColor(Qt::red));  // nothing past the text
        bool blue = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                QColor c = image.pixelColor(x, y);
                // The whole extent must be painted over, gaps between the letters included, or old
                // contents would show through.
                ASSERT_NE(c, QColor(Qt::red));
                // Thresholds instead of an exact colour, because smoothed glyph edges blend the
                // blue with the white behind it.
                blue |= c.blue() > 200 && c.red() < 100;
            }
        EXPECT_TRUE(blue);
        dc.SelectStockObject(StockObject::WhitePen);
        dc.SelectStockObject(StockObject::WhiteBrush);
        dc.Rectangle(50, 10, 60, 20);
    }
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(59, 19), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 19), QColor(Qt::red));  // right and bottom are not covered
    EXPECT_EQ(image.pixelColor(59, 20), QColor(Qt::red));
}
