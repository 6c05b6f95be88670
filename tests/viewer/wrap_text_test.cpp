/*
 * Checks how text is broken into lines and how wide a line with style codes is. Wrapper runs
 * WrapText and MeasureLine on a context with fixed character widths, so the expected breaks can be
 * worked out by hand. Between lines the style lives in the selected font and in a style number,
 * and the tests check that the two stay in step. The last test compares WrapText with
 * WrapTextRemeasuring on a long text in the real fonts.
 */
#include <gtest/gtest.h>

#include "tests/viewer/fixed_device_context.h"
#include "tests/viewer/french_text.h"
#include "viewer/qt_device_context.h"
#include "viewer/wrap_text.h"

using namespace viewer;
using Lines = std::vector<std::string>;

namespace {

struct Wrapper {
    StyleFonts fonts;
    FixedDC dc;
    int count = 0;
    std::vector<char> buffer;

    // Takes the text by value, because WrapText edits it in place and needs the ending zero that
    // is added here.
    Lines Wrap(std::string text, int width, bool codes = false)
    {
        TextFormat fmt{fonts, LogFont{"Fixed"}, codes};
        fonts.CreateStyleFonts(fmt.systemFont);
        // The last argument of WrapText is the starting style, 0, so the font of that style has to
        // be selected beforehand; the font found is put back afterwards.
        HFONT kept = dc.SelectFont(fonts.Font(0));
        // Sized before the zero is added, which makes it twice the text, as in the viewer.
        buffer.assign(2 * text.size(), '\0');
        text.push_back('\0');
        count = WrapText(dc, fmt, text.data(), buffer, width, 0);
        dc.SelectFont(kept);
        return StoredLines(buffer, count);
    }
    int Measure(std::string_view line, bool codes, int style = 0)
    {
        TextFormat fmt{fonts, LogFont{"Fixed"}, codes};
        fonts.CreateStyleFonts(fmt.systemFont);
        // MeasureLine counts from the font that is selected, so it has to match the style passed
        // in.
        dc.SelectFont(fonts.Font(style));
        return MeasureLine(dc, fmt, line, style);
    }
};

struct Case {
    const char* name;
    std::string text;
    // In pixels, and a line may fill it exactly: "ab cd" is 5 * 8 = 40 and fits in 40 but not in
    // 39. With codes, bold "ab" and plain " cd" make 20 + 24 = 44.
    int width;
    bool codes;
    // An empty line is stored as "\n", since a line of no characters could not be told from the
    // unused zeros of the buffer. A first word wider than the window gets such a line before it. A
    // single LF counts as a space, while two end the line.
    Lines lines;
};

// Characters are 8 pixels wide, 10 in bold.
const Case kCases[] = {
    {"two words that fit", "ab cd", 40, false, {"ab cd"}},
    {"two words just too wide", "ab cd", 39, false, {"ab", "cd"}},
    {"first word wider than the window", "abcdefgh ij", 32, false, {"\n", "abcdefgh", "ij"}},
    {"window narrower than a character", "a b c", 4, false, {"\n", "a", "b", "c"}},
    {"CR LF CR LF", "a\r\n\r\nb", 100, false, {"a", "\n", "b"}},
    {"LF LF", "a\n\nb", 100, false, {"a", "b"}},
    {"LF LF LF", "a\n\n\nb", 100, false, {"a", "\n", "b"}},
    {"space before LF", "a \nb", 100, false, {"a b"}},
    {"ends in CR LF", "a\r\n", 100, false, {"a"}},
    {"ends in CR LF CR LF", "a\r\n\r\n", 100, false, {"a", "\n"}},
    {"begins with CR LF", "\r\na", 100, false, {"\n", "a"}},
    {"CR alone breaks", "a\rb", 100, false, {"a", "b"}},
    {"two spaces before a word that does not fit", "ab  cd", 40, false, {"ab ", "cd"}},
    {"leading spaces stay", "   abc", 100, false, {"   abc"}},
    {"trailing spaces go", "abc   ", 100, false, {"abc"}},
    {"spaces only", "    ", 100, false, {}},
    {"empty text", "", 100, false, {}},
    {"a tab is part of a word", "a\tb c", 24, false, {"a\tb", "c"}},
    {"codes off: measured as text", "\\bab cd", 40, false, {"\\bab", "cd"}},
    {"codes on: take no width", "\\bab\\b cd", 44, true, {"\\bab\\b cd"}},
    {"codes on: bold carried across lines", "\\bxx yy zz\\b", 45, true, {"\\bxx", "yy", "zz\\b"}},
    {"codes on: bold ended, plain again", "\\bxx\\b yy zz", 45, true, {"\\bxx\\b yy", "zz"}},
    {"codes on: backslash before a space joins words", "ab\\ cd", 32, true, {"ab\\ cd"}},
};

}  // namespace

