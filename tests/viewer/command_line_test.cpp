/*
 * Pins down how a viewer command line is read: a file name, four numbers, then an optional quoted
 * title and option words. A table of lines is run through ParseCommandLine and compared field by
 * field. The remaining tests cover the placement of the window on the screen, the cutting of long
 * texts, the words that ask for closing and the base name of a path.
 */
#include <gtest/gtest.h>

#include "viewer/command_line.h"

using namespace viewer;

namespace {

// The style when neither title nor closebox is given. In the table a title adds WS_CAPTION, and
// closebox adds WS_CAPTION and WS_SYSMENU even without a title.
constexpr std::uint32_t kPlain = WS_POPUP | WS_VSCROLL;

// The numbers stand in command line order, top before left: "10 20 300 200" means top 10, left 20,
// width 300, height 200.
struct Case {
    const char* line;
    const char* file;
    int top, left, width, height;
    std::uint32_t style;
    const char* title;
    bool format;
    bool end;
};

// The size is cut to what is left of a 640 x 480 frame: left 500 leaves a width of 640 - 500 =
// 140, top 400 leaves a height of 80, and a position beyond the edge leaves 0. A single blank or
// comma ends a number, so a doubled blank reads as an empty first number, 0, and shifts the
// others: 0, 10, 20, 300, with 200 dropped. 99999 is held at 32767.
const Case kCases[] = {
    {"readme.txt 10 20 300 200", "readme.txt", 10, 20, 300, 200, kPlain, "", false, false},
    {"readme.txt 10,20,300,200", "readme.txt", 10, 20, 300, 200, kPlain, "", false, false},
    {"readme.txt  10 20 300 200", "readme.txt", 0, 10, 20, 300, kPlain, "", false, false},
    {"readme.txt 0 500 300 200", "readme.txt", 0, 500, 140, 200, kPlain, "", false, false},
    {"readme.txt 400 0 300 200", "readme.txt", 400, 0, 300, 80, kPlain, "", false, false},
    {"readme.txt 0 640 300 200", "readme.txt", 0, 640, 0, 200, kPlain, "", false, false},
    {"readme.txt 500 700 300 200", "readme.txt", 500, 700, 0, 0, kPlain, "", false, false},
    {"readme.txt 99999 0 100 100", "readme.txt", 32767, 0, 100, 0, kPlain, "", false, false},
    {"readme.txt", "readme.txt", 0, 0, 0, 0, kPlain, "", false, false},
    {"readme.txt 10", "readme.txt", 10, 0, 0, 0, kPlain, "", false, false},
    {"readme.txt 1 2 3 4 \"My text\"", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION, "My text", false,
     false},
    {"readme.txt 1 2 3 4 closebox", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION | WS_SYSMENU, "", false,
     false},
    {"readme.txt 1 2 3 4 \"T\" closebox", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION | WS_SYSMENU, "T",
     false, false},
    {"readme.txt 1 2 3 4 \"T closebox format", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION,
     "T closebox format", false, false},
    {"readme.txt 1 2 3 4 \"A\"\"B\"format", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION, "B", true, false},
    {"readme.txt 1 2 3 4 CLOSEBOX", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION | WS_SYSMENU, "", false,
     false},
    {"readme.txt 1 2 3 4 closeboxes", "readme.txt", 1, 2, 3, 4, kPlain | WS_CAPTION | WS_SYSMENU, "", false,
     false},
    {"readme.txt 1 2 3 4 FORMAT", "readme.txt", 1, 2, 3, 4, kPlain, "", true, false},
    {"readme.txt 1 2 3 4 formatted", "readme.txt", 1, 2, 3, 4, kPlain, "", true, false},
    {"readme.txt 1 2 3 4 x   format", "readme.txt", 1, 2, 3, 4, kPlain, "", true, false},
    {"readme.txt 0 0 320 240 close", "readme.txt", 0, 0, 320, 240, kPlain, "", false, true},
    {"readme.txt 0 0 320 240 closed", "readme.txt", 0, 0, 320, 240, kPlain, "", false, true},
    {"readme.txt 0 0 320 240 format Close closebox", "readme.txt", 0, 0, 320, 240, kPlain, "", true, true},
};

}  // namespace

