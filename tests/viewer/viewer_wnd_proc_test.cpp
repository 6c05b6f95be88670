/*
 * Drives ViewerWndProc message by message against fakes for the window, the memory and the other
 * program's window. The fake window and memory write to one shared log, which lets a test check
 * the order of allocations, message boxes, releases and destruction across both. ViewerFixture
 * writes the text to a temporary file, sends WM_CREATE and then WM_SIZE, and after that a test
 * sends its own messages and reads the viewer and the fakes. Lines are 16 pixels high unless
 * external leading is added, so scroll positions can be given as exact numbers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/current_folder_guard.h"
#include "tests/viewer/fake_window.h"
#include "viewer/viewer_wnd_proc.h"

using namespace viewer;
using Events = std::vector<std::string>;

namespace {

std::string NumberedLines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\r\n";
    return text;
}

// The log comes before the two fakes that are built on it, and the viewer comes last so that it is
// destroyed before the fakes it was given.
struct ViewerFixture {
    QTemporaryDir dir;
    EventLog log;
    FakeWindow window{log};
    FakeMemory memory{log};
    FakeClassWindows windows;
    std::unique_ptr<Viewer> viewer;

    std::string Write(const std::string& name, const std::string& bytes)
    {
        QFile f(dir.filePath(QString::fromStdString(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qsizetype(bytes.size()));
        // The file closes when f goes out of scope, so the bytes are on disk by the time the
        // caller has the path.
        return f.fileName().toStdString();
    }
    // Creates the viewer window over a file of these bytes in a client area of this size.
    void Create(const std::string& bytes, int clientHeight = 200, bool codes = false)
    {
        CreateNamed(Write("text.txt", bytes), clientHeight, codes);
    }
    // Takes the path as it is, so that a test can name a file that does not exist.
    void CreateNamed(const std::string& path, int clientHeight = 200, bool codes = false)
    {
        // In place before WM_CREATE, so that creation and the WM_SIZE after it agree on the
        // height.
        window.client.bottom = clientHeight;
        viewer = std::make_unique<Viewer>(window, windows, memory, path, codes);
        window.proc = [this](UINT m, WPARAM w, LPARAM l) { return viewer->ViewerWndProc(m, w, l); };
        Send(WM_CREATE);
        // A failed load has already destroyed the window, and a size message sent to it could add
        // events to the log that the failure test compares in full.
        if (!window.destroyed) Send(WM_SIZE, 0, MAKELPARAM(window.client.right, clientHeight));
    }
    LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) { return viewer->ViewerWndProc(m, w, l); }
};

}  // namespace

TEST(ViewerWndProc, CreationLoadsWrapsAndSetsTheScrollRange)
{
    // The range is text height less client height plus one spare line: 20 * 16 = 320, so 320 - 192
    // + 16 = 144 and 320 - 200 + 16 = 136.
    for (auto [height, max] : {std::pair{192, 144}, std::pair{200, 136}}) {
        ViewerFixture f;
        std::string text = NumberedLines(20);
        f.Create(text, height);
        EXPECT_EQ(f.viewer->LineCount(), 20);
        EXPECT_EQ(f.viewer->LineHeight(), 16);
        EXPECT_EQ(f.viewer->ScrollMax(), max);
        // The text buffer has a fixed size, while the line buffer is twice the text. The 20
        // numbers take 9 * 3 + 11 * 4 = 71 bytes, which makes 142.
        EXPECT_EQ(f.log.events, (Events{"wait", "alloc 32501", "alloc " + std::to_string(2 * text.size()),
                                        "range 0 " + std::to_string(max), "arrow"}));
    }
}

TEST(ViewerWndProc, LineHeightCountsTheExternalLeading)
{
    ViewerFixture f;
    f.window.externalLeading = 2;
    f.Create(NumberedLines(20), 180);
    EXPECT_EQ(f.viewer->LineHeight(), 18);
    // The leading counts in the spare line too: 360 - 180 + 18 = 198.
    EXPECT_EQ(f.viewer->ScrollMax(), 20 * 18 - 180 + 18);
}

TEST(ViewerWndProc, FailuresShowTheirBoxFirstThenReleaseWhatIsHeldOnce)
{
    struct Case {
        const char* name;
        // The allocation size that the fake memory turns down; 0 turns none down. The line buffer
        // for 10 bytes of text is asked for with 20, which is how the last case hits it alone.
        std::size_t refuse;
        int bytes;  // -1: no file
        // What the log holds after the initial "wait". The box comes before the release and the
        // destruction, a refused buffer is not released, and a buffer that was obtained is
        // released exactly once.
        Events tail;
    };
    const Case cases[] = {
        {"no text buffer",
         32501,
         10,
         {"refuse 32501", "box Unable to allocate text buffer", "destroy", "quit 0"}},
        {"no file",
         0,
         -1,
         {"alloc 32501", "box Unable to open text file", "release 32501", "destroy", "quit 0"}},
        {"too large",
         0,
         32501,
         {"alloc 32501", "box Text file too large", "release 32501", "destroy", "quit 0"}},
        {"no line buffer",
         20,
         10,
         {"alloc 32501", "refuse 20", "box Unable to allocate line buffer, text file too large",
          "release 32501", "destroy", "quit 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.memory.failing = c.refuse;
        if (c.bytes >= 0)
            f.Create(std::string(std::size_t(c.bytes), 'x'));
        else
            f.CreateNamed(f.dir.filePath("missing.txt").toStdString());
        Events expected{"wait"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(f.log.events, expected);
        EXPECT_TRUE(f.window.destroyed);
    }
}

TEST(ViewerWndProc, TheLargestTextLoads)
{
    ViewerFixture f;
    // 32500 characters and the ending zero fill the 32501-byte buffer exactly; one more byte is
    // the "too large" case above.
    f.Create(std::string(32500, 'x'));
    EXPECT_FALSE(f.window.destroyed);
    EXPECT_GT(f.viewer->LineCount(), 0);
}

TEST(ViewerWndProc, DestructionReleasesTheLineBufferThenTheTextBuffer)
{
    ViewerFixture f;
    f.Create("ab");
    // Drops the events of creation, so that the log holds the destruction alone.
    f.log.events.clear();
    f.window.DestroyWindow();
    // 4 is the line buffer, twice the two bytes of "ab". The releases follow the reverse order of
    // the allocations, and the quit comes after both.
    EXPECT_EQ(f.log.events, (Events{"destroy", "release 4", "release 32501", "quit 0"}));
}

TEST(ViewerWndProc, AMissingFolderFallsBackToTheOwnNameInTheCurrentFolder)
{
    ViewerFixture f;
    f.Write("own.txt", "found");
    // Made before the current folder changes, and declared after the fixture, so it goes out of
    // scope before the temporary folder is removed.
    GardeDossier garde;
    QDir::setCurrent(f.dir.path());
    // The folder does not exist, so the file can be found only by its last part, own.txt, in the
    // current folder.
    f.CreateNamed("C:\\NOWHERE\\own.txt");
    EXPECT_FALSE(f.window.destroyed);
    EXPECT_EQ(StoredLines(f.viewer->LineBuffer(), f.viewer->LineCount()), std::vector<std::string>{"found"});
}

TEST(ViewerWndProc, ANulByteEndsTheTextAndAnEmptyTextOpensEmpty)
{
    ViewerFixture f;
    // The explicit length of 9 keeps the bytes behind the zero; built from the literal alone, the
    // string would end at "ab" and the test would prove nothing.
    f.Create(std::string("ab\0cd\r\nef", 9));
    EXPECT_EQ(StoredLines(f.viewer->LineBuffer(), f.viewer->LineCount()), std::vector<std::string>{"ab"});

    ViewerFixture empty;
    empty.Create("");
    EXPECT_FALSE(empty.window.destroyed);
    EXPECT_EQ(empty.viewer->LineCount(), 0);
    // The formula would give 0 - 200 + 16 = -184 here, and the range may not go below 0.
    EXPECT_EQ(empty.viewer->ScrollMax(), 0);
}

TEST(ViewerWndProc, ScrollRequests)
{
    // The steps build on each other: pos is the position after the request, starting from where
    // the step before ended.
    struct Step {
        WPARAM request;
        LPARAM thumb;
        int pos;
        bool repaint;
    };
    // 40 lines of 16 pixels in 200 pixels: page 192, ScrollMax 456.
    const Step steps[] = {
        {SB_LINEUP, 0, 0, false},         {SB_PAGEUP, 0, 0, false},          {SB_PAGEDOWN, 0, 192, true},
        {SB_LINEDOWN, 0, 208, true},      {SB_LINEUP, 0, 192, true},         {SB_THUMBTRACK, 200, 200, false},
        {SB_THUMBTRACK, 207, 207, false}, {SB_THUMBTRACK, 208, 208, true},   {SB_PAGEUP, 0, 16, true},
        {SB_PAGEUP, 0, 0, true},          {SB_THUMBTRACK, 450, 450, true},   {SB_LINEDOWN, 0, 456, false},
        {SB_PAGEDOWN, 0, 456, false},     {SB_LINEDOWN, 0, 456, false},      {SB_TOP, 0, 456, false},
        {SB_BOTTOM, 0, 456, false},       {SB_THUMBPOSITION, 3, 456, false}, {SB_ENDSCROLL, 0, 456, false},
    };
    ViewerFixture f;
    f.Create(NumberedLines(40));
    ASSERT_EQ(f.viewer->ScrollMax(), 456);
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        int before = f.window.invalidations;
        EXPECT_EQ(f.Send(WM_VSCROLL, s.request, s.thumb), 0);
        EXPECT_EQ(f.viewer->ScrollPos(), s.pos);
        // The scroll box must follow also when nothing is repainted.
        EXPECT_EQ(f.window.scrollPos, s.pos);
        EXPECT_EQ(f.window.invalidations - before, s.repaint ? 1 : 0);
    }
}

TEST(ViewerWndProc, ATextThatFitsDoesNotScroll)
{
    ViewerFixture f;
    f.Create(NumberedLines(5));
    // 5 * 16 - 200 + 16 is negative, so the range is 0 and each request below is held at position
    // 0.
    EXPECT_EQ(f.viewer->ScrollMax(), 0);
    for (WPARAM r : {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP, SB_PAGEUP}) {
        f.Send(WM_VSCROLL, r);
        EXPECT_EQ(f.viewer->ScrollPos(), 0);
    }
    EXPECT_EQ(f.window.invalidations, 0);
}

TEST(ViewerWndProc, TheSizeChangesThePageAndTheRangeButNotTheWrap)
{
    ViewerFixture f;
    f.Create(NumberedLines(40));
    EXPECT_EQ(f.viewer->ScrollMax(), 456);
    f.Send(WM_SIZE, 0, MAKELPARAM(200, 100));
    // 640 - 100 + 16 = 556. The page shrinks as well, to 100 / 16 = 6 whole lines, so the page
    // down below lands on 96.
    EXPECT_EQ(f.viewer->ScrollMax(), 556);
    EXPECT_EQ(f.window.scrollMax, 556);
    f.Send(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(f.viewer->ScrollPos(), 96);
    EXPECT_EQ(f.viewer->LineCount(), 40);

    f.Send(WM_VSCROLL, SB_THUMBTRACK, 556);
    f.Send(WM_SIZE, 0, MAKELPARAM(200, 300));  // a taller client area: the bottom comes up
    EXPECT_EQ(f.viewer->ScrollMax(), 356);
    // The old position 556 lies past the new maximum of 640 - 300 + 16 = 356 and has to be pulled
    // back, or the view would stay beyond the end of the text.
    EXPECT_EQ(f.viewer->ScrollPos(), 356);
    EXPECT_EQ(f.window.scrollPos, 356);
}

TEST(ViewerWndProc, PaintsOnlyTheWholeLinesFromTheFirstVisibleOne)
{
    struct Case {
        int height;
        int first, last;  // 1-based, as shown
    };
    // Scrolled to the end, height 192 gives position 144 and 144 / 16 = 9 lines skipped, so 10 is
    // the first shown. Height 200 gives 136, and 136 / 16 rounds down to 8, so 9 is the first.
    for (Case c : {Case{192, 10, 20}, Case{200, 9, 20}}) {
        ViewerFixture f;
        f.Create(NumberedLines(20), c.height);
        f.Send(WM_VSCROLL, SB_THUMBTRACK, f.viewer->ScrollMax());
        f.Send(WM_PAINT);
        auto texts = f.window.paintDc->Texts();
        ASSERT_EQ(int(texts.size()), c.last - c.first + 1);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text, std::to_string(c.first + int(k)));
            // The first line sits at the very top even at position 136, which is no multiple of
            // 16: painting goes by whole lines, not by the pixel position.
            EXPECT_EQ(texts[k].y, int(k) * 16);
        }
        // The strip below the last line must be painted white too, or remains of an earlier page
        // would stay there.
        EXPECT_TRUE(f.window.paintDc->All(0, int(texts.size()) * 16, 200, c.height, 'W'));
    }
}

TEST(ViewerWndProc, KeysGoToTheHostAndScrollNothing)
{
    ViewerFixture f;
    f.Create(NumberedLines(40));
    EXPECT_EQ(f.Send(WM_KEYDOWN, 0x22, 0x01510001), 0);
    // 0xC1510001 is the press value with bits 31 and 30 added for the release. Bit 31 is the sign
    // of a 32-bit value, so the number is negative and must reach the host unchanged.
    EXPECT_EQ(f.Send(WM_KEYUP, 0x22, LPARAM(std::int32_t(0xC1510001u))), 0);
    ASSERT_EQ(f.windows.sent.size(), 2u);
    EXPECT_EQ(f.windows.sent[0].className, "PreviewWindow");
    EXPECT_EQ(f.windows.sent[0].message, WM_KEYDOWN);
    EXPECT_EQ(f.windows.sent[0].wParam, 0x22u);
    EXPECT_EQ(f.windows.sent[0].lParam, 0x01510001);
    EXPECT_EQ(f.windows.sent[1].message, WM_KEYUP);
    EXPECT_EQ(f.windows.sent[1].lParam, LPARAM(std::int32_t(0xC1510001u)));
    EXPECT_EQ(f.viewer->ScrollPos(), 0);
}

TEST(ViewerWndProc, SystemKeysAreNotHandedToTheHost)
{
    ViewerFixture f;
    f.Create("ab");
    f.log.events.clear();
    // 0x73 is F4, and bit 29 of lParam says that Alt is held. Alt+F4 belongs to the default
    // handling, which can turn it into a close command.
    EXPECT_EQ(f.Send(WM_SYSKEYDOWN, 0x73, 0x203E0001), 0);
    EXPECT_EQ(f.Send(WM_SYSKEYUP, 0x73, LPARAM(std::int32_t(0xE03E0001u))), 0);
    EXPECT_TRUE(f.windows.sent.empty());
    EXPECT_EQ(f.log.events, (Events{"default 260 115", "default 261 115"}));
}

TEST(ViewerWndProc, SwallowsTheWindowSwitchingCommandsOnly)
{
    ViewerFixture f;
    f.Create("ab");
    f.log.events.clear();
    // The system uses the low four bits of a WM_SYSCOMMAND code for itself, so the procedure has
    // to mask them off before comparing; the last two values check that.
    for (WPARAM c : {SC_TASKLIST, SC_NEXTWINDOW, SC_PREVWINDOW, SC_TASKLIST | 3, SC_NEXTWINDOW | 0xF})
        EXPECT_EQ(f.Send(WM_SYSCOMMAND, c), 0);
    EXPECT_TRUE(f.log.events.empty());
    f.Send(WM_SYSCOMMAND, SC_CLOSE);
    // 274 is WM_SYSCOMMAND and 61536 is SC_CLOSE, which must get through or the close box would do
    // nothing.
    EXPECT_EQ(f.log.events, Events{"default 274 61536"});
}

TEST(ViewerWndProc, KeepsTheWindowInPlace)
{
    ViewerFixture f;
    f.Create("ab");
    WINDOWPOS pos{10, 20, 30, 40, SWP_NOSIZE};
    EXPECT_EQ(f.Send(WM_WINDOWPOSCHANGING, 0, LPARAM(&pos)), 0);
    // The procedure edits the caller's structure in place and must add its flag to those already
    // set.
    EXPECT_EQ(pos.flags, SWP_NOSIZE | SWP_NOMOVE);
}

TEST(ViewerWndProc, ClosesOnlyOnTheTaggedWordClose)
{
    struct Case {
        WPARAM tag;
        const char* text;
        bool closes;
    };
    // The whole text has to be the word, in upper or lower case, and the tag has to match. A
    // longer word, a leading space or a command line for another file leaves the window open.
    const Case cases[] = {
        {VIEWERCMD_TAG, "close", true},      {VIEWERCMD_TAG, "CLOSE", true},
        {VIEWERCMD_TAG, "Close", true},      {VIEWERCMD_TAG, "closed", false},
        {VIEWERCMD_TAG, " close", false},    {VIEWERCMD_TAG, "other.txt 0 0 10 10", false},
        {VIEWERCMD_TAG + 1, "close", false}, {VIEWERCMD_TAG, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ViewerFixture f;
        f.Create("ab");
        // The answer is 0 in all these cases, so only the window's state tells whether the command
        // was taken.
        EXPECT_EQ(f.Send(WM_VIEWERCMD, c.tag, LPARAM(c.text)), 0);
        EXPECT_EQ(f.window.destroyed, c.closes);
    }
}

TEST(ViewerWndProc, OtherMessagesGetTheDefaultHandling)
{
    ViewerFixture f;
    f.Create("ab");
    f.log.events.clear();
    f.Send(WM_CLOSE);
    EXPECT_EQ(f.log.events, Events{"default 16 0"});
}