TEST(WrapText, EdgeCases)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Wrapper w;
        EXPECT_EQ(w.Wrap(c.text, c.width, c.codes), c.lines);
        EXPECT_EQ(w.count, int(c.lines.size()));
    }
}

TEST(WrapText, ANulByteEndsTheText)
{
    Wrapper w;
    EXPECT_EQ(w.Wrap(std::string("ab\0cd", 5), 100), Lines{"ab"});
}

TEST(WrapText, RemovesTrailingSpacesInPlaceAndLeavesTheRestOfTheBufferZero)
{
    Wrapper w;
    StyleFonts fonts;
    TextFormat fmt{fonts, LogFont{"Fixed"}, false};
    fonts.CreateStyleFonts(fmt.systemFont);
    char text[] = "ab cd  ";
    // Twice the 7 characters of the text.
    std::vector<char> buffer(14, '\0');
    int n = WrapText(w.dc, fmt, text, buffer, 100, 0);
    EXPECT_STREQ(text, "ab cd");
    EXPECT_EQ(n, 1);
    // A line is stored with its ending zero, so "ab cd" takes 6 bytes and the trailing spaces take
    // none.
    EXPECT_EQ(std::string(buffer.data(), 6), std::string("ab cd\0", 6));
    for (std::size_t i = 6; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '\0');
}

TEST(WrapText, GrowsTheLineBufferWhenANarrowWindowNeedsMore)
{
    Wrapper w;
    // "a" needs the marker and the word: four bytes where twice the text gives two.
    EXPECT_EQ(w.Wrap("a", 4), (Lines{"\n", "a"}));
    EXPECT_GE(w.buffer.size(), 4u);
}

TEST(WrapText, CutsAWordNoLineCanHoldIntoPieces)
{
    Wrapper w;
    std::string word(2500, 'x');
    // The word is 20000 pixels wide and would fit, so it is the length limit that cuts it, not the
    // window. "ab" is closed first, as the word cannot join it.
    Lines lines = w.Wrap("ab " + word + " cd", 100000);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ab");
    EXPECT_EQ(lines[1], std::string(1023, 'x'));
    EXPECT_EQ(lines[2], std::string(1023, 'x'));
    // 2500 - 2 * 1023 = 454. The last piece is an open line like any other, so the next word still
    // joins it.
    EXPECT_EQ(lines[3], std::string(454, 'x') + " cd");
}

TEST(WrapText, NeverCutsInsideACode)
{
    Wrapper w;
    std::string word;
    // 1200 bytes of codes without any width, which only the length limit can break.
    for (int i = 0; i < 300; ++i) word += "\\c05";
    Lines lines = w.Wrap(word, 100, true);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(l.size() + 1, kLineBytes);
        // A code is 4 bytes, so a line cut inside one would have a length that 4 does not divide.
        // With 1023 characters at most, the longest such line has 1020.
        EXPECT_EQ(l.size() % 4, 0u);
        joined += l;
    }
    EXPECT_EQ(joined, word);
}

TEST(WrapText, AWidthlessLineOfCodesIsClosedBeforeItPassesTheLimit)
{
    Wrapper w;
    std::string text;
    for (int i = 0; i < 300; ++i) text += i ? " \\b\\b" : "\\b\\b";
    Lines lines = w.Wrap(text, 100, true);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(l.size() + 1, kLineBytes);
        // The space at a break is not stored, so putting one back between the lines must restore
        // the text exactly.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text);
}

