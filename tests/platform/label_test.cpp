/*
 * Checks Label's line breaking, painting, sizing and mouse behaviour. Painting is judged from
 * pixels: a label or its page is grabbed into an image, without being shown, and the helpers look
 * for dark text or count an exact colour. Expected widths come from the font metrics instead of
 * fixed numbers, so the tests do not depend on the installed face. The later tests cover clicks,
 * hints and the colour codes, which must be kept as given.
 */
#include "platform/label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

fonts::LogicalFont times(int height, colors::TColor color = colors::clBlack)
{
    fonts::LogicalFont f(96);
    f.setName("Times New Roman");
    f.setHeight(height);
    f.setColor(color);
    return f;
}

// All three channels must be low, so the red, yellow, green and white backgrounds used here do not
// count as text.
bool dark(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }

// Columns and rows holding dark (text) pixels.
QRect inkBounds(const QImage& img)
{
    // Starts as a null rectangle, which the first dark pixel replaces. With no dark pixel it stays
    // invalid, and callers use that to tell that nothing was drawn.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dark(img.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// Only exact matches count, so the blended pixels at the edges of the letters are left out.
int count(const QImage& img, const QRect& r, QColor c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += QColor(img.pixel(x, y)) == c;
    return n;
}

}  // namespace

TEST(LabelWrap, Lines)
{
    const QFont font = times(-16).toQFont();
    const QFontMetrics fm(font);
    // Exactly as wide as the two words, which checks that a line equal to the width still fits.
    const int two = fm.horizontalAdvance("aaa bbb");
    // The space at a break disappears from both lines, and a word wider than the label keeps its
    // own line uncut. A carriage return with a line feed is one break, not two. An empty text
    // still gives one empty line.
    const struct {
        const char* what;
        QString text;
        int width;
        bool wrap;
        QStringList lines;
    } cases[] = {
        {"fits", "aaa bbb", two, true, {"aaa bbb"}},
        {"breaks at the space", "aaa bbb ccc", two, true, {"aaa bbb", "ccc"}},
        {"every word alone", "aaa bbb ccc", fm.horizontalAdvance("aaa"), true, {"aaa", "bbb", "ccc"}},
        {"long word not split",
         "x supercalifragilistic y",
         fm.horizontalAdvance("x y"),
         true,
         {"x", "supercalifragilistic", "y"}},
        {"no wrap keeps one line", "aaa bbb ccc", 1, false, {"aaa bbb ccc"}},
        {"explicit breaks", "a\r\nb\rc\nd", 1000, false, {"a", "b", "c", "d"}},
        {"explicit breaks with wrap", "aaa bbb\nccc", 1000, true, {"aaa bbb", "ccc"}},
        {"empty", "", 100, true, {""}},
        {"no space to break at", "abcdefghij", 5, true, {"abcdefghij"}},
        {"ampersand kept", "A&B C", 1000, true, {"A&B C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Label::WrapLines(c.text, fm, c.width, c.wrap), c.lines) << c.what;
}

TEST(Label, CentredAcrossLinesFromTheTop)
{
    Label l;
    l.setLogicalFont(times(-20));
    l.setColor(colors::clWhite);
    l.setAlignment(Label::Alignment::Center);
    l.setWordWrap(true);
    l.resize(200, 120);
    l.setCaption("I");
    const QRect ink = inkBounds(l.grab().toImage());
    ASSERT_TRUE(ink.isValid());
    // The label is 200 wide, so the middle is 100; three pixels allow for the blank space around
    // the glyph.
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_LT(ink.bottom(), l.fontMetrics().height()) << "the line starts at the top";

    l.setAlignment(Label::Alignment::Left);
    EXPECT_LT(inkBounds(l.grab().toImage()).left(), 5);
}

TEST(Label, AmpersandIsDrawn)
{
    Label l;
    l.setLogicalFont(times(-20));
    l.setColor(colors::clWhite);
    l.resize(300, 40);
    l.setCaption("AB");
    const int plain = inkBounds(l.grab().toImage()).width();
    l.setCaption("A&B");
    const int withAmp = inkBounds(l.grab().toImage()).width();
    // An ampersand swallowed as a mnemonic would leave both widths about equal. Half its advance
    // is a margin that a drawn one clears easily.
    EXPECT_GT(withAmp, plain + l.fontMetrics().horizontalAdvance("&") / 2);
    EXPECT_EQ(l.lines(), QStringList{"A&B"});
}

TEST(Label, TransparentOrFilledAndClipped)
{
    QWidget page;
    page.resize(200, 200);
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    // Red marks the page and yellow the label, so a pixel's colour tells which of them painted it.
    pal.setColor(QPalette::Window, Qt::red);
    page.setPalette(pal);

    Label* l = new Label(&page);
    l->setLogicalFont(times(-16));
    l->setGeometry(10, 10, 100, 30);
    l->setWordWrap(true);
    // Long enough to wrap onto more lines than 30 pixels of height can show, which the clipping
    // check below needs.
    l->setCaption("un deux trois quatre cinq six sept huit neuf dix onze douze");
    l->setColor(colors::clYellow);

    // The label covers rows 10 to 39, so row 41 belongs to the page and must be red across its
    // full width.
    QImage img = page.grab().toImage();
    EXPECT_EQ(count(img, QRect(10, 10, 100, 30), Qt::red), 0) << "the colour fills the whole bounds";
    EXPECT_GT(count(img, QRect(10, 10, 100, 30), Qt::yellow), 0);
    // Text below the label's bottom is clipped: the page shows there.
    for (int x = 0; x < 200; ++x) ASSERT_EQ(QColor(img.pixel(x, 41)), QColor(Qt::red)) << x;

    l->setTransparent(true);
    img = page.grab().toImage();
    EXPECT_EQ(count(img, QRect(10, 10, 100, 30), Qt::yellow), 0)
        << "a transparent label paints no background";
    // The red of the page now shows between the letters.
    EXPECT_GT(count(img, QRect(10, 10, 100, 30), Qt::red), 0);
    EXPECT_TRUE(inkBounds(img.copy(10, 10, 100, 30)).isValid()) << "its text is still drawn";
}

TEST(Label, TransparentShowsThePictureBelow)
{
    QWidget page;
    page.resize(100, 100);
    QPixmap green(100, 100);
    green.fill(Qt::green);
    auto* picture = new QLabel(&page);
    picture->setPixmap(green);
    picture->setGeometry(0, 0, 100, 100);
    auto* l = new Label(&page);
    l->setGeometry(10, 10, 50, 20);
    l->setTransparent(true);
    l->setCaption("x");
    const QImage img = page.grab().toImage();
    // The label covers 50*20 = 1000 pixels, which leaves fewer than 100 for the letter and its
    // blended edges.
    EXPECT_GT(count(img, QRect(10, 10, 50, 20), Qt::green), 900);
}

TEST(Label, AutoSizeFollowsTheText)
{
    Label l;
    l.setLogicalFont(times(-16));
    l.resize(5, 5);
    // The font is set first, and the caption set afterwards must replace the 5 by 5 size.
    l.setAutoSize(true);
    l.setCaption("Vous avez oublié");
    const QFontMetrics fm = l.fontMetrics();
    EXPECT_EQ(l.size(), QSize(fm.horizontalAdvance("Vous avez oublié"), fm.height()));
    l.setCaption("a\nb");
    EXPECT_EQ(l.height(), 2 * fm.height());

    // Automatic sizing is off unless asked for, so a long caption leaves these bounds alone.
    Label fixed;
    fixed.resize(50, 20);
    fixed.setCaption("a much longer caption than fits");
    EXPECT_EQ(fixed.size(), QSize(50, 20));
}

TEST(Label, ClickAndHint)
{
    Label l;
    l.resize(100, 30);
    l.show();
    QSignalSpy clicks(&l, &Label::clicked);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&l, Qt::RightButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(50, 15));
    // x = 150 is beyond the label's width of 100.
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(150, 15));
    EXPECT_EQ(clicks.count(), 1) << "released outside: no click";

    // A double click as the window system delivers it: press, release, double click, release.
    const QPointF at(50, 15);
    // The events are sent by hand to get this exact sequence. The first press and release make the
    // click, and the double-click event with its release must add none, so the count goes from 1
    // to 2.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
        // A release reports no button as still held, unlike the press and the double click.
        QMouseEvent e(type, at, l.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&l, &e);
    }
    EXPECT_EQ(clicks.count(), 2) << "a double click is one click";

    l.setHint("\"Cliquez\" pour relancer le média");
    // The hint is stored apart from the tool tip and reaches it only while showing is on, so
    // switching it off does not lose the text.
    EXPECT_TRUE(l.toolTip().isEmpty());
    l.setShowHint(true);
    EXPECT_EQ(l.toolTip(), "\"Cliquez\" pour relancer le média");
    l.setShowHint(false);
    EXPECT_TRUE(l.toolTip().isEmpty());
    EXPECT_EQ(l.hint(), "\"Cliquez\" pour relancer le média");
}

TEST(Label, KeepsItsColourCodes)
{
    Label l;
    // A palette code, which must come back unchanged instead of being turned into RGB.
    l.setColor(0x01000005);
    fonts::LogicalFont f = times(-16, colors::clBtnText);
    l.setLogicalFont(f);
    EXPECT_EQ(l.color(), 0x01000005);
    EXPECT_EQ(l.logicalFont().color(), colors::clBtnText);
    EXPECT_EQ(l.logicalFont(), f);
    EXPECT_EQ(l.font().pixelSize(), 16);
}
