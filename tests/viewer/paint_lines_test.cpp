/*
 * Paints lines through PaintLines into a FixedDC and checks both the runs drawn and the pixels
 * covered. Expected positions follow from that context's metrics: 8 pixels a character, 10 in
 * bold, and rows of 16. The line range runs from first up to, but not including, end.
 */
#include <gtest/gtest.h>

#include "tests/viewer/fixed_device_context.h"
#include "viewer/paint_lines.h"

using namespace viewer;

namespace {

constexpr int kWidth = 120;
// Six whole rows take 96 pixels, leaving a strip of 4 that must be painted too.
constexpr int kHeight = 100;

std::vector<char> Buffer(const std::vector<std::string>& lines)
{
    std::vector<char> b;
    for (const std::string& l : lines) {
        b.insert(b.end(), l.begin(), l.end());
        b.push_back('\0');
    }
    // One more terminator follows the last line, so even an empty list gives a buffer with
    // something in it.
    b.push_back('\0');
    return b;
}

struct Painter {
    StyleFonts fonts;
    FixedDC dc{kWidth, kHeight};

    void Paint(const std::vector<std::string>& lines, int first, int end, bool codes, COLORREF start = 0)
    {
        // PaintLines takes no colour argument: the start colour is the one the context has when
        // painting begins.
        dc.SetTextColor(start);
        TextFormat fmt{fonts, LogFont{"Fixed"}, codes};
        PaintLines(dc, fmt, Buffer(lines), RECT{0, 0, kWidth, kHeight}, first, end);
    }
};

}  // namespace

TEST(PaintLines, NoLinesPaintsTheWholeClientAreaWhite)
{
    // An empty range at the top and one just past the two lines must behave alike.
    for (auto [first, end] : {std::pair{0, 0}, std::pair{2, 2}}) {
        Painter p;
        p.Paint({"ab", "cd"}, first, end, true);
        EXPECT_TRUE(p.dc.All(0, 0, kWidth, kHeight, 'W'));
        EXPECT_TRUE(p.dc.Texts().empty());
    }
}

TEST(PaintLines, EveryPixelIsPaintedAndTheRestBelowIsWhite)
{
    for (bool codes : {false, true}) {
        SCOPED_TRACE(codes);
        Painter p;
        p.Paint({"abc", "\n", "de"}, 0, 3, codes);
        EXPECT_TRUE(p.dc.All(0, 0, 24, 16, 'T'));
        EXPECT_TRUE(p.dc.All(24, 0, kWidth, 16, 'W'));
        EXPECT_TRUE(p.dc.All(0, 16, kWidth, 32, 'W'));  // the empty-line marker's row
        EXPECT_TRUE(p.dc.All(0, 32, 16, 48, 'T'));
        EXPECT_TRUE(p.dc.All(16, 32, kWidth, 48, 'W'));
        EXPECT_TRUE(p.dc.All(0, 48, kWidth, kHeight, 'W'));
        ASSERT_EQ(p.dc.Texts().size(), 2u);
    }
}

TEST(PaintLines, WithCodesOffBackslashesAreDrawnInThePlainFont)
{
    Painter p;
    p.Paint({"a\\bc\\c03d"}, 0, 1, false);
    auto texts = p.dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "a\\bc\\c03d");
    EXPECT_EQ(texts[0].weight, 400);
    // All nine characters are drawn, the backslashes among them, so white begins at 9 * 8 = 72.
    EXPECT_TRUE(p.dc.All(9 * 8, 0, kWidth, 16, 'W'));
}