TEST(MeasureLine, CodesTakeNoWidthOnlyWhenOn)
{
    Wrapper w;
    // Two bold characters of 10 pixels; with codes off, the next check counts all six characters
    // at 8.
    EXPECT_EQ(w.Measure("\\bab\\b", true), 20);  // bold between the codes
    EXPECT_EQ(w.Measure("\\bab\\b", false), 48);
    EXPECT_EQ(w.Measure("C:\\DOS", true), 32);  // shows as C:OS
    // A colour code takes its two digits with it, leaving "a" and "b".
    EXPECT_EQ(w.Measure("a\\c05b", true), 16);
    // A lone backslash at the end has no width either.
    EXPECT_EQ(w.Measure("ab\\", true), 16);
    EXPECT_EQ(w.Measure("ab", true, kStyleBold), 20);
    EXPECT_EQ(w.Measure("\\bab", true, kStyleBold), 16);  // the code ends the bold
}

TEST(MeasureLine, LeavesTheFontItFound)
{
    Wrapper w;
    TextFormat fmt{w.fonts, LogFont{"Fixed"}, true};
    w.fonts.CreateStyleFonts(fmt.systemFont);
    w.dc.SelectFont(w.fonts.Font(0));
    MeasureLine(w.dc, fmt, "\\ba\\ib", 0);
    // The line ends in bold italic, yet measuring must put the plain font back, or the caller
    // would go on in the wrong one.
    EXPECT_EQ(w.dc.CurrentFont(), w.fonts.Font(0));
    EXPECT_EQ(StyleAfterLine(w.dc, fmt, "\\ba\\ib", 0), kStyleBold | kStyleItalic);
    // StyleAfterLine, in contrast, leaves the font of the style it returns selected, so the next
    // line can start in it.
    EXPECT_EQ(w.dc.CurrentFont(), w.fonts.Font(kStyleBold | kStyleItalic));
    fmt.FormatCodes = false;
    EXPECT_EQ(StyleAfterLine(w.dc, fmt, "\\b", 0), 0);
}

TEST(StyleFonts, EightStylesFromTheSystemFont)
{
    StyleFonts fonts;
    LogFont system{"Sans", 16, 700, false, false};
    fonts.CreateStyleFonts(system);
    for (int s = 0; s < 8; ++s) {
        const LogFont& f = *fonts.Font(s);
        EXPECT_EQ(f.face, "Sans");
        EXPECT_EQ(f.height, 16);
        // Weight comes from the style bit alone: the system font here is bold at 700, and style 0
        // still gets 400. Otherwise bold codes would show no difference.
        EXPECT_EQ(f.weight, (s & 1) ? 700 : 400) << s;
        EXPECT_EQ(f.italic, (s & 2) != 0) << s;
        EXPECT_EQ(f.underline, (s & 4) != 0) << s;
    }
    fonts.DeleteStyleFonts();
    EXPECT_EQ(fonts.Font(0), nullptr);
}

// The running widths give the lines the whole-line measure gives, with the real fonts, on a long text
// whose codes switch fonts inside words, at line ends and across them.
TEST(WrapText, SameLinesAsMeasuringEveryTrialLineWhole)
{
    using Wrap = int (*)(DeviceContext&, const TextFormat&, char*, std::vector<char>&, int, int);
    // Each run gets its own context, fonts and copy of the text, so nothing the first wrapper
    // changes can reach the second.
    auto lines = [](Wrap wrap, std::string text, int width, bool codes) {
        QtDeviceContext dc(nullptr);
        StyleFonts fonts;
        TextFormat fmt{fonts, PlatformSystemFont(), codes};
        fonts.CreateStyleFonts(fmt.systemFont);
        HFONT kept = dc.SelectFont(fonts.Font(0));
        std::vector<char> buffer(2 * text.size(), '\0');
        text.push_back('\0');
        int count = wrap(dc, fmt, text.data(), buffer, width, 0);
        // SelectFont returns the font selected until then, so this also checks that the wrapper
        // left the plain font in place.
        EXPECT_EQ(dc.SelectFont(kept), fonts.Font(0));
        return StoredLines(buffer, count);
    };
    for (bool codes : {false, true}) {
        const std::string text = viewertest::FrenchText(32500, codes);
        for (int width : {620, 237}) {
            SCOPED_TRACE(testing::Message() << "codes " << codes << ", width " << width);
            Lines fast = lines(WrapText, text, width, codes);
            // Two wrappers that both returned next to nothing would agree as well, so the number
            // of lines is checked first.
            EXPECT_GT(fast.size(), 300u);
            EXPECT_EQ(fast, lines(WrapTextRemeasuring, text, width, codes));
        }
    }
}
