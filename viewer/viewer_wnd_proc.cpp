/*
 * Answers a text viewer window's messages through one switch. WM_CREATE does the heavy work: it
 * loads the text, wraps it once into zero-terminated lines and sets the scroll range. Painting,
 * sizing and scrolling then work from those stored lines and a scroll position in pixels. A failed
 * load or allocation shows a message and destroys the window.
 */
#include "viewer/viewer_wnd_proc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/core/read_file.h"
#include "viewer/command_line.h"
#include "viewer/paint_lines.h"
#include "viewer/wrap_text.h"

namespace viewer {

bool HeapMemory::Allocate(std::vector<char>& block, std::size_t size)
{
    try {
        block.assign(size, '\0');
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Swapping with an empty temporary gives the storage back, whereas clear() would keep the
// capacity.
void HeapMemory::Release(std::vector<char>& block) { std::vector<char>().swap(block); }

Viewer::Viewer(IViewerWindow& window, IClassWindows& windows, IMemory& memory, std::string TextFileName,
               bool FormatCodes)
    : window_(window),
      windows_(windows),
      memory_(memory),
      TextFileName_(std::move(TextFileName)),
      FormatCodes_(FormatCodes)
{
}

LRESULT Viewer::ViewerWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_SIZE:
            OnSize(HIWORD(lParam));
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_WINDOWPOSCHANGING:
            // Setting the flag in the caller's structure refuses the move but leaves a size change
            // alone.
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOMOVE;
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            windows_.SendToClass(kHostClass, message, wParam, lParam, {});
            return 0;
        case WM_SYSCOMMAND: {
            // The low four bits are masked off before comparing, so 0xF043 still counts as
            // SC_NEXTWINDOW (0xF040).
            WPARAM command = wParam & 0xFFF0;
            if (command == SC_TASKLIST || command == SC_NEXTWINDOW || command == SC_PREVWINDOW) return 0;
            return window_.DefWindowProc(message, wParam, lParam);
        }
        case WM_VSCROLL:
            OnVScroll(wParam, lParam);
            return 0;
        case WM_VIEWERCMD:
            // lParam is read as a pointer to text, so the tag and the null test must come first.
            if (wParam == VIEWERCMD_TAG && lParam != 0 &&
                IsCloseCommand(reinterpret_cast<const char*>(lParam)))
                window_.DestroyWindow();
            return 0;
        case WM_DESTROY:
            ReleaseBuffers();
            window_.PostQuitMessage(0);
            return 0;
        default:
            return window_.DefWindowProc(message, wParam, lParam);
    }
}

// Returns 0 on failure as well as on success, so a caller learns of a failure from the window
// having been destroyed, not from this result.
LRESULT Viewer::OnCreate()
{
    window_.SetCursor(CursorShape::Wait);
    // The extra byte stays zero behind a text of full length, which is what lets strlen and
    // WrapText find its end.
    if (!memory_.Allocate(TextBuffer_, kMaxText + 1)) {
        Fail("Unable to allocate text buffer");
        return 0;
    }
    textHeld_ = true;
    if (!LoadText()) return 0;

    std::size_t length = std::strlen(TextBuffer_.data());
    auto dc = window_.GetDC();
    TextMetrics tm = dc->GetTextMetrics();
    // At least 1, because painting and scrolling divide by it.
    LineHeight_ = std::max(1, tm.height + tm.externalLeading);
    // An empty text needs no lines: it opens an empty white window.
    if (!memory_.Allocate(LineBuffer_, 2 * length)) {
        dc.reset();
        Fail("Unable to allocate line buffer, text file too large");
        return 0;
    }
    linesHeld_ = true;

    TextFormat fmt{StyleFonts_, window_.SystemFont(), FormatCodes_};
    StyleFonts_.CreateStyleFonts(fmt.systemFont);
    HFONT kept = dc->SelectFont(StyleFonts_.Font(0));
    RECT rc = window_.GetClientRect();
    LineCount_ = WrapText(*dc, fmt, TextBuffer_.data(), LineBuffer_, rc.right - rc.left, 0);
    // The earlier font goes back into the device context before the style fonts are deleted, so
    // that no deleted font stays selected.
    dc->SelectFont(kept);
    StyleFonts_.DeleteStyleFonts();
    dc.reset();

    ScrollMax_ = ScrollMaxFor(rc.bottom - rc.top);
    window_.SetScrollRange(0, ScrollMax_, false);
    window_.SetScrollPos(ScrollPos_, true);
    window_.SetCursor(CursorShape::Arrow);
    return 0;
}

int Viewer::ScrollMaxFor(int clientHeight) const
{
    return std::max(0, LineCount_ * LineHeight_ - clientHeight + LineHeight_);
}

void Viewer::OnSize(int clientHeight)
{
    ClientHeight_ = clientHeight;
    // The text is wrapped once; only a window manager's frame, known after creation, changes the height.
    if (!linesHeld_) return;
    int max = ScrollMaxFor(clientHeight);
    if (max == ScrollMax_) return;
    ScrollMax_ = max;
    // A taller client area lowers the maximum, so a position near the end has to follow it down.
    ScrollPos_ = std::min(ScrollPos_, ScrollMax_);
    window_.SetScrollRange(0, ScrollMax_, false);
    window_.SetScrollPos(ScrollPos_, true);
    window_.InvalidateRect(false);
}

bool Viewer::LoadText()
{
    int fd = read_file::OpenRegular(TextFileName_);
    // The second try uses the bare file name, dropping the directory part.
    if (fd < 0) fd = read_file::OpenRegular(std::string(BaseName(TextFileName_)));
    if (fd < 0) {
        Fail("Unable to open text file");
        return false;
    }
    struct stat st {};
    ::fstat(fd, &st);
    // Exactly kMaxText bytes are still accepted; one more is refused before anything is read.
    if (st.st_size > off_t(kMaxText)) {
        ::close(fd);
        Fail("Text file too large");
        return false;
    }
    // A read cut short by a signal goes on; one that fails leaves no half text on the screen.
    const auto text = read_file::ReadToEnd(fd, kMaxText);
    ::close(fd);
    if (!text) {
        Fail("Unable to open text file");
        return false;
    }
    std::copy(text->begin(), text->end(), TextBuffer_.begin());
    return true;
}

// Callers must return at once afterwards, since the buffers are gone and the window is destroyed.
void Viewer::Fail(const char* text)
{
    window_.MessageBox(text);
    ReleaseBuffers();
    window_.DestroyWindow();
}

void Viewer::ReleaseBuffers()
{
    // The flags make a second call harmless: after Fail has released the buffers, WM_DESTROY finds
    // nothing left to release.
    if (linesHeld_) memory_.Release(LineBuffer_);
    if (textHeld_) memory_.Release(TextBuffer_);
    linesHeld_ = textHeld_ = false;
}

void Viewer::OnPaint()
{
    DeviceContext& dc = window_.BeginPaint();
    RECT rc = window_.GetClientRect();
    int first = std::min(ScrollPos_ / LineHeight_, LineCount_);
    int end = std::min(first + (rc.bottom - rc.top) / LineHeight_, LineCount_);
    TextFormat fmt{StyleFonts_, window_.SystemFont(), FormatCodes_};
    PaintLines(dc, fmt, LineBuffer_, rc, first, end);
    window_.EndPaint();
}

void Viewer::OnVScroll(WPARAM request, LPARAM thumb)
{
    // A page is a whole number of lines: 96 for a height of 100 and lines of 16.
    int page = (ClientHeight_ / LineHeight_) * LineHeight_;
    switch (request) {
        case SB_LINEUP:
            ScrollPos_ = std::max(0, ScrollPos_ - LineHeight_);
            break;
        case SB_LINEDOWN:
            ScrollPos_ = std::min(ScrollMax_, ScrollPos_ + LineHeight_);
            break;
        case SB_PAGEUP:
            ScrollPos_ = std::max(0, ScrollPos_ - page);
            break;
        case SB_PAGEDOWN:
            ScrollPos_ = std::min(ScrollMax_, ScrollPos_ + page);
            break;
        case SB_THUMBTRACK:
            ScrollPos_ = int(thumb);
            break;
        default:
            break;
    }
    int shown = window_.GetScrollPos();
    if (ScrollPos_ != shown) {
        // Painting depends on the first line, not the exact pixel, so going from 33 to 40 with
        // lines of 16 moves the scroll bar without a repaint.
        if (ScrollPos_ / LineHeight_ != shown / LineHeight_) window_.InvalidateRect(false);
        window_.SetScrollPos(ScrollPos_, true);
    }
}

}  // namespace viewer