TEST(PaintLines, ColourCodesAndTheStartColour)
{
    Painter p;
    const COLORREF start = RGB(1, 2, 3);
    // The six runs are a and b, then c, d, e and f. Codes take no width, even \cxx, which has no
    // digits: c, d and e fill 24 pixels, so f starts at 24 and ends at 32.
    p.Paint({"a\\c03b", "c\\c00d\\c99e\\cxxf\\c1"}, 0, 2, true, start);
    auto t = p.dc.Texts();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].colour, start);
    EXPECT_EQ(t[1].colour, RGB(255, 0, 0));
    EXPECT_EQ(t[2].text, "c");
    EXPECT_EQ(t[2].colour, RGB(255, 0, 0));  // carried across the line end
    EXPECT_EQ(t[3].colour, start);           // 00
    EXPECT_EQ(t[4].text, "e");               // 99: the start colour, code not drawn
    EXPECT_EQ(t[4].colour, start);
    EXPECT_EQ(t[5].text, "f");
    EXPECT_EQ(t[5].x, 24);
    EXPECT_TRUE(p.dc.All(32, 16, kWidth, 32, 'W'));  // "\c1" at the end draws nothing
}

TEST(PaintLines, StylesAndColoursAboveTheFirstLineCarryIntoIt)
{
    const std::vector<std::string> lines{"\\baa \\c07", "bb", "cc\\bdd", "ee"};
    Painter fromTop;
    fromTop.Paint(lines, 0, 4, true);
    Painter scrolled;
    scrolled.Paint(lines, 2, 4, true);

    auto all = fromTop.dc.Texts();
    auto shown = scrolled.dc.Texts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "cc");
    EXPECT_EQ(shown[0].weight, 700);
    EXPECT_EQ(shown[0].colour, RGB(0, 0, 255));
    EXPECT_EQ(shown[1].text, "dd");
    EXPECT_EQ(shown[1].weight, 400);
    EXPECT_EQ(shown[2].text, "ee");
    EXPECT_EQ(shown[2].weight, 400);
    // The same as when the text is painted from its top, two rows higher.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Aligned from the end: the full paint has five runs and the scrolled one three, so
        // shown[0] is compared with all[2]. Two skipped rows make the 32 pixels between them.
        const auto& a = all[all.size() - shown.size() + k];
        EXPECT_EQ(shown[k].text, a.text);
        EXPECT_EQ(shown[k].x, a.x);
        EXPECT_EQ(shown[k].y, a.y - 32);
        EXPECT_EQ(shown[k].weight, a.weight);
        EXPECT_EQ(shown[k].colour, a.colour);
    }
}

TEST(PaintLines, RowsAreTheFontHeightAndDrawnStylesFollowTheCodes)
{
    Painter p;
    // The second \i turns italic off while underline stays on, through b and into the next line,
    // where bold joins it.
    p.Paint({"\\ia\\u\\ib", "\\bc"}, 0, 2, true);
    auto t = p.dc.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(t[0].italic);
    EXPECT_FALSE(t[0].underline);
    EXPECT_FALSE(t[1].italic);
    EXPECT_TRUE(t[1].underline);
    EXPECT_EQ(t[1].x, 8);
    EXPECT_EQ(t[2].y, 16);
    EXPECT_TRUE(t[2].underline);
    EXPECT_EQ(t[2].weight, 700);
}

TEST(PaintLines, PaintingTwiceGivesTheSamePixels)
{
    Painter p;
    p.Paint({"\\bab\\c05cd", "ef"}, 1, 2, true);
    // A copy, because the second paint goes into the same grid. It also starts with whatever state
    // the first left in the context, apart from the text colour, which Paint sets again.
    auto first = p.dc.grid;
    p.Paint({"\\bab\\c05cd", "ef"}, 1, 2, true);
    ASSERT_EQ(first.size(), p.dc.grid.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].what, p.dc.grid[i].what) << i;
        ASSERT_EQ(first[i].colour, p.dc.grid[i].colour) << i;
    }
}

TEST(PaintLines, LeavesTheContextsOwnFontAndDeletesTheStyleFonts)
{
    Painter p;
    HFONT own = p.dc.CurrentFont();
    p.Paint({"\\bab"}, 0, 1, true);
    // The text ends with bold still on, yet the context must have its own font back: the style
    // fonts are gone after the paint, and a context still holding one would point at a deleted
    // font.
    EXPECT_EQ(p.dc.CurrentFont(), own);
    EXPECT_EQ(p.fonts.Font(0), nullptr);
}