TEST(CommandLine, ReadsEveryFieldByTheGrammar)
{
    for (const Case& c : kCases) {
        // Names the command line in each failure message, since the checks alone don't show which
        // case they belong to.
        SCOPED_TRACE(c.line);
        ViewerCommandLine r = ParseCommandLine(c.line);
        EXPECT_EQ(r.TextFileName, c.file);
        EXPECT_EQ(r.Top, c.top);
        EXPECT_EQ(r.Left, c.left);
        EXPECT_EQ(r.Width, c.width);
        EXPECT_EQ(r.Height, c.height);
        EXPECT_EQ(r.style, c.style);
        // The last title wins, so "A" followed by "B" gives B. A quote left open takes the rest of
        // the line, option words included.
        EXPECT_EQ(r.title, c.title);
        // Option words match by their beginning and in either case, so "formatted" counts as
        // format; unknown words are skipped.
        EXPECT_EQ(r.FormatCodes, c.format);
        // "close" and "closed" ask for the end, but "closebox" alone doesn't, although it begins
        // the same way.
        EXPECT_EQ(r.endNow, c.end);
    }
}

TEST(CommandLine, PlacesTheWindowInTheFrameCentredOnTheScreen)
{
    ViewerCommandLine r = ParseCommandLine("readme.txt 10 20 300 200");
    // The 640 x 480 frame is centred: (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60, to which left
    // 20 and top 10 are added.
    FramePoint o = FrameOrigin(800, 600);
    EXPECT_EQ(o.x + r.Left, 100);
    EXPECT_EQ(o.y + r.Top, 70);
    EXPECT_EQ(FrameOrigin(640, 480).x, 0);
    EXPECT_EQ(FrameOrigin(640, 480).y, 0);
    // The division truncates toward zero.
    EXPECT_EQ(FrameOrigin(639, 479).x, 0);
    // A screen smaller than the frame gives a negative origin, not zero: (400 - 480) / 2 = -40.
    EXPECT_EQ(FrameOrigin(600, 400).y, -40);
}

TEST(CommandLine, CutsOverlongFileNamesAndTitlesButReadsOn)
{
    std::string name(300, 'n');
    std::string title(400, 't');
    // The numbers and the word after the long texts show that the excess is skipped and not taken
    // for the next field.
    ViewerCommandLine r = ParseCommandLine(name + " 1 2 3 4 \"" + title + "\" format");
    EXPECT_EQ(r.TextFileName, std::string(249, 'n'));
    EXPECT_EQ(r.title, std::string(255, 't'));
    EXPECT_EQ(r.Top, 1);
    EXPECT_EQ(r.Height, 4);
    EXPECT_TRUE(r.FormatCodes);
}

TEST(CommandLine, CloseRules)
{
    // Only the first five letters count, in either case, so a file called closeup.txt matches too.
    // A blank in front prevents the match.
    for (const char* yes : {"close", "CLOSE", "Close", "closeup.txt 0 0 10 10", "closebox"})
        EXPECT_TRUE(BeginsWithClose(yes)) << yes;
    for (const char* no : {"", "clos", " close", "xclose"}) EXPECT_FALSE(BeginsWithClose(no)) << no;
    // Here the whole text must be the word: one more letter or a trailing blank is refused.
    for (const char* yes : {"close", "CLOSE", "Close", "cLoSe"}) EXPECT_TRUE(IsCloseCommand(yes)) << yes;
    for (const char* no : {"closed", " close", "close ", "", "clos", "readme.txt 0 0 10 10"})
        EXPECT_FALSE(IsCloseCommand(no)) << no;
}

TEST(CommandLine, BaseNameCountsOnlyTheBackslash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\TEXTS\\README.TXT", "README.TXT"},
        {"README.TXT", "README.TXT"},
        {"C:README.TXT", "C:README.TXT"},
        {"a/b/README.TXT", "a/b/README.TXT"},
        {"C:\\TEXTS\\", ""},
        {"", ""},
    };
    // Slashes and the drive colon don't separate, so such paths come back whole; a trailing
    // backslash leaves an empty name.
    for (auto [path, base] : cases) EXPECT_EQ(BaseName(path), base) << path;
    std::string_view p = "C:\\X\\Y.TXT";
    // The last backslash is at index 4, so the name starts at 5. Comparing pointers shows that the
    // result refers to the caller's text, which must therefore outlive it.
    EXPECT_EQ(BaseName(p).data(), p.data() + 5);  // a position in the same text
}
